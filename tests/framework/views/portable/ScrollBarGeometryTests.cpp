// The scroll bar's arithmetic, natively under the sanitizers: the parts of bars long and too
// short, with buttons shown and hidden, ranges in the billions, and drags on bars whose thumb
// has little or no room to travel.

#include "framework/views/portable/ScrollBarGeometry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

namespace DIDizozodor {

// Prints a PixelRect in googletest failure messages, found by argument-dependent lookup.
inline void PrintTo(const PixelRect& r, std::ostream* out)
{
    *out << "(" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")";
}

namespace {

// A vertical bar 16 pixels wide from the origin, with the given height, range and position, and
// either button hidden on request.
ScrollBarShape Vertical(int32_t height, int32_t limit, int32_t value, bool button1 = true, bool button2 = true)
{
    ScrollBarShape shape;
    shape.bounds = PixelRect{0, 0, 16, height};
    shape.limit = limit;
    shape.value = value;
    shape.showButton1 = button1;
    shape.showButton2 = button2;
    return shape;
}

TEST(ScrollBarGeometry, PartsOfAVerticalBar)
{
    struct Case {
        const char* name;
        ScrollBarShape shape;
        PixelRect button1;
        PixelRect button2;
        PixelRect thumb;
    };
    // With both buttons, a 200-high bar has a track from 16 to 184, 168 long. A range of 100 gives
    // a thumb of 112, leaving 56 to travel, so position 50 puts it 28 down, at 44. Ranges in the
    // billions keep a 16-pixel thumb, whose 152 of travel puts 1.5 billion of 2 billion at 16 plus
    // 114, 130. A bar of 20 splits between its buttons and has no thumb, and a position past the
    // range draws as the end.
    const Case kCases[] = {
        {"at the start", Vertical(200, 100, 0), {0, 0, 16, 16}, {0, 184, 16, 200}, {0, 16, 16, 128}},
        {"half way", Vertical(200, 100, 50), {0, 0, 16, 16}, {0, 184, 16, 200}, {0, 44, 16, 156}},
        {"at the end", Vertical(200, 100, 100), {0, 0, 16, 16}, {0, 184, 16, 200}, {0, 72, 16, 184}},
        {"no range fills the track", Vertical(200, 0, 0), {0, 0, 16, 16}, {0, 184, 16, 200}, {0, 16, 16, 184}},
        {"too short for a thumb", Vertical(20, 100, 50), {0, 0, 16, 10}, {0, 10, 16, 20}, {0, 0, 0, 0}},
        {"no buttons", Vertical(200, 100, 100, false, false), {0, 0, 0, 0}, {0, 200, 0, 200}, {0, 67, 16, 200}},
        {"first button hidden", Vertical(200, 100, 0, false, true), {0, 0, 0, 0}, {0, 184, 16, 200},
         {0, 0, 16, 122}},
        {"range in the billions", Vertical(200, 2000000000, 1500000000), {0, 0, 16, 16}, {0, 184, 16, 200},
         {0, 130, 16, 146}},
        {"largest range at its end", Vertical(200, INT32_MAX, INT32_MAX), {0, 0, 16, 16}, {0, 184, 16, 200},
         {0, 168, 16, 184}},
        {"position out of range", Vertical(200, 100, 1000), {0, 0, 16, 16}, {0, 184, 16, 200}, {0, 72, 16, 184}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const ScrollBarParts parts = LayOutScrollBarParts(c.shape);
        EXPECT_EQ(c.button1, parts.button1);
        EXPECT_EQ(c.button2, parts.button2);
        EXPECT_EQ(c.thumb, parts.thumb);
    }
}

TEST(ScrollBarGeometry, AHorizontalBarRunsAlongX)
{
    ScrollBarShape shape;
    shape.bounds = PixelRect{10, 20, 210, 36};
    shape.horizontal = true;
    const ScrollBarParts parts = LayOutScrollBarParts(shape);
    EXPECT_EQ((PixelRect{10, 20, 26, 36}), parts.button1);
    EXPECT_EQ((PixelRect{194, 20, 210, 36}), parts.button2);
    // Along x the track runs from 26 to 194, and the thumb comes out as long as in the vertical
    // case at the start.
    EXPECT_EQ((PixelRect{26, 20, 138, 36}), parts.thumb);
}

TEST(ScrollBarGeometry, TheThumbTravelsBetweenTheShownButtonsOnly)
{
    struct Case {
        const char* name;
        ScrollBarShape shape;
        int32_t travel;
    };
    // Travel is track length less thumb length: 184 less 122 is 62 with one button, and 200 less
    // 190 is 10 with none.
    const Case kCases[] = {
        {"both buttons", Vertical(200, 100, 0), 56},
        // Counting hidden buttons made this negative, and a drag down scrolled up.
        {"no buttons, small range", Vertical(200, 10, 0, false, false), 10},
        {"one button", Vertical(200, 100, 0, true, false), 62},
        {"no thumb", Vertical(20, 100, 0), 0},
        {"thumb fills the track", Vertical(200, 0, 0), 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.travel, ThumbTravel(c.shape, LayOutScrollBarParts(c.shape)));
    }
}

TEST(ScrollBarGeometry, ADragMovesByThePointerScaledToTheRangeWithoutOverflow)
{
    struct Case {
        int64_t pointer;
        int32_t limit;
        int32_t travel;
        int32_t delta;
    };
    // The delta is pointer times range over travel: 28 times 100 over 56 is 50, and 100 times 2
    // billion over 152 is 1315789473.68, kept as 1315789473. Results past 32 bits are held to plus
    // or minus INT32_MAX, and a travel or range of 0 gives 0 rather than a division.
    const Case kCases[] = {
        {28, 100, 56, 50},
        {-28, 100, 56, -50},
        {5, 10, 10, 5},
        {100, 2000000000, 152, 1315789473},
        {500, INT32_MAX, 152, INT32_MAX},
        {-500, INT32_MAX, 152, -INT32_MAX},
        {40, 100, 0, 0},
        {40, 0, 56, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.pointer << " px, range " << c.limit << ", travel " << c.travel);
        EXPECT_EQ(c.delta, DragPositionDelta(c.pointer, c.limit, c.travel));
    }
}

TEST(ScrollBarGeometry, ARailPointLiesBeforeLevelWithOrAfterTheThumb)
{
    // Along y for a vertical bar, the thumb covers 44 up to but not including 156, so 156 already
    // lies after it.
    const PixelRect thumb = {0, 44, 16, 156};
    EXPECT_EQ(-1, SideOfThumb(thumb, false, 8, 43));
    EXPECT_EQ(0, SideOfThumb(thumb, false, 8, 44));
    EXPECT_EQ(0, SideOfThumb(thumb, false, 8, 155));
    EXPECT_EQ(1, SideOfThumb(thumb, false, 8, 156));
    // A horizontal bar compares x instead, and an empty thumb has nothing before or after it.
    EXPECT_EQ(-1, SideOfThumb(PixelRect{40, 0, 60, 16}, true, 39, 100));
    EXPECT_EQ(0, SideOfThumb(PixelRect{}, false, 8, 100));
}

} // namespace
} // namespace DIDizozodor
