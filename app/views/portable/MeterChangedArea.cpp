/*
 * Grows one box over each column whose held lit count differs between the frames: that column's
 * pixel span across, and rows from the highest to the lowest cell that flips.
 */
#include "app/views/portable/MeterChangedArea.h"

#include <algorithm>

namespace {

int HeldLitCount(int lit)
{
    return std::min(std::max(lit, 0), MeterScale::kMostLitCells);
}

} // namespace

MeterPixelBox MeterChangedArea(const MeterGeometry& geometry, const MeterColumns& before, const MeterColumns& after)
{
    MeterPixelBox box;
    if (!geometry.HasCells())
        return box;
    for (int column = 0; column < MeterLayout::kColumns; ++column) {
        const int was = HeldLitCount(before.lit[column]);
        const int now = HeldLitCount(after.lit[column]);
        if (was == now)
            continue;
        // The rows between the old and the new top of the column change state.
        const PixelSpan across = geometry.ColumnPixels(column);
        // Was 3, now 5: top is row 33 - 5 = 28 and bottom is row 33 - 3 - 1 = 29, the two cells
        // lit by 5 but not by 3.
        const PixelSpan top = geometry.RowPixels(MeterLayout::kRows - std::max(was, now));
        const PixelSpan bottom = geometry.RowPixels(MeterLayout::kRows - std::min(was, now) - 1);
        // The first changed column seeds the box, since min with an empty box's zeros would pull
        // its left and top to 0.
        if (box.IsEmpty()) {
            box = MeterPixelBox{across.begin, top.begin, across.end, bottom.end};
        } else {
            box.left = std::min(box.left, across.begin);
            box.top = std::min(box.top, top.begin);
            box.right = std::max(box.right, across.end);
            box.bottom = std::max(box.bottom, bottom.end);
        }
    }
    return box;
}
