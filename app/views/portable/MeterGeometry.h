#pragma once

// Where the level meter's cells lie in its window: 25 columns of 33 cells inside 3-pixel
// margins, 4 pixels between columns and 2 between rows, in single precision so that the
// cells fill the window exactly. Needs no operating system.

namespace MeterLayout {
constexpr int kColumns = 25;
constexpr int kRows = 33;
constexpr float kMargin = 3.0f;
constexpr float kColumnGap = 4.0f;
constexpr float kRowGap = 2.0f;
} // namespace MeterLayout

struct MeterCellRect {
    float x;
    float y;
    float width;
    float height;
};

// Whole pixels from `begin` up to, not including, `end`.
struct PixelSpan {
    int begin;
    int end;
};

class MeterGeometry {
public:
    static constexpr int kLargestSide = 1 << 20;

    MeterGeometry() = default;
    // A client area of width x height pixels; negative sizes count as 0, and sizes beyond
    // kLargestSide as kLargestSide, so that every position stays exact enough in a float.
    MeterGeometry(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    float CellWidth() const { return cellWidth_; }
    float CellHeight() const { return cellHeight_; }

    // False when a cell would be less than a pixel across or high (a client area under
    // 127 x 103, an empty one too): such a meter is only black, since cells of no size would
    // turn inside out or vanish at the whim of rounding.
    bool HasCells() const;

    // Column 0 is the left one, row 0 the top one.
    MeterCellRect Cell(int column, int row) const;

    // Pixels that hold everything drawing the cell may touch, whichever way it rounds, and
    // nothing of a neighbouring cell: the spans split each gap at its middle. Adjacent spans
    // meet without overlapping; all lie within the window.
    PixelSpan ColumnPixels(int column) const;
    PixelSpan RowPixels(int row) const;

private:
    int width_ = 0;
    int height_ = 0;
    float cellWidth_ = 0.0f;
    float cellHeight_ = 0.0f;
};
