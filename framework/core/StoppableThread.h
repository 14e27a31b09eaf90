#pragma once

// A worker thread its owner can tell to stop. The body runs on a thread of its own and ends by
// returning once it sees the request; the stop event lets a body that waits on something else
// (a registry notification, a pause between frames) wake at once instead of waiting it out.

#include <windows.h>

#include <atomic>
#include <functional>

#include "framework/core/OwnedHandle.h"

namespace DIDizozodor {

class StoppableThread {
public:
    StoppableThread();
    // Requests the stop and joins the thread if one is still held.
    ~StoppableThread();
    StoppableThread(const StoppableThread&) = delete;
    StoppableThread& operator=(const StoppableThread&) = delete;

    // Runs `body` on a new thread with no stop requested (a request made before is forgotten).
    // Answers false, starting nothing, while an earlier thread is not joined yet or when no
    // thread can be created.
    [[nodiscard]] bool Start(std::function<void()> body);
    // Safe from any thread, the worker's own included.
    void RequestStop();
    // Waits for the thread to end and lets go of it; nothing to do when none is held. Never
    // called from the worker itself, which would wait for itself for good.
    void Join();
    // RequestStop, then Join.
    void Stop();

    // A thread was started and has not been joined yet.
    bool IsStarted() const { return static_cast<bool>(thread_); }
    // The body has not returned yet.
    bool IsRunning() const;

    bool StopRequested() const { return stopRequested_.load(); }
    // Manual-reset and left set once a stop is requested, so that a body can wait on it beside
    // handles of its own with WaitForMultipleObjects.
    HANDLE StopEvent() const { return stopEvent_.get(); }
    // Pauses for up to `ms`; answers true as soon as a stop is requested.
    bool WaitForStop(DWORD ms) const;

private:
    static DWORD WINAPI ThreadMain(void* self);

    std::function<void()> body_;
    std::atomic<bool> stopRequested_{false};
    KernelHandle stopEvent_;
    KernelHandle thread_;
};

} // namespace DIDizozodor
