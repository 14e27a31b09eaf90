// The host's notifications (at once or queued to the async message), its listener and filter
// lists, the deferred work of the async message and the views' timers.

#include "framework/views/ViewHost.h"

#include <algorithm>

#include "framework/views/BaseView.h"
#include "framework/views/INotifyUI.h"
#include "framework/views/InputEnvironment.h"
#include "framework/views/Notification.h"
#include "framework/views/ViewEvent.h"

namespace DIDizozodor {

namespace {

template <typename T>
bool AppendIfGiven(std::vector<T*>& list, T* item)
{
    if (item == nullptr)
        return false;
    list.push_back(item);
    return true;
}

template <typename T>
bool RemoveFirst(std::vector<T*>& list, const T* item)
{
    const auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}

} // namespace

void ViewHost::RaiseNotification(BaseView* source, const wchar_t* kind, uintptr_t wParam, intptr_t lParam, bool async)
{
    Notification notification;
    notification.Kind = kind;
    notification.Source = source;
    notification.WParam = wParam;
    notification.LParam = lParam;
    RaiseNotification(notification, async, true);
}

void ViewHost::RaiseNotification(Notification& notification, bool async, bool allowRepeat)
{
    notification.Point = lastMousePos_;
    notification.Time = ActiveInputEnvironment().GetTickCount();
    if (!async) {
        DeliverNotification(notification);
        return;
    }
    if (asyncQueue_.Push(notification, allowRepeat))
        PostAsyncMessage();
}

void ViewHost::DeliverNotification(Notification& notification)
{
    if (notification.Source != nullptr && notification.Source->notifyHandlers.HasDelegates())
        notification.Source->notifyHandlers.InvokeAll(&notification);
    // Counted afresh on every pass; a listener that removes itself does not make the next
    // one be skipped.
    for (size_t i = 0; i < listeners_.size();) {
        INotifyUI* listener = listeners_[i];
        listener->OnNotification(notification);
        if (i < listeners_.size() && listeners_[i] == listener)
            ++i;
    }
}

void ViewHost::PostAsyncMessage()
{
    if (!asyncPosted_ && hwnd_ != nullptr && ::PostMessageW(hwnd_, kHostAsyncMessage, 0, 0))
        asyncPosted_ = true;
}

void ViewHost::RunAsyncWork()
{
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
    return AppendIfGiven(listeners_, listener);
}

bool ViewHost::RemoveListener(INotifyUI* listener)
{
    return RemoveFirst(listeners_, listener);
}

bool ViewHost::AddWindowFilter(IMessageFilterUI* filter)
{
    return AppendIfGiven(windowFilters_, filter);
}

bool ViewHost::RemoveWindowFilter(IMessageFilterUI* filter)
{
    return RemoveFirst(windowFilters_, filter);
}

bool ViewHost::AddLoopFilter(IMessageFilterUI* filter)
{
    return AppendIfGiven(loopFilters_, filter);
}

bool ViewHost::RemoveLoopFilter(IMessageFilterUI* filter)
{
    return RemoveFirst(loopFilters_, filter);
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
    event.WParam = static_cast<uintptr_t>(timer->id);
    event.LParam = lParam;
    view->DispatchEvent(event);
}

} // namespace DIDizozodor
