// The arithmetic of placing a view and its layout requests, natively under the sanitizers:
// sums at the ends of the 32-bit range and fractions that are not finite must neither
// overflow nor convert a double out of range.

#include "framework/views/portable/ViewGeometry.h"
#include "framework/views/portable/ViewPlacementRequest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace DIDizozodor {
namespace {

// The expected values below use this as the clamp bound for every coordinate and size. The padding
// test further down requires five times it to stay below INT32_MAX.
constexpr int32_t kLimit = kViewCoordinateLimit;
// NaN and the two infinities are the inputs that are not finite; the cases expect them to be
// refused or to scale to 0, never converted to an integer.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInfinity = std::numeric_limits<double>::infinity();

TEST(ViewGeometry, RectanglesAreNormalisedAndMovedWithinTheLimits)
{
    // Each input is paired with the rectangle NormalizeViewRect must return for it.
    struct Case { PixelRect in; PixelRect normal; };
    // An inverted rectangle collapses onto its left and top edges: {10,20,5,8} gives
    // {10,20,10,20}. In the last case, left is clamped to kLimit and right is clamped to -kLimit,
    // which is then raised to left, so the width is 0.
    const Case kCases[] = {
        {{10, 20, 5, 8}, {10, 20, 10, 20}},
        {{0, 0, 30, 40}, {0, 0, 30, 40}},
        {{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, {-kLimit, -kLimit, kLimit, kLimit}},
        {{INT32_MAX, 0, INT32_MIN, 0}, {kLimit, 0, kLimit, 0}},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(c.normal, NormalizeViewRect(c.in));

    EXPECT_EQ((PixelRect{15, 25, 35, 45}), OffsetViewRect(PixelRect{10, 20, 30, 40}, 5, 5));
    // The offsets are 64-bit, so a naive sum would overflow; each edge is expected to saturate at
    // ±kLimit instead.
    EXPECT_EQ((PixelRect{kLimit, -kLimit, kLimit, -kLimit}),
              OffsetViewRect(PixelRect{INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN}, INT64_MAX, INT64_MIN));
    // A union takes the smaller left and top and the larger right and bottom: min(0,5)=0,
    // min(10,0)=0, max(20,50)=50, max(60,30)=60.
    EXPECT_EQ((PixelRect{0, 0, 50, 60}), UnionViewRects(PixelRect{0, 10, 20, 60}, PixelRect{5, 0, 50, 30}));
}

TEST(ViewGeometry, FractionsThatAreNotFiniteAreRefusedAndLargeOnesClamped)
{
    // `out` is only checked for accepted cases; a refused input's contents are left unchecked.
    struct Case { FloatFractions in; bool accepted; FloatFractions out; };
    // Finite but huge fractions are kept with the clamp bound in the same sign. 2.5 and -0.5 pass
    // unchanged, so kFloatFractionLimit must be above 2.5.
    const Case kCases[] = {
        {{0.5, 0, 0.5, 0}, true, {0.5, 0, 0.5, 0}},
        {{kNaN, 0, 0, 0}, false, {}},
        {{0, kInfinity, 0, 0}, false, {}},
        {{0, 0, -kInfinity, 0}, false, {}},
        {{1e300, -1e300, 2.5, -0.5}, true, {kFloatFractionLimit, -kFloatFractionLimit, 2.5, -0.5}},
    };
    for (const Case& c : kCases) {
        FloatFractions f = c.in;
        // The fractions are sanitised in place through the pointer, and the return value says
        // whether they were accepted.
        EXPECT_EQ(c.accepted, SanitizeFloatFractions(&f));
        if (c.accepted) {
            EXPECT_EQ(c.out, f);
        }
    }
}

TEST(ViewGeometry, ScalingByAFractionTruncatesTowardZeroWithoutUndefinedConversions)
{
    struct Case { int64_t size; double fraction; int64_t scaled; };
    // 201×0.5=100.5 gives 100, and 201×-0.5 gives -100, so results truncate toward zero. NaN and
    // infinity give 0. Huge products are capped at ±(2^40×1000), and 0×1e300 stays 0.
    const Case kCases[] = {
        {200, 0.5, 100},   {201, 0.5, 100},   {201, -0.5, -100},  {100, 0.999, 99},
        {100, kNaN, 0},    {100, kInfinity, 0},    {INT64_MAX, 1e300, (int64_t{1} << 40) * 1000},
        {INT64_MIN, 1e300, -(int64_t{1} << 40) * 1000},           {0, 1e300, 0},
    };
    for (const Case& c : kCases) {
        // The trace names the failing size and fraction, because the loop reports the same source
        // line for every case.
        SCOPED_TRACE(testing::Message() << c.size << " x " << c.fraction);
        EXPECT_EQ(c.scaled, ScaleByFraction(c.size, c.fraction));
    }
}

TEST(ViewGeometry, FloatingPresetsReproduceThePlace)
{
    // A 400 x 300 parent; the view at (50, 40)-(150, 100) relative to it.
    const FloatFractions half = {0.5, 0.25, 0.5, 0.25};
    // The fractions are ordered left, top, right, bottom. originX = 50 - 400×0.5 = -150, originY =
    // 40 - 300×0.25 = -35, width = 150 - (-150) - 200 = 100, and height = 100 - (-35) - 75 = 60.
    const FloatingPresets presets = PresetsForFloatingRect(PixelRect{50, 40, 150, 100}, 400, 300, half);
    EXPECT_EQ(50 - 200, presets.originX);
    EXPECT_EQ(40 - 75, presets.originY);
    EXPECT_EQ(150 - (50 - 200) - 200, presets.width);
    EXPECT_EQ(100 - (40 - 75) - 75, presets.height);
    // Laid out again from the presets, the view lands where it was.
    EXPECT_EQ(50, presets.originX + ScaleByFraction(400, half.left));
    EXPECT_EQ(150, presets.originX + presets.width + ScaleByFraction(400, half.right));

    // Right fractions beyond the left ones would make the size negative: it stays 0.
    const FloatingPresets inverted = PresetsForFloatingRect(PixelRect{0, 0, 10, 10}, 400, 300, {0, 0, 1, 1});
    // With right fraction 1, width = 10 - 0 - 400 = -390, which is held at 0.
    EXPECT_EQ(0, inverted.width);
    EXPECT_EQ(0, inverted.height);

    // The extremes stay within the limits.
    const FloatingPresets extreme = PresetsForFloatingRect(PixelRect{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX},
                                                           INT64_MAX, INT64_MIN,
                                                           {kFloatFractionLimit, -kFloatFractionLimit, -kFloatFractionLimit, kFloatFractionLimit});
    // The rectangle is clamped to ±kLimit and the parent sizes are INT64_MAX and INT64_MIN;
    // origins and sizes are still expected to land exactly on the limits.
    EXPECT_EQ(-kLimit, extreme.originX);
    EXPECT_EQ(-kLimit, extreme.originY);
    EXPECT_EQ(kLimit, extreme.width);
    EXPECT_EQ(kLimit, extreme.height);
}

TEST(ViewPlacementRequest, SizeSettersIgnoreNegativesAndSayWhenALayoutIsDue)
{
    ViewPlacementRequest request;
    // A fresh request has maximums of 9999.
    EXPECT_EQ(9999, request.MaximumWidth());
    EXPECT_EQ(9999, request.MaximumHeight());

    // Preset sizes ask for a layout even when unchanged; limits only when they change.
    EXPECT_TRUE(request.SetPresetWidth(40));
    EXPECT_TRUE(request.SetPresetWidth(40));
    // A negative size is refused with false and leaves the stored 40 in place.
    EXPECT_FALSE(request.SetPresetWidth(-5));
    EXPECT_EQ(40, request.PresetWidth());
    EXPECT_TRUE(request.SetPresetHeight(INT64_MAX));
    EXPECT_EQ(kLimit, request.PresetHeight());

    EXPECT_TRUE(request.SetMinimumWidth(50));
    EXPECT_FALSE(request.SetMinimumWidth(50));
    EXPECT_FALSE(request.SetMinimumWidth(-1));
    // The setter reports a change, but the maximum reads back as the minimum 50 because it may not
    // go below it.
    EXPECT_TRUE(request.SetMaximumWidth(10));
    EXPECT_EQ(50, request.MaximumWidth());
    EXPECT_TRUE(request.SetMaximumHeight(0));
    EXPECT_TRUE(request.SetMinimumHeight(7));
    // Raising the minimum to 7 above the stored maximum 0 lifts the maximum that is read back.
    EXPECT_EQ(7, request.MaximumHeight());
    // INT32_MIN - 1 is negative, so it is refused rather than clamped.
    EXPECT_FALSE(request.SetMaximumHeight(int64_t{INT32_MIN} - 1));
    EXPECT_TRUE(request.SetMaximumHeight(int64_t{INT32_MAX} + 1));
    EXPECT_EQ(kLimit, request.MaximumHeight());
}

TEST(ViewPlacementRequest, OriginPaddingAndFractionsStayWithinTheLimits)
{
    ViewPlacementRequest request;
    // Origins may be negative, unlike sizes, and both coordinates clamp to ±kLimit.
    EXPECT_TRUE(request.SetPresetOrigin(INT64_MIN, INT64_MAX));
    EXPECT_EQ(-kLimit, request.PresetX());
    EXPECT_EQ(kLimit, request.PresetY());
    // Each side clamps on its own, and a small negative padding such as -3 is kept.
    EXPECT_TRUE(request.SetPadding(PixelRect{INT32_MIN, -3, INT32_MAX, 4}));
    EXPECT_EQ((PixelRect{-kLimit, -3, kLimit, 4}), request.Padding());
    // Four paddings and a size together still fit in 32 bits.
    const int64_t sum = int64_t{request.Padding().right} * 4 + kLimit;
    EXPECT_LT(sum, int64_t{INT32_MAX});

    EXPECT_TRUE(request.SetFractions(FloatFractions{0.5, 0, 0.5, 0}));
    // A refused NaN leaves the earlier fractions in place.
    EXPECT_FALSE(request.SetFractions(FloatFractions{kNaN, 0, 0, 0}));
    EXPECT_EQ((FloatFractions{0.5, 0, 0.5, 0}), request.Fractions());
    EXPECT_TRUE(request.SetFloating(true));
    EXPECT_FALSE(request.SetFloating(true));

    // This uses the stored fractions {0.5,0,0.5,0} and a 200×100 parent. x = 10 - 100 = -90, y =
    // 20 - 0 = 20, width = 110 - (-90) - 100 = 100, and height = 50 - 20 - 0 = 30.
    request.AdoptFloatingRect(PixelRect{10, 20, 110, 50}, 200, 100);
    EXPECT_EQ(10 - 100, request.PresetX());
    EXPECT_EQ(20, request.PresetY());
    EXPECT_EQ(110 - (10 - 100) - 100, request.PresetWidth());
    EXPECT_EQ(30, request.PresetHeight());
}

} // namespace
} // namespace DIDizozodor
