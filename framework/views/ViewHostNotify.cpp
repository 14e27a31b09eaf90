// The host's notifications (at once or queued to the async message), its listener and filter
// lists, the deferred work of the async message and the views' timers.

#include "framework/views/ViewHost.h"

#include "framework/views/BaseView.h"
#include "framework/views/INotifyUI.h"
#include "framework/views/InputEnvironment.h"
#include "framework/views/Notification.h"
#include "framework/views/ViewEvent.h"

namespace DIDizozodor {

// Carries notifications from views to the source's own handlers and then to the host's listeners,
// either at once or queued and posted as a single async message. Before delivery each notification
// is stamped with the last mouse position and the tick count. `asyncPosted_` keeps at most one
// async message outstanding until `RunAsyncWork` clears it. That handler then runs the deferred
// deletes, the cross-thread work and the queued notifications, in that order. Listener and filter
// lists, and per-view timers known by a native id, forward to their collections, and timer ticks
// reach the owning view as TimerTick events.
void ViewHost::RaiseNotification(BaseView* source, const wchar_t* kind, uintptr_t wParam, intptr_t lParam, bool async)
{
    Notification notification;
    notification.Kind = kind;
    notification.Source = source;
    notification.WParam = wParam;
    notification.LParam = lParam;
    // This overload lets the same notification repeat in the queue.
    RaiseNotification(notification, async, true);
}

void ViewHost::RaiseNotification(Notification& notification, bool async, bool allowRepeat)
{
    // Point and Time are always overwritten here, so values a caller set in them are not kept.
    notification.Point = lastMousePos_;
    notification.Time = ActiveInputEnvironment().GetTickCount();
    if (useVirtualWindows_ && notification.Source != nullptr)
        notification.VirtualWindow = notification.Source->GetVirtualWindowName();
    if (!async) {
        DeliverNotification(notification);
        return;
    }
    // When Push returns false nothing is posted.
    if (asyncQueue_.Push(notification, allowRepeat))
        PostAsyncMessage();
}

void ViewHost::DeliverNotification(Notification& notification)
{
    // The source's own handlers run before any listener sees the notification.
    if (notification.Source != nullptr && notification.Source->notifyHandlers.HasDelegates())
        notification.Source->notifyHandlers.InvokeAll(&notification);
    listeners_.CallEach([&notification](INotifyUI* listener) { listener->OnNotification(notification); });
}

void ViewHost::PostAsyncMessage()
{
    // The flag is set only when PostMessageW succeeds, so after a failed post the next async
    // notification tries again.
    if (!asyncPosted_ && hwnd_ != nullptr && ::PostMessageW(hwnd_, kHostAsyncMessage, 0, 0))
        asyncPosted_ = true;
}

void ViewHost::RunAsyncWork()
{
    // Cleared first, so notifications raised during the work below can post a fresh message.
    asyncPosted_ = false;
    // A dying view takes itself (and views of its subtree listed too) out of the list
    // through ForgetView, so nothing is deleted twice.
    deferredDeletes_.DeleteAll();
    RunCrossThreadWork();
    while (Notification* notification = asyncQueue_.BeginDelivery()) {
        DeliverNotification(*notification);
        asyncQueue_.EndDelivery();
    }
}

bool ViewHost::AddListener(INotifyUI* listener)
{
    return listeners_.Add(listener);
}

bool ViewHost::RemoveListener(INotifyUI* listener)
{
    return listeners_.Remove(listener);
}

bool ViewHost::AddWindowFilter(IMessageFilterUI* filter)
{
    return windowFilters_.Add(filter);
}

bool ViewHost::RemoveWindowFilter(IMessageFilterUI* filter)
{
    return windowFilters_.Remove(filter);
}

bool ViewHost::AddLoopFilter(IMessageFilterUI* filter)
{
    return loopFilters_.Add(filter);
}

bool ViewHost::RemoveLoopFilter(IMessageFilterUI* filter)
{
    return loopFilters_.Remove(filter);
}

bool ViewHost::StartViewTimer(BaseView* view, int id, UINT elapseMs)
{
    return timers_.Start(hwnd_, view, id, elapseMs);
}

bool ViewHost::StopViewTimer(BaseView* view, int id)
{
    return timers_.Stop(hwnd_, view, id);
}

void ViewHost::DropViewTimers(BaseView* view)
{
    timers_.DropView(hwnd_, view);
}

void ViewHost::DropAllTimers()
{
    timers_.DropAll(hwnd_);
}

void ViewHost::DispatchViewTimer(UINT nativeId, LPARAM lParam)
{
    // A tick whose timer was stopped or dropped finds nothing here and is ignored.
    const ViewTimer* timer = timers_.FindRunning(hwnd_, nativeId);
    if (timer == nullptr)
        return;
    // The view may start or stop timers while it handles the tick.
    BaseView* view = timer->view;
    ViewEvent event;
    event.Kind = ViewEventKind::TimerTick;
    event.Target = view;
    event.Time = ActiveInputEnvironment().GetTickCount();
    event.Point = lastMousePos_;
    event.Modifiers = CurrentModifierState();
    // The view's own id goes in WParam, not the native one, so a view can tell its timers apart.
    event.WParam = static_cast<uintptr_t>(timer->id);
    event.LParam = lParam;
    view->DispatchEvent(event);
}

} // namespace DIDizozodor
