// Where a drop-down list opens on a 1000 x 700 work area: under the box, above it near the
// bottom, cut to the larger side, held on the screen sideways, and never empty.

#include "framework/controls/portable/DropDownPlacement.h"

#include <cstdint>

#include <gtest/gtest.h>

using namespace DIDizozodor;

namespace {

// Builds a PixelRect field by field from left, top, right and bottom, so each case reads as one
// rectangle.
PixelRect Rect(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    PixelRect rect;
    rect.left = left;
    rect.top = top;
    rect.right = right;
    rect.bottom = bottom;
    return rect;
}

// A width of 0 lets the list take the box's width, as every case without a width of its own
// expects a list exactly as wide as the box.
constexpr int32_t kNoWidth = 0;

// Traced on the 1000 x 700 area, a box from 100,100 to 300,124 has 576 pixels below it. So 64 of
// content opens at 124 and ends at 188, while 204 is cut to the maximum of 150 and ends at 274. A
// maximum of 0 or less also ends at 274, so the default maximum works out to 150 here.
TEST(DropDownPlacement, OpensWhereItFitsAndIsCutToTheLargerSide)
{
    struct Case {
        const char* what;
        PixelRect box;
        int32_t width;
        int32_t contentHeight;
        int32_t maxHeight;
        PixelRect placed;
    };
    const PixelRect kArea = Rect(0, 0, 1000, 700);
    // A box at 640..664 has only 36 pixels below, so the 64-pixel list goes above at 576..640.
    // With 600 to show, a box at 400..424 has 400 above and 276 below and takes 0..400, while one
    // at 250..274 has 250 above and 426 below and takes 274..700. A 200-wide box at 900 is shifted
    // to end at 1000, and one at -50 to start at 0. A width of 5000 shrinks to the area's 1000.
    // Empty content and a zero-width box each give an 8-pixel extent.
    const Case kCases[] = {
        {"three rows of 20 under the box", Rect(100, 100, 300, 124), kNoWidth, 64, 150, Rect(100, 124, 300, 188)},
        {"ten rows cut to the maximum", Rect(100, 100, 300, 124), kNoWidth, 204, 150, Rect(100, 124, 300, 274)},
        {"a width of its own", Rect(100, 100, 300, 124), 80, 64, 150, Rect(100, 124, 180, 188)},
        {"above the box near the bottom", Rect(100, 640, 300, 664), kNoWidth, 64, 150, Rect(100, 576, 300, 640)},
        {"fits neither side: the larger one, above", Rect(100, 400, 300, 424), kNoWidth, 600, 1000,
         Rect(100, 0, 300, 400)},
        {"fits neither side: the larger one, below", Rect(100, 250, 300, 274), kNoWidth, 600, 1000,
         Rect(100, 274, 300, 700)},
        {"a maximum of 0 is the default", Rect(100, 100, 300, 124), kNoWidth, 400, 0, Rect(100, 124, 300, 274)},
        {"a negative maximum is the default", Rect(100, 100, 300, 124), kNoWidth, 400, -5, Rect(100, 124, 300, 274)},
        {"no rows is still a visible list", Rect(100, 100, 300, 124), kNoWidth, 0, 150, Rect(100, 124, 300, 132)},
        {"a box of no width", Rect(100, 100, 100, 124), kNoWidth, 64, 150, Rect(100, 124, 108, 188)},
        {"moved left onto the screen", Rect(900, 100, 1100, 124), kNoWidth, 64, 150, Rect(800, 124, 1000, 188)},
        {"moved right onto the screen", Rect(-50, 100, 150, 124), kNoWidth, 64, 150, Rect(0, 124, 200, 188)},
        {"never wider than the screen", Rect(100, 100, 300, 124), 5000, 64, 150, Rect(0, 124, 1000, 188)},
        {"a box below the screen", Rect(100, 900, 300, 924), kNoWidth, 64, 150, Rect(100, 636, 300, 700)},
        {"a box above the screen", Rect(100, -200, 300, -176), kNoWidth, 64, 150, Rect(100, 0, 300, 64)},
    };
    // Each case builds a fresh request over the same work area, and SCOPED_TRACE names the case
    // that fails.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        DropDownRequest request;
        request.box = c.box;
        request.width = c.width;
        request.contentHeight = c.contentHeight;
        request.maxHeight = c.maxHeight;
        request.workArea = kArea;
        const PixelRect placed = PlaceDropDown(request);
        EXPECT_EQ(c.placed.left, placed.left);
        EXPECT_EQ(c.placed.top, placed.top);
        EXPECT_EQ(c.placed.right, placed.right);
        EXPECT_EQ(c.placed.bottom, placed.bottom);
    }
}

// Crosses every area, box and size, including an empty area, a 4-pixel area at the top of the
// range, an inverted box and sizes at both int32 limits. The list must never come out smaller than
// the minimum extent.
TEST(DropDownPlacement, ExtremeValuesStayInsideTheWorkArea)
{
    const PixelRect kAreas[] = {Rect(0, 0, 1000, 700), Rect(-1920, 0, 0, 1080), Rect(0, 0, 0, 0),
                                Rect(INT32_MAX - 4, INT32_MAX - 4, INT32_MAX, INT32_MAX),
                                Rect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX)};
    const PixelRect kBoxes[] = {Rect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX), Rect(INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN),
                                Rect(10, 10, 20, 20)};
    const int32_t kSizes[] = {INT32_MIN, -1, 0, 1, INT32_MAX};
    for (const PixelRect& area : kAreas) {
        for (const PixelRect& box : kBoxes) {
            for (int32_t size : kSizes) {
                DropDownRequest request;
                request.box = box;
                request.width = size;
                request.contentHeight = size;
                request.maxHeight = size;
                request.workArea = area;
                const PixelRect placed = PlaceDropDown(request);
                // The differences go through int64_t because right minus left can leave the int32
                // range, as INT32_MAX minus INT32_MIN does.
                EXPECT_GE(static_cast<int64_t>(placed.right) - placed.left, kMinimumDropExtent);
                EXPECT_GE(static_cast<int64_t>(placed.bottom) - placed.top, kMinimumDropExtent);
                // Containment is checked only on an axis where the area is at least the minimum
                // extent; a smaller area cannot hold a list of minimum size, so only the size rule
                // is checked there.
                if (static_cast<int64_t>(area.right) - area.left >= kMinimumDropExtent) {
                    EXPECT_GE(placed.left, area.left);
                    EXPECT_LE(placed.right, area.right);
                }
                if (static_cast<int64_t>(area.bottom) - area.top >= kMinimumDropExtent) {
                    EXPECT_GE(placed.top, area.top);
                    EXPECT_LE(placed.bottom, area.bottom);
                }
            }
        }
    }
}

} // namespace
