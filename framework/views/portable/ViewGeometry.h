#pragma once

// The arithmetic of placing a view: coordinates and sizes kept within a range where sums of
// a few of them cannot overflow, rectangles normalised and moved in 64 bits, and the
// floating placement by preset values plus fractions of the parent's size. Needs no
// operating system.

#include "framework/render/portable/PixelRect.h"

#include <cstdint>

namespace DIDizozodor {

// Every coordinate, size and padding of a view lies within plus or minus this. GDI draws in
// a far smaller range, and a layout summing several of them stays within 32 bits.
constexpr int32_t kViewCoordinateLimit = 1 << 28;

// Fractions of the parent's size lie within plus or minus this; a view placed a thousand
// parent widths away is out of sight long before.
constexpr double kFloatFractionLimit = 1000.0;

// Fractions of the parent's width (left, right) and height (top, bottom) added to a floating
// view's preset placement.
struct FloatFractions {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;

    bool operator==(const FloatFractions& other) const
    {
        return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
    }
    bool operator!=(const FloatFractions& other) const { return !(*this == other); }
};

// The value held within plus or minus kViewCoordinateLimit.
int32_t ClampViewCoordinate(int64_t value);

// Within the limits, right no further left than left and bottom not above top.
PixelRect NormalizeViewRect(const PixelRect& rect);

// Moved by (dx, dy), each edge held within the limits.
PixelRect OffsetViewRect(const PixelRect& rect, int64_t dx, int64_t dy);

// The smallest rectangle holding both (edge-wise minimum and maximum).
PixelRect UnionViewRects(const PixelRect& a, const PixelRect& b);

// Fractions that can be stored: false when one is not finite (NaN or infinite), else each
// clamped into the fraction limit.
bool SanitizeFloatFractions(FloatFractions* fractions);

// size x fraction truncated toward zero, for a size within 64 bits and a fraction already
// within the limit; the product always fits, so the conversion is defined.
int64_t ScaleByFraction(int64_t size, double fraction);

// The preset values that reproduce a floating view's place `relative` to its parent's
// top-left corner when the parent is parentWidth x parentHeight.
struct FloatingPresets {
    int32_t originX = 0;
    int32_t originY = 0;
    int32_t width = 0;
    int32_t height = 0;
};
FloatingPresets PresetsForFloatingRect(const PixelRect& relative, int64_t parentWidth, int64_t parentHeight,
                                       const FloatFractions& fractions);

} // namespace DIDizozodor
