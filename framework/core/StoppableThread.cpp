#include "framework/core/StoppableThread.h"

#include <utility>

namespace DIDizozodor {

StoppableThread::StoppableThread() : stopEvent_(::CreateEventW(nullptr, TRUE, FALSE, nullptr))
{
}

StoppableThread::~StoppableThread()
{
    Stop();
}

bool StoppableThread::Start(std::function<void()> body)
{
    if (thread_ || !stopEvent_ || !body)
        return false;
    stopRequested_ = false;
    ::ResetEvent(stopEvent_.get());
    body_ = std::move(body);
    thread_.reset(::CreateThread(nullptr, 0, &StoppableThread::ThreadMain, this, 0, nullptr));
    if (!thread_) {
        body_ = nullptr;
        return false;
    }
    return true;
}

void StoppableThread::RequestStop()
{
    // The flag first: a body that wakes on the event must find it set.
    stopRequested_ = true;
    if (stopEvent_)
        ::SetEvent(stopEvent_.get());
}

void StoppableThread::Join()
{
    if (!thread_)
        return;
    ::WaitForSingleObject(thread_.get(), INFINITE);
    thread_.reset();
    body_ = nullptr;
}

void StoppableThread::Stop()
{
    RequestStop();
    Join();
}

bool StoppableThread::IsRunning() const
{
    return thread_ && ::WaitForSingleObject(thread_.get(), 0) == WAIT_TIMEOUT;
}

bool StoppableThread::WaitForStop(DWORD ms) const
{
    // A failed wait counts as a stop: a worker that cannot pause must not spin.
    return ::WaitForSingleObject(stopEvent_.get(), ms) != WAIT_TIMEOUT || StopRequested();
}

DWORD WINAPI StoppableThread::ThreadMain(void* self)
{
    static_cast<StoppableThread*>(self)->body_();
    return 0;
}

} // namespace DIDizozodor
