/*
 * Checks MeterGeometry's layout of a 25-by-33 grid of cells in a window: a 3-pixel margin, 4-pixel
 * gaps between columns and 2-pixel gaps between rows, with the rest split evenly among the cells.
 * It also checks the one-pixel threshold of HasCells, the clamping of window sides, and the
 * integer pixel spans each column and row claims for redrawing.
 */
#include "app/views/portable/MeterGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(MeterGeometry, CellsOfBothPanelSizes)
{
    struct Case {
        int width;
        int height;
        float cellWidth;
        float cellHeight;
    };
    // Width 683 leaves 683 - 6 - 24*4 = 581 for 25 columns, 23.24 each; height 185 leaves 185 - 6
    // - 32*2 = 115 for 33 rows. At 1366 by 370 that is 1264/25 = 50.56 and 300/33.
    const Case kCases[] = {{683, 185, 23.24f, 115.0f / 33}, {1366, 370, 50.56f, 300.0f / 33}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.width);
        const MeterGeometry geometry(c.width, c.height);
        ASSERT_TRUE(geometry.HasCells());
        EXPECT_FLOAT_EQ(c.cellWidth, geometry.CellWidth());
        EXPECT_FLOAT_EQ(c.cellHeight, geometry.CellHeight());

        const MeterCellRect first = geometry.Cell(0, 0);
        EXPECT_FLOAT_EQ(3.0f, first.x);
        EXPECT_FLOAT_EQ(3.0f, first.y);
        const MeterCellRect next = geometry.Cell(1, 1);
        // Each step to the next cell adds one cell size plus the gap: 4 pixels across and 2 down.
        EXPECT_FLOAT_EQ(3.0f + c.cellWidth + 4.0f, next.x);
        EXPECT_FLOAT_EQ(3.0f + c.cellHeight + 2.0f, next.y);
        // The cells fill the window up to the same 3-pixel margin on the far sides.
        const MeterCellRect last = geometry.Cell(24, 32);
        EXPECT_NEAR(c.width - 3.0f, last.x + last.width, 1e-3);
        EXPECT_NEAR(c.height - 3.0f, last.y + last.height, 1e-3);
    }
}

TEST(MeterGeometry, NoCellsBelowAPixel)
{
    struct Case {
        int width;
        int height;
        bool hasCells;
    };
    // A cell needs at least one pixel. Width 127 leaves (127 - 102)/25 = 1, but 126 leaves only
    // 24/25; height 103 leaves (103 - 70)/33 = 1, but 102 leaves 32/33. Zero, tiny and negative
    // sizes have no cells, while the huge size has them after clamping.
    const Case kCases[] = {{683, 185, true}, {127, 103, true}, {126, 185, false}, {683, 102, false},
                           {0, 0, false},    {1, 1, false},    {-683, 185, false}, {683, -185, false},
                           {1 << 30, 1 << 30, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        EXPECT_EQ(c.hasCells, MeterGeometry(c.width, c.height).HasCells());
    }
    // Sides above kLargestSide are held to it, and negative sides become 0.
    EXPECT_EQ(MeterGeometry::kLargestSide, MeterGeometry(1 << 30, 5).Width());
    EXPECT_EQ(0, MeterGeometry(-5, 5).Width());
}

// The spans split the gaps: each holds every pixel its cell may touch, whether a drawing
// rounds pixel centres or pixel corners, and neighbours meet without overlapping, inside the
// frame.
TEST(MeterGeometry, PixelSpansHoldTheirCellAndMeetTheirNeighbours)
{
    const int kSizes[][2] = {{683, 185}, {1366, 370}, {127, 103}, {200, 111}, {1001, 517}};
    for (const auto& size : kSizes) {
        SCOPED_TRACE(testing::Message() << size[0] << "x" << size[1]);
        const MeterGeometry geometry(size[0], size[1]);
        for (int column = 0; column < MeterLayout::kColumns; ++column) {
            const MeterCellRect cell = geometry.Cell(column, 0);
            const PixelSpan span = geometry.ColumnPixels(column);
            // floor(x - 0.5) and ceil(right + 0.5) cover the pixels touched whether the drawing
            // rounds to pixel centres or to pixel corners.
            EXPECT_LE(span.begin, static_cast<int>(std::floor(cell.x - 0.5f))) << column;
            EXPECT_GE(span.end, static_cast<int>(std::ceil(cell.x + cell.width + 0.5f))) << column;
            // Each span's end equals the next span's begin, so the spans are half-open and tile
            // the grid without overlapping.
            if (column + 1 < MeterLayout::kColumns)
                EXPECT_EQ(span.end, geometry.ColumnPixels(column + 1).begin) << column;
        }
        for (int row = 0; row < MeterLayout::kRows; ++row) {
            const MeterCellRect cell = geometry.Cell(0, row);
            const PixelSpan span = geometry.RowPixels(row);
            EXPECT_LE(span.begin, static_cast<int>(std::floor(cell.y - 0.5f))) << row;
            EXPECT_GE(span.end, static_cast<int>(std::ceil(cell.y + cell.height + 0.5f))) << row;
            if (row + 1 < MeterLayout::kRows)
                EXPECT_EQ(span.end, geometry.RowPixels(row + 1).begin) << row;
        }
        // Spans stay off the outermost pixel on each side, inside the window's frame.
        EXPECT_GE(geometry.ColumnPixels(0).begin, 1);
        EXPECT_LE(geometry.ColumnPixels(MeterLayout::kColumns - 1).end, size[0] - 1);
        EXPECT_GE(geometry.RowPixels(0).begin, 1);
        EXPECT_LE(geometry.RowPixels(MeterLayout::kRows - 1).end, size[1] - 1);
    }
}
