/*
 * Maps levels to lit counts, samples every fifth level into the columns, and gives unlit cells an
 * alpha by row over one fixed colour.
 */
#include "app/views/portable/MeterScale.h"

#include <algorithm>
#include <iterator>

#include "app/spectrum/SpectrumLevels.h"

// Column 24 reads level 120, the highest.
static_assert(MeterScale::kLevelStride * (MeterLayout::kColumns - 1) < static_cast<int>(kLevelCount),
              "every column reads a level the spectrum thread writes");

int LitCellCount(float level)
{
    using namespace MeterScale;
    // Written so that NaN fails the first test.
    if (!(level >= kBottomLevel))
        return 0;
    if (level > kTopLevel)
        return kMostLitCells;
    // Level -30 gives 70 / 140 * 25 = 12.5, so 12 cells; exactly -100 passes the first test and
    // gives 0.
    const float cells = (level + 100.0f) / 140.0f * static_cast<float>(kMostLitCells);
    return std::min(std::max(static_cast<int>(cells), 0), kMostLitCells);
}

uint32_t UnlitCellColor(int row)
{
    static const uint32_t kFadingAlpha[] = {0x66, 0x80, 0x99, 0xB3, 0xCC, 0xE6};
    constexpr int kFadingRows = 2 * static_cast<int>(sizeof kFadingAlpha / sizeof kFadingAlpha[0]);
    // Row 5 reads entry 2, 0x99; rows 12 and beyond, and negative rows, are opaque.
    const uint32_t alpha = row >= 0 && row < kFadingRows ? kFadingAlpha[row / 2] : 0xFF;
    return alpha << 24 | 0x083060;
}

bool MeterColumns::operator==(const MeterColumns& other) const
{
    return std::equal(std::begin(lit), std::end(lit), std::begin(other.lit));
}

MeterColumns ColumnsFromLevels(const float* levels)
{
    MeterColumns columns;
    if (levels == nullptr)
        return columns;
    for (int j = 0; j < MeterLayout::kColumns; ++j)
        columns.lit[j] = LitCellCount(levels[MeterScale::kLevelStride * j]);
    return columns;
}
