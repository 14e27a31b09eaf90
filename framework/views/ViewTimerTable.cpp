/*
 * Keeps the table of views' timers on host windows. Start either restarts a stopped record of the
 * same view, window and id, or picks a fresh native id and calls SetTimer. Stop kills a running
 * timer but keeps its record for a later restart. DropView and DropAll kill timers and forget
 * their records. FindRunning maps a native id that arrives with a timer message back to its
 * record.
 */
#include "framework/views/ViewTimerTable.h"

namespace DIDizozodor {

namespace {

// Native ids 0..254 go to view timers.
constexpr uint32_t kNativeTimerIds = 255;

} // namespace

// Fails for a null view or window, and for a running timer with the same view, window and id. A
// stopped one restarts under its old native id.
bool ViewTimerTable::Start(HWND window, BaseView* view, int id, UINT elapseMs)
{
    if (view == nullptr || window == nullptr)
        return false;
    for (ViewTimer& timer : timers_) {
        if (timer.view != view || timer.hwnd != window || timer.id != id)
            continue;
        if (!timer.stopped || ::SetTimer(window, timer.nativeId, elapseMs, nullptr) == 0)
            return false;
        timer.stopped = false;
        return true;
    }
    // The next free native id: after a wrap, an id still held by another record would make
    // SetTimer take over that record's timer.
    uint32_t nativeId = lastNativeId_;
    bool found = false;
    // Tries at most 255 ids, each one after the last handed out, and skips any id held on this
    // window by a record, stopped or running. On the first call, (4096 + 1) % 255 = 17.
    for (uint32_t tried = 0; tried < kNativeTimerIds && !found; ++tried) {
        nativeId = (nativeId + 1) % kNativeTimerIds;
        found = true;
        for (const ViewTimer& timer : timers_)
            found = found && !(timer.hwnd == window && timer.nativeId == nativeId);
    }
    // All 255 ids are taken on this window.
    if (!found)
        return false;
    // lastNativeId_ moves on before SetTimer, so even a failed call advances the cycle.
    lastNativeId_ = nativeId;
    if (::SetTimer(window, nativeId, elapseMs, nullptr) == 0)
        return false;
    timers_.push_back(ViewTimer{view, id, window, nativeId, false});
    return true;
}

bool ViewTimerTable::Stop(HWND window, BaseView* view, int id)
{
    for (ViewTimer& timer : timers_) {
        // Only a running timer is stopped, and its record stays so Start can restart it. KillTimer
        // is skipped once the window is gone.
        if (timer.view == view && timer.hwnd == window && timer.id == id && !timer.stopped) {
            if (::IsWindow(timer.hwnd))
                ::KillTimer(timer.hwnd, timer.nativeId);
            timer.stopped = true;
            return true;
        }
    }
    return false;
}

void ViewTimerTable::DropView(HWND window, BaseView* view)
{
    for (auto it = timers_.begin(); it != timers_.end();) {
        if (it->view != view || it->hwnd != window) {
            ++it;
            continue;
        }
        if (!it->stopped && ::IsWindow(it->hwnd))
            ::KillTimer(it->hwnd, it->nativeId);
        it = timers_.erase(it);
    }
}

// Records of other windows are forgotten without a kill. A null window, as from the destructor,
// kills none.
void ViewTimerTable::DropAll(HWND window)
{
    for (const ViewTimer& timer : timers_) {
        if (!timer.stopped && window != nullptr && timer.hwnd == window && ::IsWindow(timer.hwnd))
            ::KillTimer(timer.hwnd, timer.nativeId);
    }
    timers_.clear();
}

const ViewTimer* ViewTimerTable::FindRunning(HWND window, UINT nativeId) const
{
    for (const ViewTimer& timer : timers_) {
        if (timer.hwnd == window && timer.nativeId == nativeId && !timer.stopped)
            return &timer;
    }
    return nullptr;
}

} // namespace DIDizozodor
