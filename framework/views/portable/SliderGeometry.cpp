#include "framework/views/portable/SliderGeometry.h"

#include <algorithm>
#include <cstdint>

namespace DIDizozodor {

namespace {

// For sizes and offsets already bounded by the operands, so the narrowing keeps the value.
int32_t Narrow(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

int64_t Span(const ValueLimits& limits)
{
    return int64_t{limits.maxValue} - limits.minValue;
}

// part x (value - min) / (max - min), truncated: 0 at the minimum, `part` at the maximum.
int64_t Proportion(int64_t part, const ValueLimits& limits, int32_t value)
{
    const int64_t span = Span(limits);
    if (span <= 0 || part <= 0)
        return 0;
    const int64_t offset = int64_t{ClampToLimits(value, limits)} - limits.minValue;
    // The offset stays below 2^32 and the part is held below 2^31, so the product fits.
    return std::min<int64_t>(part, INT32_MAX) * offset / span;
}

} // namespace

ValueLimits EffectiveLimits(int32_t minValue, int32_t maxValue)
{
    if (maxValue > minValue)
        return ValueLimits{minValue, maxValue};
    if (minValue == INT32_MAX)
        return ValueLimits{INT32_MAX - 1, INT32_MAX};
    return ValueLimits{minValue, minValue + 1};
}

int32_t ClampToLimits(int64_t value, const ValueLimits& limits)
{
    // max(min, min(value, max)), so that inverted limits give the minimum as a bar would.
    return Narrow(std::max<int64_t>(limits.minValue, std::min<int64_t>(value, limits.maxValue)));
}

PixelRect BarFillRect(int32_t width, int32_t height, bool horizontal, const ValueLimits& limits, int32_t value)
{
    const int32_t w = std::max(width, 0);
    const int32_t h = std::max(height, 0);
    if (horizontal)
        return PixelRect{0, 0, Narrow(Proportion(w, limits, value)), h};
    // The empty part above the fill is the share of the span above the value.
    const int64_t above = int64_t{limits.maxValue} - ClampToLimits(value, limits);
    const int64_t span = Span(limits);
    const int64_t top = span > 0 ? int64_t{h} * above / span : 0;
    return PixelRect{0, Narrow(top), w, h};
}

PixelRect ThumbRect(const SliderTrack& track, const ValueLimits& limits, int32_t value)
{
    const PixelRect& b = track.bounds;
    const int64_t cx = std::max(track.thumbWidth, 0);
    const int64_t cy = std::max(track.thumbHeight, 0);
    if (track.horizontal) {
        const int64_t room = int64_t{b.right} - b.left - cx;
        const int64_t left = b.left + Proportion(room, limits, value);
        const int64_t top = (int64_t{b.bottom} + b.top - cy) / 2;
        return PixelRect{Narrow(left), Narrow(top), Narrow(left + cx), Narrow(top + cy)};
    }
    const int64_t room = int64_t{b.bottom} - b.top - cy;
    const int64_t bottom = b.bottom - Proportion(room, limits, value);
    const int64_t left = (int64_t{b.right} + b.left - cx) / 2;
    return PixelRect{Narrow(left), Narrow(bottom - cy), Narrow(left + cx), Narrow(bottom)};
}

int32_t ValueAtPoint(const SliderTrack& track, const ValueLimits& limits, int32_t x, int32_t y)
{
    const PixelRect& b = track.bounds;
    const int64_t halfX = std::max(track.thumbWidth, 0) / 2;
    const int64_t halfY = std::max(track.thumbHeight, 0) / 2;
    const int64_t span = std::max<int64_t>(Span(limits), 0);
    int64_t along = 0;
    int64_t room = 0;
    if (track.horizontal) {
        if (x >= b.right - halfX)
            return limits.maxValue;
        if (x <= b.left + halfX)
            return limits.minValue;
        along = x - (b.left + halfX);
        room = int64_t{b.right} - b.left - std::max(track.thumbWidth, 0);
    } else {
        if (y >= b.bottom - halfY)
            return limits.minValue;
        if (y <= b.top + halfY)
            return limits.maxValue;
        along = (b.bottom - halfY) - y;
        room = int64_t{b.bottom} - b.top - std::max(track.thumbHeight, 0);
    }
    // Only a track longer than the thumb gets here, but a division must never depend on that.
    if (room <= 0)
        return limits.minValue;
    // A ratio of lengths: scaled down together it keeps its value, and the product with a
    // span below 2^32 stays within 64 bits.
    while (room > (int64_t{1} << 30)) {
        room >>= 1;
        along >>= 1;
    }
    return ClampToLimits(limits.minValue + span * along / room, limits);
}

int32_t SteppedValue(int32_t value, int32_t step, bool up, const ValueLimits& limits)
{
    const int64_t by = step < 1 ? 1 : step;
    return ClampToLimits(int64_t{value} + (up ? by : -by), limits);
}

} // namespace DIDizozodor
