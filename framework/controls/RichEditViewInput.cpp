// The rich edit view's input: the window filter that hands the window's messages to the text
// services, the view events the host routes to it, and what the text services report back.

#include "framework/controls/RichEditView.h"

#include <imm.h>

#include "framework/controls/CTxtWinHost.h"
#include "framework/views/ViewEvent.h"
#include "framework/views/ViewHost.h"

namespace DIDizozodor {

namespace {

// Inclusive upper end of the range IsMouseMessage tests; the lower end is WM_MOUSEFIRST.
constexpr UINT kLastMouseMessage = 0x20D;

// The range from WM_KEYDOWN through WM_UNICHAR takes in the character messages and also the system
// key messages, which lie inside it. FilterMessage must therefore test IsSystemKeyMessage before
// this.
bool IsKeyMessage(UINT message)
{
    return message >= WM_KEYDOWN && message <= WM_UNICHAR;
}

// Alt chords and F10 belong to the window: the system menu, closing, the menu bar.
bool IsSystemKeyMessage(UINT message)
{
    return message >= WM_SYSKEYDOWN && message <= WM_SYSDEADCHAR;
}

bool IsMouseMessage(UINT message)
{
    return message >= WM_MOUSEFIRST && message <= kLastMouseMessage;
}

bool IsImeMessage(UINT message)
{
    return message == WM_IME_STARTCOMPOSITION || message == WM_IME_ENDCOMPOSITION || message == WM_IME_COMPOSITION
           || message == WM_IME_CHAR || message == WM_IME_REQUEST;
}

// GetKeyState sets the high bit, so the result is negative, while the key was down when the
// current message was posted. This is not the live keyboard state.
bool KeyIsDown(int key)
{
    return ::GetKeyState(key) < 0;
}

// The point is taken by value, so ScreenToClient converts a copy and the caller's point stays in
// screen coordinates.
POINT ClientPoint(HWND window, POINT screen)
{
    ::ScreenToClient(window, &screen);
    return screen;
}

// The coordinates in lParam are signed 16-bit values. Casting through short keeps negative
// positions, left of or above the origin, instead of turning them into large positives.
POINT PointOf(LPARAM lParam)
{
    return POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

} // namespace

// For a password field only, this refuses the copy and cut messages and their shortcuts: Ctrl+C,
// Ctrl+X, Ctrl+Insert and Shift+Delete. A true result makes FilterMessage mark the message handled
// without the text services seeing it.
bool RichEditView::IsRefusedForPassword(UINT message, WPARAM wParam) const
{
    if (!IsPassword())
        return false;
    if (message == WM_COPY || message == WM_CUT)
        return true;
    if (message == WM_KEYDOWN) {
        const bool control = KeyIsDown(VK_CONTROL);
        const bool shift = KeyIsDown(VK_SHIFT);
        return (control && (wParam == 'C' || wParam == 'X' || wParam == VK_INSERT))
               || (shift && wParam == VK_DELETE);
    }
    return false;
}

// Return makes a line break only when wantReturn_ is set, and with Ctrl held it also needs
// wantCtrlReturn_. For example, with wantReturn_ true, wantCtrlReturn_ false and Ctrl down, the
// result is false, and SendToTextServices raises kReturn instead.
bool RichEditView::IsReturnWanted() const
{
    return wantReturn_ && !(KeyIsDown(VK_CONTROL) && !wantCtrlReturn_);
}

int32_t RichEditView::SelectedLength() const
{
    CHARRANGE range = {};
    Send(EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
    // A collapsed selection, which is only the caret, gives 0.
    return range.cpMax > range.cpMin ? range.cpMax - range.cpMin : 0;
}

// The text services of some versions take no limit for typing: a character that would pass
// it is refused here, before it changes the text.
bool RichEditView::IsRefusedForLength(UINT message, WPARAM wParam) const
{
    // Only printable characters and tab count as typing. Control characters such as backspace fall
    // below the space and pass, since they add no text.
    const bool typed = message == WM_CHAR && (wParam >= L' ' || wParam == L'\t');
    const bool lineBreak = message == WM_KEYDOWN && wParam == VK_RETURN && (styleBits_ & ES_MULTILINE) != 0
                           && IsReturnWanted();
    if (!typed && !lineBreak)
        return false;
    // A typed character replaces the selection. With maxLength_ 10 and 10 characters of text, a
    // 2-character selection gives 10 - 2 + 1 = 9 and passes, while no selection gives 11 and is
    // refused.
    return TextLength(GTL_DEFAULT) - SelectedLength() + 1 > maxLength_;
}

void RichEditView::TrimToMaxLength()
{
    // This runs after every key message that reached the text services, so text a paste pushed
    // past the limit is cut back.
    const int32_t excess = TextLength(GTL_DEFAULT) - maxLength_;
    if (excess <= 0)
        return;
    // What went past the limit was inserted just before the caret (a paste).
    CHARRANGE range = {};
    Send(EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
    const int32_t end = range.cpMax;
    // With settingFromCode_ set, HandleTextNotification raises no kTextChanged for this deletion.
    settingFromCode_ = true;
    // This removes the excess characters that end at the caret. For length 15, limit 10 and caret
    // 12, it selects 7..12. With the caret at 3, closer to the start than the excess of 5, it
    // selects 0..5.
    SelectRange(end >= excess ? end - excess : 0, end >= excess ? end : excess);
    ReplaceSelection(L"", false);
    settingFromCode_ = false;
}

// This decides whether a mouse message belongs to the editor. A false result leaves the message to
// the host, and handledFlag is cleared for the messages the host must also see.
bool RichEditView::PassesMouseFilter(UINT message, WPARAM, LPARAM lParam, bool& handledFlag)
{
    ViewHost* host = GetHost();
    const HWND window = host->WindowHandle();
    // While the text services hold the capture, every mouse message goes to them, even outside the
    // text area, so a drag selection continues.
    const bool captured = textHost_->IsCaptured();
    if (!captured
        && (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP || message == WM_LBUTTONDBLCLK
            || message == WM_RBUTTONDOWN || message == WM_RBUTTONUP)) {
        // A click over a child or another view on top goes to that view, not to the editor.
        if (host->FindViewAt(PointOf(lParam)) != this)
            return false;
    }
    if (!captured) {
        POINT point = PointOf(lParam);
        // The lParam of WM_SETCURSOR holds no point, so the cursor position is read instead. The
        // point of WM_MOUSEWHEEL is in screen coordinates.
        if (message == WM_SETCURSOR) {
            ::GetCursorPos(&point);
            point = ClientPoint(window, point);
        } else if (message == WM_MOUSEWHEEL) {
            point = ClientPoint(window, point);
        }
        const RECT client = textHost_->ClientArea();
        if (!::PtInRect(&client, point) || host->HasMouseCapture())
            return false;
    }
    // The host still sees the cursor and moves over the editor, for its cursor, hover and
    // leave logic.
    if (message == WM_SETCURSOR || message == WM_MOUSEMOVE)
        handledFlag = false;
    // A press gives focus to the window and then to this view before the text services see it, so
    // they place the caret in a focused editor.
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDOWN) {
        ::SetFocus(window);
        TakeFocus();
    }
    return true;
}

// Messages are first screened by kind and state, then checked against the password and length
// refusals, and only then sent to the text services. A false or zero result with handled untouched
// leaves the message to the host.
LRESULT RichEditView::FilterMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled)
{
    ViewHost* host = GetHost();
    if (textHost_ == nullptr || host == nullptr || !IsShown() || !IsEnabledState())
        return 0;
    if (message == WM_CAPTURECHANGED) {
        // Another window (or the host for a view of its own) took the capture: the text
        // services must end their drag, or every mouse message would stay theirs.
        if (reinterpret_cast<HWND>(lParam) != host->WindowHandle())
            textHost_->CaptureLost();
        return 0;
    }
    if (!AcceptsMouse() && IsMouseMessage(message))
        return 0;
    // The low word of wParam holds the key state. A wheel turn reaches the text services only with
    // Ctrl held, which matches HandleEvent dropping the Ctrl wheel event.
    if (message == WM_MOUSEWHEEL && (LOWORD(wParam) & MK_CONTROL) == 0)
        return 0;
    bool handledFlag = true;
    if (message == WM_SETCURSOR || IsMouseMessage(message)) {
        if (!PassesMouseFilter(message, wParam, lParam, handledFlag))
            return 0;
    } else if (IsSystemKeyMessage(message)) {
        return 0;
    } else if (IsKeyMessage(message)) {
        if (!HasFocus())
            return 0;
    } else if (message == WM_CONTEXTMENU) {
        // An lParam of -1 means the menu came from the keyboard, with no point, and then focus
        // decides. Otherwise the screen point is converted and hit-tested.
        if (lParam == -1 ? !HasFocus() : host->FindViewAt(ClientPoint(host->WindowHandle(), PointOf(lParam))) != this)
            return 0;
        handled = true;
        ShowContextMenu(lParam);
        return 0;
    } else if (message == WM_HELP) {
        // WM_HELP goes to the text services, but the host still handles it.
        handledFlag = false;
    } else if (IsImeMessage(message)) {
        // The text services compose inline; a password field takes no input method.
        if (!HasFocus() || IsPassword())
            return 0;
        if (message == WM_IME_STARTCOMPOSITION)
            PositionComposition();
    } else {
        return 0;
    }
    if (IsRefusedForPassword(message, wParam) || IsRefusedForLength(message, wParam)) {
        handled = true;
        return 0;
    }
    LRESULT result = 0;
    // The capture state is read before sending, because a button-up can end it. A mouse message
    // sent during a capture counts as handled whatever the text services return.
    const bool captured = textHost_->IsCaptured();
    const HRESULT hr = SendToTextServices(message, wParam, lParam, &result);
    if (IsKeyMessage(message))
        TrimToMaxLength();
    if (hr == S_OK || IsKeyMessage(message) || (IsMouseMessage(message) && captured))
        handled = handledFlag;
    return result;
}

// This places the input method's composition window just right of the caret, and uses the view's
// font when the host resolves fontId_ to a font object.
void RichEditView::PositionComposition()
{
    ViewHost* host = GetHost();
    const HWND window = host->WindowHandle();
    const HIMC context = ::ImmGetContext(window);
    if (context == nullptr)
        return;
    POINT caret = {};
    ::GetCaretPos(&caret);
    COMPOSITIONFORM form = {};
    form.dwStyle = CFS_FORCE_POSITION;
    form.ptCurrentPos = POINT{caret.x + textHost_->CaretWidth(), caret.y};
    ::ImmSetCompositionWindow(context, &form);
    LOGFONTW font = {};
    if (::GetObjectW(host->FontById(fontId_), sizeof(font), &font) != 0)
        ::ImmSetCompositionFontW(context, &font);
    ::ImmReleaseContext(window, context);
}

HRESULT RichEditView::SendToTextServices(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (textHost_ == nullptr)
        return S_FALSE;
    if (message == WM_KEYDOWN && LOWORD(wParam) == VK_RETURN) {
        if (!IsReturnWanted()) {
            if (ViewHost* host = GetHost())
                host->RaiseNotification(this, NotificationKind::kReturn);
            // S_OK makes FilterMessage report the Return as handled, so the host does not act on
            // it again.
            return S_OK;
        }
        // Not every version of the text services breaks the line on Return without a window
        // of its own; the view does it, as typing, so that it can be undone.
        if ((styleBits_ & ES_MULTILINE) != 0 && (styleBits_ & ES_READONLY) == 0)
            ReplaceSelection(L"\r", true);
        return S_OK;
    }
    // The line break was made at the key; its character would make a second one.
    if (message == WM_CHAR && (wParam == L'\r' || wParam == L'\n'))
        return S_OK;
    // The result is always written somewhere, even when the caller passes null.
    LRESULT ignored = 0;
    return textHost_->TextServices()->TxSendMessage(message, wParam, lParam, result != nullptr ? result : &ignored);
}

bool RichEditView::ViewChangeWanted()
{
    return true;
}

void RichEditView::HandleTextNotification(DWORD code, void* data)
{
    ViewHost* host = GetHost();
    if (host == nullptr)
        return;
    // Edits the view makes while settingFromCode_ is set, such as TrimToMaxLength, raise no change
    // notification.
    if (code == EN_CHANGE) {
        if (!settingFromCode_)
            host->RaiseNotification(this, NotificationKind::kTextChanged);
        return;
    }
    switch (code) {
    case EN_MSGFILTER:
    case EN_SELCHANGE:
    case EN_DROPFILES:
    case EN_PROTECTED:
    case EN_STOPNOUNDO:
    case EN_SAVECLIPBOARD:
    case EN_OLEOPFAILED:
    case EN_OBJECTPOSITIONS:
    case EN_LINK:
    case EN_DRAGDROPDONE:
        // These codes carry a structure that starts with an NMHDR. It is stamped with the host
        // window and its control id and sent to that same window as WM_NOTIFY. Every other code is
        // dropped.
        if (data != nullptr) {
            const HWND window = host->WindowHandle();
            auto* header = static_cast<NMHDR*>(data);
            header->hwndFrom = window;
            header->idFrom = static_cast<UINT_PTR>(::GetWindowLongW(window, GWL_ID));
            header->code = code;
            ::SendMessageW(window, WM_NOTIFY, header->idFrom, reinterpret_cast<LPARAM>(data));
        }
        break;
    default:
        break;
    }
}

void RichEditView::HandleEvent(ViewEvent& event)
{
    // A view that takes no mouse input passes pointer events to its parent, so clicks fall through
    // to what lies beneath it.
    if (IsPointerEventKind(event.Kind) && !AcceptsMouse()) {
        if (BaseView* parent = GetParentView())
            parent->HandleEvent(event);
        else
            BaseView::HandleEvent(event);
        return;
    }
    switch (event.Kind) {
    case ViewEventKind::CursorQuery:
        // When the text services set the cursor, returning here keeps the container from setting
        // its own cursor.
        if (IsEnabledState() && textHost_ != nullptr && textHost_->QueryCursor(nullptr, event.Point))
            return;
        break;
    case ViewEventKind::FocusLost:
    case ViewEventKind::FocusGained: {
        const bool gained = event.Kind == ViewEventKind::FocusGained;
        ViewHost* host = GetHost();
        // No input method composes (and shows) what goes into a password field.
        if (IsPassword() && host != nullptr && textHost_ != nullptr)
            ::ImmAssociateContextEx(host->WindowHandle(), nullptr, gained ? 0 : IACE_DEFAULT);
        if (textHost_ != nullptr) {
            // The text services are activated in place before they get the focus message.
            textHost_->ActivateInPlace();
            LRESULT result = 0;
            textHost_->TextServices()->TxSendMessage(gained ? WM_SETFOCUS : WM_KILLFOCUS, 0, 0, &result);
        }
        ViewContainer::HandleEvent(event);
        InvalidateView();
        return;
    }
    case ViewEventKind::HostResized:
        if (textHost_ != nullptr)
            textHost_->MarkCaretStale();
        break;
    case ViewEventKind::TimerTick:
        // The view's own caret timer drives the painted caret. Any other timer id belongs to the
        // text services and is passed to them as WM_TIMER.
        if (static_cast<int>(event.WParam) == kRichEditCaretTimer) {
            OnCaretTimer();
        } else if (textHost_ != nullptr) {
            LRESULT result = 0;
            textHost_->TextServices()->TxSendMessage(WM_TIMER, event.WParam, event.LParam, &result);
        }
        return;
    default:
        break;
    }
    switch (event.Kind) {
    // These events were already handled through FilterMessage in native form, so passing them on
    // would make the container act on them a second time.
    case ViewEventKind::WheelRotated:
        if ((event.Modifiers & MK_CONTROL) != 0)
            return;
        break;
    case ViewEventKind::KeyPressed:
    case ViewEventKind::KeyReleased:
    case ViewEventKind::CharTyped:
    case ViewEventKind::SysKeyPressed:
    case ViewEventKind::PointerMoved:
    case ViewEventKind::PointerLeft:
    case ViewEventKind::PointerEntered:
    case ViewEventKind::PrimaryPressed:
    case ViewEventKind::PrimaryReleased:
    case ViewEventKind::PrimaryDoubleClicked:
        // The text services had the native messages through the filter.
        return;
    default:
        break;
    }
    ViewContainer::HandleEvent(event);
}

// This blinks the caret that PaintLayers strokes for a per-pixel layered host. It toggles caretOn_
// and invalidates the caret rectangle after clipping it by every ancestor's bounds, and it stops
// early if the caret lies outside any of them.
void RichEditView::OnCaretTimer()
{
    ViewHost* host = GetHost();
    if (textHost_ == nullptr || host == nullptr || !host->IsPerPixelLayered() || !HasFocus()
        || ::GetFocus() != host->WindowHandle())
        return;
    caretOn_ = !caretOn_;
    POINT caret = {};
    ::GetCaretPos(&caret);
    RECT area = {caret.x, caret.y, caret.x + textHost_->CaretWidth(), caret.y + textHost_->CaretHeight()};
    for (BaseView* view = this; view != nullptr; view = view->GetParentView()) {
        if (!::IntersectRect(&area, &area, &view->GetBounds()))
            return;
    }
    host->MarkDirty(area);
}

} // namespace DIDizozodor
