#pragma once

// The grid arithmetic of the tile layout: how many columns fit or are asked for, the gap
// between them, the rows the shown children need, where the cell of a list index lies and
// where a child goes inside its cell. Sums run in 64 bits and results are held within the
// view coordinate limit. Needs no operating system.
//
// Two habits are kept on purpose, because existing layout files are drawn around them: a
// child's padding is taken off its cell twice (once from the box size, once more from the
// box), and cells follow the list index, so a hidden child leaves a hole while the row count
// counts only the shown children.

#include "framework/views/portable/ViewGeometry.h"

#include <cstdint>

namespace DIDizozodor {

// What one layout pass reads of the tile layout.
struct TileGridRequest {
    // The container's bounds less its inset and the room of its shown scroll bars.
    PixelRect content;
    bool horizontalBarShown = false;
    // The horizontal bar's range while it is shown.
    int32_t horizontalRange = 0;
    int32_t itemWidth = 0;
    int32_t itemHeight = 0;
    // "columns": 0 lets as many columns as fit.
    int32_t columnCount = 0;
    // "childpadding": the gap between columns; 0 or less spreads the columns over the width.
    int32_t columnGap = 0;
    // "childvpadding".
    int32_t rowGap = 0;
    // Children that are shown and not floating.
    int32_t placedCount = 0;
};

struct TileGrid {
    int32_t columns = 1;
    int32_t rows = 0;
    // The gap between columns this pass uses.
    int32_t columnGap = 0;
    int32_t rowGap = 0;
    int32_t itemWidth = 0;
    int32_t itemHeight = 0;
    // The extent the placed children need, for the scroll bars.
    int32_t neededWidth = 0;
    int32_t neededHeight = 0;
};

TileGrid ArrangeTileGrid(const TileGridRequest& request);

struct TilePoint {
    int32_t x = 0;
    int32_t y = 0;
};

// The top-left corner of the cell of list index `index` (hidden and floating children count),
// moved back by the scroll positions.
TilePoint TileCellOrigin(const TileGrid& grid, const PixelRect& content, int32_t index, int32_t scrollX,
                         int32_t scrollY);

// What the layout reads of one child for its cell.
struct TileChildLimits {
    PixelRect padding;
    int32_t maxWidth = 0;
    int32_t maxHeight = 0;
};

// The child's rectangle in the cell at `cell`: the item size less the padding, within the
// child's maximum and not below 0, aligned in the cell by the container's child alignments
// (horizontal 0 left, 1 center, 2 right; vertical 0 top, 4 vcenter, 8 bottom), and shrunk by
// the padding once more.
PixelRect TileChildRect(const TileGrid& grid, TilePoint cell, const TileChildLimits& child, int32_t horzAlign,
                        int32_t vertAlign);

} // namespace DIDizozodor
