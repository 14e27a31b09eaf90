/*
 * ArrangeTileGrid works out the grid once per layout pass. For each child, TileCellOrigin then
 * finds its cell from the list index, and TileChildRect places the child inside that cell; both
 * read the item size and gaps the grid holds. When no column count is asked for, the column count
 * and gap follow from the content width. The needed width and height are for the scroll bars.
 */
#include "framework/views/portable/TileArrangement.h"

#include <algorithm>

namespace DIDizozodor {

namespace {

// These are the same alignment values that TileChildRect's parameters take.
constexpr int32_t kAlignCenter = 1;
constexpr int32_t kAlignRight = 2;
constexpr int32_t kAlignVCenter = 4;
constexpr int32_t kAlignBottom = 8;

// The gap that spreads `columns` cells of `itemWidth` over `width`, never negative.
int64_t SpreadGap(int64_t width, int64_t columns, int64_t itemWidth)
{
    // Only called with at least 2 columns, so the divisor is never 0. Example: width 100 and 3
    // cells of 30 give (100 - 90) / 2 = 5.
    return std::max<int64_t>(0, (width - columns * itemWidth) / (columns - 1));
}

} // namespace

TileGrid ArrangeTileGrid(const TileGridRequest& request)
{
    TileGrid grid;
    grid.itemWidth = request.itemWidth;
    grid.itemHeight = request.itemHeight;
    grid.rowGap = std::max<int32_t>(0, request.rowGap);
    const int64_t contentWidth = request.content.Width();
    const int64_t availableWidth = contentWidth + (request.horizontalBarShown ? request.horizontalRange : 0);
    const int64_t itemWidth = request.itemWidth;
    const int64_t placed = std::max<int32_t>(0, request.placedCount);
    int64_t gap = std::max<int32_t>(0, request.columnGap);
    int64_t columns = 1;
    int64_t neededWidth = 0;

    if (request.columnCount <= 0) {
        // A cell without width cannot be divided into the content: such cells stack in one
        // column, as cells wider than the content do.
        if (itemWidth <= 0 || contentWidth < itemWidth) {
            columns = 1;
            neededWidth = std::max<int64_t>(0, itemWidth);
        } else {
            // Example: content 250 wide with cells 60 wide gives 4 columns and a spread gap of
            // (250 - 240) / 3 = 3.
            columns = contentWidth / itemWidth;
            neededWidth = contentWidth;
        }
        // With several columns, a positive columnGap is kept as asked.
        if (columns == 1)
            gap = 0;
        else if (request.columnGap <= 0)
            gap = SpreadGap(contentWidth, columns, itemWidth);
    } else {
        columns = request.columnCount;
        if (columns == 1) {
            gap = 0;
        } else if (request.columnGap <= 0) {
            const bool fitsShownBar = request.horizontalBarShown && contentWidth >= columns * itemWidth;
            // The gap spreads over the visible content alone when a shown bar's content already
            // holds every column; otherwise it spreads over the content plus the bar's range.
            gap = SpreadGap(fitsShownBar ? contentWidth : availableWidth, columns, itemWidth);
        }
        const int64_t used = std::min(placed, columns);
        // Only the columns actually filled count: 2 children in 4 columns need 2 cells and one
        // gap.
        neededWidth = used > 0 ? used * itemWidth + (used - 1) * gap : 0;
    }

    // No shown child needs no row, and so no height.
    const int64_t rows = placed > 0 ? (placed - 1) / columns + 1 : 0;
    const int64_t neededHeight = rows > 0 ? rows * request.itemHeight + (rows - 1) * grid.rowGap : 0;

    grid.columns = static_cast<int32_t>(std::min<int64_t>(columns, INT32_MAX));
    grid.rows = static_cast<int32_t>(rows);
    grid.columnGap = ClampViewCoordinate(gap);
    grid.neededWidth = ClampViewCoordinate(std::max<int64_t>(0, neededWidth));
    grid.neededHeight = ClampViewCoordinate(std::max<int64_t>(0, neededHeight));
    return grid;
}

TilePoint TileCellOrigin(const TileGrid& grid, const PixelRect& content, int32_t index, int32_t scrollX,
                         int32_t scrollY)
{
    // At least one column, so the division is safe. Example: index 7 in 3 columns lies in column 1
    // of row 2.
    const int64_t columns = std::max<int32_t>(1, grid.columns);
    const int64_t column = index % columns;
    const int64_t row = index / columns;
    TilePoint origin;
    origin.x = ClampViewCoordinate(content.left + column * (int64_t{grid.itemWidth} + grid.columnGap) - scrollX);
    origin.y = ClampViewCoordinate(content.top + row * (int64_t{grid.itemHeight} + grid.rowGap) - scrollY);
    return origin;
}

PixelRect TileChildRect(const TileGrid& grid, TilePoint cell, const TileChildLimits& child, int32_t horzAlign,
                        int32_t vertAlign)
{
    const PixelRect& p = child.padding;
    const int64_t itemWidth = grid.itemWidth;
    const int64_t itemHeight = grid.itemHeight;
    const int64_t width = std::max<int64_t>(0, std::min<int64_t>(itemWidth - p.left - p.right, child.maxWidth));
    const int64_t height = std::max<int64_t>(0, std::min<int64_t>(itemHeight - p.top - p.bottom, child.maxHeight));

    int64_t x = cell.x;
    // Alignment uses the whole item size: an item 100 wide with a box 60 wide moves the box 20 to
    // the right when centered.
    if (horzAlign == kAlignCenter)
        x += (itemWidth - width) / 2;
    else if (horzAlign == kAlignRight)
        x += itemWidth - width;
    int64_t y = cell.y;
    if (vertAlign == kAlignVCenter)
        y += (itemHeight - height) / 2;
    else if (vertAlign == kAlignBottom)
        y += itemHeight - height;

    PixelRect rect;
    // The padding comes off again. With item width 100 and 10 padding on each side, left aligned
    // at x 0, the box is 80 wide, but the rect runs from 10 to 70, which is 60.
    rect.left = ClampViewCoordinate(x + p.left);
    rect.top = ClampViewCoordinate(y + p.top);
    rect.right = ClampViewCoordinate(x + width - p.right);
    rect.bottom = ClampViewCoordinate(y + height - p.bottom);
    return rect;
}

} // namespace DIDizozodor
