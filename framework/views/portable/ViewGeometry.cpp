/*
 * Keeps view geometry in ranges where sums cannot overflow. Coordinates are clamped to plus or
 * minus kViewCoordinateLimit, and incoming 64-bit sizes and offsets are first cut to kSizeLimit.
 * Fractions are clamped to kFloatFractionLimit. PresetsForFloatingRect uses ScaleByFraction to
 * turn a placed rectangle back into presets from which a later layout reproduces it.
 */
#include "framework/views/portable/ViewGeometry.h"

#include <algorithm>
#include <cmath>

namespace DIDizozodor {

namespace {

// Sizes handed in may be anything a 64-bit difference of two coordinates gives.
constexpr int64_t kSizeLimit = int64_t{1} << 40;

double ClampFraction(double fraction)
{
    return std::min(std::max(fraction, -kFloatFractionLimit), kFloatFractionLimit);
}

} // namespace

int32_t ClampViewCoordinate(int64_t value)
{
    return static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(value, -kViewCoordinateLimit), kViewCoordinateLimit));
}

PixelRect NormalizeViewRect(const PixelRect& rect)
{
    PixelRect result;
    result.left = ClampViewCoordinate(rect.left);
    result.top = ClampViewCoordinate(rect.top);
    // An inverted rectangle such as left 10, right 5 becomes empty at 10 instead of having a
    // negative width.
    result.right = std::max(result.left, ClampViewCoordinate(rect.right));
    result.bottom = std::max(result.top, ClampViewCoordinate(rect.bottom));
    return result;
}

PixelRect OffsetViewRect(const PixelRect& rect, int64_t dx, int64_t dy)
{
    // Offsets beyond the limits are cut first, so that the sums below cannot overflow.
    dx = std::min<int64_t>(std::max<int64_t>(dx, -kSizeLimit), kSizeLimit);
    dy = std::min<int64_t>(std::max<int64_t>(dy, -kSizeLimit), kSizeLimit);
    PixelRect result;
    // An edge within 32 bits plus an offset within 2^40 fits in int64 before the clamp.
    result.left = ClampViewCoordinate(rect.left + dx);
    result.top = ClampViewCoordinate(rect.top + dy);
    result.right = ClampViewCoordinate(rect.right + dx);
    result.bottom = ClampViewCoordinate(rect.bottom + dy);
    return result;
}

PixelRect UnionViewRects(const PixelRect& a, const PixelRect& b)
{
    // The inputs are not normalised, so an empty rectangle still pulls the union out to its own
    // edges.
    return PixelRect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                     std::max(a.bottom, b.bottom)};
}

bool SanitizeFloatFractions(FloatFractions* fractions)
{
    double* parts[] = {&fractions->left, &fractions->top, &fractions->right, &fractions->bottom};
    // All parts are checked before any is clamped, so a false answer leaves the struct untouched.
    for (double* part : parts) {
        if (!std::isfinite(*part))
            return false;
    }
    for (double* part : parts)
        *part = ClampFraction(*part);
    return true;
}

int64_t ScaleByFraction(int64_t size, double fraction)
{
    size = std::min(std::max(size, -kSizeLimit), kSizeLimit);
    // |product| <= 2^40 x 1000 < 2^50: exact enough, and far inside what int64 holds.
    const double product = static_cast<double>(size) * ClampFraction(std::isfinite(fraction) ? fraction : 0.0);
    // This truncates toward zero: 3 x 0.5 gives 1, and -3 x 0.5 gives -1. A non-finite fraction
    // counts as 0.
    return static_cast<int64_t>(std::trunc(product));
}

FloatingPresets PresetsForFloatingRect(const PixelRect& relative, int64_t parentWidth, int64_t parentHeight,
                                       const FloatFractions& fractions)
{
    // Take a 1000-wide parent, left and right fractions of 0.5, and a place from 600 to 700. Then
    // originX = 600 - 500 = 100 and width = 700 - 100 - 500 = 100, so a layout adding half the
    // parent gives back 600 and 700.
    const int64_t originX = int64_t{relative.left} - ScaleByFraction(parentWidth, fractions.left);
    const int64_t originY = int64_t{relative.top} - ScaleByFraction(parentHeight, fractions.top);
    const int64_t width = int64_t{relative.right} - originX - ScaleByFraction(parentWidth, fractions.right);
    const int64_t height = int64_t{relative.bottom} - originY - ScaleByFraction(parentHeight, fractions.bottom);
    FloatingPresets presets;
    presets.originX = ClampViewCoordinate(originX);
    presets.originY = ClampViewCoordinate(originY);
    // Preset sizes are never negative.
    presets.width = ClampViewCoordinate(std::max<int64_t>(width, 0));
    presets.height = ClampViewCoordinate(std::max<int64_t>(height, 0));
    return presets;
}

} // namespace DIDizozodor
