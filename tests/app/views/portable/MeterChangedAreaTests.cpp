/*
 * Checks MeterChangedArea, which compares two frames of lit-cell counts per column and returns the
 * pixel box that must be redrawn. A table of hand-built frames pins the exact box edges, taken
 * from MeterGeometry's column and row pixel spans. A seeded random sweep checks that every cell
 * whose lit state differs falls inside the returned box, and that the box is empty only when
 * nothing differs. In the sweep, counts are held to 0..MeterScale::kMostLitCells before cells are
 * compared with IsCellLit.
 */
#include "app/views/portable/MeterChangedArea.h"

#include <gtest/gtest.h>

namespace {

// Builds a frame from (column, lit) pairs; columns not named keep MeterColumns' default counts.
MeterColumns Columns(std::initializer_list<std::pair<int, int>> litByColumn)
{
    MeterColumns columns;
    for (const auto& [column, lit] : litByColumn)
        columns.lit[column] = lit;
    return columns;
}

// True when both spans lie wholly within the box; a span's end is compared with <= against the
// box's right and bottom, treating them as the same kind of edge.
bool Inside(const MeterPixelBox& box, const PixelSpan& across, const PixelSpan& down)
{
    return across.begin >= box.left && across.end <= box.right && down.begin >= box.top && down.end <= box.bottom;
}

} // namespace

TEST(MeterChangedArea, BoxesTheCellsThatTurnOnOrOff)
{
    const MeterGeometry geometry(683, 185);
    // Lit cells fill from the bottom, so n lit cells occupy rows lastRow-n+1 through lastRow: four
    // cells in column 3 give rows lastRow-3..lastRow.
    const int lastRow = MeterLayout::kRows - 1;
    struct Case {
        const char* what;
        MeterColumns before;
        MeterColumns after;
        MeterPixelBox expected;
    };
    // In the third case, column 2 going from 5 to 3 turns off rows lastRow-4 and lastRow-3, and
    // column 10 going from 0 to 1 lights lastRow, so the box runs from column 2 to column 10 and
    // from row lastRow-4 to lastRow. In the last case 30 is held to kMostLitCells, matching after,
    // and -2 is held to 0, matching the untouched column of after, as the empty expected box
    // requires.
    const Case kCases[] = {
        {"the same cells", Columns({{3, 4}}), Columns({{3, 4}}), {}},
        {"four cells on in column 3", Columns({}), Columns({{3, 4}}),
         {geometry.ColumnPixels(3).begin, geometry.RowPixels(lastRow - 3).begin, geometry.ColumnPixels(3).end,
          geometry.RowPixels(lastRow).end}},
        {"two off in column 2, one on in column 10", Columns({{2, 5}}), Columns({{2, 3}, {10, 1}}),
         {geometry.ColumnPixels(2).begin, geometry.RowPixels(lastRow - 4).begin, geometry.ColumnPixels(10).end,
          geometry.RowPixels(lastRow).end}},
        {"counts beyond the meter held to it", Columns({{0, 30}, {1, -2}}), Columns({{0, MeterScale::kMostLitCells}}),
         {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const MeterPixelBox box = MeterChangedArea(geometry, c.before, c.after);
        // Emptiness is compared first; the edges are only checked for a non-empty box.
        EXPECT_EQ(c.expected.IsEmpty(), box.IsEmpty());
        if (!c.expected.IsEmpty()) {
            EXPECT_EQ(c.expected.left, box.left);
            EXPECT_EQ(c.expected.top, box.top);
            EXPECT_EQ(c.expected.right, box.right);
            EXPECT_EQ(c.expected.bottom, box.bottom);
        }
    }
    // At 100 by 80 the geometry has no cells, so even a real change yields an empty box.
    EXPECT_TRUE(MeterChangedArea(MeterGeometry(100, 80), Columns({}), Columns({{3, 4}})).IsEmpty())
        << "a meter without cells";
}

// Whatever two frames are, every cell that differs lies within the box.
TEST(MeterChangedArea, HoldsEveryChangedCell)
{
    const MeterGeometry geometry(400, 240);
    // A fixed seed and a fixed multiply-add step give the same 200 frame pairs on every run.
    unsigned seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        // (x % 28) - 1 gives -1..26, reaching past both ends of the held range so the clamping is
        // exercised.
        return static_cast<int>((seed >> 16) % 28u) - 1;
    };
    for (int round = 0; round < 200; ++round) {
        MeterColumns before, after;
        for (int column = 0; column < MeterLayout::kColumns; ++column) {
            before.lit[column] = next();
            // Every third round repeats the before frame, so the box must come out empty.
            after.lit[column] = round % 3 == 0 ? before.lit[column] : next();
        }
        const MeterPixelBox box = MeterChangedArea(geometry, before, after);
        bool anyChanged = false;
        for (int column = 0; column < MeterLayout::kColumns; ++column) {
            for (int row = 0; row < MeterLayout::kRows; ++row) {
                // Applies the same clamp to 0..kMostLitCells before comparing, so a difference
                // only between out-of-range values counts as no change.
                const auto held = [](int lit) { return lit < 0 ? 0 : lit > MeterScale::kMostLitCells ? MeterScale::kMostLitCells : lit; };
                if (IsCellLit(row, held(before.lit[column])) == IsCellLit(row, held(after.lit[column])))
                    continue;
                anyChanged = true;
                EXPECT_TRUE(Inside(box, geometry.ColumnPixels(column), geometry.RowPixels(row)))
                    << "round " << round << " column " << column << " row " << row;
            }
        }
        // The box is empty exactly when no cell changed.
        EXPECT_EQ(anyChanged, !box.IsEmpty()) << "round " << round;
    }
}
