/*
 * Implements the host side of the windowless rich-edit text services for a RichEditView: it loads
 * the library once, creates the text services with itself as their host, and passes the view's
 * later changes (client area, colour, font, rich mode, transparency, length limit) on as
 * property-bit notifications. The default character and paragraph formats, the client rectangle
 * and its extent, and the in-place and capture flags are the state the services read back through
 * the host. Lifetime is reference counted: MakeTextHost holds the first reference, and DetachView
 * lets go of the services and forgets the view, after which the host has no window or view host.
 */
#include "framework/controls/CTxtWinHost.h"

#include <cstdlib>
#include <cwchar>
#include <new>
#include <utility>

#include "framework/controls/RichEditView.h"
#include "framework/render/portable/ColorMath.h"
#include "framework/views/ScrollBarView.h"
#include "framework/views/ViewHost.h"

namespace DIDizozodor {

namespace {

// The published ids. The text services' DLL exports its own copies, which win: the id of the
// host interface that DLL expects differs between versions.
constexpr IID kTextServicesIid = {0x8D33F740, 0xCF58, 0x11CE, {0xA8, 0x9D, 0x00, 0xAA, 0x00, 0x6C, 0xAD, 0xC5}};
constexpr IID kTextHostIid = {0xC5BDD8D0, 0xD26E, 0x11CE, {0xA8, 0x9D, 0x00, 0xAA, 0x00, 0x6C, 0xAD, 0xC5}};
constexpr int kFallbackDpi = 96;
constexpr wchar_t kPasswordBullet = L'\u2022';
constexpr int kTwipsPerInch = 1440;

using CreateTextServicesProc = HRESULT(STDAPICALLTYPE*)(IUnknown* outer, ITextHost* host, IUnknown** services);

// Loaded once and kept for the process: any host alive may still run code of it.
HMODULE TextServicesLibrary()
{
    // A function-local static is set up once; when the load fails, every later call returns the
    // same null handle without trying again, and the handle is never freed.
    static const HMODULE library = ::LoadLibraryW(L"msftedit.dll");
    return library;
}

IID ExportedIid(HMODULE library, const char* name, const IID& fallback)
{
    // For a data export, GetProcAddress gives the address of the exported IID itself, which is
    // copied out by value.
    const auto* exported = reinterpret_cast<const IID*>(::GetProcAddress(library, name));
    return exported != nullptr ? *exported : fallback;
}

} // namespace

ComPtr<CTxtWinHost> CTxtWinHost::MakeTextHost(RichEditView* view, const CREATESTRUCTW* creation)
{
    ComPtr<CTxtWinHost> host = ComPtr<CTxtWinHost>::Adopt(new (std::nothrow) CTxtWinHost());
    if (host == nullptr)
        return nullptr;
    // On failure, DetachView drops any services created so far, which may hold a reference on this
    // host, so the returned null leaves the host with only the local reference to release.
    if (!host->InitTextHost(view, creation)) {
        host->DetachView();
        return nullptr;
    }
    return host;
}

CTxtWinHost::~CTxtWinHost()
{
    if (textServices_ != nullptr && inPlaceActive_)
        textServices_->OnTxInPlaceDeactivate();
}

bool CTxtWinHost::InitTextHost(RichEditView* view, const CREATESTRUCTW* creation)
{
    view_ = view;
    // The count starts at one for the reference MakeTextHost holds, before CreateTextServices can
    // add its own through QueryInterface.
    refCount_ = 1;
    defaultCharFormat_.cbSize = sizeof(defaultCharFormat_);
    defaultCharFormat_.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_SIZE | CFM_COLOR | CFM_FACE | CFM_OFFSET
                                | CFM_CHARSET;
    defaultCharFormat_.crTextColor = ColorToBgr(view->TextColor());
    ViewHost* host = Host();
    FillCharFormatFromFont(host != nullptr ? host->FontById(view->FontId()) : nullptr);
    defaultParaFormat_.cbSize = sizeof(defaultParaFormat_);
    defaultParaFormat_.dwMask = PFM_ALL;
    defaultParaFormat_.wAlignment = PFA_LEFT;
    defaultParaFormat_.cTabCount = 1;
    // One default tab stop of 720 twips, half an inch at 1440 twips per inch.
    defaultParaFormat_.rgxTabs[0] = 720;
    styleBits_ = ES_MULTILINE;
    richText_ = view->IsRichMode();
    maxLength_ = view->MaxLength();
    if (creation != nullptr) {
        styleBits_ = static_cast<uint32_t>(creation->style);
        // Wrapping is on only when neither horizontal scroll style is set; for example,
        // ES_AUTOHSCROLL alone turns it off.
        wordWrap_ = (styleBits_ & (WS_HSCROLL | ES_AUTOHSCROLL)) == 0;
    }
    if ((styleBits_ & ES_CENTER) != 0)
        defaultParaFormat_.wAlignment = PFA_CENTER;
    else if ((styleBits_ & ES_RIGHT) != 0)
        defaultParaFormat_.wAlignment = PFA_RIGHT;
    // A password field that shows its text in clear is no password field.
    if ((styleBits_ & ES_PASSWORD) != 0)
        passwordChar_ = kPasswordBullet;
    // DetachView and the destructor deactivate the services only while this flag is set and
    // services exist.
    inPlaceActive_ = true;

    const HMODULE library = TextServicesLibrary();
    if (library == nullptr)
        return false;
    const auto create = reinterpret_cast<CreateTextServicesProc>(
        reinterpret_cast<void*>(::GetProcAddress(library, "CreateTextServices")));
    if (create == nullptr)
        return false;
    ComPtr<IUnknown> unknown;
    // The host passes itself as the ITextHost; a success code with no object counts as failure.
    if (FAILED(create(nullptr, this, unknown.put())) || unknown == nullptr)
        return false;
    const IID servicesIid = ExportedIid(library, "IID_ITextServices", kTextServicesIid);
    ComPtr<ITextServices> services;
    if (FAILED(unknown->QueryInterface(servicesIid, services.put_void())) || services == nullptr)
        return false;
    textServices_ = std::move(services);
    // Initial text comes from the window name; failing to set it fails the whole initialisation.
    if (creation != nullptr && creation->lpszName != nullptr && creation->lpszName[0] != L'\0')
        return SUCCEEDED(textServices_->TxSetText(creation->lpszName));
    return true;
}

void CTxtWinHost::DetachView()
{
    if (textServices_ != nullptr && inPlaceActive_) {
        inPlaceActive_ = false;
        textServices_->OnTxInPlaceDeactivate();
    }
    // Some versions of the text services hold a reference on their host: letting them go now
    // breaks that cycle, so the view's reference is the last one.
    textServices_.reset();
    if (captured_ && view_ != nullptr) {
        if (ViewHost* host = Host())
            host->ReleaseMouse();
    }
    captured_ = false;
    view_ = nullptr;
}

ViewHost* CTxtWinHost::Host() const
{
    return view_ != nullptr ? view_->GetHost() : nullptr;
}

HWND CTxtWinHost::Window() const
{
    ViewHost* host = Host();
    return host != nullptr ? host->WindowHandle() : nullptr;
}

int CTxtWinHost::PixelsPerInch(int index) const
{
    ViewHost* host = Host();
    const HDC dc = host != nullptr ? host->WindowDC() : nullptr;
    const int dpi = dc != nullptr ? ::GetDeviceCaps(dc, index) : 0;
    // With no host, no window DC or no usable value from the DC, 96 is used.
    return dpi > 0 ? dpi : kFallbackDpi;
}

void CTxtWinHost::FillCharFormatFromFont(HFONT font)
{
    LOGFONTW logFont = {};
    if (font == nullptr || ::GetObjectW(font, sizeof(logFont), &logFont) == 0)
        return;
    // A positive height is a cell height and a negative one a character height; either way
    // the size is its magnitude.
    defaultCharFormat_.yHeight = std::abs(logFont.lfHeight) * kTwipsPerInch / PixelsPerInch(LOGPIXELSY);
    const DWORD styleEffects = CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE;
    // The three effects are cleared first, so moving to a plain font drops bold, italic and
    // underline left by an earlier one.
    defaultCharFormat_.dwEffects &= ~styleEffects;
    if (logFont.lfWeight >= FW_BOLD)
        defaultCharFormat_.dwEffects |= CFE_BOLD;
    if (logFont.lfItalic != 0)
        defaultCharFormat_.dwEffects |= CFE_ITALIC;
    if (logFont.lfUnderline != 0)
        defaultCharFormat_.dwEffects |= CFE_UNDERLINE;
    defaultCharFormat_.bCharSet = logFont.lfCharSet;
    defaultCharFormat_.bPitchAndFamily = logFont.lfPitchAndFamily;
    ::wcsncpy(defaultCharFormat_.szFaceName, logFont.lfFaceName, LF_FACESIZE - 1);
    defaultCharFormat_.szFaceName[LF_FACESIZE - 1] = L'\0';
}

void CTxtWinHost::PlaceClientArea(const RECT& rect)
{
    clientRect_ = rect;
    // The extent is in HIMETRIC, 2540 per inch; for example, 200 pixels at 96 dpi gives
    // MulDiv(200, 2540, 96) = 5292, since MulDiv rounds.
    extent_.cx = ::MulDiv(rect.right - rect.left, 2540, PixelsPerInch(LOGPIXELSX));
    extent_.cy = ::MulDiv(rect.bottom - rect.top, 2540, PixelsPerInch(LOGPIXELSY));
    // The view-inset bit makes the services take up the new client area and extent.
    if (textServices_ != nullptr)
        textServices_->OnTxPropertyBitsChange(kTxtBitViewInsetChange, kTxtBitViewInsetChange);
}

void CTxtWinHost::ChangeTextColor(uint32_t color)
{
    defaultCharFormat_.crTextColor = ColorToBgr(color);
    if (textServices_ != nullptr)
        textServices_->OnTxPropertyBitsChange(kTxtBitCharFormatChange, kTxtBitCharFormatChange);
}

void CTxtWinHost::ChangeFont(HFONT font)
{
    if (font == nullptr)
        return;
    FillCharFormatFromFont(font);
    if (textServices_ != nullptr)
        textServices_->OnTxPropertyBitsChange(kTxtBitCharFormatChange, kTxtBitCharFormatChange);
}

void CTxtWinHost::ChangeRichText(bool rich)
{
    richText_ = rich;
    // Unlike the other change bits, this one carries the new value: the bit when rich, zero when
    // plain.
    if (textServices_ != nullptr)
        textServices_->OnTxPropertyBitsChange(kTxtBitRichText, rich ? kTxtBitRichText : 0);
}

void CTxtWinHost::ChangeTransparency(bool transparent)
{
    transparent_ = transparent;
    if (textServices_ != nullptr)
        textServices_->OnTxPropertyBitsChange(kTxtBitBackStyleChange, 0);
}

void CTxtWinHost::ChangeMaxLength(int32_t length)
{
    maxLength_ = length;
    if (textServices_ != nullptr)
        textServices_->OnTxPropertyBitsChange(kTxtBitMaxLengthChange, kTxtBitMaxLengthChange);
}

void CTxtWinHost::ActivateInPlace()
{
    if (textServices_ == nullptr)
        return;
    inPlaceActive_ = true;
    // A failed activation leaves the flag clear, so no deactivation is sent later for it.
    if (FAILED(textServices_->OnTxInPlaceActivate(nullptr)))
        inPlaceActive_ = false;
}

void CTxtWinHost::CaptureLost()
{
    if (!captured_)
        return;
    // Cleared before the services hear of it, so a call that comes back in here returns at once.
    captured_ = false;
    if (textServices_ != nullptr) {
        LRESULT result = 0;
        textServices_->TxSendMessage(WM_CAPTURECHANGED, 0, 0, &result);
    }
}

bool CTxtWinHost::QueryCursor(const RECT* rect, POINT point)
{
    const RECT area = rect != nullptr ? *rect : clientRect_;
    if (!::PtInRect(&area, point) || textServices_ == nullptr)
        return false;
    ViewHost* host = Host();
    // With no rectangle given while in place, the services get a null client rectangle; otherwise
    // they get the given one or the stored client area.
    const RECT* client = rect == nullptr && inPlaceActive_ ? nullptr : &area;
    textServices_->OnTxSetCursor(DVASPECT_CONTENT, -1, nullptr, nullptr, host != nullptr ? host->WindowDC() : nullptr,
                                 nullptr, client, point.x, point.y);
    return true;
}

HRESULT STDMETHODCALLTYPE CTxtWinHost::QueryInterface(REFIID iid, void** object)
{
    if (object == nullptr)
        return E_POINTER;
    const HMODULE library = TextServicesLibrary();
    const IID hostIid = library != nullptr ? ExportedIid(library, "IID_ITextHost", kTextHostIid) : kTextHostIid;
    // Either the library's exported host id or the published one yields the same ITextHost
    // pointer, with a reference added for the caller.
    if (::IsEqualIID(iid, IID_IUnknown) || ::IsEqualIID(iid, hostIid) || ::IsEqualIID(iid, kTextHostIid)) {
        *object = static_cast<ITextHost*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE CTxtWinHost::AddRef()
{
    return ++refCount_;
}

ULONG STDMETHODCALLTYPE CTxtWinHost::Release()
{
    const ULONG count = --refCount_;
    // At zero the object deletes itself; its destructor still deactivates the services if they are
    // in place.
    if (count == 0)
        delete this;
    return count;
}

} // namespace DIDizozodor
