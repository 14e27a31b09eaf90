// The tile layout's grid arithmetic, natively under the sanitizers: columns that fit or are
// fixed, the gap that spreads them, rows of the shown children, cells by list index and the
// padding taken off twice, with cell widths of 0 or less and sums at the ends of the range.

#include "framework/views/portable/TileArrangement.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace DIDizozodor {
namespace {

// Bound that every computed size and position in the extreme-range test must stay within.
constexpr int32_t kLimit = kViewCoordinateLimit;

// Builds a request with content from (0, 0) to contentWidth x 400 and cells 30 high. The row gap
// is left as the request's default, and only the width arguments vary between cases.
TileGridRequest Request(int32_t contentWidth, int32_t itemWidth, int32_t columnCount, int32_t columnGap,
                        int32_t placed)
{
    TileGridRequest request;
    request.content = PixelRect{0, 0, contentWidth, 400};
    request.itemWidth = itemWidth;
    request.itemHeight = 30;
    request.columnCount = columnCount;
    request.columnGap = columnGap;
    request.placedCount = placed;
    return request;
}

// Worked numbers: 200 wide with cells of 60 fits 3 columns. The spare 200-180=20 is spread over 2
// gaps of 10, so the needed width is 3*60+2*10=200. With fixed columns, 2*49+8=106. With fewer
// children than columns, only the 2 placed count, giving 2*40+10=90. Four columns of width 0
// spread 300 over 3 gaps of 100.
TEST(TileArrangement, ColumnsGapAndNeededWidth)
{
    struct Case {
        const char* what;
        int32_t contentWidth, itemWidth, columnCount, columnGap, placed;
        int32_t columns, gap, neededWidth;
    };
    const Case kCases[] = {
        {"fitting columns spread over the width", 200, 60, 0, 0, 5, 3, 10, 200},
        {"a given gap stays", 200, 60, 0, 5, 5, 3, 5, 200},
        {"content narrower than one cell", 50, 60, 0, 0, 5, 1, 0, 60},
        {"one fitting column has no gap", 100, 60, 0, 7, 5, 1, 0, 100},
        {"cells of width 0 stack in one column", 200, 0, 0, 0, 5, 1, 0, 0},
        {"cells of negative width stack in one column", 200, -20, 0, 4, 5, 1, 0, 0},
        {"fixed columns with a given gap", 112, 49, 2, 8, 4, 2, 8, 106},
        {"fixed columns spread over the width", 120, 30, 3, 0, 6, 3, 15, 120},
        {"fixed columns wider than the content have no gap", 50, 30, 3, 0, 6, 3, 0, 90},
        {"fewer children than fixed columns", 300, 40, 5, 10, 2, 5, 10, 90},
        {"one fixed column", 300, 40, 1, 10, 4, 1, 0, 40},
        {"fixed columns and no child", 300, 40, 3, 10, 0, 3, 10, 0},
        {"fixed columns of width 0", 300, 0, 4, 0, 4, 4, 100, 300},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const TileGrid grid = ArrangeTileGrid(Request(c.contentWidth, c.itemWidth, c.columnCount, c.columnGap, c.placed));
        EXPECT_EQ(c.columns, grid.columns);
        EXPECT_EQ(c.gap, grid.columnGap);
        EXPECT_EQ(c.neededWidth, grid.neededWidth);
    }
}

// Rows are the placed count divided by the columns and rounded up. The height is rows*30 plus
// (rows-1)*6, so 2 rows give 66, 3 give 102 and 5 give 174. No placed child means no row and a
// height of 0.
TEST(TileArrangement, RowsCountTheShownChildrenAndNoneMakeNoRow)
{
    struct Case { int32_t placed, columns, rows, neededHeight; };
    // Cells 30 high, 6 between rows.
    const Case kCases[] = {
        {0, 3, 0, 0}, {0, 1, 0, 0}, {1, 3, 1, 30}, {3, 3, 1, 30}, {4, 3, 2, 66}, {7, 3, 3, 102}, {5, 1, 5, 174},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.placed);
        TileGridRequest request = Request(300, 40, c.columns, 0, c.placed);
        request.rowGap = 6;
        const TileGrid grid = ArrangeTileGrid(request);
        EXPECT_EQ(c.rows, grid.rows);
        EXPECT_EQ(c.neededHeight, grid.neededHeight);
    }
}

// The scrolled width is used only when the columns do not fit the content.
TEST(TileArrangement, AShownHorizontalBarSpreadsFixedColumnsOverTheScrolledWidth)
{
    TileGridRequest request = Request(100, 40, 3, 0, 3);
    request.horizontalBarShown = true;
    request.horizontalRange = 60;
    // 3 x 40 does not fit 100: the gap spreads over 160.
    EXPECT_EQ(20, ArrangeTileGrid(request).columnGap);
    request.content.right = 150;
    // Now they fit the content itself.
    EXPECT_EQ(15, ArrangeTileGrid(request).columnGap);
}

// The posture buttons: two columns of 49 x 49 with 8 between, inset 32,27,26,32 in 170 x 170.
TEST(TileArrangement, CellsFollowTheListIndexAndHiddenChildrenLeaveHoles)
{
    TileGridRequest request;
    // Content 112 x 111 from (32, 27), the same width as the fixed two-column case above.
    request.content = PixelRect{32, 27, 170 - 26, 170 - 32};
    request.itemWidth = 49;
    request.itemHeight = 49;
    request.columnCount = 2;
    request.columnGap = 8;
    request.rowGap = 8;
    request.placedCount = 4;
    const TileGrid grid = ArrangeTileGrid(request);

    struct Case { int32_t index, x, y; };
    // Cell origins step by cell plus gap, 49+8=57, giving x 32, 89 and y 27, 84, 141. Index 4
    // still gets a third-row origin even though only 4 children are placed.
    const Case kCases[] = {{0, 32, 27}, {1, 89, 27}, {2, 32, 84}, {3, 89, 84}, {4, 32, 141}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.index);
        const TilePoint cell = TileCellOrigin(grid, request.content, c.index, 0, 0);
        EXPECT_EQ(c.x, cell.x);
        EXPECT_EQ(c.y, cell.y);
    }
    // The scroll positions move every cell back.
    const TilePoint scrolled = TileCellOrigin(grid, request.content, 3, 10, 20);
    EXPECT_EQ(79, scrolled.x);
    EXPECT_EQ(64, scrolled.y);
    const PixelRect child = TileChildRect(grid, TileCellOrigin(grid, request.content, 1, 0, 0),
                                          TileChildLimits{PixelRect{}, 9999, 9999}, 0, 0);
    EXPECT_EQ((PixelRect{89, 27, 138, 76}), child);
}

// The cell is 70 x 37. The box loses twice the padding on each axis and starts at the cell plus
// the left and top padding. With padding {2, 3, 4, 5}, the width is 70-2*(2+4)=58 and the height
// is 37-2*(3+5)=21, giving {102, 203, 160, 224}. For a 30 x 17 maximum centred, the box sits at
// 100+(70-30)/2=120 and 200+(37-17)/2=210.
TEST(TileArrangement, PaddingIsTakenOffTwiceAndTheBoxIsAligned)
{
    TileGrid grid;
    grid.itemWidth = 70;
    grid.itemHeight = 37;
    const TilePoint cell = {100, 200};
    struct Case {
        const char* what;
        PixelRect padding;
        int32_t maxWidth, maxHeight, horzAlign, vertAlign;
        PixelRect rect;
    };
    const Case kCases[] = {
        // The equaliser scale's labels: 37 - 5 - 5 = 27 high.
        {"bottom padding, top-aligned", {0, 0, 0, 5}, 9999, 9999, 0, 0, {100, 200, 170, 227}},
        {"padding on every side", {2, 3, 4, 5}, 9999, 9999, 0, 0, {102, 203, 160, 224}},
        {"a maximum size, centred", {0, 0, 0, 0}, 30, 17, 1, 4, {120, 210, 150, 227}},
        {"a maximum size, right and bottom", {0, 0, 0, 0}, 30, 17, 2, 8, {140, 220, 170, 237}},
        {"unknown alignments read as left and top", {0, 0, 0, 0}, 30, 17, 3, 5, {100, 200, 130, 217}},
        {"padding larger than the cell leaves a box of 0", {40, 0, 40, 0}, 9999, 9999, 0, 0, {140, 200, 60, 237}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.rect, TileChildRect(grid, cell, TileChildLimits{c.padding, c.maxWidth, c.maxHeight}, c.horzAlign,
                                        c.vertAlign));
    }
}

// Every input at INT32_MAX: all children fit one row. The sizes, and a cell origin with extreme
// index and scroll, are clamped to exactly kLimit. A child box with INT32_MIN padding stays within
// plus or minus kLimit.
TEST(TileArrangement, SumsAtTheEndsOfTheRangeStayWithinTheLimits)
{
    TileGridRequest request = Request(INT32_MAX, 1, INT32_MAX, INT32_MAX, INT32_MAX);
    request.itemHeight = INT32_MAX;
    request.rowGap = INT32_MAX;
    const TileGrid grid = ArrangeTileGrid(request);
    EXPECT_EQ(INT32_MAX, grid.columns);
    EXPECT_EQ(1, grid.rows);
    EXPECT_LE(grid.neededWidth, kLimit);
    EXPECT_LE(grid.neededHeight, kLimit);

    const TilePoint far = TileCellOrigin(grid, request.content, INT32_MAX, INT32_MIN, INT32_MIN);
    EXPECT_EQ(kLimit, far.x);
    EXPECT_EQ(kLimit, far.y);
    const PixelRect rect = TileChildRect(grid, far, TileChildLimits{PixelRect{INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN},
                                                                    INT32_MAX, INT32_MAX},
                                         2, 8);
    EXPECT_LE(rect.right, kLimit);
    EXPECT_GE(rect.left, -kLimit);

    // Automatic columns with the smallest cells and the widest content.
    const TileGrid many = ArrangeTileGrid(Request(INT32_MAX, 1, 0, 0, 3));
    EXPECT_EQ(INT32_MAX, many.columns);
    EXPECT_EQ(1, many.rows);
}

} // namespace
} // namespace DIDizozodor
