// The host's notifications (at once or queued to the async message), its listener and filter
// lists, the deferred work of the async message and the views' timers.

#include "framework/views/ViewHost.h"

#include "framework/views/INotifyUI.h"
#include "framework/views/Notification.h"
#include "framework/views/ViewEvent.h"
#include "framework/views/BaseView.h"

namespace DIDizozodor {

namespace {

// Native ids 0..254 go to view timers.
constexpr uint32_t kNativeTimerIds = 255;

bool RemoveFirst(PtrArray& list, const void* item)
{
    const int index = list.PositionOf(item);
    return index >= 0 && list.EraseAt(index);
}

uint16_t CurrentModifiers()
{
    uint16_t modifiers = 0;
    if (::GetKeyState(VK_LBUTTON) < 0)
        modifiers |= MK_LBUTTON;
    if (::GetKeyState(VK_RBUTTON) < 0)
        modifiers |= MK_RBUTTON;
    if (::GetKeyState(VK_SHIFT) < 0)
        modifiers |= MK_SHIFT;
    if (::GetKeyState(VK_CONTROL) < 0)
        modifiers |= MK_CONTROL;
    if (::GetKeyState(VK_MENU) < 0)
        modifiers |= 0x20;
    return modifiers;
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
    notification.Time = ::GetTickCount();
    if (!async) {
        DeliverNotification(notification);
        return;
    }
    if (!allowRepeat) {
        for (int i = 0; i < asyncQueue_.Size(); ++i) {
            auto* queued = static_cast<Notification*>(asyncQueue_.SlotAt(i));
            if (queued->Source == notification.Source && queued->Kind.SameAs(notification.Kind.Text())) {
                queued->WParam = notification.WParam;
                queued->LParam = notification.LParam;
                queued->Point = notification.Point;
                queued->Time = notification.Time;
                return;
            }
        }
    }
    auto* copy = new Notification;
    copy->Kind = notification.Kind;
    copy->Source = notification.Source;
    copy->WParam = notification.WParam;
    copy->LParam = notification.LParam;
    copy->Point = notification.Point;
    copy->Time = notification.Time;
    if (!asyncQueue_.PushBack(copy)) {
        delete copy;
        return;
    }
    PostAsyncMessage();
}

void ViewHost::DeliverNotification(Notification& notification)
{
    if (notification.Source != nullptr && notification.Source->notifyHandlers.HasDelegates())
        notification.Source->notifyHandlers.InvokeAll(&notification);
    // Counted afresh on every pass; a listener that removes itself does not make the next
    // one be skipped.
    for (int i = 0; i < listeners_.Size();) {
        auto* listener = static_cast<INotifyUI*>(listeners_.SlotAt(i));
        listener->OnNotification(notification);
        if (i < listeners_.Size() && listeners_.SlotAt(i) == listener)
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
    // Taken one at a time: a dying view takes itself (and views of its subtree listed too)
    // out of the list through ForgetView, so nothing is deleted twice.
    while (!deferredDeletes_.NoItems()) {
        auto* view = static_cast<BaseView*>(deferredDeletes_.SlotAt(0));
        deferredDeletes_.EraseAt(0);
        delete view;
    }
    while (!asyncQueue_.NoItems()) {
        auto* notification = static_cast<Notification*>(asyncQueue_.SlotAt(0));
        asyncQueue_.EraseAt(0);
        deliveringQueued_ = notification;
        DeliverNotification(*notification);
        deliveringQueued_ = nullptr;
        delete notification;
    }
}

bool ViewHost::AddListener(INotifyUI* listener)
{
    return listener != nullptr && listeners_.PushBack(listener);
}

bool ViewHost::RemoveListener(INotifyUI* listener)
{
    return RemoveFirst(listeners_, listener);
}

bool ViewHost::AddWindowFilter(IMessageFilterUI* filter)
{
    return filter != nullptr && windowFilters_.PushBack(filter);
}

bool ViewHost::RemoveWindowFilter(IMessageFilterUI* filter)
{
    return RemoveFirst(windowFilters_, filter);
}

bool ViewHost::AddLoopFilter(IMessageFilterUI* filter)
{
    return filter != nullptr && loopFilters_.PushBack(filter);
}

bool ViewHost::RemoveLoopFilter(IMessageFilterUI* filter)
{
    return RemoveFirst(loopFilters_, filter);
}

bool ViewHost::StartViewTimer(BaseView* view, int id, UINT elapseMs)
{
    if (view == nullptr || hwnd_ == nullptr)
        return false;
    for (int i = 0; i < timers_.Size(); ++i) {
        auto* timer = static_cast<ViewTimer*>(timers_.SlotAt(i));
        if (timer->view != view || timer->hwnd != hwnd_ || timer->id != id)
            continue;
        if (!timer->stopped || ::SetTimer(hwnd_, timer->nativeId, elapseMs, nullptr) == 0)
            return false;
        timer->stopped = false;
        return true;
    }
    // The next free native id: after a wrap, an id still held by another record would make
    // SetTimer take over that record's timer.
    uint32_t nativeId = lastTimerId_;
    bool found = false;
    for (uint32_t tried = 0; tried < kNativeTimerIds && !found; ++tried) {
        nativeId = (nativeId + 1) % kNativeTimerIds;
        found = true;
        for (int i = 0; i < timers_.Size() && found; ++i) {
            const auto* timer = static_cast<const ViewTimer*>(timers_.SlotAt(i));
            found = !(timer->hwnd == hwnd_ && timer->nativeId == nativeId);
        }
    }
    if (!found)
        return false;
    lastTimerId_ = nativeId;
    if (::SetTimer(hwnd_, nativeId, elapseMs, nullptr) == 0)
        return false;
    auto* timer = new ViewTimer{view, id, hwnd_, nativeId, false};
    if (!timers_.PushBack(timer)) {
        ::KillTimer(hwnd_, nativeId);
        delete timer;
        return false;
    }
    return true;
}

bool ViewHost::StopViewTimer(BaseView* view, int id)
{
    for (int i = 0; i < timers_.Size(); ++i) {
        auto* timer = static_cast<ViewTimer*>(timers_.SlotAt(i));
        if (timer->view == view && timer->hwnd == hwnd_ && timer->id == id && !timer->stopped) {
            if (::IsWindow(timer->hwnd))
                ::KillTimer(timer->hwnd, timer->nativeId);
            timer->stopped = true;
            return true;
        }
    }
    return false;
}

void ViewHost::DropViewTimers(BaseView* view)
{
    for (int i = 0; i < timers_.Size();) {
        auto* timer = static_cast<ViewTimer*>(timers_.SlotAt(i));
        if (timer->view != view || timer->hwnd != hwnd_) {
            ++i;
            continue;
        }
        if (!timer->stopped && ::IsWindow(timer->hwnd))
            ::KillTimer(timer->hwnd, timer->nativeId);
        delete timer;
        timers_.EraseAt(i);
    }
}

void ViewHost::DropAllTimers()
{
    for (int i = 0; i < timers_.Size(); ++i) {
        auto* timer = static_cast<ViewTimer*>(timers_.SlotAt(i));
        if (!timer->stopped && timer->hwnd == hwnd_ && ::IsWindow(timer->hwnd))
            ::KillTimer(timer->hwnd, timer->nativeId);
        delete timer;
    }
    timers_.Release();
}

void ViewHost::DispatchViewTimer(UINT nativeId, LPARAM lParam)
{
    for (int i = 0; i < timers_.Size(); ++i) {
        auto* timer = static_cast<ViewTimer*>(timers_.SlotAt(i));
        if (timer->hwnd != hwnd_ || timer->nativeId != nativeId || timer->stopped)
            continue;
        ViewEvent event;
        event.Kind = ViewEventKind::TimerTick;
        event.Target = timer->view;
        event.Time = ::GetTickCount();
        event.Point = lastMousePos_;
        event.Modifiers = CurrentModifiers();
        event.WParam = static_cast<uintptr_t>(timer->id);
        event.LParam = lParam;
        timer->view->DispatchEvent(event);
        return;
    }
}

} // namespace DIDizozodor
