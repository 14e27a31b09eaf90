#include "app/spectrum/SpectrumThread.h"

SpectrumThread::SpectrumThread(SharedFrameBlock& block, LevelDisplay* display)
    : SpectrumThread(block, display, kFrameBlockName, Timing())
{
}

SpectrumThread::SpectrumThread(SharedFrameBlock& block, LevelDisplay* display, const wchar_t* blockName,
                               Timing timing)
    : block_(block), display_(display), blockName_(blockName), timing_(timing),
      stopEvent_(::CreateEventW(nullptr, TRUE, FALSE, nullptr))
{
}

SpectrumThread::~SpectrumThread()
{
    Stop();
}

bool SpectrumThread::Start()
{
    if (thread_ || !stopEvent_)
        return false;
    thread_.reset(::CreateThread(nullptr, 0, &SpectrumThread::ThreadMain, this, 0, nullptr));
    return static_cast<bool>(thread_);
}

void SpectrumThread::RequestStop()
{
    stopRequested_.store(1);
    if (stopEvent_)
        ::SetEvent(stopEvent_.get());
}

void SpectrumThread::Stop()
{
    RequestStop();
    if (thread_) {
        ::WaitForSingleObject(thread_.get(), INFINITE);
        thread_.reset();
    }
}

bool SpectrumThread::IsRunning() const
{
    return thread_ && ::WaitForSingleObject(thread_.get(), 0) == WAIT_TIMEOUT;
}

DWORD WINAPI SpectrumThread::ThreadMain(void* self)
{
    return static_cast<SpectrumThread*>(self)->Run();
}

bool SpectrumThread::TryAttach()
{
    ++attachAttempts_;
    return OpenFrameBlock(block_, blockName_);
}

bool SpectrumThread::PauseOrStop(DWORD ms)
{
    // The event makes closing the window immediate instead of waiting out a pause.
    return ::WaitForSingleObject(stopEvent_.get(), ms) != WAIT_TIMEOUT || StopRequested();
}

DWORD SpectrumThread::Run()
{
    bool attached = TryAttach();
    if (StopRequested())
        return 0;
    for (;;) {
        if (!attached) {
            if (PauseOrStop(timing_.retryMs))
                return 0;
            attached = TryAttach();
        } else {
            // On the stack: a frame allocates nothing.
            float levels[kLevelCount];
            ComputeFrameLevels(block_.Samples(), levels);
            if (display_) {
                display_->PublishLevels(levels);
                display_->RequestRepaint();
            }
            if (PauseOrStop(timing_.frameMs))
                return 0;
        }
        if (StopRequested())
            return 0;
    }
}
