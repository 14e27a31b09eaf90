/*
 * Works out the cell size once from the clamped client size; each cell's position and its pixel
 * spans are derived from it on demand.
 */
#include "app/views/portable/MeterGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

int ClampSide(int side)
{
    return std::min(std::max(side, 0), MeterGeometry::kLargestSide);
}

// The pixel boundary nearest to `position`, within 0..limit.
int NearestBoundary(float position, int limit)
{
    const float clamped = std::min(std::max(position, 0.0f), static_cast<float>(limit));
    // Halves round up: 2.5 gives 3.
    return static_cast<int>(std::floor(clamped + 0.5f));
}

} // namespace

MeterGeometry::MeterGeometry(int width, int height)
    : width_(ClampSide(width)), height_(ClampSide(height))
{
    using namespace MeterLayout;
    // Width 683 gives (683 - 96 - 6) / 25 = 23.24 pixels a cell, and height 185 gives 115 / 33,
    // about 3.48; small sizes go below 1 or negative, which HasCells rejects.
    cellWidth_ = (static_cast<float>(width_) - (kColumns - 1) * kColumnGap - 2 * kMargin) / kColumns;
    cellHeight_ = (static_cast<float>(height_) - (kRows - 1) * kRowGap - 2 * kMargin) / kRows;
}

bool MeterGeometry::HasCells() const
{
    return cellWidth_ >= 1.0f && cellHeight_ >= 1.0f;
}

MeterCellRect MeterGeometry::Cell(int column, int row) const
{
    using namespace MeterLayout;
    return MeterCellRect{static_cast<float>(column) * (cellWidth_ + kColumnGap) + kMargin,
                         static_cast<float>(row) * (cellHeight_ + kRowGap) + kMargin, cellWidth_, cellHeight_};
}

PixelSpan MeterGeometry::ColumnPixels(int column) const
{
    const MeterCellRect cell = Cell(column, 0);
    const float halfGap = MeterLayout::kColumnGap / 2;
    // At width 683, column 0 spans 1 to 28 (3 - 2, and 3 + 23.24 + 2 rounded), and column 1 begins
    // at 30.24 - 2, also 28, so the spans meet.
    return PixelSpan{NearestBoundary(cell.x - halfGap, width_), NearestBoundary(cell.x + cell.width + halfGap, width_)};
}

PixelSpan MeterGeometry::RowPixels(int row) const
{
    const MeterCellRect cell = Cell(0, row);
    const float halfGap = MeterLayout::kRowGap / 2;
    return PixelSpan{NearestBoundary(cell.y - halfGap, height_), NearestBoundary(cell.y + cell.height + halfGap, height_)};
}
