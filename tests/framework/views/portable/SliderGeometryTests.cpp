// The arithmetic of bars and sliders, natively under the sanitizers: limits a full 32-bit
// range apart, limits that meet or cross, and tracks no longer than the thumb must neither
// overflow nor divide by zero.

#include "framework/views/portable/SliderGeometry.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace DIDizozodor {
namespace {

constexpr ValueLimits kWhole = {INT32_MIN, INT32_MAX};

TEST(SliderGeometry, LimitsThatMeetOrCrossGetASpanOfOne)
{
    struct Case { int32_t min; int32_t max; int32_t effectiveMin; int32_t effectiveMax; };
    const Case kCases[] = {
        {0, 100, 0, 100},
        {-6, 6, -6, 6},
        {5, 5, 5, 6},
        {10, 3, 10, 11},
        {INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX},
        {INT32_MAX, INT32_MAX, INT32_MAX - 1, INT32_MAX},
        {INT32_MAX, INT32_MIN, INT32_MAX - 1, INT32_MAX},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        const ValueLimits limits = EffectiveLimits(c.min, c.max);
        EXPECT_EQ(c.effectiveMin, limits.minValue);
        EXPECT_EQ(c.effectiveMax, limits.maxValue);
    }
}

TEST(SliderGeometry, TheBarFillsByValueFromTheLeftOrUpFromTheBottom)
{
    struct Case { int32_t width; int32_t height; bool horizontal; ValueLimits limits; int32_t value; PixelRect fill; };
    const Case kCases[] = {
        {200, 12, true, {0, 100}, 50, {0, 0, 100, 12}},
        {200, 12, true, {0, 100}, 0, {0, 0, 0, 12}},
        {200, 12, true, {0, 100}, 100, {0, 0, 200, 12}},
        {200, 12, true, {0, 100}, 150, {0, 0, 200, 12}},
        {200, 12, true, {0, 100}, -5, {0, 0, 0, 12}},
        {20, 180, false, {-6, 6}, 0, {0, 90, 20, 180}},
        {20, 180, false, {-6, 6}, 6, {0, 0, 20, 180}},
        {20, 180, false, {-6, 6}, -6, {0, 180, 20, 180}},
        {20, 180, false, {1, 80}, 40, {0, 91, 20, 180}},
        // 1000 x 2^31 / (2^32 - 1) is just above 500.
        {1000, 10, true, kWhole, 0, {0, 0, 500, 10}},
        {10, 1000, false, kWhole, INT32_MAX, {0, 0, 10, 1000}},
        {-5, -5, true, {0, 100}, 50, {0, 0, 0, 0}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " value " << c.value);
        EXPECT_EQ(c.fill, BarFillRect(c.width, c.height, c.horizontal, c.limits, c.value));
    }
}

TEST(SliderGeometry, TheThumbSitsByValueWithTheMinimumAtTheLeftOrBottom)
{
    struct Case { SliderTrack track; ValueLimits limits; int32_t value; PixelRect thumb; };
    const SliderTrack vertical = {{100, 20, 120, 200}, 12, 12, false};
    const SliderTrack horizontal = {{10, 0, 210, 20}, 10, 10, true};
    const Case kCases[] = {
        // Half-way on a vertical track of 180 with a thumb of 12: the top at B - 84 - 12.
        {vertical, {-6, 6}, 0, {104, 104, 116, 116}},
        {vertical, {-6, 6}, -6, {104, 188, 116, 200}},
        {vertical, {-6, 6}, 6, {104, 20, 116, 32}},
        {vertical, {-6, 6}, 60, {104, 20, 116, 32}},
        {horizontal, {0, 100}, 0, {10, 5, 20, 15}},
        {horizontal, {0, 100}, 50, {105, 5, 115, 15}},
        {horizontal, {0, 100}, 100, {200, 5, 210, 15}},
        {horizontal, kWhole, 0, {105, 5, 115, 15}},
        {horizontal, kWhole, INT32_MAX, {200, 5, 210, 15}},
        // A maximum equal to the minimum: the effective span of one, the thumb at the minimum.
        {horizontal, EffectiveLimits(7, 7), 7, {10, 5, 20, 15}},
        // No room to move: the thumb stays at the minimum's end whatever the value.
        {{{10, 0, 18, 20}, 10, 10, true}, {0, 100}, 80, {10, 5, 20, 15}},
        {{{0, 10, 20, 15}, 10, 10, false}, {0, 100}, 80, {5, 5, 15, 15}},
        // Thumb sizes below 0 count as 0.
        {{{0, 0, 100, 20}, -10, -10, true}, {0, 100}, 50, {50, 10, 50, 10}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "value " << c.value);
        EXPECT_EQ(c.thumb, ThumbRect(c.track, c.limits, c.value));
    }
}

TEST(SliderGeometry, APointMeansAValueWithinTheLimits)
{
    struct Case { SliderTrack track; ValueLimits limits; int32_t x; int32_t y; int32_t value; };
    const SliderTrack vertical = {{100, 20, 120, 200}, 12, 12, false};
    const SliderTrack horizontal = {{10, 0, 210, 20}, 10, 10, true};
    const Case kCases[] = {
        {horizontal, {0, 100}, 0, 10, 0},
        {horizontal, {0, 100}, 15, 10, 0},
        {horizontal, {0, 100}, 16, 10, 0},
        {horizontal, {0, 100}, 110, 10, 50},
        {horizontal, {0, 100}, 205, 10, 100},
        {horizontal, {0, 100}, 5000, 10, 100},
        {vertical, {-6, 6}, 110, 110, 0},
        {vertical, {-6, 6}, 110, 194, -6},
        {vertical, {-6, 6}, 110, 26, 6},
        {vertical, {-6, 6}, 110, -3000, 6},
        // (2^32 - 1) x 95 / 190 is just below 2^31.
        {horizontal, kWhole, 110, 10, -1},
        {horizontal, kWhole, 209, 10, INT32_MAX},
        {horizontal, EffectiveLimits(7, 7), 110, 10, 7},
        {horizontal, EffectiveLimits(7, 7), 209, 10, 8},
        // A track no longer than the thumb has only its two ends.
        {{{10, 0, 18, 20}, 10, 10, true}, {0, 100}, 14, 10, 100},
        {{{10, 0, 18, 20}, 10, 10, true}, {0, 100}, 12, 10, 0},
        {{{10, 0, 21, 20}, 11, 11, true}, {0, 100}, 15, 10, 0},
        {{{10, 0, 21, 20}, 11, 11, true}, {0, 100}, 16, 10, 100},
        {{{0, 0, 0, 0}, 0, 0, false}, {0, 100}, 0, 0, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "at " << c.x << "," << c.y);
        EXPECT_EQ(c.value, ValueAtPoint(c.track, c.limits, c.x, c.y));
    }
    // A track far wider than any view still divides within 64 bits, at the cost of a unit.
    const SliderTrack widest = {{INT32_MIN, 0, INT32_MAX, 20}, 0, 0, true};
    EXPECT_NEAR(0, ValueAtPoint(widest, kWhole, 0, 10), 1);
}

TEST(SliderGeometry, StepsNeitherStallNorReverseAndSaturateAtTheLimits)
{
    struct Case { int32_t value; int32_t step; bool up; ValueLimits limits; int32_t stepped; };
    const Case kCases[] = {
        {50, 10, true, {0, 100}, 60},
        {50, 10, false, {0, 100}, 40},
        {95, 10, true, {0, 100}, 100},
        {5, 10, false, {0, 100}, 0},
        {100, 1, true, {0, 100}, 100},
        {50, 0, true, {0, 100}, 51},
        {50, 0, false, {0, 100}, 49},
        {50, -3, true, {0, 100}, 51},
        {50, -3, false, {0, 100}, 49},
        {50, INT32_MIN, true, {0, 100}, 51},
        {INT32_MAX - 1, INT32_MAX, true, kWhole, INT32_MAX},
        {INT32_MIN + 1, INT32_MAX, false, kWhole, INT32_MIN},
        {0, INT32_MAX, true, {-6, 6}, 6},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.value << (c.up ? " + " : " - ") << c.step);
        EXPECT_EQ(c.stepped, SteppedValue(c.value, c.step, c.up, c.limits));
    }
}

} // namespace
} // namespace DIDizozodor
