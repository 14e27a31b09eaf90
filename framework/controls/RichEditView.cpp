/*
 * Builds a windowless text-services editor the first time the view is initialised and keeps the
 * view's own fields in step with the CTxtWinHost. Attributes and setters first store their value
 * in a field. OnInitView then creates the host from the style bits and container text, and applies
 * transparency, the event mask and the length limit. Later setters push each change to the host
 * straight away. Every message the view sends goes through Send, which answers 0 while there is no
 * host, and settingFromCode_ brackets the changes made from code.
 */
#include "framework/controls/RichEditView.h"

#include <algorithm>
#include <cwchar>
#include <string>
#include <utility>
#include <vector>

#include "framework/controls/CTxtWinHost.h"
#include "framework/render/Renderer.h"
#include "framework/render/portable/ColorMath.h"
#include "framework/render/portable/DecimalText.h"
#include "framework/views/ScrollBarView.h"
#include "framework/views/ViewFlags.h"
#include "framework/views/ViewHost.h"
#include "framework/views/ViewNames.h"

namespace DIDizozodor {

namespace {

// What the view passes on to the window as WM_NOTIFY, and EN_CHANGE for "textchanged": the
// text services report none of them unless asked.
constexpr DWORD kForwardedEvents = ENM_CHANGE | ENM_SELCHANGE | ENM_DROPFILES | ENM_PROTECTED | ENM_LINK
                                   | ENM_DRAGDROPDONE;

// Null-tolerant exact match, so attributes given without a value compare as false.
bool IsExactly(const wchar_t* value, const wchar_t* expected)
{
    return value != nullptr && std::wcscmp(value, expected) == 0;
}

bool Contains(const wchar_t* value, const wchar_t* part)
{
    return value != nullptr && std::wcsstr(value, part) != nullptr;
}

// At most `limit` units of `text`, never ending between the halves of a surrogate pair or of
// a CR LF pair, which the text services store as one character.
std::wstring CutToLength(const wchar_t* text, int32_t limit)
{
    std::wstring whole = text != nullptr ? text : L"";
    size_t units = 0;
    int32_t characters = 0;
    while (units < whole.size() && characters < limit) {
        const wchar_t ch = whole[units];
        const bool pair = (ch == L'\r' && units + 1 < whole.size() && whole[units + 1] == L'\n')
                          || (ch >= 0xD800 && ch <= 0xDBFF && units + 1 < whole.size());
        // A pair that would overrun the limit is dropped whole; a CR LF never overruns, since it
        // counts as one.
        if (pair && ch != L'\r' && characters + 2 > limit)
            break;
        units += pair ? 2 : 1;
        characters += pair && ch != L'\r' ? 2 : 1;
    }
    whole.resize(units);
    return whole;
}

} // namespace

RichEditView::RichEditView() = default;

RichEditView::~RichEditView()
{
    // Moving the pointer out leaves textHost_ null for the rest of teardown, so Send and the
    // setters see no host.
    if (ComPtr<CTxtWinHost> textHost = std::move(textHost_)) {
        // The text services may keep their host alive; it must not reach back into a view
        // that is gone, nor keep a capture or caret of the window.
        textHost->DetachView();
        textHost.reset();
        // The filter was added only when a host window existed at initialisation.
        if (ViewHost* host = GetHost())
            host->RemoveWindowFilter(this);
    }
}

const wchar_t* RichEditView::GetTypeName() const
{
    return ViewTypeName::kRichEditView;
}

void* RichEditView::QueryViewInterface(const wchar_t* name)
{
    if (IsViewInterfaceName(name, ViewInterfaceName::kRichEdit))
        return this;
    // A null answer is how callers learn that Tab is not wanted.
    if (IsViewInterfaceName(name, ViewInterfaceName::kWantsTab))
        return wantTab_ ? this : nullptr;
    return ViewContainer::QueryViewInterface(name);
}

uint32_t RichEditView::GetViewFlags() const
{
    return IsEnabledState() ? ViewFlagTabStop | ViewFlagSetCursor : 0;
}

LRESULT RichEditView::Send(UINT message, WPARAM wParam, LPARAM lParam) const
{
    LRESULT result = 0;
    if (textHost_ != nullptr)
        textHost_->TextServices()->TxSendMessage(message, wParam, lParam, &result);
    return result;
}

UIString RichEditView::GetViewText() const
{
    if (textHost_ == nullptr)
        return ViewContainer::GetViewText();
    // Counted with CR LF as two units, to match what GT_USECRLF writes; the extra slot is for the
    // terminator.
    const int32_t length = TextLength(GTL_USECRLF | GTL_PRECISE | GTL_NUMCHARS);
    std::vector<wchar_t> buffer(static_cast<size_t>(std::max(length, 0)) + 1, L'\0');
    GETTEXTEX request = {};
    request.cb = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
    // Line ends come back as they went in; without the flag a CR LF comes back as a bare CR.
    request.flags = GT_USECRLF;
    // Code page 1200 asks for UTF-16 text.
    request.codepage = 1200;
    Send(EM_GETTEXTEX, reinterpret_cast<WPARAM>(&request), reinterpret_cast<LPARAM>(buffer.data()));
    // Terminated even if the services filled the whole buffer.
    buffer.back() = L'\0';
    return UIString(buffer.data());
}

void RichEditView::SetViewText(const wchar_t* text)
{
    // The container keeps the cut text too, so GetViewText before initialisation and the host's
    // creation name both see it.
    const std::wstring kept = CutToLength(text, maxLength_);
    ViewContainer::SetViewText(kept.c_str());
    if (textHost_ == nullptr)
        return;
    settingFromCode_ = true;
    SelectRange(0, -1);
    // Not undoable, so Undo cannot bring back the text that was there before.
    ReplaceSelection(kept.c_str(), false);
    settingFromCode_ = false;
}

int32_t RichEditView::TextLength(DWORD flags) const
{
    // Without text services the flags are ignored and the container text's character count is
    // returned.
    if (textHost_ == nullptr)
        return static_cast<int32_t>(ViewContainer::GetViewText().CharCount());
    GETTEXTLENGTHEX request = {flags, 1200};
    return static_cast<int32_t>(Send(EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&request), 0));
}

void RichEditView::SelectRange(int32_t start, int32_t end)
{
    // An end of -1 with a start of 0 selects the whole text.
    CHARRANGE range = {start, end};
    Send(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
}

void RichEditView::ReplaceSelection(const wchar_t* text, bool canUndo)
{
    Send(EM_REPLACESEL, canUndo ? TRUE : FALSE, reinterpret_cast<LPARAM>(text != nullptr ? text : L""));
}

void RichEditView::SetMaxLength(int32_t length)
{
    // A negative length is clamped to 0.
    maxLength_ = std::max(length, 0);
    if (textHost_ == nullptr)
        return;
    textHost_->ChangeMaxLength(maxLength_);
    // The host's answer alone is not applied by every version of the text services.
    Send(EM_EXLIMITTEXT, 0, maxLength_);
}

void RichEditView::SetTransparentBackground(bool transparent)
{
    transparent_ = transparent;
    if (textHost_ != nullptr)
        textHost_->ChangeTransparency(transparent);
}

void RichEditView::SetRichMode(bool rich)
{
    richMode_ = rich;
    if (textHost_ != nullptr)
        textHost_->ChangeRichText(rich);
}

void RichEditView::SetTextColor(uint32_t color)
{
    textColor_ = color;
    if (textHost_ == nullptr)
        return;
    textHost_->ChangeTextColor(color);
    ApplyDefaultFormatToPlainText();
}

void RichEditView::SetFontId(int32_t id)
{
    fontId_ = id;
    ViewHost* host = GetHost();
    if (textHost_ == nullptr || host == nullptr)
        return;
    textHost_->ChangeFont(host->FontById(id));
    ApplyDefaultFormatToPlainText();
}

// Rich text keeps its per-run formats; only plain text gets the default applied to all of it.
void RichEditView::ApplyDefaultFormatToPlainText()
{
    // Not every version of the text services rereads the host's default on the change bit.
    if (richMode_)
        return;
    CHARFORMAT2W format = textHost_->DefaultCharFormat();
    settingFromCode_ = true;
    Send(EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&format));
    settingFromCode_ = false;
}

void RichEditView::OnInitView()
{
    // Set before creation, so a failed MakeTextHost is not retried and the view falls back to its
    // container text.
    if (hostReady_)
        return;
    hostReady_ = true;
    const UIString text = ViewContainer::GetViewText();
    CREATESTRUCTW creation = {};
    creation.style = static_cast<LONG>(styleBits_);
    creation.lpszName = text.Text();
    textHost_ = CTxtWinHost::MakeTextHost(this, &creation);
    if (textHost_ == nullptr)
        return;
    if (transparent_)
        textHost_->ChangeTransparency(true);
    Send(EM_SETLANGOPTIONS, 0, 0);
    // Without this mask the services send none of the notifications the view forwards.
    Send(EM_SETEVENTMASK, 0, kForwardedEvents);
    // Applies a limit stored before the host existed.
    Send(EM_EXLIMITTEXT, 0, maxLength_);
    textHost_->ActivateInPlace();
    ViewHost* host = GetHost();
    if (host == nullptr)
        return;
    // Filtered only when there is a host window, which is the case the destructor undoes.
    host->AddWindowFilter(this);
    // Without its timer the caret stays drawn instead of blinking.
    if (host->IsPerPixelLayered() && !host->StartViewTimer(this, kRichEditCaretTimer, ::GetCaretBlinkTime()))
        caretOn_ = true;
}

void RichEditView::ApplyAttribute(const wchar_t* name, const wchar_t* value)
{
    // Checked first because every comparison below needs a name.
    if (name == nullptr) {
        ViewContainer::ApplyAttribute(name, value);
        return;
    }
    // Only the exact value "true" counts as on. Most bits below are only ever set, so "readonly"
    // with "false" leaves ES_READONLY as it was.
    const bool on = IsExactly(value, L"true");
    auto setBits = [&](uint32_t bits, bool set) { styleBits_ = set ? styleBits_ | bits : styleBits_ & ~bits; };
    if (std::wcscmp(name, L"vscrollbar") == 0) {
        if (on)
            setBits(ES_DISABLENOSCROLL | WS_VSCROLL, true);
        // The container also acts on the scroll bar attributes, since it owns the scroll bars.
        ViewContainer::ApplyAttribute(name, value);
    } else if (std::wcscmp(name, L"autovscroll") == 0) {
        if (on)
            setBits(ES_AUTOVSCROLL, true);
    } else if (std::wcscmp(name, L"hscrollbar") == 0) {
        if (on)
            setBits(ES_DISABLENOSCROLL | WS_HSCROLL, true);
        ViewContainer::ApplyAttribute(name, value);
    } else if (std::wcscmp(name, L"autohscroll") == 0) {
        if (on)
            setBits(ES_AUTOHSCROLL, true);
    } else if (std::wcscmp(name, L"wanttab") == 0) {
        wantTab_ = on;
    } else if (std::wcscmp(name, L"wantreturn") == 0) {
        wantReturn_ = on;
    } else if (std::wcscmp(name, L"wantctrlreturn") == 0) {
        wantCtrlReturn_ = on;
    } else if (std::wcscmp(name, L"transparent") == 0) {
        SetTransparentBackground(on);
    } else if (std::wcscmp(name, L"rich") == 0) {
        SetRichMode(on);
    } else if (std::wcscmp(name, L"multiline") == 0) {
        // Only the exact value "false" clears ES_MULTILINE; any other value leaves it as it is.
        if (IsExactly(value, L"false"))
            setBits(ES_MULTILINE, false);
    } else if (std::wcscmp(name, L"readonly") == 0) {
        if (on)
            setBits(ES_READONLY, true);
    } else if (std::wcscmp(name, L"password") == 0) {
        if (on)
            setBits(ES_PASSWORD, true);
    } else if (std::wcscmp(name, L"align") == 0) {
        // Matched by substring and checked in this order, so "left right" ends with ES_RIGHT set
        // and ES_CENTER clear.
        if (Contains(value, L"left"))
            setBits(ES_CENTER | ES_RIGHT, false);
        if (Contains(value, L"center")) {
            setBits(ES_CENTER, true);
            setBits(ES_RIGHT, false);
        }
        if (Contains(value, L"right")) {
            setBits(ES_RIGHT, true);
            setBits(ES_CENTER, false);
        }
    } else if (std::wcscmp(name, L"font") == 0) {
        const wchar_t* text = value != nullptr ? value : L"";
        SetFontId(ReadDecimalInt(text, text + std::wcslen(text), nullptr));
    } else if (std::wcscmp(name, L"textcolor") == 0) {
        const wchar_t* text = value != nullptr ? value : L"";
        // Leading blanks and a '#' are skipped and the rest is read as hex, so " #FF112233" gives
        // 0xFF112233.
        while (*text != L'\0' && *text <= L' ')
            ++text;
        if (*text == L'#')
            ++text;
        SetTextColor(static_cast<uint32_t>(std::wcstoul(text, nullptr, 16)));
    } else {
        ViewContainer::ApplyAttribute(name, value);
    }
}

} // namespace DIDizozodor
