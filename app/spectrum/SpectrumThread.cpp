/*
 * Runs a worker that attaches the shared block by name, then computes and publishes one frame per
 * period. The stop flag is checked after each attach attempt and each wait, so a stop ends the
 * loop without computing another frame.
 */
#include "app/spectrum/SpectrumThread.h"

SpectrumThread::SpectrumThread(SharedFrameBlock& block, LevelDisplay* display)
    : SpectrumThread(block, display, kFrameBlockName, Timing())
{
}

SpectrumThread::SpectrumThread(SharedFrameBlock& block, LevelDisplay* display, const wchar_t* blockName,
                               Timing timing)
    : block_(block), display_(display), blockName_(blockName), timing_(timing)
{
}

bool SpectrumThread::Start()
{
    return thread_.Start([this] { Run(); });
}

bool SpectrumThread::TryAttach()
{
    ++attachAttempts_;
    return OpenFrameBlock(block_, blockName_);
}

void SpectrumThread::Run()
{
    // The first attempt comes without a pause, so an engine that is already running gives levels
    // at once.
    bool attached = TryAttach();
    if (thread_.StopRequested())
        return;
    for (;;) {
        // The pauses wait on the stop, so that closing the window never waits one out.
        if (!attached) {
            // WaitForStop answers true when a stop arrives during the pause. With the default
            // retryMs of 3000, a failing attach is retried every three seconds.
            if (thread_.WaitForStop(timing_.retryMs))
                return;
            attached = TryAttach();
        } else {
            // On the stack: a frame allocates nothing.
            float levels[kLevelCount];
            ComputeFrameLevels(block_.Samples(), levels);
            ++framesComputed_;
            if (display_) {
                display_->PublishLevels(levels);
                display_->RequestRepaint();
            }
            if (thread_.WaitForStop(timing_.frameMs))
                return;
        }
        // Catches a stop that was requested during an attach attempt or a publish.
        if (thread_.StopRequested())
            return;
    }
}
