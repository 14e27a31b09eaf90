/*
 * Checks how ViewHost moves the focus, delivers notifications, runs view timers, keeps its tooltip
 * and runs loop filters, all on a real shown window. HostFocusTest builds one row of probe views
 * and lets the first paint lay them out and run the initial queued focus. It then drops that focus
 * and clears every log, so each test begins from a laid-out tree with no focus and nothing
 * recorded. RecordingListener is added last and logs each notification the host delivers, so tests
 * can compare its counts and order with the probe views' own event logs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/views/IMessageFilterUI.h"
#include "framework/views/INotifyUI.h"
#include "framework/views/Notification.h"
#include "framework/views/ViewHost.h"
#include "support/views/ProbeView.h"
#include "tests/framework/views/HostTestWindow.h"
#include "support/views/HandOver.h"

using namespace DIDizozodor;
using HostTest::HostTestWindow;
using HostTest::ParkRealCursor;
using HostTest::PumpMessages;
using HostTest::PumpUntil;
using HostTest::ProbeContainer;
using HostTest::ProbeView;

namespace {

// One delivered notification as the listener saw it; the source pointer is only compared here,
// never dereferenced.
struct Received {
    std::wstring kind;
    BaseView* source;
    uintptr_t wParam;
};

// Logs first and only then runs the optional hook, so a hook that removes the listener or delivers
// more notifications finds its own call already counted.
class RecordingListener : public INotifyUI {
public:
    void OnNotification(Notification& n) override
    {
        received.push_back(Received{n.Kind.Text(), n.Source, n.WParam});
        if (onNotification)
            onNotification(n);
    }
    std::vector<Received> received;
    std::function<void(Notification&)> onNotification;

    // An entry counts only when both its kind and its source match; a null source matches only
    // entries whose source was null.
    int CountOf(const wchar_t* kind, BaseView* source) const
    {
        int count = 0;
        for (const Received& r : received)
            count += r.kind == kind && r.source == source ? 1 : 0;
        return count;
    }
};

// Four tab stops a, b, c, d in a row, and a view that is no tab stop between b and c, on a
// shown window whose paints lay the tree out and run queued focus moves, as they do in use.
class HostFocusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ParkRealCursor();
        ASSERT_NE(nullptr, window.Create());
        host.AttachWindow(window.Handle());
        auto* root = new ProbeContainer(L"root", RECT{0, 0, 400, 100});
        a = root->Add(new ProbeView(L"a", RECT{0, 0, 50, 50}, ViewFlagTabStop));
        b = root->Add(new ProbeView(L"b", RECT{50, 0, 100, 50}, ViewFlagTabStop));
        // plain lacks ViewFlagTabStop and sits between b and c, so every tab move must skip it.
        plain = root->Add(new ProbeView(L"plain", RECT{100, 0, 150, 50}));
        c = root->Add(new ProbeView(L"c", RECT{150, 0, 200, 50}, ViewFlagTabStop));
        d = root->Add(new ProbeView(L"d", RECT{200, 0, 250, 50}, ViewFlagTabStop));
        ASSERT_TRUE(host.AttachRoot(Owned(root)));
        // The first paint lays the tree out and focuses the first tab stop; the tests start
        // from a laid-out tree without a focus and with nothing recorded.
        ASSERT_TRUE(PaintDone());
        // Drops the focus the first paint gave to a, so no test begins with a focused.
        host.SetFocusView(nullptr, false);
        // Cleared after the focus drop, so the FocusLost it gave a is counted by no test.
        for (ProbeView* view : {a, b, plain, c, d})
            view->events.clear();
        // Added only now, so none of the setup's focus changes reach its log.
        host.AddListener(&listener);
    }

    // Handles messages until no layout or focus move waits for a paint.
    bool PaintDone()
    {
        // Returning the pump's result lets SetUp and tests assert that the layout and any queued
        // focus move really ran.
        return PumpUntil([this] { return !host.IsLayoutPending() && !host.IsFocusPending(); });
    }

    ViewHost host;
    HostTestWindow window{host};
    RecordingListener listener;
    ProbeView* a = nullptr;
    ProbeView* b = nullptr;
    ProbeView* plain = nullptr;
    ProbeView* c = nullptr;
    ProbeView* d = nullptr;
};

TEST_F(HostFocusTest, FocusChangesSendEventsAndNotificationsToBothViews)
{
    // a gains and then loses the focus, so exactly one FocusLost and one killfocus are expected
    // for it.
    host.SetFocusView(a);
    host.SetFocusView(b);
    EXPECT_EQ(b, host.FocusView());
    EXPECT_EQ(1, a->CountOf(ViewEventKind::FocusLost));
    // The FocusLost event names the view taking the focus as its target.
    EXPECT_EQ(b, a->events.back().target);
    EXPECT_EQ(1, b->CountOf(ViewEventKind::FocusGained));
    EXPECT_EQ(1, listener.CountOf(L"killfocus", a));
    EXPECT_EQ(1, listener.CountOf(L"setfocus", b));

    // A disabled view cannot take the focus, yet asking for it still drops the current one: b
    // loses the focus and nothing gains it.
    c->SetEnabledState(false);
    host.SetFocusView(c);
    EXPECT_EQ(nullptr, host.FocusView());
    EXPECT_EQ(0, c->CountOf(ViewEventKind::FocusGained));
}

TEST_F(HostFocusTest, TabMovesThroughTheTabStopsAndWrapsBothWays)
{
    struct Step {
        bool forward;
        const wchar_t* focused;
    };
    // Forward from no focus starts at a, forward from d wraps to a, and backward from a wraps to
    // d; plain never appears.
    const Step kSteps[] = {
        {true, L"a"}, {true, L"b"}, {true, L"c"}, {true, L"d"}, {true, L"a"}, {false, L"d"}, {false, L"c"},
        {false, L"b"},
    };
    for (const Step& step : kSteps) {
        EXPECT_TRUE(host.MoveFocus(step.forward));
        ASSERT_NE(nullptr, host.FocusView());
        EXPECT_TRUE(host.FocusView()->GetViewName().SameAs(step.focused)) << host.FocusView()->GetViewName().Text();
    }
}

TEST_F(HostFocusTest, TabWhileALayoutIsPendingWaitsForThePaint)
{
    // With a layout pending the move is accepted but deferred: it reports true, sets no focus and
    // leaves a focus move waiting for the paint.
    host.SetLayoutPending();
    EXPECT_TRUE(host.MoveFocus(true));
    EXPECT_EQ(nullptr, host.FocusView());
    EXPECT_TRUE(host.IsFocusPending());
}

TEST_F(HostFocusTest, AQueuedFocusNeverTouchesTheTabStopItStartsFrom)
{
    host.SetFocusView(d);
    // Queueing c takes the focus from d at once and anchors the deferred move on b, the tab stop
    // before c, so the forward move after layout lands on c.
    host.QueueFocus(c);
    EXPECT_EQ(1, d->CountOf(ViewEventKind::FocusLost));
    EXPECT_EQ(nullptr, host.FocusView());
    EXPECT_TRUE(host.IsFocusPending());

    // The paint lays the tree out and then moves the focus.
    ASSERT_TRUE(PaintDone());
    EXPECT_EQ(c, host.FocusView());
    EXPECT_EQ(1, c->CountOf(ViewEventKind::FocusGained));
    // b anchored the move but never had the focus: no events, no "killfocus".
    EXPECT_TRUE(b->events.empty());
    EXPECT_EQ(0, listener.CountOf(L"killfocus", b));
    EXPECT_FALSE(host.IsFocusPending());
}

TEST_F(HostFocusTest, AFocusTakenBeforeTheQueuedMoveRunsGivesTheAnchorNothing)
{
    // The queued move on d anchors on c; the direct focus changes that follow give c no event and
    // no killfocus, and a's one killfocus comes from b taking over.
    host.QueueFocus(d);
    host.SetFocusView(a);
    host.SetFocusView(b);
    EXPECT_TRUE(c->events.empty());
    EXPECT_EQ(0, listener.CountOf(L"killfocus", c));
    EXPECT_EQ(1, listener.CountOf(L"killfocus", a));
}

TEST_F(HostFocusTest, QueueingTheFirstTabStopFocusesIt)
{
    host.QueueFocus(a);
    ASSERT_TRUE(PaintDone());
    EXPECT_EQ(a, host.FocusView());
}

TEST_F(HostFocusTest, NotificationsReachTheSourcesHandlersThenTheListeners)
{
    std::vector<std::wstring> order;
    struct Hook {
        std::vector<std::wstring>* order;
        bool Run(void*)
        {
            order->push_back(L"handler");
            return false; // does not stop the delivery
        }
    } hook{&order};
    // The handler on the source view runs before the host's listeners; returning false lets the
    // delivery go on to them.
    a->notifyHandlers.AddDelegate(CDelegate<Hook, Hook>(&hook, &Hook::Run));
    listener.onNotification = [&](Notification&) { order.push_back(L"listener"); };
    host.RaiseNotification(a, L"click", 7, 8);
    ASSERT_EQ(2u, order.size());
    EXPECT_EQ(L"handler", order[0]);
    EXPECT_EQ(L"listener", order[1]);
    EXPECT_EQ(7u, listener.received.back().wParam);
}

TEST_F(HostFocusTest, QueuedNotificationsArriveOnTheAsyncMessageAndRepeatsCanCollapse)
{
    // The trailing true queues these instead of delivering them, so nothing reaches the listener
    // until the async message is pumped.
    host.RaiseNotification(a, L"scroll", 1, 0, true);
    host.RaiseNotification(a, L"scroll", 2, 0, true);
    Notification repeat;
    repeat.Kind = L"scroll";
    repeat.Source = a;
    repeat.WParam = 3;
    // The repeat collapses into the queued entry of the same kind and source: the count stays 2
    // and the first entry now carries wParam 3, delivered in its old place ahead of the 2.
    host.RaiseNotification(repeat, true, false);
    EXPECT_EQ(2, host.QueuedNotificationCount());
    EXPECT_TRUE(listener.received.empty());
    PumpMessages();
    ASSERT_EQ(2u, listener.received.size());
    EXPECT_EQ(3u, listener.received[0].wParam);
    EXPECT_EQ(2u, listener.received[1].wParam);
    EXPECT_EQ(0, host.QueuedNotificationCount());
}

TEST_F(HostFocusTest, AViewDyingInANestedDeliveryIsClearedFromTheOuterOneToo)
{
    // A listener may run a message loop (a menu, a message box) that delivers the queue
    // again; a view dying in there must not leave the outer notification pointing at it.
    auto* container = static_cast<IViewContainer*>(host.RootView()->QueryViewInterface(L"IContainer"));
    ASSERT_NE(nullptr, container);
    bool outerSawSourceCleared = false;
    listener.onNotification = [&](Notification& n) {
        if (n.Kind.SameAs(L"outer")) {
            // Queues an inner notification and delivers it at once by sending the async message
            // from inside the outer delivery, which is the nested loop described above.
            host.RaiseNotification(b, L"inner", 0, 0, true);
            ::SendMessageW(window.Handle(), kHostAsyncMessage, 0, 0);
            // Read after the nested delivery returns: the host must have cleared this
            // notification's source when a died.
            outerSawSourceCleared = n.Source == nullptr;
        } else if (n.Kind.SameAs(L"inner")) {
            // Removed views die on the async message, which the nested loop also runs.
            EXPECT_TRUE(container->RemoveChild(a));
            ::SendMessageW(window.Handle(), kHostAsyncMessage, 0, 0);
            // a was deleted in the nested loop; nulling the fixture pointer keeps later code from
            // using it.
            a = nullptr;
        }
    };
    host.RaiseNotification(a, L"outer", 0, 0, true);
    PumpMessages();
    EXPECT_TRUE(outerSawSourceCleared);
    EXPECT_EQ(1, listener.CountOf(L"inner", b));
    EXPECT_EQ(0, host.QueuedNotificationCount());
}

TEST_F(HostFocusTest, AListenerRemovingItselfDoesNotCostTheNextOneItsNotification)
{
    RecordingListener second;
    host.AddListener(&second);
    // The listener removes itself while being called; the second listener must still get the same
    // notification.
    listener.onNotification = [&](Notification&) { host.RemoveListener(&listener); };
    host.RaiseNotification(a, L"click");
    EXPECT_EQ(1u, listener.received.size());
    EXPECT_EQ(1u, second.received.size());
    host.RemoveListener(&second);
}

TEST_F(HostFocusTest, ViewTimersTickWithTheViewsOwnIdAndRestartUnderTheirNativeId)
{
    // The first view timer gets native id 17 and the next 18, which the WM_TIMER messages below
    // address directly.
    ASSERT_TRUE(host.StartViewTimer(a, 5, 100000));
    ASSERT_TRUE(host.StartViewTimer(b, 5, 100000));
    // A view may not run two timers with the same id; the second start is refused.
    EXPECT_FALSE(host.StartViewTimer(a, 5, 100000)); // already running
    LRESULT result = 0;
    host.RouteWindowMessage(WM_TIMER, 17, 0, result);
    host.RouteWindowMessage(WM_TIMER, 18, 0, result);
    ASSERT_EQ(1, a->CountOf(ViewEventKind::TimerTick));
    // The tick carries the view's own id 5, not the native id 17.
    EXPECT_EQ(5u, a->events.back().wParam);
    EXPECT_EQ(1, b->CountOf(ViewEventKind::TimerTick));

    EXPECT_TRUE(host.StopViewTimer(a, 5));
    EXPECT_FALSE(host.StopViewTimer(a, 5));
    // Once stopped, native id 17 no longer reaches a.
    host.RouteWindowMessage(WM_TIMER, 17, 0, result);
    EXPECT_EQ(1, a->CountOf(ViewEventKind::TimerTick));
    // Restarted, a's timer is again reached through native id 17.
    EXPECT_TRUE(host.StartViewTimer(a, 5, 100000));
    host.RouteWindowMessage(WM_TIMER, 17, 0, result);
    EXPECT_EQ(2, a->CountOf(ViewEventKind::TimerTick));
    host.DropAllTimers();
}

TEST_F(HostFocusTest, NativeTimerIdsWrapToZeroAndAreNeverHandedOutTwice)
{
    // Ids 17..254 first, then 0..16: the 239th timer gets 0.
    for (int i = 0; i < 238; ++i)
        ASSERT_TRUE(host.StartViewTimer(a, i, 100000)) << i;
    // The 239th timer wraps to native id 0, which the routed WM_TIMER below reaches.
    ASSERT_TRUE(host.StartViewTimer(b, 1, 100000));
    LRESULT result = 0;
    host.RouteWindowMessage(WM_TIMER, 0, 0, result);
    EXPECT_EQ(1, b->CountOf(ViewEventKind::TimerTick));
    // c's 16 timers take ids 1 through 16, so all 255 ids from 0 to 254 are in use.
    for (int i = 0; i < 16; ++i)
        ASSERT_TRUE(host.StartViewTimer(c, i, 100000)) << i;
    // Every id is taken: another timer would steal one that is running.
    EXPECT_FALSE(host.StartViewTimer(d, 1, 100000));
    // Dropping a's timers frees its 238 ids, so d's start succeeds again.
    host.DropViewTimers(a);
    EXPECT_TRUE(host.StartViewTimer(d, 1, 100000));
    host.DropAllTimers();
}

TEST_F(HostFocusTest, TheTooltipHandleIsForgottenWithTheWindow)
{
    // The tooltip text refers to language string 3; a tooltip is shown only for a view with text,
    // as plain's refusal below shows.
    a->SetTooltipText(L"Hello %{3}");
    ViewHost::SetLanguageString(3, L"there");
    ASSERT_TRUE(host.ShowTooltipFor(a));
    HWND tooltip = host.TooltipWindow();
    ASSERT_NE(nullptr, tooltip);
    EXPECT_TRUE(::IsWindow(tooltip));
    EXPECT_FALSE(host.ShowTooltipFor(plain)); // no text

    // A tooltip control destroyed behind the host's back is made again.
    ::DestroyWindow(tooltip);
    ASSERT_TRUE(host.ShowTooltipFor(a));
    EXPECT_TRUE(::IsWindow(host.TooltipWindow()));

    // Destroying the host's window also clears the tooltip handle the host keeps.
    window.Destroy();
    EXPECT_EQ(nullptr, host.TooltipWindow());
}

// Marks every WM_KEYDOWN handled and counts every message it is asked about.
class ConsumingFilter : public IMessageFilterUI {
public:
    LRESULT FilterMessage(UINT message, WPARAM, LPARAM, bool& handled) override
    {
        ++seen;
        handled = message == WM_KEYDOWN;
        return 0;
    }
    int seen = 0;
};

TEST_F(HostFocusTest, TheMessageLoopHookRunsTheLoopFiltersOfTheHostsWindow)
{
    ConsumingFilter filter;
    host.AddLoopFilter(&filter);
    MSG key = {window.Handle(), WM_KEYDOWN, VK_F5, 0, 0, {}};
    // A keydown for the host's own window that a filter handled is reported consumed.
    EXPECT_TRUE(ViewHost::FilterLoopMessage(&key));
    MSG other = {window.Handle(), WM_CHAR, L'x', 0, 0, {}};
    EXPECT_FALSE(ViewHost::FilterLoopMessage(&other));

    // Keys of a native child window reach the host too, but the child still gets them.
    HWND child = ::CreateWindowExW(0, L"EDIT", L"", WS_CHILD, 0, 0, 50, 20, window.Handle(), nullptr, nullptr, nullptr);
    MSG childKey = {child, WM_KEYDOWN, VK_TAB, 0, 0, {}};
    // The filter marks this WM_KEYDOWN handled too, yet the hook returns false, so the message
    // loop still delivers the key to the edit.
    EXPECT_FALSE(ViewHost::FilterLoopMessage(&childKey));
    // Three calls: the F5 key, the character and the child's Tab.
    EXPECT_EQ(3, filter.seen);
    ::DestroyWindow(child);
    host.RemoveLoopFilter(&filter);
}

} // namespace
