// Fitting a container's scroll bars to its content, natively: a small container made of the
// content rectangle arithmetic and a content model answering the extent for the room it
// gets, laid out again whenever a fitting asks. Bars appear, take the overflow as range and
// go; content that fits gives no range; and every chain of layouts ends.

#include "framework/views/portable/ScrollBarFitting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>

namespace DIDizozodor {

// Lets googletest print a PixelRect in failure messages; it sits in the rectangle's own namespace
// so argument-dependent lookup finds it.
inline void PrintTo(const PixelRect& r, std::ostream* out)
{
    *out << "{" << r.left << "," << r.top << "," << r.right << "," << r.bottom << "}";
}

namespace {

// One bar of the fake container. exists says whether the container has the bar at all, and shown
// whether it is currently visible; thickness is what the content rectangle loses while the bar is
// shown.
struct Bar {
    bool exists = false;
    bool shown = false;
    int32_t thickness = 16;
    int32_t range = 0;
    int32_t position = 0;
    // The last rectangle the fitting handed to PlaceBar, compared with the edge strip the bar
    // should occupy.
    PixelRect placed;
    // Counts only SetBarPosition calls that moved the position; tests that assign position
    // directly bypass it.
    int positionChanges = 0;
};

// Extents are 64-bit so a test can ask for content taller than any 32-bit coordinate.
struct Extent {
    int64_t width;
    int64_t height;
};

// A container whose layout asks the content model for the extent within its content rectangle.
class FittedContainer : public ScrollBarFittingTarget {
public:
    PixelRect bounds{0, 0, 200, 200};
    Bar vertical;
    Bar horizontal;
    // The content model: given the current content rectangle, it answers the size the content
    // needs there. Tests swap it to make content that depends on the room it gets or on how often
    // it was asked.
    std::function<Extent(const PixelRect& content)> content;
    // Fitting state carried across nested layouts. Its depth grows while FitScrollBars asks for a
    // relayout from inside a layout, and the tests expect it back at 0 afterwards.
    ScrollRelayoutState state;
    // layouts counts every LayOut call, nested ones included; deepest is the largest depth seen on
    // entry, checked against kMaxScrollRelayoutDepth.
    int layouts = 0;
    int deepest = 0;

    // One layout pass: the content rectangle is the bounds less each shown bar, the content is
    // measured in it, and FitScrollBars may show or hide bars, set ranges and call Relayout, which
    // re-enters this method with the same state. With a shown vertical bar of 16, the 200-wide
    // bounds leave 184 for the content.
    void LayOut()
    {
        ++layouts;
        deepest = std::max(deepest, state.depth);
        const PixelRect rc = ContainerContentRect(bounds, PixelRect{}, Axis(vertical), Axis(horizontal));
        const Extent extent = content(rc);
        FitScrollBars(*this, state, rc, extent.width, extent.height);
    }

    bool HasBar(ScrollBarAxis axis) const override { return Of(axis).exists; }
    // A bar that does not exist never counts as shown, even if its flag was left set.
    bool IsBarShown(ScrollBarAxis axis) const override { return Of(axis).exists && Of(axis).shown; }
    void ShowBar(ScrollBarAxis axis, bool shown) override { Of(axis).shown = shown; }
    int32_t BarThickness(ScrollBarAxis axis) const override { return Of(axis).thickness; }
    int32_t BarRange(ScrollBarAxis axis) const override { return Of(axis).range; }
    // A negative range is stored as 0, and the position is pulled down to the new range, so
    // lowering the range from 100 to 50 moves a position of 90 to 50.
    void SetBarRange(ScrollBarAxis axis, int32_t range) override
    {
        Bar& bar = Of(axis);
        bar.range = std::max(range, 0);
        bar.position = std::min(bar.position, bar.range);
    }
    int32_t BarPosition(ScrollBarAxis axis) const override { return Of(axis).position; }
    // Clamps into 0..range before storing, so the position never leaves the bar's range; only a
    // real change is counted.
    void SetBarPosition(ScrollBarAxis axis, int32_t position) override
    {
        Bar& bar = Of(axis);
        const int32_t held = std::min(std::max(position, 0), bar.range);
        if (held != bar.position)
            ++bar.positionChanges;
        bar.position = held;
    }
    void PlaceBar(ScrollBarAxis axis, const PixelRect& rect) override { Of(axis).placed = rect; }
    // The flag is ignored: every relayout request becomes a full nested LayOut.
    void Relayout(bool) override { LayOut(); }

private:
    // Packs what ContainerContentRect needs; a bar that does not exist is passed as not shown.
    static ScrollAxisState Axis(const Bar& bar)
    {
        return ScrollAxisState{bar.exists && bar.shown, bar.thickness, bar.range, bar.position};
    }
    Bar& Of(ScrollBarAxis axis) { return axis == ScrollBarAxis::Vertical ? vertical : horizontal; }
    const Bar& Of(ScrollBarAxis axis) const { return axis == ScrollBarAxis::Vertical ? vertical : horizontal; }
};

Extent Fixed(int64_t width, int64_t height, const PixelRect&)
{
    return Extent{width, height};
}

// In a 200 by 200 box, 300 of content overflows by 100. The first layout shows the bar and asks
// for a second, which sets the range to 100 and places the bar as the 16-pixel strip on the right
// edge.
TEST(ScrollBarFitting, AVerticalBarComesForOverflowAndGoesWhenTheContentFits)
{
    FittedContainer box;
    box.vertical.exists = true;
    int64_t height = 300;
    box.content = [&height](const PixelRect& rc) { return Fixed(0, height, rc); };
    box.LayOut();
    EXPECT_TRUE(box.vertical.shown);
    EXPECT_EQ(100, box.vertical.range);
    EXPECT_EQ(0, box.vertical.position);
    EXPECT_EQ((PixelRect{184, 0, 200, 200}), box.vertical.placed);
    EXPECT_EQ(2, box.layouts);

    // The position is set directly, then the content shrinks until it fits; hiding the bar sets
    // its range to 0, which also pulls the position of 60 down to 0.
    box.vertical.position = 60;
    height = 150;
    box.LayOut();
    EXPECT_FALSE(box.vertical.shown);
    EXPECT_EQ(0, box.vertical.range);
    EXPECT_EQ(0, box.vertical.position);
}

TEST(ScrollBarFitting, ContentThatFitsBesideANewBarGetsNoRange)
{
    // Taller when wider: it overflows without the bar and fits with it. Taking the overflow's
    // magnitude gave the bar a range of 50 for content that needs none.
    FittedContainer box;
    box.vertical.exists = true;
    // Measured 200 wide the content needs 300; at 184, beside a shown bar, only 150.
    box.content = [](const PixelRect& rc) { return Extent{0, rc.Width() >= 200 ? 300 : 150}; };
    box.LayOut();
    EXPECT_TRUE(box.vertical.shown);
    EXPECT_EQ(0, box.vertical.range);
    EXPECT_EQ(0, box.vertical.position);

    // Laid out again, it comes back to the same: the bar stays, with nothing to scroll.
    for (int pass = 0; pass < 3; ++pass) {
        box.LayOut();
        EXPECT_TRUE(box.vertical.shown);
        EXPECT_EQ(0, box.vertical.range);
    }
    // Over all these passes, nested fitting never went deeper than the limit.
    EXPECT_LE(box.deepest, kMaxScrollRelayoutDepth);
}

TEST(ScrollBarFitting, EveryChainOfLayoutsEnds)
{
    struct Case {
        const char* what;
        bool vertical;
        bool horizontal;
        // Extent answered at the nth measurement.
        std::function<Extent(int n, const PixelRect& rc)> content;
    };
    // Each content model keeps bars flipping or growing between measurements. Measurements are
    // counted across all passes of a case, so the answer keeps changing from one layout to the
    // next as well.
    const Case kCases[] = {
        {"needs the bar only when the bar is there", true, false,
         [](int, const PixelRect& rc) { return Extent{0, rc.Width() < 200 ? 300 : 150}; }},
        {"taller at every other measurement", true, false,
         [](int n, const PixelRect&) { return Extent{0, n % 2 == 0 ? 300 : 150}; }},
        {"taller every time", true, false, [](int n, const PixelRect&) { return Extent{0, 300 + 40 * n}; }},
        {"shorter every time", true, false, [](int n, const PixelRect&) { return Extent{0, 600 - 90 * n}; }},
        {"wider at every other measurement, both bars", true, true,
         [](int n, const PixelRect&) { return Extent{n % 2 == 0 ? 300 : 100, n % 3 == 0 ? 300 : 100}; }},
        {"wider when shorter, both bars", true, true,
         [](int, const PixelRect& rc) { return Extent{rc.Height() < 200 ? 100 : 300, 100}; }},
        {"sideways only, alternating", false, true,
         [](int n, const PixelRect&) { return Extent{n % 2 == 0 ? 300 : 100, 0}; }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        FittedContainer box;
        box.vertical.exists = c.vertical;
        box.horizontal.exists = c.horizontal;
        int measured = 0;
        // measured is captured by reference and only grows, so each call to the content model sees
        // a new index.
        box.content = [&](const PixelRect& rc) { return c.content(measured++, rc); };
        for (int pass = 0; pass < 4; ++pass) {
            box.layouts = 0;
            box.LayOut();
            // The first layout plus at most kMaxScrollRelayoutDepth nested ones: the chain is cut
            // off however the content behaves.
            EXPECT_LE(box.layouts, kMaxScrollRelayoutDepth + 1);
        }
        // Once the outermost layout returns, the fitting state has unwound completely.
        EXPECT_EQ(0, box.state.depth);
        EXPECT_FALSE(box.state.forNewBar);
        // Whatever the content did, a hidden bar keeps no range or position.
        for (const Bar* bar : {&box.vertical, &box.horizontal}) {
            if (!bar->shown) {
                EXPECT_EQ(0, bar->range);
                EXPECT_EQ(0, bar->position);
            }
            EXPECT_GE(bar->range, 0);
        }
    }
}

TEST(ScrollBarFitting, ALowerRangeBringsThePositionDownAndTheChildrenWithIt)
{
    FittedContainer box;
    box.vertical.exists = true;
    int64_t height = 300;
    box.content = [&height](const PixelRect& rc) { return Fixed(0, height, rc); };
    box.LayOut();
    box.vertical.position = 90;
    height = 250;
    box.layouts = 0;
    box.LayOut();
    EXPECT_EQ(50, box.vertical.range);
    EXPECT_EQ(50, box.vertical.position);
    // Once more for the children to follow the lowered position.
    EXPECT_EQ(2, box.layouts);
}

TEST(ScrollBarFitting, BothBarsTakeTheirRoomFromEachOther)
{
    struct Case {
        const char* what;
        Extent extent;
        bool verticalShown;
        int32_t verticalRange;
        bool horizontalShown;
        int32_t horizontalRange;
    };
    // Each bar takes 16 from the other's room. At 300 by 300 both bars show, and each range is 300
    // less 184, 116. At 300 by 190 the horizontal bar leaves a height of 184, so the vertical bar
    // appears too, with a range of 6.
    const Case kCases[] = {
        {"both overflow: each range is measured beside the other bar", {300, 300}, true, 116, true, 116},
        {"tall only: the vertical bar alone", {150, 300}, true, 100, false, 0},
        {"wide only: the horizontal bar alone", {300, 150}, false, 0, true, 100},
        {"wide, and tall only once the horizontal bar is there", {300, 190}, true, 6, true, 116},
        {"fits", {200, 200}, false, 0, false, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        FittedContainer box;
        box.vertical.exists = true;
        box.horizontal.exists = true;
        box.content = [&c](const PixelRect& rc) { return Fixed(c.extent.width, c.extent.height, rc); };
        box.LayOut();
        EXPECT_EQ(c.verticalShown, box.vertical.shown);
        EXPECT_EQ(c.verticalRange, box.vertical.range);
        EXPECT_EQ(c.horizontalShown, box.horizontal.shown);
        EXPECT_EQ(c.horizontalRange, box.horizontal.range);
        if (c.verticalShown && c.horizontalShown) {
            // Where both bars show, each strip stops 16 short of the shared corner so the two do
            // not overlap.
            EXPECT_EQ((PixelRect{184, 0, 200, 184}), box.vertical.placed);
            EXPECT_EQ((PixelRect{0, 184, 184, 200}), box.horizontal.placed);
        }
        // A second layout finds everything in place and changes nothing.
        box.layouts = 0;
        box.LayOut();
        // Only one layout: no bar changes, so FitScrollBars asks for no relayout.
        EXPECT_EQ(1, box.layouts);
        EXPECT_EQ(c.verticalRange, box.vertical.range);
        EXPECT_EQ(c.horizontalRange, box.horizontal.range);
    }
}

TEST(ScrollBarFitting, AHorizontalBarThatGoesTakesItsPositionAndLaysTheContentOutAgain)
{
    FittedContainer box;
    box.vertical.exists = true;
    box.horizontal.exists = true;
    int64_t width = 300;
    box.content = [&width](const PixelRect& rc) { return Fixed(width, 100, rc); };
    // Content 300 wide in a 200 box gives the horizontal bar a range of 100; shrinking the content
    // to 150 then hides it.
    box.LayOut();
    ASSERT_TRUE(box.horizontal.shown);
    box.horizontal.position = 40;
    width = 150;
    box.layouts = 0;
    box.LayOut();
    EXPECT_FALSE(box.horizontal.shown);
    EXPECT_EQ(0, box.horizontal.position);
    EXPECT_EQ(0, box.horizontal.range);
    // Hiding the bar changes the content rectangle, so one nested layout follows.
    EXPECT_EQ(2, box.layouts);
}

TEST(ScrollBarFitting, ExtentsBeyondThirtyTwoBitsGiveTheLargestRange)
{
    FittedContainer box;
    box.vertical.exists = true;
    // Two to the 40th does not fit in 32 bits; the range is held at kViewCoordinateLimit.
    box.content = [](const PixelRect& rc) { return Fixed(0, int64_t{1} << 40, rc); };
    box.LayOut();
    EXPECT_TRUE(box.vertical.shown);
    EXPECT_EQ(kViewCoordinateLimit, box.vertical.range);
}

} // namespace
} // namespace DIDizozodor
