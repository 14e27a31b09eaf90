// The host's side of the window: the message router and the window messages that are neither
// mouse nor keys, invalidation, mouse capture, the keyboard focus and the tooltip.

#include "framework/views/ViewHost.h"

#include <commctrl.h>

#include "framework/render/TextPixelCache.h"
#include "framework/views/BaseView.h"
#include "framework/views/FocusNavigation.h"
#include "framework/views/IMessageFilterUI.h"
#include "framework/views/InputEnvironment.h"
#include "framework/views/NotificationKinds.h"
#include "framework/views/ViewEvent.h"

namespace DIDizozodor {

namespace {

// Native controls take their own notifications back from the parent at this distance above
// the message (the reflected range of the common controls), so a control wrapped by a view
// handles its own commands, notifications and colors.
constexpr UINT kReflectedOffset = 0x2000;

bool Reflect(HWND control, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    if (control == nullptr)
        return false;
    result = ::SendMessageW(control, message + kReflectedOffset, wParam, lParam);
    return true;
}

} // namespace

bool ViewHost::RouteWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    if (hwnd_ == nullptr)
        return false;
    const bool filtered = windowFilters_.CallUntil([&](IMessageFilterUI* filter) {
        bool handled = false;
        const LRESULT answer = filter->FilterMessage(message, wParam, lParam, handled);
        if (handled)
            result = answer;
        return handled;
    });
    if (filtered) {
        if (message == WM_CONTEXTMENU || message == WM_MOUSEWHEEL) {
            POINT point = PointOfLParam(lParam);
            ::ScreenToClient(hwnd_, &point);
            lastMousePos_ = point;
        } else if (message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN || message == WM_LBUTTONUP
                   || message == WM_LBUTTONDBLCLK) {
            lastMousePos_ = PointOfLParam(lParam);
        }
        return true;
    }
    if (perPixelLayered_ && RouteLayeredFrameMessage(message, wParam, result))
        return true;

    switch (message) {
    case WM_SIZE:
        OnSize(wParam, lParam);
        return true;
    case WM_KILLFOCUS:
        OnKillFocus(reinterpret_cast<HWND>(wParam));
        return false;
    case WM_PAINT:
        OnPaintMessage();
        return true;
    case WM_CLOSE:
        OnClose();
        return false;
    case WM_ERASEBKGND:
        // The paint covers the whole client area; an erase first would only flicker.
        result = 1;
        return true;
    case WM_SETCURSOR:
        if (!OnSetCursor(wParam, lParam))
            return false;
        result = TRUE;
        return true;
    case WM_GETMINMAXINFO:
        OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam));
        return false;
    case WM_NOTIFY:
        if (lParam == 0)
            return true;
        return Reflect(reinterpret_cast<const NMHDR*>(lParam)->hwndFrom, message, wParam, lParam, result);
    case WM_CONTEXTMENU:
        OnContextMenu(lParam);
        return false;
    case WM_KEYDOWN:
        OnKeyDown(wParam, lParam);
        return false;
    case WM_KEYUP:
        OnKeyUp(wParam, lParam);
        return false;
    case WM_CHAR:
        OnChar(wParam, lParam);
        return false;
    case WM_COMMAND:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
        return Reflect(reinterpret_cast<HWND>(lParam), message, wParam, lParam, result);
    case WM_TIMER:
        if (LOWORD(wParam) == kLayeredRefreshTimer && perPixelLayered_)
            OnLayeredRefreshTimer();
        else
            DispatchViewTimer(LOWORD(wParam), lParam);
        return false;
    case WM_MOUSEMOVE:
        OnMouseMove(wParam, lParam);
        return false;
    case WM_LBUTTONDOWN:
        OnLeftButtonDown(wParam, lParam);
        return false;
    case WM_LBUTTONUP:
        OnLeftButtonUp(wParam, lParam);
        return false;
    case WM_LBUTTONDBLCLK:
        OnLeftButtonDoubleClick(wParam, lParam);
        return false;
    case WM_RBUTTONDOWN:
        OnRightButtonDown(wParam, lParam);
        return false;
    case WM_MOUSEWHEEL:
        OnMouseWheel(wParam, lParam);
        return false;
    case WM_MOUSEHOVER:
        return OnMouseHover(wParam, lParam);
    case WM_MOUSELEAVE:
        OnMouseLeave();
        return false;
    case WM_CAPTURECHANGED:
        OnCaptureChanged(reinterpret_cast<HWND>(lParam));
        return false;
    case WM_PRINTCLIENT:
        OnPrintClient(reinterpret_cast<HDC>(wParam), lParam);
        return false;
    case WM_SETTINGCHANGE:
    case WM_FONTCHANGE:
        // Text may be drawn otherwise now (font smoothing, fonts installed or removed): the
        // pixels kept of earlier texts no longer hold, and the window shows text drawn afresh.
        TextPixelCache::Clear();
        if (hwnd_ != nullptr)
            ::InvalidateRect(hwnd_, nullptr, FALSE);
        return false;
    case kHostAsyncMessage:
        RunAsyncWork();
        return false;
    case WM_DESTROY:
    case WM_NCDESTROY:
        OnWindowDestroyed();
        return false;
    default:
        return false;
    }
}

ViewEvent ViewHost::NewEvent(ViewEventKind kind, BaseView* receiver) const
{
    ViewEvent event;
    event.Kind = kind;
    event.Target = receiver;
    event.Time = ActiveInputEnvironment().GetTickCount();
    event.Point = lastMousePos_;
    event.Modifiers = CurrentModifierState();
    return event;
}

void ViewHost::OnSize(WPARAM wParam, LPARAM lParam)
{
    if (focusView_ != nullptr) {
        ViewEvent event = NewEvent(ViewEventKind::HostResized, focusView_);
        event.WParam = wParam;
        event.LParam = lParam;
        focusView_->DispatchEvent(event);
    }
    // The layout sizes the window while the window is being made, before there is a root.
    if (root_ != nullptr)
        root_->RequestLayout();
    if (perPixelLayered_)
        MarkAllDirty();
}

void ViewHost::OnKillFocus(HWND gaining)
{
    if (gaining == nullptr)
        return;
    // The system already answers the window gaining the focus here. When that is (inside) a
    // native child window a view registered, the view takes the view focus along, so that
    // Tab and the focus events see where the keys really go.
    HWND child = ::GetFocus();
    while (child != nullptr) {
        HWND parent = ::GetParent(child);
        if (parent == hwnd_)
            break;
        child = parent;
    }
    if (child == nullptr)
        return;
    for (const ChildWindow& registered : childWindows_) {
        if (registered.window == child) {
            if (registered.view != focusView_)
                SetFocusView(registered.view, false);
            return;
        }
    }
}

void ViewHost::OnClose()
{
    if (hoverView_ != nullptr) {
        ViewEvent event = NewEvent(ViewEventKind::PointerLeft, hoverView_);
        hoverView_->DispatchEvent(event);
    }
    if (pressedView_ != nullptr) {
        // The button is still down: the press ends with the window, not with a release.
        ViewEvent event = NewEvent(ViewEventKind::PrimaryReleased, pressedView_);
        event.WParam = kPressLostWParam;
        pressedView_->DispatchEvent(event);
    }
    SetFocusView(nullptr, true);
    // An owned window closing while active gives the focus back to its owner; left alone,
    // the system would activate whatever window it finds next.
    if (::GetActiveWindow() == hwnd_) {
        if (HWND owner = ::GetWindow(hwnd_, GW_OWNER))
            ::SetFocus(owner);
    }
    tooltip_.Destroy();
}

bool ViewHost::OnSetCursor(WPARAM wParam, LPARAM lParam)
{
    if (root_ == nullptr || LOWORD(lParam) != HTCLIENT)
        return false;
    // The view holding the capture sets the cursor for the whole drag; the arrow the system
    // would set at every move would fight it.
    if (mouseCaptured_)
        return true;
    POINT point;
    if (!ActiveInputEnvironment().GetCursorPos(point))
        return false;
    ::ScreenToClient(hwnd_, &point);
    BaseView* view = OwnViewAt(point);
    if (view == nullptr || (view->GetViewFlags() & ViewFlagSetCursor) == 0)
        return false;
    ViewEvent event = NewEvent(ViewEventKind::CursorQuery, view);
    event.Point = point;
    event.WParam = wParam;
    event.LParam = lParam;
    view->DispatchEvent(event);
    return true;
}

void ViewHost::OnGetMinMaxInfo(MINMAXINFO* info) const
{
    if (info == nullptr)
        return;
    if (minTrackSize_.cx > 0)
        info->ptMinTrackSize.x = minTrackSize_.cx;
    if (minTrackSize_.cy > 0)
        info->ptMinTrackSize.y = minTrackSize_.cy;
    if (maxTrackSize_.cx > 0)
        info->ptMaxTrackSize.x = maxTrackSize_.cx;
    if (maxTrackSize_.cy > 0)
        info->ptMaxTrackSize.y = maxTrackSize_.cy;
}

void ViewHost::OnWindowDestroyed()
{
    tooltip_.Destroy();
    windowDC_.reset();
    mouseCaptured_ = false;
    mouseTracking_ = false;
}

void ViewHost::CaptureMouse()
{
    ::SetCapture(hwnd_);
    mouseCaptured_ = true;
}

void ViewHost::ReleaseMouse()
{
    // Cleared first: the release sends WM_CAPTURECHANGED at once, and the host's own release
    // must not read as another window taking the capture away mid-drag.
    mouseCaptured_ = false;
    // Another window of this thread may hold the capture by now; it keeps it.
    if (hwnd_ != nullptr && ::GetCapture() == hwnd_)
        ::ReleaseCapture();
}

void ViewHost::DropPress(BaseView* view)
{
    if (view == nullptr || pressedView_ != view)
        return;
    pressedView_ = nullptr;
    if (mouseCaptured_)
        ReleaseMouse();
}

void ViewHost::SendFocusEvent(BaseView* view, int kind, BaseView* target)
{
    ViewEvent event;
    event.Kind = static_cast<ViewEventKind>(kind);
    event.Target = target;
    event.Time = ActiveInputEnvironment().GetTickCount();
    event.Point = lastMousePos_;
    view->DispatchEvent(event);
}

void ViewHost::TakeFocusFromCurrentView(BaseView* next)
{
    BaseView* previous = focusView_;
    if (previous == nullptr)
        return;
    const DeathWatch watch(previous->DeathWatches());
    SendFocusEvent(previous, static_cast<int>(ViewEventKind::FocusLost), next);
    // A view that lives on but passed the focus on in its handler has had its "killfocus"
    // from that move already.
    if (watch.ObjectDied() || focusView_ != previous)
        return;
    RaiseNotification(previous, NotificationKind::kKillFocus);
    if (!watch.ObjectDied() && focusView_ == previous)
        focusView_ = nullptr;
}

void ViewHost::SetFocusView(BaseView* view, bool setNativeFocus)
{
    if (setNativeFocus && hwnd_ != nullptr && ::GetFocus() != hwnd_ && view != focusView_)
        ::SetFocus(hwnd_);
    if (view == focusView_)
        return;
    TakeFocusFromCurrentView(view);
    if (view == nullptr || view->GetHost() != this || !view->IsShown() || !view->IsEnabledState())
        return;
    focusView_ = view;
    focusAnchor_ = nullptr;
    const DeathWatch watch(view->DeathWatches());
    SendFocusEvent(view, static_cast<int>(ViewEventKind::FocusGained), view);
    // Nor does a view that passed the focus on in its handler hear of having gained it.
    if (!watch.ObjectDied() && focusView_ == view)
        RaiseNotification(view, NotificationKind::kSetFocus);
}

bool ViewHost::MoveFocus(bool forward)
{
    if (layoutPending_ && forward) {
        focusPending_ = true;
        if (hwnd_ != nullptr)
            ::InvalidateRect(hwnd_, nullptr, FALSE);
        return true;
    }
    // A queued focus starts from its anchor, which never held the focus itself.
    BaseView* current = focusAnchor_ != nullptr ? focusAnchor_ : focusView_;
    focusAnchor_ = nullptr;
    BaseView* lastSeen = nullptr;
    BaseView* found = FindTabStop(root_.get(), current, forward, &lastSeen);
    if (found == nullptr)
        found = forward ? FindTabStop(root_.get(), nullptr, true, &lastSeen) : lastSeen;
    if (found != nullptr)
        SetFocusView(found, true);
    focusPending_ = false;
    return true;
}

void ViewHost::QueueFocus(BaseView* view)
{
    if (hwnd_ != nullptr)
        ::SetFocus(hwnd_);
    if (view == nullptr)
        return;
    TakeFocusFromCurrentView(view);
    // The tab stop before the view anchors the move the next paint makes: from there the
    // forward search lands on the view (or the first tab stop after it). The anchor is kept
    // apart from the focus view, so it gets no focus events it never had a focus for.
    BaseView* lastSeen = nullptr;
    focusAnchor_ = FindTabStop(root_.get(), view, false, &lastSeen);
    focusPending_ = true;
    if (root_ != nullptr)
        root_->RequestLayout();
    if (hwnd_ != nullptr)
        ::InvalidateRect(hwnd_, nullptr, FALSE);
}

bool ViewHost::ShowTooltipFor(BaseView* view)
{
    if (view == nullptr || hwnd_ == nullptr)
        return false;
    UIString text = view->GetTooltipText();
    if (text.IsBlank())
        return false;
    ExpandLanguageTokens(text);
    return tooltip_.Show(hwnd_, view->GetBounds(), text, view->GetTooltipMaxWidth());
}

void ViewHost::HideTooltip()
{
    tooltip_.Hide();
}

} // namespace DIDizozodor
