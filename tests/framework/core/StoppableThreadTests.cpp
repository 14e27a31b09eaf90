/*
 * Drives a thread wrapper whose body blocks on a stop event: a stop request wakes it, Stop joins
 * and leaves it neither started nor running, a second Start fails while a body runs, a restart
 * begins with the event unsignaled, and the destructor stops and joins. Tests wait on an event the
 * body sets, not on timing.
 */
#include "framework/core/StoppableThread.h"

#include <gtest/gtest.h>

#include <atomic>

using DIDizozodor::KernelHandle;
using DIDizozodor::StoppableThread;

namespace {

// Set by the body once it runs, so a test can wait for it instead of sleeping.
class Signal {
public:
    // Manual reset and initially unsignaled, so once set it stays set for every later wait.
    Signal() : event_(::CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
    void Set() { ::SetEvent(event_.get()); }
    // The ten-second default turns a hung body into a failed wait.
    bool WaitFor(DWORD ms = 10000) const { return ::WaitForSingleObject(event_.get(), ms) == WAIT_OBJECT_0; }

private:
    KernelHandle event_;
};

} // namespace

TEST(StoppableThread, AWaitingBodyWakesAtOnceOnAStopRequest)
{
    StoppableThread thread;
    Signal started;
    std::atomic<bool> wokeByStop{false};
    ASSERT_TRUE(thread.Start([&] {
        started.Set();
        wokeByStop = thread.WaitForStop(INFINITE);
    }));
    ASSERT_TRUE(started.WaitFor());
    EXPECT_TRUE(thread.IsRunning());
    EXPECT_FALSE(thread.StopRequested());
    thread.Stop();
    // Checked with no wait, since Stop returns only after the body has finished.
    EXPECT_TRUE(wokeByStop);
    EXPECT_FALSE(thread.IsStarted());
    EXPECT_FALSE(thread.IsRunning());
    // Joining again, or stopping what never restarted, has nothing to do.
    thread.Join();
    thread.Stop();
}

TEST(StoppableThread, OneThreadAtATimeAndARestartForgetsTheEarlierRequest)
{
    StoppableThread thread;
    Signal started;
    ASSERT_TRUE(thread.Start([&] {
        started.Set();
        (void)thread.WaitForStop(INFINITE);
    }));
    ASSERT_TRUE(started.WaitFor());
    EXPECT_FALSE(thread.Start([] {}));
    thread.Stop();

    // The stop event can be waited on beside other handles.
    Signal restarted;
    std::atomic<bool> sawStopAtStart{true};
    ASSERT_TRUE(thread.Start([&] {
        // A zero timeout polls: the event must be unsignaled although the previous run ended on a
        // stop.
        sawStopAtStart = ::WaitForSingleObject(thread.StopEvent(), 0) == WAIT_OBJECT_0;
        restarted.Set();
        HANDLE handles[] = {thread.StopEvent()};
        ::WaitForMultipleObjects(1, handles, FALSE, INFINITE);
    }));
    ASSERT_TRUE(restarted.WaitFor());
    EXPECT_FALSE(sawStopAtStart);
    thread.RequestStop();
    thread.Join();
    EXPECT_FALSE(thread.IsStarted());
}

TEST(StoppableThread, TheDestructorStopsAndJoinsARunningThread)
{
    std::atomic<bool> returned{false};
    Signal started;
    {
        StoppableThread thread;
        ASSERT_TRUE(thread.Start([&] {
            started.Set();
            (void)thread.WaitForStop(INFINITE);
            returned = true;
        }));
        ASSERT_TRUE(started.WaitFor());
    }
    // returned is set only after the stop wakes the body, so true shows the destructor both
    // signaled and joined.
    EXPECT_TRUE(returned);
}
