#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "framework/views/ViewHost.h"
#include "support/views/ProbeView.h"
#include "tests/framework/views/HostTestWindow.h"
#include "support/views/HandOver.h"

using namespace DIDizozodor;
using HostTest::HostTestWindow;
using HostTest::PumpMessages;
using HostTest::PumpUntil;
using HostTest::ProbeContainer;
using HostTest::ProbeView;

namespace {

constexpr UINT kFast = 10;         // about the system's timer resolution
constexpr UINT kProbe = 30;        // slower than kFast, to wait on
constexpr UINT kNever = 3600000;   // never ticks during a test

// Remembers the native id of every WM_TIMER the window gets, in order.
class TimerLoggingWindow : public HostTestWindow {
public:
    using HostTestWindow::HostTestWindow;
    LRESULT HandleWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_TIMER)
            nativeIds.push_back(static_cast<UINT>(wParam));
        return HostTestWindow::HandleWindowMessage(message, wParam, lParam);
    }
    std::vector<UINT> nativeIds;
};

// A host on a hidden window (never painted) with the views a, b, c, each logging its ticks.
// Timers run against real WM_TIMER messages.
class HostTimerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(nullptr, window.CreateHidden());
        host.AttachWindow(window.Handle());
        root = new ProbeContainer(L"root", RECT{0, 0, 300, 100});
        a = root->Add(new ProbeView(L"a"));
        b = root->Add(new ProbeView(L"b"));
        c = root->Add(new ProbeView(L"c"));
        ASSERT_TRUE(host.AttachRoot(Owned(root)));
        PumpMessages();
        window.nativeIds.clear();
    }

    void TearDown() override { host.DropAllTimers(); }

    static int Ticks(const ProbeView* view) { return view->CountOf(ViewEventKind::TimerTick); }

    // Waits for `count` more ticks of the view.
    static bool WaitForTicks(const ProbeView* view, int count)
    {
        const int target = Ticks(view) + count;
        return PumpUntil([&] { return Ticks(view) >= target; });
    }

    // The native ids of the timer messages from index `from` on, each once.
    std::vector<UINT> NativeIdsSince(size_t from) const
    {
        std::vector<UINT> ids(window.nativeIds.begin() + static_cast<std::ptrdiff_t>(from), window.nativeIds.end());
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        return ids;
    }

    ViewHost host;
    TimerLoggingWindow window{host};
    ProbeContainer* root = nullptr;
    ProbeView* a = nullptr;
    ProbeView* b = nullptr;
    ProbeView* c = nullptr;
};

TEST_F(HostTimerTest, ATimerTicksWithTheViewsOwnIdUntilItIsStopped)
{
    struct Step {
        bool start; // else stop
        ProbeView* view;
        int id;
        bool answer;
    };
    const Step kSteps[] = {
        {true, a, 7, true},
        {true, a, 7, false}, // running: refused, the period stays
        {true, b, 7, true},  // the same id on another view is another timer
        {false, b, 7, true},
        {false, b, 7, false}, // already stopped
        {false, c, 7, false}, // never started
    };
    for (const Step& step : kSteps) {
        SCOPED_TRACE(testing::Message() << (step.start ? "start " : "stop ") << step.view->GetViewName().Text());
        EXPECT_EQ(step.answer, step.start ? host.StartViewTimer(step.view, step.id, kFast)
                                          : host.StopViewTimer(step.view, step.id));
    }
    ASSERT_TRUE(WaitForTicks(a, 3));
    for (const HostTest::LoggedEvent& event : a->events)
        EXPECT_EQ(7u, event.wParam);
    EXPECT_EQ(0, Ticks(b));
    // The first native id handed out is 17.
    EXPECT_EQ(std::vector<UINT>{17}, NativeIdsSince(0));

    EXPECT_TRUE(host.StopViewTimer(a, 7));
    const int stoppedAt = Ticks(a);
    ASSERT_TRUE(host.StartViewTimer(c, 1, kProbe));
    ASSERT_TRUE(WaitForTicks(c, 3));
    EXPECT_EQ(stoppedAt, Ticks(a));
}

TEST_F(HostTimerTest, ARestartedTimerKeepsItsNativeIdAndARunningOneItsPeriod)
{
    ASSERT_TRUE(host.StartViewTimer(a, 1, kFast));
    ASSERT_TRUE(WaitForTicks(a, 1));
    const UINT first = window.nativeIds.back();
    ASSERT_TRUE(host.StopViewTimer(a, 1));
    // Timers started meanwhile take the next ids.
    ASSERT_TRUE(host.StartViewTimer(b, 1, kNever));
    ASSERT_TRUE(host.StartViewTimer(c, 1, kNever));

    ASSERT_TRUE(host.StartViewTimer(a, 1, kFast));
    const size_t restartedAt = window.nativeIds.size();
    ASSERT_TRUE(WaitForTicks(a, 2));
    EXPECT_EQ(std::vector<UINT>{first}, NativeIdsSince(restartedAt));

    // Asked to run slower while running: refused, and it keeps ticking at its own pace.
    EXPECT_FALSE(host.StartViewTimer(a, 1, kNever));
    EXPECT_TRUE(WaitForTicks(a, 3));
}

TEST_F(HostTimerTest, AViewDeletedWithLiveTimersLeavesNoneRunning)
{
    auto* doomed = root->Add(new ProbeView(L"doomed"));
    int deaths = 0;
    doomed->deaths = &deaths;
    ASSERT_TRUE(host.StartViewTimer(doomed, 1, kFast));
    ASSERT_TRUE(host.StartViewTimer(doomed, 2, kFast));
    ASSERT_TRUE(WaitForTicks(doomed, 2));
    const std::vector<UINT> doomedIds = NativeIdsSince(0);
    ASSERT_FALSE(doomedIds.empty());

    auto* container = static_cast<IViewContainer*>(root->QueryViewInterface(L"IContainer"));
    ASSERT_TRUE(container->RemoveChild(doomed));
    // Deleted on the host's async message.
    ASSERT_TRUE(PumpUntil([&] { return deaths == 1; }));
    const size_t deletedAt = window.nativeIds.size();
    ASSERT_TRUE(host.StartViewTimer(a, 1, kProbe));
    ASSERT_TRUE(WaitForTicks(a, 3));
    for (UINT id : NativeIdsSince(deletedAt))
        EXPECT_EQ(std::find(doomedIds.begin(), doomedIds.end(), id), doomedIds.end()) << "native id " << id;
    // Its records are gone too: the same view ids start afresh on a new view.
    ASSERT_TRUE(host.StartViewTimer(b, 1, kNever));
}

TEST_F(HostTimerTest, The239thTimerGetsNativeIdZeroAndTicks)
{
    // Ids 17..254 go first.
    for (int id = 0; id < 238; ++id)
        ASSERT_TRUE(host.StartViewTimer(a, id, kNever)) << id;
    ASSERT_TRUE(host.StartViewTimer(b, 99, kFast));
    ASSERT_TRUE(WaitForTicks(b, 2));
    EXPECT_EQ(std::vector<UINT>{0}, NativeIdsSince(0));
    EXPECT_EQ(99u, b->events.back().wParam);
    EXPECT_EQ(0, Ticks(a));
    host.DropViewTimers(a);
}

} // namespace
