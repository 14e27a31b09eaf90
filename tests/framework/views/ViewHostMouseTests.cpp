/*
 * Exercises ViewHost's mouse handling: hover, press and capture, leave tracking, wheel, context
 * menu, hover tooltips, cursor queries, size and min/max messages, and views dying mid-dispatch.
 * HostMouseTest shows a window whose 300 by 200 client area holds two views, journals every event
 * in the order the views got it, and installs a FakeInput so held keys, the clock and the cursor
 * position are the test's to set. Most tests send messages straight to the window and compare the
 * pointer steps filtered from the journal; one sends real input through SendInput. A last test
 * checks that a host with no root still routes messages.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "framework/views/InputEnvironment.h"
#include "framework/views/ViewHost.h"
#include "support/views/ProbeView.h"
#include "tests/framework/views/HostTestWindow.h"
#include "support/views/HandOver.h"

using namespace DIDizozodor;
using HostTest::FakeInput;
using HostTest::HostTestWindow;
using HostTest::LoggedEvent;
using HostTest::ParkRealCursor;
using HostTest::PumpMessages;
using HostTest::PumpUntil;
using HostTest::ProbeContainer;
using HostTest::ProbeView;

namespace {

// Packs client coordinates into an lParam as mouse messages carry them; the WORD cast keeps a
// negative value's low 16 bits, so (-1,-1) reads back as -1 through signed extraction.
LPARAM At(int x, int y)
{
    return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
}

using Step = std::pair<BaseView*, ViewEventKind>;

// A host on a real window with the tree
//   root (0,0,300,200), the window's client area
//     a (10,10,110,90) tab stop
//     b (120,10,220,90) tab stop
// whose pointer events are journaled in order. The host reads a fake cursor (outside the
// window unless a test moves it), keys and clock; the real cursor is parked away from the
// window.
class HostMouseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ParkRealCursor();
        // Client area of 300 by 200 at screen (40,40), matching root's bounds.
        ASSERT_NE(nullptr, window.Create(40, 40, 300, 200));
        host.AttachWindow(window.Handle());
        root = new ProbeContainer(L"root", RECT{0, 0, 300, 200});
        a = root->Add(new ProbeView(L"a", RECT{10, 10, 110, 90}, ViewFlagTabStop));
        b = root->Add(new ProbeView(L"b", RECT{120, 10, 220, 90}, ViewFlagTabStop));
        // All three share one journal, so PointerSteps shows the order across views, not only
        // within one.
        root->journal = &journal;
        a->journal = &journal;
        b->journal = &journal;
        ASSERT_TRUE(host.AttachRoot(Owned(root)));
        // The first paint lays the tree out and moves the focus to the first tab stop; the
        // tests start from no focus.
        PumpMessages();
        // Clears the focus the first paint gave to a.
        host.SetFocusView(nullptr, false);
        // Cleared last so the setup's layout and focus events appear in no test's steps.
        journal.clear();
    }

    // The real click moves the real cursor over where the next test's window will be.
    void TearDown() override { ParkRealCursor(); }

    LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam)
    {
        return ::SendMessageW(window.Handle(), message, wParam, lParam);
    }

    POINT ToScreen(POINT point) const
    {
        ::ClientToScreen(window.Handle(), &point);
        return point;
    }

    // WM_CONTEXTMENU and WM_MOUSEWHEEL carry screen coordinates; this turns a client point into
    // one so the host can map it back.
    LPARAM ScreenAt(int x, int y) const
    {
        const POINT screen = ToScreen(POINT{x, y});
        return At(screen.x, screen.y);
    }

    // The pointer events in the order the views got them.
    std::vector<Step> PointerSteps() const
    {
        // Keeps only pointer kinds, so focus or other events in the journal do not break the
        // expected sequences.
        std::vector<Step> steps;
        for (const LoggedEvent& event : journal) {
            if (IsPointerEventKind(event.kind))
                steps.push_back(Step{event.receiver, event.kind});
        }
        return steps;
    }

    // Outlives the views, which may still log while the window goes.
    std::vector<LoggedEvent> journal;
    FakeInput input;
    InputEnvironmentScope inputScope{input};
    // Outlives the tree, which may hold a view attached to it.
    ViewHost otherHost;
    ViewHost host;
    HostTestWindow window{host};
    ProbeContainer* root = nullptr;
    ProbeView* a = nullptr;
    ProbeView* b = nullptr;
};

TEST_F(HostMouseTest, APressFollowsTheMouseUntilTheReleaseAndEntersNothingElse)
{
    // The press gives a the press, the focus and the window's capture.
    Send(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, At(50, 50));
    EXPECT_EQ(a, host.PressedView());
    EXPECT_EQ(a, host.FocusView());
    EXPECT_EQ(window.Handle(), ::GetCapture());
    // Under capture the move over b still goes to a as PointerMoved, and b is not entered.
    Send(WM_MOUSEMOVE, MK_LBUTTON, At(150, 50));
    // The release over b also goes to a and ends the press and the capture; its modifiers come
    // from this wParam, MK_SHIFT alone.
    Send(WM_LBUTTONUP, MK_SHIFT, At(150, 50));

    const std::vector<Step> expected = {
        {a, ViewEventKind::PrimaryPressed}, {a, ViewEventKind::PointerMoved}, {a, ViewEventKind::PrimaryReleased}};
    EXPECT_EQ(expected, PointerSteps());
    // Presses and releases carry the message's own button and key flags.
    ASSERT_NE(nullptr, a->LastOf(ViewEventKind::PrimaryPressed));
    EXPECT_EQ(MK_LBUTTON | MK_SHIFT, a->LastOf(ViewEventKind::PrimaryPressed)->modifiers);
    EXPECT_EQ(50, a->LastOf(ViewEventKind::PrimaryPressed)->point.x);
    ASSERT_NE(nullptr, a->LastOf(ViewEventKind::PointerMoved));
    EXPECT_EQ(150, a->LastOf(ViewEventKind::PointerMoved)->point.x);
    EXPECT_EQ(MK_SHIFT, a->events.back().modifiers);
    // A normal release does not carry the press-lost flag.
    EXPECT_EQ(0u, a->events.back().wParam & kPressLostWParam);

    EXPECT_EQ(nullptr, host.PressedView());
    EXPECT_FALSE(host.HasMouseCapture());
    EXPECT_EQ(nullptr, ::GetCapture());
    // No view is hovered after the release: the press did not enter a, and moves under capture
    // enter nothing.
    EXPECT_EQ(nullptr, host.HoverView());

    // Without the capture plain moves hover again.
    Send(WM_MOUSEMOVE, 0, At(160, 50));
    // The first plain move after the capture hovers b and enters it once.
    EXPECT_EQ(b, host.HoverView());
    EXPECT_EQ(1, b->CountOf(ViewEventKind::PointerEntered));
}

TEST_F(HostMouseTest, MovingAcrossViewsLeavesEachBeforeEnteringTheNext)
{
    // Control is held in the fake input and the fake clock is set, while each move's wParam is 0.
    input.held[VK_CONTROL] = true;
    input.now = 4242;
    Send(WM_MOUSEMOVE, 0, At(50, 50));
    Send(WM_MOUSEMOVE, 0, At(150, 50));
    Send(WM_MOUSEMOVE, 0, At(150, 60));
    Send(WM_MOUSEMOVE, 0, At(310, 230)); // under no view

    const std::vector<Step> expected = {
        {a, ViewEventKind::PointerEntered}, {a, ViewEventKind::PointerMoved},   {a, ViewEventKind::PointerLeft},
        {b, ViewEventKind::PointerEntered}, {b, ViewEventKind::PointerMoved},   {b, ViewEventKind::PointerMoved},
        {b, ViewEventKind::PointerLeft},
    };
    // Each crossing gives a PointerLeft before the next PointerEntered; a second move inside b
    // adds only a PointerMoved.
    EXPECT_EQ(expected, PointerSteps());
    EXPECT_EQ(nullptr, host.HoverView());
    // Moves carry the modifiers held now, and every event the time it was made.
    EXPECT_EQ(MK_CONTROL, b->LastOf(ViewEventKind::PointerMoved)->modifiers);
    // Every event, entered and left included, carries the fake clock's time.
    for (const LoggedEvent& event : journal)
        EXPECT_EQ(4242u, event.time);
    // The last position is kept even with no view under it.
    EXPECT_EQ(310, host.LastMousePos().x);
}

TEST_F(HostMouseTest, LeavingTheWindowLeavesTheHoverViewAndTracksNoMore)
{
    Send(WM_MOUSEMOVE, 0, At(50, 50));
    ASSERT_EQ(a, host.HoverView());
    ::PostMessageW(window.Handle(), WM_MOUSELEAVE, 0, 0);
    // Posted and pumped, so the leave arrives through the window procedure as the system's would.
    ASSERT_TRUE(PumpUntil([&] { return a->CountOf(ViewEventKind::PointerLeft) == 1; }));

    EXPECT_EQ(nullptr, host.HoverView());
    // Leaving resets the last position to (-1,-1) and ends tracking.
    EXPECT_EQ(-1, host.LastMousePos().x);
    EXPECT_EQ(-1, host.LastMousePos().y);
    EXPECT_FALSE(host.IsMouseTracked());
    // The move to (-1,-1) armed nothing, so no other leave follows.
    MSG pending;
    // No second WM_MOUSELEAVE is queued, so the (-1,-1) position armed nothing.
    EXPECT_FALSE(::PeekMessageW(&pending, window.Handle(), WM_MOUSELEAVE, WM_MOUSELEAVE, PM_NOREMOVE));
}

TEST_F(HostMouseTest, TrackingIsArmedOnlyForPointsInTheClientArea)
{
    struct Case {
        POINT point;
        bool tracking;
    };
    // The client area is 300 by 200, so (400,50) lies to the right of it and (50,300) below it,
    // and (-1,-1) is outside too; only (50,50) arms tracking.
    const Case kCases[] = {{{-1, -1}, false}, {{400, 50}, false}, {{50, 300}, false}, {{50, 50}, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        Send(WM_MOUSEMOVE, 0, At(c.point.x, c.point.y));
        EXPECT_EQ(c.tracking, host.IsMouseTracked());
    }
}

TEST_F(HostMouseTest, ALeaveWithTheCursorStillOverTheClientAreaKeepsTheHoverAndArmsNothing)
{
    // The system reports a leave when the cursor goes over a child window or the tooltip.
    ::SetForegroundWindow(window.Handle());
    ASSERT_EQ(window.Handle(), ::GetActiveWindow());
    Send(WM_MOUSEMOVE, 0, At(50, 50));
    ASSERT_EQ(a, host.HoverView());
    ASSERT_TRUE(host.IsMouseTracked());
    // The fake cursor is still inside the client area, at client (60,40), when the leave arrives.
    input.cursor = ToScreen(POINT{60, 40});
    Send(WM_MOUSELEAVE, 0, 0);

    EXPECT_EQ(a, host.HoverView());
    EXPECT_EQ(0, a->CountOf(ViewEventKind::PointerLeft));
    // The leave stores the fake cursor's client position as the last position.
    EXPECT_EQ(60, host.LastMousePos().x);
    EXPECT_EQ(40, host.LastMousePos().y);
    // Armed again here, tracking would be left at once and the two would ping-pong.
    EXPECT_FALSE(host.IsMouseTracked());
}

TEST_F(HostMouseTest, ARightPressAndTheContextMenuGoToTheSameView)
{
    input.held[VK_SHIFT] = true;
    // A right press sets no capture but still presses and focuses a; its modifiers come from
    // wParam, so the held Shift is not among them.
    Send(WM_RBUTTONDOWN, MK_RBUTTON, At(50, 50));
    EXPECT_EQ(a, host.PressedView());
    EXPECT_EQ(a, host.FocusView());
    EXPECT_FALSE(host.HasMouseCapture());
    // wParam is the window the menu is asked of; its low word is no set of modifiers.
    Send(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(window.Handle()), ScreenAt(60, 55));

    // The menu request goes to a, the pressed view, and ends the press.
    const std::vector<Step> expected = {{a, ViewEventKind::SecondaryPressed}, {a, ViewEventKind::MenuRequested}};
    EXPECT_EQ(expected, PointerSteps());
    EXPECT_EQ(MK_RBUTTON, a->LastOf(ViewEventKind::SecondaryPressed)->modifiers);
    const LoggedEvent& menu = journal.back();
    // The menu event carries the view it was asked of as its lParam.
    EXPECT_EQ(reinterpret_cast<intptr_t>(a), menu.lParam);
    // Modifiers come from the held keys, since wParam here is a window handle.
    EXPECT_EQ(MK_SHIFT, menu.modifiers);
    // The screen point in lParam is mapped back to client coordinates.
    EXPECT_EQ(60, menu.point.x);
    EXPECT_EQ(55, menu.point.y);
    EXPECT_EQ(nullptr, host.PressedView());
}

TEST_F(HostMouseTest, TheWheelTellsOnlyItsDirectionAndTheHoverFollowsIt)
{
    struct Case {
        short delta;
        uintptr_t wParam;
        int events; // WheelRotated events the report adds
    };
    // Each notch of 120 makes one event: -120 gives one down (wParam 1), 120 one up (wParam 0),
    // -240 two down and 360 three up.
    const Case kCases[] = {{-120, 1, 1}, {120, 0, 1}, {-240, 1, 2}, {360, 0, 3}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.delta);
        // The lParam, in screen coordinates, reaches the view unchanged, while the event's point
        // is mapped to the client.
        const LPARAM where = ScreenAt(150, 50);
        const int before = b->CountOf(ViewEventKind::WheelRotated);
        // The delta sits in the high word of wParam; a low word of 0 means no buttons or keys.
        Send(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(c.delta)), where);
        EXPECT_EQ(before + c.events, b->CountOf(ViewEventKind::WheelRotated));
        const LoggedEvent* wheel = b->LastOf(ViewEventKind::WheelRotated);
        ASSERT_NE(nullptr, wheel);
        EXPECT_EQ(c.wParam, wheel->wParam);
        EXPECT_EQ(where, wheel->lParam);
        EXPECT_EQ(150, wheel->point.x);
        // The move that follows it comes last.
        EXPECT_EQ(ViewEventKind::PointerMoved, b->events.back().kind);
    }
    // Only the first report entered b; the later ones found it already hovered.
    EXPECT_EQ(b, host.HoverView());
    EXPECT_EQ(1, b->CountOf(ViewEventKind::PointerEntered));
}

// A touchpad reports a notch in fractions: they add up to one event per whole notch, and a
// turn the other way drops what was gathered.
TEST_F(HostMouseTest, PartialWheelReportsAddUpToWholeNotches)
{
    struct Step {
        short delta;
        int events;      // WheelRotated events so far
        uintptr_t last;  // the direction of the last one
    };
    // A notch is 120: four 30s reach 120 for one up event; 90 more gathers three quarters; turning
    // to -40 drops the 90, and three -40s reach -120 for one down event; the final -1 starts a new
    // gathering and adds nothing.
    const Step kSteps[] = {
        {30, 0, 0}, {30, 0, 0}, {30, 0, 0}, {30, 1, 0}, // four quarters make one notch up
        {90, 1, 0},                                     // three quarters gathered
        {-40, 1, 0}, {-40, 1, 0},                       // turned: the gathered ones are gone
        {-40, 2, 1},                                    // three down-thirds make one notch down
        {-1, 2, 1},
    };
    const LPARAM where = ScreenAt(150, 50);
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.delta);
        Send(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(step.delta)), where);
        EXPECT_EQ(step.events, b->CountOf(ViewEventKind::WheelRotated));
        if (step.events > 0)
            EXPECT_EQ(step.last, b->LastOf(ViewEventKind::WheelRotated)->wParam);
    }
}

TEST_F(HostMouseTest, ADoubleClickCapturesAndPressesWithoutTakingTheFocus)
{
    // The double click captures and presses b as a press does, but leaves the focus empty.
    Send(WM_LBUTTONDBLCLK, MK_LBUTTON | MK_CONTROL, At(150, 50));
    ASSERT_EQ(1, b->CountOf(ViewEventKind::PrimaryDoubleClicked));
    EXPECT_EQ(MK_LBUTTON | MK_CONTROL, b->events.back().modifiers);
    EXPECT_EQ(b, host.PressedView());
    EXPECT_EQ(window.Handle(), ::GetCapture());
    EXPECT_EQ(nullptr, host.FocusView());
    // The release ends the press and the capture as after a normal press.
    Send(WM_LBUTTONUP, 0, At(150, 50));
    EXPECT_EQ(1, b->CountOf(ViewEventKind::PrimaryReleased));
    EXPECT_EQ(nullptr, ::GetCapture());
}

// Alt+Tab mid-drag, or another window taking the capture, ends the press.
TEST_F(HostMouseTest, LosingTheCaptureMidDragEndsThePress)
{
    // A second window on otherHost, able to take the capture from the host's window.
    HostTestWindow thief{otherHost};
    ASSERT_NE(nullptr, thief.Create(400, 40, 50, 50));
    const HWND thiefWindow = thief.Handle();
    struct Case {
        const char* name;
        void (*takeAway)(HWND thief);
    };
    // In both ways the host's window loses the capture without any button release.
    const Case kCases[] = {
        {"released behind the host's back", [](HWND) { ::ReleaseCapture(); }},
        {"taken by another window", [](HWND other) { ::SetCapture(other); }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        Send(WM_LBUTTONDOWN, MK_LBUTTON, At(50, 50));
        ASSERT_EQ(a, host.PressedView());
        c.takeAway(thiefWindow);
        // The press ends as soon as the capture goes, before any further message is sent.
        EXPECT_EQ(nullptr, host.PressedView());
        EXPECT_FALSE(host.HasMouseCapture());
        // With no capture left, the move hovers b normally.
        Send(WM_MOUSEMOVE, 0, At(150, 50));

        const std::vector<Step> expected = {{a, ViewEventKind::PrimaryPressed},
                                            {a, ViewEventKind::PrimaryReleased},
                                            {b, ViewEventKind::PointerEntered},
                                            {b, ViewEventKind::PointerMoved}};
        EXPECT_EQ(expected, PointerSteps());
        // Reported lost, so that no view acts on where the pointer was last seen.
        ASSERT_NE(nullptr, a->LastOf(ViewEventKind::PrimaryReleased));
        EXPECT_EQ(kPressLostWParam, a->LastOf(ViewEventKind::PrimaryReleased)->wParam);
        // Moves off every view to leave b, and frees any capture the thief holds, so the next case
        // starts as the first did.
        Send(WM_MOUSEMOVE, 0, At(310, 230));
        ::ReleaseCapture();
    }
}

TEST_F(HostMouseTest, TheButtonReleaseEndsACaptureTakenWithoutAPress)
{
    // A capture taken directly, with no view pressed.
    host.CaptureMouse();
    ASSERT_EQ(window.Handle(), ::GetCapture());
    Send(WM_LBUTTONUP, 0, At(50, 50));
    EXPECT_FALSE(host.HasMouseCapture());
    EXPECT_EQ(nullptr, ::GetCapture());
    // The release ends that capture and gives a nothing, because nothing was pressed.
    EXPECT_EQ(0, a->CountOf(ViewEventKind::PrimaryReleased));
}

TEST_F(HostMouseTest, APressedViewThatDiesTakesTheCaptureWithIt)
{
    Send(WM_LBUTTONDOWN, MK_LBUTTON, At(50, 50));
    ASSERT_EQ(window.Handle(), ::GetCapture());
    int deaths = 0;
    a->deaths = &deaths;
    // Removal is deferred here, so the view dies on a later message; pumping until then lets the
    // host react to the death.
    ASSERT_TRUE(root->RemoveChild(a));
    ASSERT_TRUE(PumpUntil([&] { return deaths == 1; }));
    EXPECT_EQ(nullptr, host.PressedView());
    // The host released the capture it took for the press once the pressed view was gone.
    EXPECT_FALSE(host.HasMouseCapture());
    EXPECT_EQ(nullptr, ::GetCapture());
}

TEST_F(HostMouseTest, AViewDeletedByItsOwnHandlerGetsNothingMoreOfTheMessage)
{
    struct Case {
        const char* what;
        ViewEventKind deadly;
        std::function<void()> act;
    };
    // Each case deletes the victim inside a different handler: PointerEntered on a move,
    // FocusGained on a press, and PointerHovered on a routed WM_MOUSEHOVER.
    const Case kCases[] = {
        {"entered by a move", ViewEventKind::PointerEntered, [&] { Send(WM_MOUSEMOVE, 0, At(260, 50)); }},
        {"focused by a press", ViewEventKind::FocusGained, [&] { Send(WM_LBUTTONDOWN, MK_LBUTTON, At(260, 50)); }},
        {"hovered", ViewEventKind::PointerHovered,
         [&] {
             LRESULT result = 0;
             EXPECT_TRUE(host.RouteWindowMessage(WM_MOUSEHOVER, 0, At(260, 50), result));
         }},
    };
    // Deleted at once, not on the host's next message, so the host's code is still below.
    root->SetDefersChildDeletion(false);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // (5,150) is under no view, so each case starts with nothing hovered.
        Send(WM_MOUSEMOVE, 0, At(5, 150));
        // A new victim each case, spanning x 230 to 290, where (260,50) falls.
        ProbeView* victim = root->Add(new ProbeView(L"victim", RECT{230, 10, 290, 90}, ViewFlagTabStop));
        victim->SetTooltipText(L"gone");
        // The hover case needs the victim already hovered, so the move onto it comes before its
        // handler is set.
        if (c.deadly == ViewEventKind::PointerHovered)
            Send(WM_MOUSEMOVE, 0, At(260, 50));
        std::vector<LoggedEvent> log;
        int deaths = 0;
        victim->journal = &log;
        victim->deaths = &deaths;
        const ViewEventKind deadly = c.deadly;
        // Removes the view from its own handler on the deadly event only.
        victim->onEvent = [this, deadly](ProbeView& self, ViewEvent& event) {
            if (event.Kind == deadly) {
                EXPECT_TRUE(root->RemoveChild(&self));
            }
        };
        c.act();
        ASSERT_EQ(1, deaths);
        ASSERT_FALSE(log.empty());
        // The deadly event was its last: the host sent it nothing more of that message.
        EXPECT_EQ(c.deadly, log.back().kind);
        EXPECT_EQ(nullptr, host.PressedView());
        EXPECT_FALSE(host.HasMouseCapture());
        // The victim had tooltip text, yet no tooltip is left behind.
        EXPECT_EQ(nullptr, host.TooltipWindow());
    }
}

TEST_F(HostMouseTest, AViewOfAnotherHostsTreeIsNeverHoveredNorPressed)
{
    ProbeView* foreign = root->Add(new ProbeView(L"foreign", RECT{230, 10, 290, 90}));
    // foreign sits in root's tree but is attached to otherHost, so this host must not treat it as
    // its own.
    foreign->AttachHost(&otherHost, root, false);
    Send(WM_MOUSEMOVE, 0, At(50, 50));
    ASSERT_EQ(a, host.HoverView());
    journal.clear();

    // The move, press, release, right press and wheel at (250,50) all fall on foreign alone.
    Send(WM_MOUSEMOVE, 0, At(250, 50));
    Send(WM_LBUTTONDOWN, MK_LBUTTON, At(250, 50));
    Send(WM_LBUTTONUP, 0, At(250, 50));
    Send(WM_RBUTTONDOWN, MK_RBUTTON, At(250, 50));
    Send(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), ScreenAt(250, 50));

    EXPECT_TRUE(foreign->events.empty());
    EXPECT_TRUE(PointerSteps().empty());
    // a stays the hover view with no PointerLeft, since foreign cannot become hovered.
    EXPECT_EQ(a, host.HoverView());
    EXPECT_EQ(nullptr, host.PressedView());
    EXPECT_FALSE(host.HasMouseCapture());
}

TEST_F(HostMouseTest, HoverTellsTheHoverViewAndShowsTheTooltipOfTheViewUnderIt)
{
    a->SetTooltipText(L"volume");
    struct Case {
        POINT point;
        ProbeView* hovered;
        bool handled;
        bool tooltip;
    };
    // Nothing under (310,230) leaves the message unhandled; b has no tooltip text, so only a at
    // (50,50) shows one.
    const Case kCases[] = {
        {{310, 230}, nullptr, false, false}, // under no view
        {{150, 50}, b, true, false},         // no tooltip text
        {{50, 50}, a, true, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        Send(WM_MOUSEMOVE, 0, At(c.point.x, c.point.y));
        LRESULT result = 0;
        // The move before it sets the hover view, which the hover then tells with the message's
        // point.
        EXPECT_EQ(c.handled, host.RouteWindowMessage(WM_MOUSEHOVER, 0, At(c.point.x, c.point.y), result));
        // A hover ends the tracking; the next move arms it again.
        EXPECT_FALSE(host.IsMouseTracked());
        EXPECT_EQ(c.tooltip, host.TooltipWindow() != nullptr);
        if (c.hovered != nullptr) {
            ASSERT_EQ(ViewEventKind::PointerHovered, c.hovered->events.back().kind);
            EXPECT_EQ(c.point.x, c.hovered->events.back().point.x);
        }
    }
}

TEST_F(HostMouseTest, TheCursorIsAskedOfTheViewUnderItWhenTheViewWantsTo)
{
    // Only a view with ViewFlagSetCursor is asked for the cursor.
    ProbeView* pointer = root->Add(new ProbeView(L"pointer", RECT{230, 10, 290, 90}, ViewFlagSetCursor));
    struct Case {
        const char* name;
        POINT cursor;
        WORD hitTest;
        bool captured;
        bool handled;
        int queries;
    };
    // (250,40) is inside pointer, (50,50) is in a, which does not ask, and HTCAPTION is the frame,
    // not the client; while captured the message is handled without asking any view.
    const Case kCases[] = {
        {"over a view asking for it", {250, 40}, HTCLIENT, false, true, 1},
        {"over a view that does not", {50, 50}, HTCLIENT, false, false, 0},
        {"on the frame", {250, 40}, HTCAPTION, false, false, 0},
        {"while captured", {250, 40}, HTCLIENT, true, true, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        pointer->events.clear();
        input.cursor = ToScreen(c.cursor);
        if (c.captured)
            host.CaptureMouse();
        LRESULT result = 0;
        // The low word is the hit-test code and the high word the mouse message, as WM_SETCURSOR
        // carries them; the view gets this lParam unchanged.
        const LPARAM lParam = MAKELPARAM(c.hitTest, WM_MOUSEMOVE);
        EXPECT_EQ(c.handled, host.RouteWindowMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(window.Handle()), lParam,
                                                     result));
        ASSERT_EQ(c.queries, pointer->CountOf(ViewEventKind::CursorQuery));
        if (c.queries > 0) {
            // The point asked about is the fake cursor in client coordinates.
            EXPECT_EQ(c.cursor.x, pointer->events.back().point.x);
            EXPECT_EQ(c.cursor.y, pointer->events.back().point.y);
            EXPECT_EQ(lParam, pointer->events.back().lParam);
        }
        // Releases the capture the captured case took, so it does not carry into the next case.
        host.ReleaseMouse();
    }
}

TEST_F(HostMouseTest, ResizingTellsTheFocusViewAndAsksTheRootForALayout)
{
    host.SetFocusView(a);
    // The paint lays out what asked for it.
    ::InvalidateRect(window.Handle(), nullptr, FALSE);
    ::UpdateWindow(window.Handle());
    // A forced paint has just laid the tree out, so both pending flags start clear.
    ASSERT_FALSE(root->IsLayoutPending());
    ASSERT_FALSE(host.IsLayoutPending());
    EXPECT_EQ(0, Send(WM_SIZE, SIZE_RESTORED, MAKELPARAM(320, 240)));
    // The focus view gets HostResized with the size message's wParam and lParam.
    ASSERT_EQ(ViewEventKind::HostResized, a->events.back().kind);
    EXPECT_EQ(static_cast<uintptr_t>(SIZE_RESTORED), a->events.back().wParam);
    EXPECT_EQ(MAKELPARAM(320, 240), a->events.back().lParam);
    // The size asks the root for a layout, and the host marks a layout pending for the next paint.
    EXPECT_TRUE(root->IsLayoutPending());
    EXPECT_TRUE(host.IsLayoutPending());
}

TEST_F(HostMouseTest, TheHostAnswersErasingAndTheTrackSizesItKnows)
{
    LRESULT result = 0;
    // Erasing is handled and answered with 1, so the default erase does not run.
    EXPECT_TRUE(host.RouteWindowMessage(WM_ERASEBKGND, 0, 0, result));
    EXPECT_EQ(1, result);

    struct Case {
        SIZE minTrack;
        SIZE maxTrack;
        POINT expectedMin;
        POINT expectedMax;
    };
    // The system's own values are 1,2 and 3000,4000; a size of 0 keeps them.
    const Case kCases[] = {
        {{0, 0}, {0, 0}, {1, 2}, {3000, 4000}},
        {{100, 0}, {0, 600}, {100, 2}, {3000, 600}},
        {{100, 80}, {800, 600}, {100, 80}, {800, 600}},
    };
    // A 0 width or height keeps that part of the system's value, so the second case changes only
    // the min width and the max height.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.minTrack.cx);
        host.SetMinTrackSize(c.minTrack.cx, c.minTrack.cy);
        host.SetMaxTrackSize(c.maxTrack.cx, c.maxTrack.cy);
        MINMAXINFO info = {};
        info.ptMinTrackSize = POINT{1, 2};
        info.ptMaxTrackSize = POINT{3000, 4000};
        // Not reported handled, so the default processing still runs with the adjusted values.
        EXPECT_FALSE(host.RouteWindowMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info), result));
        EXPECT_EQ(c.expectedMin.x, info.ptMinTrackSize.x);
        EXPECT_EQ(c.expectedMin.y, info.ptMinTrackSize.y);
        EXPECT_EQ(c.expectedMax.x, info.ptMaxTrackSize.x);
        EXPECT_EQ(c.expectedMax.y, info.ptMaxTrackSize.y);
    }
}

// Real input through the system: the click is made by SendInput, not by posted messages.
TEST_F(HostMouseTest, ARealClickLandsOnTheViewUnderIt)
{
    ::SetForegroundWindow(window.Handle());
    // Client (60,50) lies inside a's (10,10,110,90).
    const POINT target = ToScreen(POINT{60, 50});
    const int width = ::GetSystemMetrics(SM_CXSCREEN);
    const int height = ::GetSystemMetrics(SM_CYSCREEN);
    INPUT inputs[3] = {};
    for (INPUT& one : inputs)
        one.type = INPUT_MOUSE;
    // Absolute positions are in 1/65536 of the screen; rounded up so they land on the pixel.
    inputs[0].mi.dx = static_cast<LONG>((target.x * 65536LL + width - 1) / width);
    // Absolute input maps screen pixels onto 0 to 65535; the division rounds up, so x 100 on a
    // 1920 wide screen gives (6553600+1919)/1920 = 3414, which maps back to pixel 100 rather than
    // 99.
    inputs[0].mi.dy = static_cast<LONG>((target.y * 65536LL + height - 1) / height);
    inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    // The press and release carry no position, so they happen where the move left the cursor.
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    // All three inputs must be accepted, or no click took place.
    ASSERT_EQ(3u, ::SendInput(3, inputs, sizeof(INPUT)));
    // The system delivers the real messages through the queue, so they are pumped until a has its
    // release.
    ASSERT_TRUE(PumpUntil([&] { return a->CountOf(ViewEventKind::PrimaryReleased) == 1; }));

    POINT cursor = {};
    ::GetCursorPos(&cursor);
    ::ScreenToClient(window.Handle(), &cursor);
    const std::vector<Step> steps = PointerSteps();
    ASSERT_GE(steps.size(), 3u);
    // The real move entered a first and the release came last; other moves may come between.
    EXPECT_EQ((Step{a, ViewEventKind::PointerEntered}), steps.front());
    EXPECT_EQ((Step{a, ViewEventKind::PrimaryReleased}), steps.back());
    EXPECT_EQ(1, a->CountOf(ViewEventKind::PrimaryPressed));
    for (const LoggedEvent& event : a->events) {
        if (event.kind != ViewEventKind::PrimaryPressed && event.kind != ViewEventKind::PrimaryReleased)
            continue;
        // Press and release points are the real cursor in client coordinates, and lie inside a.
        EXPECT_EQ(cursor.x, event.point.x);
        EXPECT_EQ(cursor.y, event.point.y);
        EXPECT_TRUE(::PtInRect(&a->GetBounds(), event.point));
    }
    EXPECT_EQ(nullptr, host.PressedView());
    EXPECT_EQ(nullptr, ::GetCapture());
    // b saw nothing of the click.
    EXPECT_TRUE(b->events.empty());
}

// Without a root the host still routes each message: WM_SIZE is handled, and every other message
// is left to the window.
TEST(HostWithoutRootTest, RoutesEveryMessageWithoutTouchingARoot)
{
    FakeInput input;
    InputEnvironmentScope inputScope{input};
    ViewHost host;
    HostTestWindow window{host};
    ASSERT_NE(nullptr, window.Create());
    host.AttachWindow(window.Handle());
    struct Case {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        bool handled;
    };
    // The layout sizes the window while making it, before the root is attached.
    const Case kCases[] = {
        {WM_SIZE, SIZE_RESTORED, MAKELPARAM(320, 240), true},
        {WM_MOUSEMOVE, 0, At(50, 50), false},
        {WM_LBUTTONDOWN, MK_LBUTTON, At(50, 50), false},
        {WM_LBUTTONUP, 0, At(50, 50), false},
        {WM_LBUTTONDBLCLK, MK_LBUTTON, At(50, 50), false},
        {WM_RBUTTONDOWN, MK_RBUTTON, At(50, 50), false},
        {WM_CONTEXTMENU, 0, At(90, 90), false},
        {WM_MOUSEWHEEL, MAKEWPARAM(0, 120), At(90, 90), false},
        {WM_MOUSEHOVER, 0, At(50, 50), false},
        {WM_MOUSELEAVE, 0, 0, false},
        {WM_SETCURSOR, 0, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE), false},
        {WM_KEYDOWN, 'A', 0, false},
        {WM_KEYUP, 'A', 0, false},
        {WM_CHAR, 'a', 0, false},
        {WM_CLOSE, 0, 0, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.message);
        LRESULT result = 0;
        EXPECT_EQ(c.handled, host.RouteWindowMessage(c.message, c.wParam, c.lParam, result));
    }
    // Tab is the loop's; with nothing to move to it is still taken.
    EXPECT_TRUE(host.PreRouteKeyMessage(WM_KEYDOWN, VK_TAB, 0));
    // With no root there is no access key to match and no view to give F10, so both are left to
    // the loop.
    EXPECT_FALSE(host.PreRouteKeyMessage(WM_SYSCHAR, 'a', 0));
    EXPECT_FALSE(host.PreRouteKeyMessage(WM_SYSKEYDOWN, VK_F10, 0));
    EXPECT_EQ(nullptr, host.FocusView());
    EXPECT_EQ(nullptr, host.PressedView());
    EXPECT_FALSE(host.HasMouseCapture());
}

} // namespace
