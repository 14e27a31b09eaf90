// A container's scroll bars on a real host, laid out by a vertical layout: the bar appears
// for overflow and goes when the content fits, content that fits beside a new bar gets no
// range, every chain of layouts ends, and the offset moves the children under the keys and
// the wheel.

#include "framework/views/ViewContainer.h"

#include <gtest/gtest.h>



#include "framework/views/INotifyUI.h"
#include "framework/views/InputEnvironment.h"
#include "framework/views/Notification.h"
#include "framework/views/ScrollBarView.h"
#include "framework/views/VerticalLayout.h"
#include "framework/views/ViewEvent.h"
#include "framework/views/ViewHost.h"
#include "framework/views/portable/ScrollBarFitting.h"
#include "support/views/ProbeView.h"
#include "tests/framework/views/HostTestWindow.h"
#include "tests/framework/views/RectText.h"
#include "support/views/HandOver.h"

using namespace DIDizozodor;
using HostTest::HostTestWindow;
using HostTest::ProbeContainer;
using HostTest::ProbeView;
using HostTest::PumpMessages;

namespace {

// Taller when it is offered more width: it overflows 200 pixels without a vertical bar and
// fits beside one.
class WidthDependentView : public ProbeView {
public:
    // Sets the smallest offered width at which the view measures 300 pixels tall.
    explicit WidthDependentView(int32_t wideWidth) : wideWidth_(wideWidth) {}
    // In the 100-wide list, the full width gives 300 and overflows 200; the 84 pixels left beside
    // the 16-pixel bar give 150, which fits.
    SIZE MeasureSize(SIZE available) override { return SIZE{0, available.cx >= wideWidth_ ? 300 : 150}; }

private:
    int32_t wideWidth_;
};

// A different height at every other measurement, whatever it is offered.
class RestlessView : public ProbeView {
public:
    // Ignores the offer: the odd-numbered measurements give 300 and the even ones 150. Showing or
    // hiding the bar therefore never settles the content.
    SIZE MeasureSize(SIZE) override { return SIZE{0, (++measured % 2) != 0 ? 300 : 150}; }
    int measured = 0;
};

// Records the WParam of each "scroll" notification in arrival order. The tests read it as the new
// scroll position.
class ScrollNotifications : public INotifyUI {
public:
    void OnNotification(Notification& notification) override
    {
        if (notification.Kind.SameAs(L"scroll"))
            positions.push_back(static_cast<int>(notification.WParam));
    }
    std::vector<int> positions;
};

// root (a probe that logs what bubbles up) holding `list`, a vertical layout 100 x 200 with a
// vertical bar, on a host of a hidden window.
class ScrollTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The host needs a window before a root can be attached.
        ASSERT_NE(nullptr, window.CreateHidden());
        host.AttachWindow(window.Handle());
        root = new ProbeContainer(L"root", RECT{0, 0, 300, 300});
        list = root->Add(new VerticalLayout);
        list->ApplyAttributePairs(L"vscrollbar=\"true\"");
        // The host takes ownership of root. root and list stay as raw pointers into that tree.
        ASSERT_TRUE(host.AttachRoot(Owned(root)));
        host.AddListener(&scrolls);
    }
    // Members are destroyed in reverse order, so scrolls goes before host. Removing the listener
    // here keeps the host from holding a pointer to it.
    void TearDown() override { host.RemoveListener(&scrolls); }

    // Adds a row of fixed height to the list.
    ProbeView* AddRow(int32_t height)
    {
        auto* row = new ProbeView(L"row");
        row->SetPresetHeight(height);
        HandOver(*list, row);
        return row;
    }
    // Every test lays the list out at 100 x 200 from the origin, the size the expected numbers are
    // built on.
    void LayOut() { list->SetBounds(RECT{0, 0, 100, 200}, false); }
    ScrollBarView& Bar() { return *list->GetVScrollBarView(); }
    // One line step is the default font's height plus 8; the line and wheel cases measure against
    // this.
    int32_t Line() { return host.DefaultFontEntry()->metrics.tmHeight + 8; }
    // Builds an event aimed at list. The default point (50,50) lies inside the list away from the
    // bar, and for wheel events WParam 1 means down and 0 means up.
    ViewEvent Event(ViewEventKind kind, uint16_t key = 0, POINT point = {50, 50}, uintptr_t wParam = 0)
    {
        ViewEvent event;
        event.Kind = kind;
        event.Target = list;
        event.KeyCode = key;
        event.Point = point;
        event.WParam = wParam;
        return event;
    }

    ViewHost host;
    HostTestWindow window{host};
    ScrollNotifications scrolls;
    ProbeContainer* root = nullptr;
    VerticalLayout* list = nullptr;
};

} // namespace

TEST_F(ScrollTest, TheBarComesForOverflowAndGoesWhenTheContentFits)
{
    // Rows of 150 + 150 = 300 overflow 200, so the bar shows with a limit of 100. The bar takes
    // the right 16 pixels, 84 to 100, and the rows narrow to 84.
    ProbeView* first = AddRow(150);
    ProbeView* second = AddRow(150);
    LayOut();
    EXPECT_TRUE(Bar().IsShown());
    EXPECT_EQ(100, Bar().GetScrollLimit());
    EXPECT_EQ(0, Bar().GetScrollValue());
    EXPECT_RECT((RECT{84, 0, 100, 200}), Bar().GetBounds());
    EXPECT_RECT((RECT{0, 150, 84, 300}), second->GetBounds());
    EXPECT_EQ(100, list->GetScrollExtent().cy);
    EXPECT_RECT((RECT{0, 0, 84, 300}), list->GetContentBounds());

    // 75 + 75 = 150 fits, so the bar goes, the range drops to 0 and the rows get the full width of
    // 100.
    first->SetPresetHeight(75);
    second->SetPresetHeight(75);
    LayOut();
    EXPECT_FALSE(Bar().IsShown());
    EXPECT_EQ(0, Bar().GetScrollLimit());
    EXPECT_EQ(0, Bar().GetScrollValue());
    EXPECT_EQ(0, list->GetScrollExtent().cy);
    EXPECT_RECT((RECT{0, 75, 100, 150}), second->GetBounds());
}

TEST_F(ScrollTest, ContentThatFitsBesideANewBarGetsNoRange)
{
    // Without the bar the child measures 300 at width 100 and overflows. Beside the bar it
    // measures 150 at width 84 and fits, so the bar stays with no range.
    auto* child = new WidthDependentView(100);
    HandOver(*list, child);
    LayOut();
    // Laid out beside the bar it fits: there is nothing to scroll, and the bar stays, as the
    // content was laid out for it.
    EXPECT_TRUE(Bar().IsShown());
    EXPECT_EQ(0, Bar().GetScrollLimit());
    EXPECT_RECT((RECT{0, 0, 84, 150}), child->GetBounds());
    const int layouts = child->layouts;
    LayOut();
    EXPECT_TRUE(Bar().IsShown());
    EXPECT_EQ(0, Bar().GetScrollLimit());
    // Laying out again must not start a new chain; the child is laid out at most
    // kMaxScrollRelayoutDepth + 1 times.
    EXPECT_LE(child->layouts - layouts, kMaxScrollRelayoutDepth + 1);
}

TEST_F(ScrollTest, LayingOutContentThatKeepsChangingEnds)
{
    auto* child = new RestlessView;
    HandOver(*list, child);
    // Whatever height the view gives on a pass, each layout stays within the relayout bound. The
    // limit never goes negative, and a hidden bar has no range.
    for (int pass = 0; pass < 5; ++pass) {
        const int layouts = child->layouts;
        LayOut();
        EXPECT_LE(child->layouts - layouts, kMaxScrollRelayoutDepth + 1);
        EXPECT_GE(Bar().GetScrollLimit(), 0);
        if (!Bar().IsShown()) {
            EXPECT_EQ(0, Bar().GetScrollLimit());
        }
    }
}

TEST_F(ScrollTest, TheOffsetMovesTheChildrenButNotTheFloatingOnes)
{
    // Rows of 150 + 250 = 400 in 200 give a limit of 200.
    ProbeView* first = AddRow(150);
    AddRow(250);
    auto* badge = new ProbeView(L"badge");
    badge->SetFloating(true);
    badge->SetPresetWidth(10);
    badge->SetPresetHeight(10);
    HandOver(*list, badge);
    LayOut();
    ASSERT_EQ(200, Bar().GetScrollLimit());
    // An offset of 50 lifts the first row to -50..100. The floating badge stays at the list's
    // origin, and the content bounds move up with the rows.
    list->SetScrollOffset(SIZE{0, 50});
    EXPECT_EQ(50, list->GetScrollOffset().cy);
    EXPECT_RECT((RECT{0, -50, 84, 100}), first->GetBounds());
    EXPECT_RECT((RECT{0, 0, 10, 10}), badge->GetBounds());
    EXPECT_RECT((RECT{0, -50, 84, 350}), list->GetContentBounds());
    // A layout keeps the offset.
    LayOut();
    EXPECT_RECT((RECT{0, -50, 84, 100}), first->GetBounds());
    // Held within the range; the horizontal part is ignored without a horizontal bar.
    list->SetScrollOffset(SIZE{30, 999});
    EXPECT_EQ(200, list->GetScrollOffset().cy);
    EXPECT_EQ(0, list->GetScrollOffset().cx);
    EXPECT_RECT((RECT{0, -200, 84, -50}), first->GetBounds());
    // The recorded positions are read only after pumping the window's messages; they are 50 and
    // 200.
    PumpMessages();
    EXPECT_EQ((std::vector<int>{50, 200}), scrolls.positions);
}

TEST_F(ScrollTest, StepsByLinePageAndEnd)
{
    // One 1000-pixel row in 200 gives a limit of 800.
    AddRow(1000);
    LayOut();
    ASSERT_EQ(800, Bar().GetScrollLimit());
    struct Case {
        const char* what;
        void (ViewContainer::*step)();
        int32_t before;
        int32_t after;
    };
    const int32_t line = Line();
    // A page is the list's height of 200: 10 goes to 210, 300 to 100, and 700 is held at 800. Line
    // up from 0 stays at 0, and a sideways step leaves the vertical offset alone.
    const Case kCases[] = {
        {"line down", &ViewContainer::ScrollLineDown, 0, line},
        {"line up", &ViewContainer::ScrollLineUp, 100, 100 - line},
        {"line up at the top", &ViewContainer::ScrollLineUp, 0, 0},
        {"page down: the height", &ViewContainer::ScrollPageDown, 10, 210},
        {"page up", &ViewContainer::ScrollPageUp, 300, 100},
        {"page down at the end", &ViewContainer::ScrollPageDown, 700, 800},
        {"to the bottom", &ViewContainer::ScrollToBottom, 10, 800},
        {"to the top", &ViewContainer::ScrollToTop, 500, 0},
        {"sideways without a horizontal bar", &ViewContainer::ScrollLineRight, 40, 40},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        list->SetScrollOffset(SIZE{0, c.before});
        (list->*c.step)();
        EXPECT_EQ(c.after, list->GetScrollOffset().cy);
    }
}

TEST_F(ScrollTest, ScrollKeysAreTakenWhileAShownBarIsEnabled)
{
    AddRow(1000);
    LayOut();
    // Down scrolls one line and is not passed on; root has logged no event.
    ViewEvent down = Event(ViewEventKind::KeyPressed, VK_DOWN);
    list->DispatchEvent(down);
    EXPECT_EQ(Line(), list->GetScrollOffset().cy);
    EXPECT_EQ(0u, root->events.size());
    ViewEvent end = Event(ViewEventKind::KeyPressed, VK_END);
    list->DispatchEvent(end);
    EXPECT_EQ(800, list->GetScrollOffset().cy);

    // Other keys, and every key while the bar is disabled, go on to the parent.
    ViewEvent left = Event(ViewEventKind::KeyPressed, VK_LEFT);
    // VK_LEFT is no scroll key for a vertical bar, so it reaches root.
    list->DispatchEvent(left);
    EXPECT_EQ(1, root->CountOf(ViewEventKind::KeyPressed));
    // While the bar is disabled even Home is passed on, and the offset stays at 800.
    Bar().SetEnabledState(false);
    ViewEvent home = Event(ViewEventKind::KeyPressed, VK_HOME);
    list->DispatchEvent(home);
    EXPECT_EQ(800, list->GetScrollOffset().cy);
    EXPECT_EQ(2, root->CountOf(ViewEventKind::KeyPressed));
}

TEST_F(ScrollTest, TheWheelScrollsSidewaysOverTheHorizontalBar)
{
    // The 500-pixel minimum width overflows the 84 left beside the vertical bar, so both bars
    // show. The horizontal bar takes the bottom 16 pixels, 184..200, and its limit is 500 - 84 =
    // 416.
    list->ConfigureScrollBars(true, true);
    auto* wide = new ProbeView(L"wide");
    wide->SetPresetHeight(1000);
    wide->SetMinimumWidth(500);
    HandOver(*list, wide);
    LayOut();
    ScrollBarView* horizontal = list->GetHScrollBarView();
    ASSERT_TRUE(horizontal->IsShown());
    ASSERT_TRUE(Bar().IsShown());
    EXPECT_RECT((RECT{0, 184, 84, 200}), horizontal->GetBounds());
    EXPECT_EQ(416, horizontal->GetScrollLimit());

    HostTest::FakeInput oneLineANotch;
    const InputEnvironmentScope input(oneLineANotch);
    // The point (40,190) lies on the horizontal bar, so the notch moves x by 8 and leaves y alone.
    ViewEvent overBar = Event(ViewEventKind::WheelRotated, 0, POINT{40, 190}, 1);
    list->DispatchEvent(overBar);
    EXPECT_EQ(8, list->GetScrollOffset().cx);
    EXPECT_EQ(0, list->GetScrollOffset().cy);
    // Away from the bar a notch scrolls one line down, and the next event (WParam 0) scrolls it
    // back up.
    ViewEvent elsewhere = Event(ViewEventKind::WheelRotated, 0, POINT{40, 40}, 1);
    list->DispatchEvent(elsewhere);
    EXPECT_EQ(Line(), list->GetScrollOffset().cy);
    ViewEvent back = Event(ViewEventKind::WheelRotated, 0, POINT{40, 40}, 0);
    list->DispatchEvent(back);
    EXPECT_EQ(0, list->GetScrollOffset().cy);
    EXPECT_EQ(0, root->CountOf(ViewEventKind::WheelRotated));

    // Without a shown bar the wheel goes on to the parent.
    list->ConfigureScrollBars(false, false);
    ViewEvent unscrolled = Event(ViewEventKind::WheelRotated, 0, POINT{40, 40}, 1);
    list->DispatchEvent(unscrolled);
    EXPECT_EQ(1, root->CountOf(ViewEventKind::WheelRotated));
}

// One notch scrolls as many lines as the user set, or a page.
TEST_F(ScrollTest, TheWheelScrollsTheLinesANotchTheUserSet)
{
    list->ConfigureScrollBars(true, false);
    auto* tall = new ProbeView(L"tall");
    tall->SetPresetHeight(5000);
    HandOver(*list, tall);
    LayOut();
    ASSERT_TRUE(Bar().IsShown());
    const int32_t page = list->GetBounds().bottom - list->GetBounds().top;
    struct Case {
        UINT lines;
        int32_t scrolled;
    };
    // Each case starts from 0, rolls one notch down and one back. Zero lines a notch scrolls
    // nothing, and WHEEL_PAGESCROLL scrolls the list's height of 200.
    const Case kCases[] = {{1, Line()}, {3, 3 * Line()}, {0, 0}, {WHEEL_PAGESCROLL, page}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.lines);
        HostTest::FakeInput setting;
        setting.wheelLines = c.lines;
        const InputEnvironmentScope input(setting);
        list->SetScrollOffset(SIZE{0, 0});
        ViewEvent down = Event(ViewEventKind::WheelRotated, 0, POINT{40, 40}, 1);
        list->DispatchEvent(down);
        EXPECT_EQ(c.scrolled, list->GetScrollOffset().cy);
        ViewEvent up = Event(ViewEventKind::WheelRotated, 0, POINT{40, 40}, 0);
        list->DispatchEvent(up);
        EXPECT_EQ(0, list->GetScrollOffset().cy);
    }
}

TEST_F(ScrollTest, PointerEventsGoToTheParentWhileTheContainerTakesNoMouse)
{
    // Turning the mouse off on the list turns it off on its bar too, and a press passes on to
    // root.
    list->SetAcceptsMouse(false);
    EXPECT_FALSE(Bar().AcceptsMouse());
    ViewEvent press = Event(ViewEventKind::PrimaryPressed);
    list->DispatchEvent(press);
    EXPECT_EQ(1, root->CountOf(ViewEventKind::PrimaryPressed));
    // A bar hands what it does not handle to the container it scrolls.
    ViewEvent key = Event(ViewEventKind::KeyPressed, VK_LEFT);
    // The bar does not handle VK_LEFT, so the key passes through the list to root.
    Bar().DispatchEvent(key);
    EXPECT_EQ(1, root->CountOf(ViewEventKind::KeyPressed));
}
