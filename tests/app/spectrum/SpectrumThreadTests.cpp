#include "app/spectrum/SpectrumThread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <string>

#include "support/app/ChildProcess.h"

using DIDizozodor::KernelHandle;

namespace {

const wchar_t kTestBlockName[] = L"Global\\KorvelTestSpectrumBlock";

// Records where repaint requests come from and wakes a test waiting for a frame; the levels
// themselves go through the base's lock.
class RecordingDisplay : public LevelDisplay {
public:
    void RequestRepaint() override
    {
        {
            std::lock_guard<std::mutex> guard(lock_);
            repaintThread = ::GetCurrentThreadId();
            ++repaints;
        }
        repainted_.notify_all();
    }

    // Waits up to `ms` for the first frame.
    bool WaitForFrame(DWORD ms)
    {
        std::unique_lock<std::mutex> guard(lock_);
        return repainted_.wait_for(guard, std::chrono::milliseconds(ms), [&] { return repaints.load() > 0; });
    }

    // Waits up to `ms` for a frame whose loudest bin is `bin`.
    bool WaitForLoudestBin(std::size_t bin, DWORD ms, float* levels)
    {
        std::unique_lock<std::mutex> guard(lock_);
        return repainted_.wait_for(guard, std::chrono::milliseconds(ms), [&] {
            return CopyLevels(levels) &&
                   std::size_t(std::max_element(levels, levels + kLevelCount) - levels) == bin;
        });
    }

    std::atomic<DWORD> repaintThread{0};
    std::atomic<int> repaints{0};

private:
    std::mutex lock_;
    std::condition_variable repainted_;
};

// The worker signals nothing a test could wait on without a display: its counters are looked
// at until they reach `count` or `ms` have passed.
bool WaitForCount(long (SpectrumThread::*counter)() const, const SpectrumThread& thread, long count, DWORD ms)
{
    const ULONGLONG deadline = ::GetTickCount64() + ms;
    while ((thread.*counter)() < count) {
        if (::GetTickCount64() >= deadline)
            return false;
        ::Sleep(5);
    }
    return true;
}

bool WaitForAttempts(const SpectrumThread& thread, long attempts, DWORD ms)
{
    return WaitForCount(&SpectrumThread::AttachAttempts, thread, attempts, ms);
}

} // namespace

TEST(SpectrumThread, PublishesFramesFromTheBlockOnItsOwnThread)
{
    SharedFrameBlock engineSide;
    ASSERT_TRUE(OpenFrameBlock(engineSide, kTestBlockName));
    float* samples = engineSide.WritableSamples();
    for (int n = 0; n < 256; ++n)
        samples[n] = float(std::cos(2 * 3.14159265358979323846 * 8 * n / 256));
    samples[40] = std::numeric_limits<float>::quiet_NaN();

    SharedFrameBlock block;
    RecordingDisplay display;
    SpectrumThread thread(block, &display, kTestBlockName, SpectrumThread::Timing{3000, 10});
    ASSERT_TRUE(thread.Start());
    EXPECT_FALSE(thread.Start());

    float levels[kLevelCount];
    ASSERT_TRUE(display.WaitForLoudestBin(8, 5000, levels));
    EXPECT_NEAR(97.0f, levels[8], 0.5f);
    EXPECT_EQ(1, thread.AttachAttempts());
    thread.Stop();

    EXPECT_FALSE(thread.IsRunning());
    EXPECT_GE(display.repaints.load(), 1);
    EXPECT_NE(::GetCurrentThreadId(), display.repaintThread.load());
    // Stopped means stopped: no frame arrives afterwards.
    const int repaintsAtStop = display.repaints.load();
    ::Sleep(50);
    EXPECT_EQ(repaintsAtStop, display.repaints.load());
}

// Without a display the worker still attaches and computes frame after frame, and drops them.
TEST(SpectrumThread, RunsWithoutADisplay)
{
    SharedFrameBlock engineSide;
    ASSERT_TRUE(OpenFrameBlock(engineSide, kTestBlockName));
    SharedFrameBlock block;
    SpectrumThread thread(block, nullptr, kTestBlockName, SpectrumThread::Timing{3000, 1});
    ASSERT_TRUE(thread.Start());
    EXPECT_TRUE(WaitForCount(&SpectrumThread::FramesComputed, thread, 5, 10000));
    EXPECT_TRUE(thread.IsRunning());
    EXPECT_TRUE(block.IsAttached());
    EXPECT_EQ(1, thread.AttachAttempts());
    thread.Stop();
    EXPECT_FALSE(thread.IsRunning());
}

// Both pauses end as soon as the stop is requested: closing the window never waits them out.
TEST(SpectrumThread, StopEndsThePauseAtOnce)
{
    struct Case {
        const char* name;
        bool blockAvailable;
    };
    const Case cases[] = {{"waiting to retry the attach", false}, {"between frames", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SharedFrameBlock engineSide;
        KernelHandle blocker;
        if (c.blockAvailable)
            ASSERT_TRUE(OpenFrameBlock(engineSide, kTestBlockName));
        else
            blocker.reset(::CreateEventW(nullptr, TRUE, FALSE, kTestBlockName));

        SharedFrameBlock block;
        RecordingDisplay display;
        // Pauses far longer than any scheduling delay, so a prompt stop cannot be luck.
        SpectrumThread thread(block, &display, kTestBlockName, SpectrumThread::Timing{60000, 60000});
        ASSERT_TRUE(thread.Start());
        // In its pause: after the failed attach, or after the first frame.
        ASSERT_TRUE(WaitForAttempts(thread, 1, 5000));
        if (c.blockAvailable) {
            ASSERT_TRUE(display.WaitForFrame(5000));
        }

        const ULONGLONG before = ::GetTickCount64();
        thread.Stop();
        EXPECT_LT(::GetTickCount64() - before, 5000u);
        EXPECT_EQ(c.blockAvailable, display.HasFrame());
        EXPECT_EQ(c.blockAvailable, block.IsAttached());
    }
}

TEST(SpectrumThread, StopWithoutStartAndDestroyWhileRunningAreSafe)
{
    SharedFrameBlock block;
    {
        SpectrumThread never(block, nullptr, kTestBlockName, SpectrumThread::Timing{});
        never.Stop();
        EXPECT_FALSE(never.IsRunning());
    }
    {
        SpectrumThread running(block, nullptr, kTestBlockName, SpectrumThread::Timing{60000, 60000});
        ASSERT_TRUE(running.Start());
    }
    SUCCEED();
}

// The engine is late: the first attach fails, then another process creates and fills the
// block, and the thread picks it up on its next retry with the default three-second pause.
TEST(SpectrumThread, AttachesOnTheRetryAfterAnotherProcessCreatedTheBlock)
{
    KernelHandle blocker(::CreateEventW(nullptr, TRUE, FALSE, kFrameBlockName));
    ASSERT_TRUE(blocker);

    SharedFrameBlock block;
    RecordingDisplay display;
    SpectrumThread thread(block, &display);
    ASSERT_TRUE(thread.Start());
    ASSERT_TRUE(WaitForAttempts(thread, 1, 5000));
    EXPECT_FALSE(display.HasFrame());
    blocker.reset();

    const wchar_t kDoneEvent[] = L"Local\\KorvelTestFrameWriterDone";
    KernelHandle done(::CreateEventW(nullptr, TRUE, FALSE, kDoneEvent));
    ASSERT_TRUE(done);
    // The writer holds the engine's real block name until it is let go.
    const SetEventOnExit releaseWriter(done.get());
    KernelHandle writer = StartProcess(SiblingProgram(L"frame_block_writer.exe") + L" 13 " + kDoneEvent);
    ASSERT_TRUE(writer);

    float levels[kLevelCount];
    EXPECT_TRUE(display.WaitForLoudestBin(13, 10000, levels));
    EXPECT_EQ(2, thread.AttachAttempts());

    ::SetEvent(done.get());
    EXPECT_EQ(0, WaitForExit(writer));
    thread.Stop();
}
