#include "framework/views/ViewHost.h"

#include <commctrl.h>

#include "framework/views/Notification.h"
#include "framework/views/ViewHostShared.h"
#include "framework/core/ModuleContext.h"
#include "framework/resources/ImageSource.h"
#include "framework/resources/SkinSource.h"
#include "framework/resources/ImageEntry.h"
#include "framework/views/BaseView.h"

namespace DIDizozodor {

ViewHostShared::~ViewHostShared()
{
    DeleteTableValues<FontEntry>(sharedFonts, 0);
    DeleteTableValues<ImageEntry>(sharedImages, 0);
    DeleteTableValues<ImageEntry>(retiredSharedImages, 0);
    DeleteTableValues<UIString>(sharedClassDefaults, 0);
    DeleteTableValues<UIString>(languageStrings, 0);
}

ViewHostShared& HostShared()
{
    static ViewHostShared shared;
    return shared;
}

UIString DecimalKey(int id)
{
    wchar_t text[16];
    ::wsprintfW(text, L"%d", id);
    return UIString(text);
}

namespace {

// The process default font and colours come from the first host ever built.
void SetUpProcessDefaults(ViewHostShared& shared)
{
    shared.sharedDisabledColor = 0xFFA7A6AA;
    shared.sharedTextColor = 0xFF000000;
    shared.sharedLinkColor = 0xFF0000FF;
    shared.sharedLinkHoverColor = 0xFFD3215F;
    shared.sharedSelectedBkColor = 0xFFBAE4FF;

    LOGFONTW stock = {};
    ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof(stock), &stock);
    stock.lfCharSet = DEFAULT_CHARSET;
    FontEntry& font = shared.sharedDefaultFont;
    font.font.reset(::CreateFontIndirectW(&stock));
    font.faceName = stock.lfFaceName;
    font.size = -stock.lfHeight;
    font.bold = stock.lfWeight >= FW_BOLD;
    font.underline = stock.lfUnderline == 1;
    font.italic = stock.lfItalic == 1;
    font.metrics = TEXTMETRICW{};
}

} // namespace

ViewHost::ViewHost()
{
    ViewHostShared& shared = HostShared();
    if (shared.sharedDefaultFont.faceName.IsBlank())
        SetUpProcessDefaults(shared);
    disabledColor_ = shared.sharedDisabledColor;
    textColor_ = shared.sharedTextColor;
    linkColor_ = shared.sharedLinkColor;
    linkHoverColor_ = shared.sharedLinkHoverColor;
    selectedBkColor_ = shared.sharedSelectedBkColor;
    if (!shared.commonControlsReady) {
        // The tooltip control's class comes from here.
        ::InitCommonControls();
        shared.commonControlsReady = true;
        // Modal loops hand every message to the hosts' loop filters first.
        ModuleContext::SetLoopFilter(&ViewHost::FilterLoopMessage);
    }
}

ViewHost::~ViewHost()
{
    // Deferred subtrees and queued notifications go first, and the queue is emptied, so that
    // views dying below find nothing stale to clear their source pointers in.
    while (!deferredDeletes_.NoItems()) {
        auto* view = static_cast<BaseView*>(deferredDeletes_.SlotAt(0));
        deferredDeletes_.EraseAt(0);
        delete view;
    }
    DeleteQueuedNotifications();

    viewsByName_.Rebuild(0);
    BaseView* root = root_;
    root_ = nullptr;
    delete root;
    // A dying view may still have queued something.
    DeleteQueuedNotifications();

    defaultFont_.font.reset();
    ClearFonts(false);
    ClearImages(false);
    // The tree is gone, so nothing borrows the cleared records any more.
    DeleteTableValues<ImageEntry>(retiredImages_, 0);
    ClearClassDefaults(false);
    EmptyWindowAttributes();
    DeleteOptionGroups();
    DropAllTimers();

    if (tooltipWindow_ != nullptr && ::IsWindow(tooltipWindow_))
        ::DestroyWindow(tooltipWindow_);
    tooltipWindow_ = nullptr;
    offscreenDC_.reset();
    backgroundDC_.reset();
    offscreenBitmap_.reset();
    backgroundBitmap_.reset();
    windowDC_.reset();

    PtrArray& hosts = HostShared().hostList;
    const int index = hosts.PositionOf(this);
    if (index >= 0)
        hosts.EraseAt(index);
}

void ViewHost::DeleteQueuedNotifications()
{
    for (int i = 0; i < asyncQueue_.Size(); ++i)
        delete static_cast<Notification*>(asyncQueue_.SlotAt(i));
    asyncQueue_.Release();
}

int ViewHost::HostCount()
{
    return HostShared().hostList.Size();
}

HINSTANCE ViewHost::ModuleInstance()
{
    return ModuleContext::Instance();
}

void ViewHost::SetModuleInstance(HINSTANCE instance)
{
    ModuleContext::SetInstance(instance);
}

HINSTANCE ViewHost::ResourceModule()
{
    return ModuleContext::ResourceModule();
}

UIString ViewHost::ModuleFolder()
{
    return ModuleContext::ModuleFolder();
}

const wchar_t* ViewHost::SkinFolder()
{
    return ModuleContext::SkinFolder();
}

void ViewHost::SetSkinFolder(const wchar_t* path)
{
    ModuleContext::SetSkinFolder(path);
}

const wchar_t* ViewHost::SkinZipName()
{
    return ModuleContext::SkinZipName();
}

bool ViewHost::IsSkinZipCached()
{
    return ModuleContext::IsSkinZipCached();
}

ZipArchive* ViewHost::SkinZipHandle()
{
    return KeptSkinArchive();
}

void ViewHost::SetSkinZip(const wchar_t* name, bool cached)
{
    ModuleContext::SetSkinZip(name, cached);
    // A kept archive is opened now, from the skin folder in force now.
    (void)KeptSkinArchive();
}

void ViewHost::SetSkinZipData(const void* bytes, size_t length)
{
    ModuleContext::SetSkinZipData(bytes, length);
    (void)KeptSkinArchive();
}

const void* ViewHost::SkinZipData(size_t* length)
{
    return ModuleContext::SkinZipData(length);
}

bool ViewHost::GlobalHSLShift(short* hue, short* saturation, short* luminance)
{
    const ViewHostShared& shared = HostShared();
    if (hue != nullptr)
        *hue = shared.hslHue;
    if (saturation != nullptr)
        *saturation = shared.hslSaturation;
    if (luminance != nullptr)
        *luminance = shared.hslLuminance;
    return shared.hslShiftOn;
}

void ViewHost::SetImageDecoder(ImageDecoder decoder)
{
    HostShared().imageDecoder = decoder;
}

void InstallImageDecoder()
{
    ViewHost::SetImageDecoder(&DecodeImage);
}

bool ViewHost::FilterLoopMessage(MSG* message)
{
    if (message == nullptr || message->hwnd == nullptr)
        return false;
    const PtrArray& hosts = HostShared().hostList;
    const bool child = (::GetWindowLongPtrW(message->hwnd, GWL_STYLE) & WS_CHILD) != 0;
    if (child) {
        // Every host whose window contains the child sees the message (a Tab in a native
        // edit field moves the view focus), and the child still gets it afterwards.
        for (int i = hosts.Size() - 1; i >= 0; --i) {
            auto* host = static_cast<ViewHost*>(hosts.SafeSlotAt(i));
            if (host == nullptr)
                continue;
            if (host->hwnd_ == message->hwnd) {
                host->PreRouteKeyMessage(message->message, message->wParam, message->lParam);
                continue;
            }
            for (HWND ancestor = ::GetParent(message->hwnd); ancestor != nullptr; ancestor = ::GetParent(ancestor)) {
                if (host->hwnd_ == ancestor) {
                    host->PreRouteKeyMessage(message->message, message->wParam, message->lParam);
                    break;
                }
            }
            // A filter may have destroyed hosts; the walk goes on with those that remain.
            if (i > hosts.Size())
                i = hosts.Size();
        }
        return false;
    }
    for (int i = 0; i < hosts.Size(); ++i) {
        auto* host = static_cast<ViewHost*>(hosts.SlotAt(i));
        if (host->hwnd_ == message->hwnd)
            return host->PreRouteKeyMessage(message->message, message->wParam, message->lParam);
    }
    return false;
}

} // namespace DIDizozodor
