#pragma once

// What the level meter shows for a frame of levels: how many cells each column lights and
// the colour of every cell. Needs no operating system.

#include <cstdint>

#include "app/views/portable/MeterGeometry.h"

namespace MeterScale {
// Levels at or below this light nothing; levels above kTopLevel light kMostLitCells.
constexpr float kBottomLevel = -100.0f;
constexpr float kTopLevel = 40.0f;
// A column lights at most this many cells from the bottom: the top rows never light.
constexpr int kMostLitCells = 25;
// Column j shows level kLevelStride * j.
constexpr int kLevelStride = 5;

// 0xAARRGGBB.
constexpr uint32_t kFirstFillColor = 0xFFFFFFFF;
constexpr uint32_t kBackgroundColor = 0xFF000000;
constexpr uint32_t kFrameColor = 0xFF009DCF;
constexpr uint32_t kLitColor = 0xFF009DCF;
} // namespace MeterScale

// Cells one column lights for `level`: truncate((level + 100) / 140 * 25) in single
// precision, within 0..25. NaN and minus infinity light nothing and plus infinity lights
// the whole column, so no level ever reaches a float-to-integer conversion out of range.
int LitCellCount(float level);

// Row 0 is the top row. Rows 0..11 fade in pairs from 0x66 to 0xE6 alpha, so that the
// unlit top of the meter shows darker over the black background.
uint32_t UnlitCellColor(int row);

inline bool IsCellLit(int row, int litCells)
{
    return row >= MeterLayout::kRows - litCells;
}

// Lit cells per column, left to right.
struct MeterColumns {
    int lit[MeterLayout::kColumns] = {};

    bool operator==(const MeterColumns& other) const;
    bool operator!=(const MeterColumns& other) const { return !(*this == other); }
};

// The columns of one frame of 128 levels; all dark when `levels` is none (no frame yet).
MeterColumns ColumnsFromLevels(const float* levels);
