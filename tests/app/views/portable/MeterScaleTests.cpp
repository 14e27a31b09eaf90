/*
 * Checks the meter's level-to-cells scale. LitCellCount truncates a level on a -100..40 range into
 * 0..kMostLitCells cells, and IsCellLit lights that many rows from the bottom of a column.
 * UnlitCellColor gives each dark row its colour, and ColumnsFromLevels samples a frame of spectrum
 * levels into per-column counts.
 */
#include "app/views/portable/MeterScale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "app/spectrum/SpectrumLevels.h"

namespace {

// Reinterprets a bit pattern as a float by copying its bytes, so any pattern, NaNs included, can
// be fed in.
float FloatFromBits(uint32_t bits)
{
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace

TEST(MeterScale, LightsCellsByTheTruncatedLevel)
{
    const float kInfinity = std::numeric_limits<float>::infinity();
    struct Case {
        float level;
        int lit;
    };
    // Each cell spans 140/25 = 5.6 units above -100. So -44 gives 56/5.6 = 10 cells, 0 gives 17.86
    // truncated to 17, 39.9 gives 24.98 truncated to 24, and -94 gives 1.07 truncated to 1. Levels
    // past either end, infinities and NaNs of either sign are held to 0 or 25.
    const Case kCases[] = {
        {40.0f, 25},   {40.5f, 25},   {-100.0f, 0},  {-44.0f, 10},  {0.0f, 17},     {39.9f, 24},
        {-100.5f, 0},  {-99.9f, 0},   {-94.0f, 1},   {1e30f, 25},   {-1e30f, 0},    {kInfinity, 25},
        {-kInfinity, 0}, {std::numeric_limits<float>::quiet_NaN(), 0},
        {-std::numeric_limits<float>::quiet_NaN(), 0}, {std::numeric_limits<float>::max(), 25},
        {std::numeric_limits<float>::denorm_min(), 17},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(c.lit, LitCellCount(c.level));
    }
}

// Every 65,537th bit pattern of a float, NaNs and infinities among them: the count stays
// within 0..25 and never falls as the level rises (the sanitizers watch the conversion).
TEST(MeterScale, EveryFloatLightsAtMostTheWholeColumnAndRisesWithTheLevel)
{
    // Stepping by 65537 reaches 0xFFFFFFFF exactly after 65535 steps, so both ends of the
    // bit-pattern range are tested.
    for (uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 65537) {
        const float level = FloatFromBits(static_cast<uint32_t>(bits));
        const int lit = LitCellCount(level);
        ASSERT_GE(lit, 0) << level;
        ASSERT_LE(lit, MeterScale::kMostLitCells) << level;
        if (std::isfinite(level)) {
            // The neighbouring float below must not give more cells, and the one above must not
            // give fewer.
            ASSERT_LE(LitCellCount(std::nextafter(level, -std::numeric_limits<float>::infinity())), lit) << level;
            ASSERT_GE(LitCellCount(std::nextafter(level, std::numeric_limits<float>::infinity())), lit) << level;
        }
    }
}

TEST(MeterScale, LitCellsGrowFromTheBottomAndTheTopRowsNeverLight)
{
    struct Case {
        int lit;
        int firstLitRow;
    };
    // With 33 rows, n lit cells start at row 33 - n; a full 25 starts at row 8, so rows 0 through
    // 7 never light.
    const Case kCases[] = {{0, 33}, {1, 32}, {10, 23}, {25, 8}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.lit);
        for (int row = 0; row < MeterLayout::kRows; ++row)
            EXPECT_EQ(row >= c.firstLitRow, IsCellLit(row, c.lit)) << row;
    }
}

TEST(MeterScale, UnlitRowsFadeInPairsTowardsTheTop)
{
    const uint32_t kTopRowColors[] = {0x66083060, 0x66083060, 0x80083060, 0x80083060, 0x99083060, 0x99083060,
                                      0xB3083060, 0xB3083060, 0xCC083060, 0xCC083060, 0xE6083060, 0xE6083060};
    for (int row = 0; row < MeterLayout::kRows; ++row) {
        SCOPED_TRACE(row);
        // Rows 0..11 take the table's values in equal pairs, and every row from 12 on shares one
        // value.
        EXPECT_EQ(row < 12 ? kTopRowColors[row] : 0xFF083060u, UnlitCellColor(row));
    }
}

TEST(MeterScale, ColumnsReadEveryFifthLevelAndNoneWithoutAFrame)
{
    // Without a frame the columns are a default-constructed MeterColumns.
    EXPECT_EQ(MeterColumns(), ColumnsFromLevels(nullptr));

    // Levels the columns do not read are NaN, which would light nothing; the ones they read
    // light as many cells as the column's number.
    float levels[kLevelCount];
    for (float& level : levels)
        level = std::numeric_limits<float>::quiet_NaN();
    for (int j = 0; j < MeterLayout::kColumns; ++j)
        levels[5 * j] = -100.0f + 140.0f * static_cast<float>(j) / 25.0f + 0.01f;
    const MeterColumns columns = ColumnsFromLevels(levels);
    for (int j = 0; j < MeterLayout::kColumns; ++j)
        EXPECT_EQ(j, columns.lit[j]) << j;
}
