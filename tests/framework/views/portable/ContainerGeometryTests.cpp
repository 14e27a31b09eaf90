// A container's rectangles and the layouts' separator strip and drag steps, natively: inset
// and bars, the scrolled virtual area, floating children from their presets, and separator
// moves that follow the pointer only once it has passed the edge, within the size limits.

#include "framework/views/portable/ContainerGeometry.h"
#include "framework/views/portable/SeparatorDrag.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

namespace DIDizozodor {

// Declared in the namespace of PixelRect so that googletest finds it by argument-dependent lookup
// and prints failing rectangles as {left,top,right,bottom}.
inline void PrintTo(const PixelRect& r, std::ostream* out)
{
    *out << "{" << r.left << "," << r.top << "," << r.right << "," << r.bottom << "}";
}

namespace {

constexpr int32_t kLimit = kViewCoordinateLimit;
// Value-initialised, so its flag is false and its numbers are all 0: no bar.
const ScrollAxisState kNoBar = {};

TEST(ContainerGeometry, ContentAndScrolledContentRectangles)
{
    // The rows use the four values as shown flag, room the bar takes, extra extent and scroll
    // position: this bar takes 16 from the right, and its scrolled area starts 30 above the top
    // and reaches 100 - 30 = 70 below the bottom.
    const ScrollAxisState vertical{true, 16, 100, 30};
    const ScrollAxisState horizontal{true, 12, 50, 20};
    const ScrollAxisState hiddenBar{false, 16, 100, 30};
    struct Case {
        const char* what;
        PixelRect inset;
        ScrollAxisState v;
        ScrollAxisState h;
        PixelRect content;
        PixelRect scrolled;
    };
    // Both with inset: content is {10+1, 20+2, 210-3-16, 220-4-12} = {11,22,191,204}; the scrolled
    // area moves left by 20 and up by 30 and grows right by 50-20 and down by 100-30, giving
    // {-9,-8,221,274}.
    const Case kCases[] = {
        {"plain", {}, kNoBar, kNoBar, {10, 20, 210, 220}, {10, 20, 210, 220}},
        {"inset", {1, 2, 3, 4}, kNoBar, kNoBar, {11, 22, 207, 216}, {11, 22, 207, 216}},
        {"a hidden bar takes no room and scrolls nothing", {}, hiddenBar, hiddenBar, {10, 20, 210, 220},
         {10, 20, 210, 220}},
        {"vertical bar", {}, vertical, kNoBar, {10, 20, 194, 220}, {10, -10, 194, 290}},
        {"horizontal bar", {}, kNoBar, horizontal, {10, 20, 210, 208}, {-10, 20, 240, 208}},
        {"both with inset", {1, 2, 3, 4}, vertical, horizontal, {11, 22, 191, 204}, {-9, -8, 221, 274}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const PixelRect bounds{10, 20, 210, 220};
        EXPECT_EQ(c.content, ContainerContentRect(bounds, c.inset, c.v, c.h));
        EXPECT_EQ(c.scrolled, ScrolledContentRect(bounds, c.inset, c.v, c.h));
    }
    // Edges far out stay within the limit.
    const PixelRect wide{-kLimit, -kLimit, kLimit, kLimit};
    // A negative inset and negative bar room grow the rectangle beyond the bounds and the extents
    // push it further still; every edge is expected held at kViewCoordinateLimit.
    const PixelRect inset{-kLimit, -kLimit, -kLimit, -kLimit};
    const ScrollAxisState huge{true, -kLimit, kLimit, -kLimit};
    EXPECT_EQ((PixelRect{-kLimit, -kLimit, kLimit, kLimit}), ScrolledContentRect(wide, inset, huge, huge));
    EXPECT_EQ((PixelRect{-kLimit, -kLimit, kLimit, kLimit}), ContainerContentRect(wide, inset, huge, huge));
}

// By the rows, each edge is a position plus a fraction of the parent's size: left = x +
// first*width, top = y + second*height, right = x + w + third*width, bottom = y + h +
// fourth*height.
TEST(ContainerGeometry, FloatingChildrenFromTheirPresets)
{
    struct Case {
        int64_t parentWidth;
        int64_t parentHeight;
        int32_t x, y, w, h;
        FloatFractions f;
        PixelRect rect;
    };
    // Centred row: left = -15 + 0.5*200 = 85 and right = -15 + 30 + 100 = 115; the truncation row
    // gives 1.5 to 1, -1.5 to -1, 2.7 to 2 and -2.7 to -2; in the last row 2^40 * 1000 is held at
    // the limit.
    const Case kCases[] = {
        {200, 100, 10, 20, 30, 40, {}, {10, 20, 40, 60}},
        // Centred by fractions: half the parent's size on both edges.
        {200, 100, -15, -10, 30, 20, {0.5, 0.5, 0.5, 0.5}, {85, 40, 115, 60}},
        // Stretched: the right edge follows the whole width.
        {200, 100, 5, 5, -10, 0, {0, 0, 1, 0}, {5, 5, 195, 5}},
        // Products are truncated toward zero, also below zero.
        {3, 3, 0, 0, 0, 0, {0.5, -0.5, 0.9, -0.9}, {1, -1, 2, -2}},
        {int64_t{1} << 40, 0, kLimit, 0, kLimit, 0, {1000, 0, 1000, 0}, {kLimit, 0, kLimit, 0}},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(c.rect, FloatingChildRect(c.parentWidth, c.parentHeight, c.x, c.y, c.w, c.h, c.f));
}

// A positive size puts the strip along the bottom or right edge and a negative one along the top
// or left, its width the absolute value; a vertical strip is cut to the layout, so 500 or -500
// gives the whole rectangle, a horizontal one is not, and INT32_MIN is expected as a strip from
// the left edge out to the limit.
TEST(SeparatorDrag, StripsAlongEitherEdge)
{
    struct Case {
        StackAxis axis;
        PixelRect rect;
        int32_t size;
        PixelRect strip;
    };
    const StackAxis v = StackAxis::Vertical;
    const StackAxis h = StackAxis::Horizontal;
    const Case kCases[] = {
        {v, {0, 100, 100, 200}, -4, {0, 100, 100, 104}},
        {v, {0, 100, 100, 200}, 4, {0, 196, 100, 200}},
        {v, {0, 100, 100, 200}, 500, {0, 100, 100, 200}},
        {v, {0, 100, 100, 200}, -500, {0, 100, 100, 200}},
        {h, {0, 0, 50, 100}, 4, {46, 0, 50, 100}},
        {h, {0, 0, 50, 100}, -4, {0, 0, 4, 100}},
        // The horizontal strip is not cut to the layout.
        {h, {0, 0, 50, 100}, 500, {-450, 0, 50, 100}},
        {h, {0, 0, 50, 100}, INT32_MIN, {0, 0, kLimit, 100}},
        {v, {0, 0, 50, 100}, INT32_MIN, {0, 0, 50, 100}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(c.strip, SeparatorStrip(c.axis, c.rect, c.size));
    }
}

// Bottom strip of 4 on {0,0,100,50}: a move down counts only once the pointer is past 50 + 4, so
// 52 is ignored and 55 moves the bottom by the delta to 55; a move up counts only once the pointer
// is above 50; the new size is held within the limits, and a move that cannot change it is
// ignored.
TEST(SeparatorDrag, MovesFollowThePointerOncePastTheEdgeWithinTheLimits)
{
    const StackAxis v = StackAxis::Vertical;
    const StackAxis h = StackAxis::Horizontal;
    const PixelRect none = {};
    struct Case {
        const char* what;
        StackAxis axis;
        int32_t size;
        PixelRect drag;
        int32_t delta;
        int32_t pointer;
        SeparatorLimits limits;
        PixelRect moved; // all zero: the move is ignored
    };
    // A range no row reaches, so only the pointer rules decide.
    const SeparatorLimits open = {0, 9999};
    // Top strip: up needs the pointer at least 4 above 100 (95 yes, 98 no), down needs it below
    // 100; at the minimum, 100 + 90 would leave height 10, so top becomes 200 - 30 = 170. The
    // right strip moves right from 47 but not 45, the left strip left from 103 but not 105. The
    // last row expects a reported change with the bottom held at kLimit.
    const Case kCases[] = {
        {"bottom strip: down but not yet past edge and strip", v, 4, {0, 0, 100, 50}, 5, 52, open, none},
        {"bottom strip: down past edge and strip", v, 4, {0, 0, 100, 50}, 5, 55, open, {0, 0, 100, 55}},
        {"bottom strip: up while still below the edge", v, 4, {0, 0, 100, 50}, -5, 52, open, none},
        {"bottom strip: up above the edge", v, 4, {0, 0, 100, 50}, -5, 45, open, {0, 0, 100, 45}},
        {"bottom strip: held at the minimum", v, 4, {0, 0, 100, 50}, -20, 30, {40, 9999}, {0, 0, 100, 40}},
        {"bottom strip: already at the minimum", v, 4, {0, 0, 100, 40}, -20, 20, {40, 9999}, none},
        {"bottom strip: held at the maximum", v, 4, {0, 0, 100, 50}, 20, 70, {0, 60}, {0, 0, 100, 60}},
        {"bottom strip: already at the maximum", v, 4, {0, 0, 100, 60}, 20, 80, {0, 60}, none},
        {"top strip: up, not yet 4 above the top", v, -4, {0, 100, 100, 200}, -3, 98, open, none},
        {"top strip: up, 4 above the top or more", v, -4, {0, 100, 100, 200}, -3, 95, open, {0, 97, 100, 200}},
        {"top strip: down while above the top", v, -4, {0, 100, 100, 200}, 3, 99, open, none},
        {"top strip: down below the top", v, -4, {0, 100, 100, 200}, 3, 101, open, {0, 103, 100, 200}},
        {"top strip: held at the minimum", v, -4, {0, 100, 100, 200}, 90, 190, {30, 9999}, {0, 170, 100, 200}},
        {"right strip: right from the start of the strip", h, 4, {0, 0, 50, 100}, 5, 47, open, {0, 0, 55, 100}},
        {"right strip: right before the strip", h, 4, {0, 0, 50, 100}, 5, 45, open, none},
        {"right strip: left while right of the edge", h, 4, {0, 0, 50, 100}, -5, 51, open, none},
        {"left strip: left within the strip", h, -4, {100, 0, 200, 100}, -3, 103, open, {97, 0, 200, 100}},
        {"left strip: left from past the strip", h, -4, {100, 0, 200, 100}, -3, 105, open, none},
        {"left strip: right while left of the edge", h, -4, {100, 0, 200, 100}, 3, 99, open, none},
        {"left strip: right from the edge", h, -4, {100, 0, 200, 100}, 3, 100, open, {103, 0, 200, 100}},
        {"left strip: held at the maximum", h, -4, {100, 0, 200, 100}, -50, 40, {0, 120}, {80, 0, 200, 100}},
        {"no move", v, 4, {0, 0, 100, 50}, 0, 80, open, none},
        {"no separator", v, 0, {0, 0, 100, 50}, 5, 80, open, none},
        {"far beyond the limits", v, 4, {0, 0, 100, kLimit}, INT32_MAX, INT32_MAX, {0, INT32_MAX},
         {0, 0, 100, kLimit}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        PixelRect moved = {};
        const bool changed = DragSeparator(c.axis, c.size, c.drag, c.delta, c.pointer, c.limits, &moved);
        // A zero rectangle marks an ignored move, so the returned flag must be true exactly for
        // the rows with a non-zero one; moved is compared only then.
        EXPECT_EQ(!c.moved.IsZero(), changed);
        if (changed) {
            EXPECT_EQ(c.moved, moved);
        }
    }
}

} // namespace
} // namespace DIDizozodor
