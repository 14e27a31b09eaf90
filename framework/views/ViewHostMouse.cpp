// The host's mouse: hover and leave tracking, presses and the capture, the wheel, the context
// menu and the tooltip shown on hover.

#include "framework/views/ViewHost.h"

#include <commctrl.h>

#include "framework/views/BaseView.h"
#include "framework/views/InputEnvironment.h"
#include "framework/views/ViewEvent.h"

namespace DIDizozodor {

namespace {

// Without a tooltip control to ask for its delay, hover comes after this long.
constexpr DWORD kDefaultHoverMs = 1000;

LPARAM LParamOfPoint(POINT point)
{
    return MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y));
}

} // namespace

BaseView* ViewHost::OwnViewAt(POINT point)
{
    BaseView* view = FindViewAt(point);
    return view != nullptr && view->GetHost() == this ? view : nullptr;
}

void ViewHost::ArmMouseTracking(POINT point)
{
    // Tracking armed for the move that follows a leave, or for a point outside the client
    // area, is left again at once (the cursor is over a child window or elsewhere); that
    // leave sends the move again, and the pair ping-pongs and spins a core.
    if (leaveMoveRunning_)
        return;
    RECT client = {};
    ::GetClientRect(hwnd_, &client);
    if (!::PtInRect(&client, point))
        return;
    TRACKMOUSEEVENT track = {};
    track.cbSize = sizeof(track);
    track.dwFlags = TME_HOVER | TME_LEAVE;
    track.hwndTrack = hwnd_;
    // Hover comes when the tooltip would, so the tooltip shown on hover keeps its delay.
    const HWND tooltip = tooltip_.Window();
    track.dwHoverTime = tooltip != nullptr
        ? static_cast<DWORD>(::SendMessageW(tooltip, TTM_GETDELAYTIME, TTDT_INITIAL, 0))
        : kDefaultHoverMs;
    mouseTracking_ = ::TrackMouseEvent(&track) != FALSE;
}

void ViewHost::OnMouseMove(WPARAM wParam, LPARAM lParam)
{
    if (root_ == nullptr)
        return;
    const POINT point = PointOfLParam(lParam);
    if (!mouseTracking_)
        ArmMouseTracking(point);
    lastMousePos_ = point;
    BaseView* view = FindViewAt(point);
    // Another host's tree is hovered by that host; this host's hover view stays as it is.
    if (view != nullptr && view->GetHost() != this)
        return;
    // While captured the pressed view alone follows the mouse; nothing else is entered.
    if (!mouseCaptured_) {
        if (view != hoverView_ && hoverView_ != nullptr) {
            ViewEvent event = NewEvent(ViewEventKind::PointerLeft, hoverView_);
            hoverView_->DispatchEvent(event);
            hoverView_ = nullptr;
            HideTooltip();
        }
        if (view != hoverView_ && view != nullptr) {
            // Recorded before the event, so that a view dying in its handler is forgotten.
            hoverView_ = view;
            const DeathWatch watch(view->DeathWatches());
            ViewEvent event = NewEvent(ViewEventKind::PointerEntered, view);
            view->DispatchEvent(event);
            // Nor does it get the move then.
            if (watch.ObjectDied())
                view = nullptr;
        }
    }
    BaseView* receiver = pressedView_ != nullptr ? pressedView_ : view;
    if (receiver == nullptr)
        return;
    ViewEvent event = NewEvent(ViewEventKind::PointerMoved, receiver);
    event.WParam = wParam;
    event.LParam = lParam;
    receiver->DispatchEvent(event);
}

BaseView* ViewHost::ButtonTarget(LPARAM lParam)
{
    // The window takes the keyboard focus on any press, on a view or not.
    ::SetFocus(hwnd_);
    if (root_ == nullptr)
        return nullptr;
    lastMousePos_ = PointOfLParam(lParam);
    return OwnViewAt(lastMousePos_);
}

// Button events carry the message's own button and key flags.
void ViewHost::SendButtonEvent(ViewEventKind kind, BaseView* view, WPARAM wParam, LPARAM lParam)
{
    ViewEvent event = NewEvent(kind, view);
    event.Modifiers = LOWORD(wParam);
    event.WParam = wParam;
    event.LParam = lParam;
    view->DispatchEvent(event);
}

BaseView* ViewHost::PressAndFocus(LPARAM lParam)
{
    BaseView* view = ButtonTarget(lParam);
    if (view == nullptr)
        return nullptr;
    pressedView_ = view;
    const DeathWatch watch(view->DeathWatches());
    view->TakeFocus();
    // A view that lives on may still have lost the press meanwhile (a listener attached a new
    // root).
    if (watch.ObjectDied() || pressedView_ != view)
        return nullptr;
    return view;
}

void ViewHost::OnLeftButtonDown(WPARAM wParam, LPARAM lParam)
{
    BaseView* view = PressAndFocus(lParam);
    if (view == nullptr)
        return;
    CaptureMouse();
    SendButtonEvent(ViewEventKind::PrimaryPressed, view, wParam, lParam);
}

void ViewHost::OnLeftButtonUp(WPARAM wParam, LPARAM lParam)
{
    lastMousePos_ = PointOfLParam(lParam);
    BaseView* view = pressedView_;
    pressedView_ = nullptr;
    // Also a capture a view took without a press ends with the button; held on, it would
    // keep every later move for that view.
    if (mouseCaptured_)
        ReleaseMouse();
    if (view == nullptr)
        return;
    SendButtonEvent(ViewEventKind::PrimaryReleased, view, wParam, lParam);
}

void ViewHost::OnLeftButtonDoubleClick(WPARAM wParam, LPARAM lParam)
{
    BaseView* view = ButtonTarget(lParam);
    if (view == nullptr)
        return;
    // Pressed before the event, so that a view dying in its handler leaves no press behind.
    pressedView_ = view;
    CaptureMouse();
    ViewEvent event = NewEvent(ViewEventKind::PrimaryDoubleClicked, view);
    event.Modifiers = LOWORD(wParam);
    view->DispatchEvent(event);
}

void ViewHost::OnRightButtonDown(WPARAM wParam, LPARAM lParam)
{
    // The press stays until the context menu the button's release brings; there is no capture.
    BaseView* view = PressAndFocus(lParam);
    if (view == nullptr)
        return;
    SendButtonEvent(ViewEventKind::SecondaryPressed, view, wParam, lParam);
}

void ViewHost::OnContextMenu(LPARAM lParam)
{
    if (root_ == nullptr || mouseCaptured_)
        return;
    POINT point = PointOfLParam(lParam);
    ::ScreenToClient(hwnd_, &point);
    lastMousePos_ = point;
    BaseView* view = pressedView_;
    if (view == nullptr)
        return;
    // Ended before the event: the handler may run the menu's own message loop.
    pressedView_ = nullptr;
    // The modifiers are those held now, as NewEvent reads them: wParam is a window here.
    ViewEvent event = NewEvent(ViewEventKind::MenuRequested, view);
    event.LParam = reinterpret_cast<intptr_t>(view);
    view->DispatchEvent(event);
}

void ViewHost::OnMouseWheel(WPARAM wParam, LPARAM lParam)
{
    if (root_ == nullptr)
        return;
    POINT point = PointOfLParam(lParam);
    ::ScreenToClient(hwnd_, &point);
    lastMousePos_ = point;
    // Touchpads report fractions of a notch: they add up to whole notches, each one event, and
    // a turn the other way starts afresh.
    const int delta = GET_WHEEL_DELTA_WPARAM(wParam);
    if ((wheelDelta_ > 0 && delta < 0) || (wheelDelta_ < 0 && delta > 0))
        wheelDelta_ = 0;
    wheelDelta_ += delta;
    const int notches = wheelDelta_ / WHEEL_DELTA;
    wheelDelta_ -= notches * WHEEL_DELTA;
    if (notches == 0)
        return;
    for (int notch = 0; notch < (notches < 0 ? -notches : notches); ++notch) {
        // Found again for every notch: a handler may have replaced what lay under the cursor.
        BaseView* view = OwnViewAt(point);
        if (view == nullptr)
            return;
        ViewEvent event = NewEvent(ViewEventKind::WheelRotated, view);
        event.WParam = notches < 0 ? 1 : 0;
        event.LParam = lParam;
        view->DispatchEvent(event);
    }
    // The content moved under a still cursor; the hover follows it.
    ::SendMessageW(hwnd_, WM_MOUSEMOVE, 0, LParamOfPoint(lastMousePos_));
}

bool ViewHost::OnMouseHover(WPARAM wParam, LPARAM lParam)
{
    if (root_ == nullptr)
        return false;
    // The system ends hover tracking with this message; the next move arms it again.
    mouseTracking_ = false;
    const POINT point = PointOfLParam(lParam);
    BaseView* view = OwnViewAt(point);
    if (view == nullptr)
        return false;
    const DeathWatch watch(view->DeathWatches());
    if (hoverView_ != nullptr) {
        ViewEvent event = NewEvent(ViewEventKind::PointerHovered, hoverView_);
        event.Point = point;
        event.WParam = wParam;
        event.LParam = lParam;
        hoverView_->DispatchEvent(event);
    }
    // The hover's handler may have deleted the view under the cursor: no tooltip for it.
    if (watch.ObjectDied() || view->GetTooltipText().IsBlank())
        return true;
    ShowTooltipFor(view);
    return true;
}

void ViewHost::OnMouseLeave()
{
    if (root_ == nullptr)
        return;
    HideTooltip();
    // Cleared before the move below, which must find tracking off (see ArmMouseTracking).
    const bool wasTracking = mouseTracking_;
    mouseTracking_ = false;
    // The system also reports a leave when the cursor only went over a child window or the
    // tooltip; a cursor still over the client area keeps its hover view.
    LPARAM where = static_cast<LPARAM>(-1);
    POINT cursor = {};
    if (wasTracking && ActiveInputEnvironment().GetCursorPos(cursor) && !::IsIconic(hwnd_)
        && ::GetActiveWindow() == hwnd_) {
        RECT frame = {};
        ::GetWindowRect(hwnd_, &frame);
        if (::PtInRect(&frame, cursor)
            && ::SendMessageW(hwnd_, WM_NCHITTEST, 0, LParamOfPoint(cursor)) == HTCLIENT) {
            ::ScreenToClient(hwnd_, &cursor);
            where = LParamOfPoint(cursor);
        }
    }
    leaveMoveRunning_ = true;
    ::SendMessageW(hwnd_, WM_MOUSEMOVE, 0, where);
    leaveMoveRunning_ = false;
}

void ViewHost::OnCaptureChanged(HWND gaining)
{
    // The host's own releases clear the flag first; taking the capture again keeps it.
    if (!mouseCaptured_ || gaining == hwnd_)
        return;
    // Taken away mid-drag (Alt+Tab, another window's capture, a modal loop): the press ends
    // here, or the view would stay pressed and take plain hover moves for a drag.
    mouseCaptured_ = false;
    BaseView* view = pressedView_;
    pressedView_ = nullptr;
    if (view == nullptr)
        return;
    ViewEvent event = NewEvent(ViewEventKind::PrimaryReleased, view);
    event.WParam = kPressLostWParam;
    view->DispatchEvent(event);
}

} // namespace DIDizozodor
