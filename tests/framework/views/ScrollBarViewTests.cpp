// Scroll bars under real pointer input on a real window: held arrows that repeat after their
// delay and stop announcing at the end of the range, thumb drags released at once, drags on
// bars without buttons and with ranges in the billions, held rail presses that page until
// the thumb reaches the cursor, a container's bar taking the wheel and the drag, and a held
// press that ends when the bar is disabled, hidden, loses the capture or another view is
// pressed. Each test waits for the ticks or the state its input ends with.

#include "framework/views/ScrollBarView.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "framework/core/portable/Delegate.h"
#include "framework/views/HorizontalLayout.h"
#include "framework/views/VerticalLayout.h"
#include "framework/views/ViewHost.h"
#include "support/views/NotificationLog.h"
#include "support/views/ProbeView.h"
#include "support/views/RealPointer.h"
#include "tests/framework/views/HostTestWindow.h"
#include "tests/framework/views/RectText.h"
#include "support/views/HandOver.h"

using namespace DIDizozodor;
using HostTest::HostTestWindow;
using HostTest::ParkRealCursor;
using HostTest::ProbeContainer;
using HostTest::ProbeView;
using HostTest::PumpMessages;
using HostTest::PumpUntil;
using HostTest::RealPointer;
using HostTest::HandOver;

namespace {

// Counts a bar's presses, releases and repeat ticks, and keeps its position as each tick
// arrives, before the bar handles it.
struct EventWatch {
    int presses = 0;
    int releases = 0;
    int ticks = 0;
    std::vector<int32_t> valuesBefore;
    ScrollBarView* bar = nullptr;

    void Watch(ScrollBarView* watched)
    {
        bar = watched;
        bar->eventHandlers.AddDelegate(CDelegate<EventWatch, EventWatch>(this, &EventWatch::OnEvent));
    }
    bool OnEvent(void* param)
    {
        const auto* event = static_cast<const ViewEvent*>(param);
        if (event->Kind == ViewEventKind::PrimaryPressed)
            ++presses;
        else if (event->Kind == ViewEventKind::PrimaryReleased)
            ++releases;
        else if (event->Kind == ViewEventKind::TimerTick && event->WParam == ScrollBarView::kRepeatTimerId) {
            ++ticks;
            valuesBefore.push_back(bar->GetScrollValue());
        }
        return true;
    }
};

// A stand-alone vertical bar (10,10,26,210) of range 100 with line size 8 (buttons 10..26
// and 194..210, the thumb 112 long from y 26), a stand-alone horizontal one (40,220,240,236),
// a vertical layout (100,10,260,170) of ten rows 50 high with its own vertical bar at x
// 244..260, a horizontal layout (100,175,260,215) of five cells 80 wide with its own
// horizontal bar at y 199..215, and a plain view, on a window at (40,40).
class ScrollBarInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ParkRealCursor();
        ASSERT_NE(nullptr, window.Create(40, 40, 300, 260));
        host.AttachWindow(window.Handle());
        auto* root = new ProbeContainer(L"root", RECT{0, 0, 300, 260});
        bar = root->Add(new ScrollBarView);
        bar->SetBounds(RECT{10, 10, 26, 210}, false);
        hbar = root->Add(new ScrollBarView);
        hbar->SetHorizontalMode(true);
        hbar->SetBounds(RECT{40, 220, 240, 236}, false);
        hbar->SetScrollLimit(1000);
        list = root->Add(new VerticalLayout);
        for (int i = 0; i < 10; ++i) {
            auto* row = new BaseView;
            row->SetPresetHeight(50);
            HandOver(*list, row);
        }
        list->ApplyAttribute(L"vscrollbar", L"true");
        list->SetBounds(RECT{100, 10, 260, 170}, false);
        row = root->Add(new HorizontalLayout);
        for (int i = 0; i < 5; ++i) {
            auto* cell = new BaseView;
            cell->SetPresetWidth(80);
            HandOver(*row, cell);
        }
        row->ApplyAttribute(L"hscrollbar", L"true");
        row->SetBounds(RECT{100, 175, 260, 215}, false);
        other = root->Add(new ProbeView(L"other", RECT{40, 180, 90, 210}));
        ASSERT_TRUE(host.AttachRoot(Owned(root)));
        ::SetForegroundWindow(window.Handle());
        PumpMessages();
        watch.Watch(bar);
        hwatch.Watch(hbar);
        vwatch.Watch(list->GetVScrollBarView());
        rowWatch.Watch(row->GetHScrollBarView());
        log.onHeard = [this](const HostTest::HeardNotification& h) {
            if (h.kind == L"scroll" && h.source == bar)
                scrolls.push_back(static_cast<int32_t>(h.wParam));
        };
    }
    void TearDown() override
    {
        // A button left down goes up before the next test's input can start.
        if ((::GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0) {
            RealPointer().Release().Send();
            PumpUntil([] { return (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) == 0; });
        }
        ParkRealCursor();
        PumpMessages();
    }

    POINT Screen(int x, int y) const
    {
        POINT point = {x, y};
        ::ClientToScreen(window.Handle(), &point);
        return point;
    }
    // Handles messages until the bar has had `count` more repeat ticks.
    bool PumpTicks(int count)
    {
        const int until = watch.ticks + count;
        return PumpUntil([&] { return watch.ticks >= until; });
    }
    // Sends the steps and handles messages until the watched bar has been pressed and
    // released as often as they say.
    static bool SendAndWait(RealPointer& steps, EventWatch& on, int presses, int releases)
    {
        const int pressed = on.presses + presses;
        const int released = on.releases + releases;
        return steps.Send() && PumpUntil([&] { return on.presses >= pressed && on.releases >= released; });
    }
    bool Click(EventWatch& on, POINT at)
    {
        RealPointer steps;
        steps.MoveTo(Screen(at.x, at.y)).Press().Release();
        return SendAndWait(steps, on, 1, 1);
    }
    bool Hold(EventWatch& on, POINT at)
    {
        RealPointer steps;
        steps.MoveTo(Screen(at.x, at.y)).Press();
        return SendAndWait(steps, on, 1, 0);
    }
    bool LetGo(EventWatch& on)
    {
        RealPointer steps;
        steps.Release();
        return SendAndWait(steps, on, 0, 1);
    }
    bool Drag(EventWatch& on, POINT from, POINT to)
    {
        RealPointer steps;
        steps.MoveTo(Screen(from.x, from.y)).Press().MoveTo(Screen(to.x, to.y)).Release();
        return SendAndWait(steps, on, 1, 1);
    }

    ViewHost host;
    HostTestWindow window{host};
    HostTest::NotificationLog log{host};
    EventWatch watch;
    EventWatch hwatch;
    EventWatch vwatch;
    EventWatch rowWatch;
    std::vector<int32_t> scrolls;
    ScrollBarView* bar = nullptr;
    ScrollBarView* hbar = nullptr;
    VerticalLayout* list = nullptr;
    HorizontalLayout* row = nullptr;
    ProbeView* other = nullptr;
};

TEST_F(ScrollBarInputTest, AHeldArrowStepsAtOnceRepeatsAfterItsDelayAndStopsAnnouncingAtTheEnd)
{
    ASSERT_TRUE(Hold(watch, POINT{18, 202}));
    ASSERT_TRUE(PumpUntil([&] { return bar->GetScrollValue() == 100; }));
    // One line at the press, then nothing for five ticks, then a line at every tick.
    ASSERT_LE(7u, watch.valuesBefore.size());
    EXPECT_EQ((std::vector<int32_t>{8, 8, 8, 8, 8, 8, 16}),
              std::vector<int32_t>(watch.valuesBefore.begin(), watch.valuesBefore.begin() + 7));
    // Held at the end, the ticks ask for positions past it: no change, no announcement.
    ASSERT_TRUE(PumpTicks(6));
    ASSERT_FALSE(scrolls.empty());
    EXPECT_EQ(8, scrolls.front());
    EXPECT_EQ(100, scrolls.back());
    for (size_t i = 1; i < scrolls.size(); ++i)
        EXPECT_LT(scrolls[i - 1], scrolls[i]);
    ASSERT_TRUE(LetGo(watch));
    EXPECT_FALSE(bar->IsPressHeld());
    EXPECT_EQ(0u, bar->Button2State() & 0x10);
}

TEST_F(ScrollBarInputTest, AThumbDragReleasedAtOnceKeepsItsLastStretch)
{
    struct Case {
        int32_t start;
        int fromY;
        int toY;
        int32_t value;
    };
    // The thumb is 112 long (26..138 at 0, 82..194 at 100) and travels 56 pixels for a range
    // of 100.
    const Case kCases[] = {{0, 82, 110, 50}, {0, 82, 300, 100}, {100, 138, 110, 50}, {100, 138, 40, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.start << ": " << c.fromY << " to " << c.toY);
        bar->SetScrollValue(c.start, false);
        ASSERT_TRUE(Drag(watch, POINT{18, c.fromY}, POINT{18, c.toY}));
        EXPECT_FALSE(bar->IsDragging());
        EXPECT_EQ(c.value, bar->GetScrollValue());
    }
}

TEST_F(ScrollBarInputTest, ADragDownOnABarWithoutButtonsScrollsDown)
{
    bar->ApplyAttributePairs(L"showbutton1=\"false\" showbutton2=\"false\" range=\"10\"");
    // The thumb fills 190 of the 200 pixels and travels 10, one position a pixel.
    ASSERT_EQ(HostTest::RectText(RECT{10, 10, 26, 200}), HostTest::RectText(bar->ThumbRect()));
    ASSERT_TRUE(Drag(watch, POINT{18, 100}, POINT{18, 105}));
    EXPECT_EQ(5, bar->GetScrollValue());
}

TEST_F(ScrollBarInputTest, ADragOverARangeInTheBillionsStaysPositiveAndOnTheTrack)
{
    bar->SetScrollLimit(2000000000);
    // The thumb is 16 long from y 26 and travels 152 pixels.
    ASSERT_EQ(HostTest::RectText(RECT{10, 26, 26, 42}), HostTest::RectText(bar->ThumbRect()));
    ASSERT_TRUE(Drag(watch, POINT{18, 34}, POINT{18, 110}));
    EXPECT_EQ(1000000000, bar->GetScrollValue());
    EXPECT_RECT((RECT{10, 102, 26, 118}), bar->ThumbRect());
}

TEST_F(ScrollBarInputTest, AHeldRailPressPagesUntilTheThumbReachesTheCursor)
{
    bar->SetScrollLimit(1000);
    // The thumb is 28 long and travels 140 pixels: each page of 200 moves it 28 down, and at
    // 800 it covers y 150.
    ASSERT_TRUE(Hold(watch, POINT{18, 150}));
    ASSERT_TRUE(PumpUntil([&] { return bar->GetScrollValue() == 800; }));
    ASSERT_TRUE(PumpTicks(6));
    EXPECT_EQ(800, bar->GetScrollValue());
    ASSERT_TRUE(LetGo(watch));
}

TEST_F(ScrollBarInputTest, AHorizontalBarStepsByItsLineAndPagesByItsWidth)
{
    ASSERT_TRUE(Click(hwatch, POINT{232, 228}));
    EXPECT_EQ(8, hbar->GetScrollValue());
    // The rail after the thumb (56..84 along x).
    ASSERT_TRUE(Click(hwatch, POINT{200, 228}));
    EXPECT_EQ(208, hbar->GetScrollValue());
    EXPECT_FALSE(hbar->IsPressHeld());
}

TEST_F(ScrollBarInputTest, AContainersBarTakesTheDragAndPassesTheWheelOn)
{
    ScrollBarView* vbar = list->GetVScrollBarView();
    ASSERT_NE(nullptr, vbar);
    ASSERT_TRUE(vbar->IsShown());
    // Ten rows of 50 in 160: a range of 340; the thumb is 40 long from y 26 and travels 88.
    ASSERT_EQ(340, vbar->GetScrollLimit());
    ASSERT_EQ(HostTest::RectText(RECT{244, 26, 260, 66}), HostTest::RectText(vbar->ThumbRect()));
    ASSERT_TRUE(Drag(vwatch, POINT{252, 46}, POINT{252, 90}));
    EXPECT_EQ(170, list->GetScrollOffset().cy);
    EXPECT_EQ(10 - 170, list->ChildAt(0)->GetBounds().top);

    ASSERT_TRUE(RealPointer().MoveTo(Screen(252, 120)).WheelTowards().Send());
    ASSERT_TRUE(PumpUntil([&] { return list->GetScrollOffset().cy > 170; }));
    const int32_t line = list->GetScrollOffset().cy - 170;
    ASSERT_TRUE(RealPointer().WheelAway().Send());
    ASSERT_TRUE(PumpUntil([&] { return list->GetScrollOffset().cy == 170; }));
    EXPECT_LT(0, line);
    EXPECT_EQ(vbar->GetScrollValue(), list->GetScrollOffset().cy);
}

TEST_F(ScrollBarInputTest, AContainersHorizontalBarStepsPagesAndTakesTheWheelSideways)
{
    ScrollBarView* hbarOfRow = row->GetHScrollBarView();
    ASSERT_NE(nullptr, hbarOfRow);
    ASSERT_TRUE(hbarOfRow->IsShown());
    // Five cells of 80 in 160: a range of 240; the thumb is 51 long from x 116.
    ASSERT_EQ(240, hbarOfRow->GetScrollLimit());
    ASSERT_TRUE(Click(rowWatch, POINT{252, 207}));
    EXPECT_EQ(8, row->GetScrollOffset().cx);
    ASSERT_TRUE(Click(rowWatch, POINT{230, 207}));
    EXPECT_EQ(168, row->GetScrollOffset().cx);
    EXPECT_EQ(100 - 168, row->ChildAt(0)->GetBounds().left);
    ASSERT_TRUE(RealPointer().MoveTo(Screen(200, 207)).WheelAway().Send());
    ASSERT_TRUE(PumpUntil([&] { return row->GetScrollOffset().cx == 160; }));
}

TEST_F(ScrollBarInputTest, AHeldPressEndsWhenTheBarCannotGoOnWithIt)
{
    HWND elsewhere = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, elsewhere);
    // Each case holds the down arrow at its own point: xdotool's synchronous move waits
    // for a move, which a pointer already there never makes.
    struct Case {
        const char* name;
        POINT at;
        std::function<void()> end;
    };
    const Case kCases[] = {
        {"disabled", {14, 198}, [&] { bar->SetEnabledState(false); }},
        {"hidden", {18, 202}, [&] { bar->SetShown(false); }},
        {"another view pressed", {22, 206},
         [&] { ::SendMessageW(window.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(65, 195)); }},
        // Last: under Wine the window that took the capture keeps the pointer's next press.
        {"capture taken", {12, 208}, [&] { ::SetCapture(elsewhere); }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        bar->SetEnabledState(true);
        bar->SetShown(true);
        bar->SetScrollLimit(100000);
        bar->SetScrollValue(0, false);
        ASSERT_TRUE(Hold(watch, c.at));
        ASSERT_TRUE(PumpTicks(2));
        c.end();
        EXPECT_TRUE(PumpUntil([&] { return !bar->IsPressHeld(); }));
        EXPECT_EQ(0u, bar->Button2State() & 0x50);
        // Another timer of the same period keeps ticking; the bar's does not.
        const int ticks = watch.ticks;
        const int32_t value = bar->GetScrollValue();
        ASSERT_TRUE(host.StartViewTimer(other, 1, ScrollBarView::kRepeatPeriodMs));
        const size_t seen = other->events.size();
        ASSERT_TRUE(PumpUntil([&] { return other->events.size() >= seen + 8; }));
        host.StopViewTimer(other, 1);
        EXPECT_EQ(ticks, watch.ticks);
        EXPECT_EQ(value, bar->GetScrollValue());
        ASSERT_TRUE(RealPointer().Release().Send());
        // Waited for wherever the release goes, so that it cannot overtake the next press.
        ASSERT_TRUE(PumpUntil([] { return (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) == 0; }));
        ::ReleaseCapture();
        ASSERT_TRUE(PumpUntil([&] { return host.PressedView() == nullptr; }));
    }
    ::DestroyWindow(elsewhere);
}

} // namespace
