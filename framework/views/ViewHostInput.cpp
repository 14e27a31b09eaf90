// The host's side of the window: the message router, invalidation, mouse capture, the
// keyboard focus and the tooltip.

#include "framework/views/ViewHost.h"

#include <commctrl.h>

#include "framework/views/BaseView.h"
#include "framework/views/FocusNavigation.h"
#include "framework/views/IMessageFilterUI.h"
#include "framework/views/ViewEvent.h"

namespace DIDizozodor {

namespace {

POINT PointOf(LPARAM lParam)
{
    return POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

} // namespace

bool ViewHost::RouteWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    if (hwnd_ == nullptr)
        return false;
    // Counted afresh on every pass: a filter may remove itself.
    for (size_t i = 0; i < windowFilters_.size(); ++i) {
        IMessageFilterUI* filter = windowFilters_[i];
        bool handled = false;
        const LRESULT answer = filter->FilterMessage(message, wParam, lParam, handled);
        if (!handled)
            continue;
        result = answer;
        if (message == WM_CONTEXTMENU || message == WM_MOUSEWHEEL) {
            POINT point = PointOf(lParam);
            ::ScreenToClient(hwnd_, &point);
            lastMousePos_ = point;
        } else if (message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN || message == WM_LBUTTONUP
                   || message == WM_LBUTTONDBLCLK) {
            lastMousePos_ = PointOf(lParam);
        }
        return true;
    }
    if (perPixelLayered_ && RouteLayeredFrameMessage(message, wParam, result))
        return true;
    switch (message) {
    case WM_PAINT:
        OnPaintMessage();
        result = 0;
        return true;
    case WM_PRINTCLIENT:
        OnPrintClient(reinterpret_cast<HDC>(wParam), lParam);
        return false;
    case WM_ERASEBKGND:
        result = 1;
        return true;
    case WM_SIZE:
        if (root_ != nullptr)
            root_->RequestLayout();
        if (perPixelLayered_)
            MarkAllDirty();
        result = 0;
        return true;
    case WM_DESTROY:
    case WM_NCDESTROY:
        OnWindowDestroyed();
        return false;
    case WM_TIMER:
        if (LOWORD(wParam) == kLayeredRefreshTimer && perPixelLayered_)
            OnLayeredRefreshTimer();
        else
            DispatchViewTimer(LOWORD(wParam), lParam);
        return false;
    case kHostAsyncMessage:
        RunAsyncWork();
        return false;
    default:
        return false;
    }
}

bool ViewHost::PreRouteKeyMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    for (size_t i = 0; i < loopFilters_.size(); ++i) {
        IMessageFilterUI* filter = loopFilters_[i];
        bool handled = false;
        filter->FilterMessage(message, wParam, lParam, handled);
        if (handled)
            return true;
    }
    return false;
}

void ViewHost::OnWindowDestroyed()
{
    tooltip_.Destroy();
    windowDC_.reset();
    mouseCaptured_ = false;
}

void ViewHost::CaptureMouse()
{
    ::SetCapture(hwnd_);
    mouseCaptured_ = true;
}

void ViewHost::ReleaseMouse()
{
    ::ReleaseCapture();
    mouseCaptured_ = false;
}

void ViewHost::SendFocusEvent(BaseView* view, int kind, BaseView* target)
{
    ViewEvent event;
    event.Kind = static_cast<ViewEventKind>(kind);
    event.Target = target;
    event.Time = ::GetTickCount();
    event.Point = lastMousePos_;
    view->DispatchEvent(event);
}

void ViewHost::TakeFocusFromCurrentView(BaseView* next)
{
    BaseView* previous = focusView_;
    if (previous == nullptr)
        return;
    SendFocusEvent(previous, static_cast<int>(ViewEventKind::FocusLost), next);
    // The view may have died in its own handler; ForgetView then cleared focusView_.
    if (focusView_ == previous) {
        RaiseNotification(previous, L"killfocus");
        if (focusView_ == previous)
            focusView_ = nullptr;
    }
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
    SendFocusEvent(view, static_cast<int>(ViewEventKind::FocusGained), view);
    if (focusView_ == view)
        RaiseNotification(view, L"setfocus");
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
    BaseView* found = FindTabStop(root_, current, forward, &lastSeen);
    if (found == nullptr)
        found = forward ? FindTabStop(root_, nullptr, true, &lastSeen) : lastSeen;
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
    focusAnchor_ = FindTabStop(root_, view, false, &lastSeen);
    focusPending_ = true;
    layoutPending_ = true;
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
