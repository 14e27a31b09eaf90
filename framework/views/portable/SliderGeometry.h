#pragma once

// The arithmetic of a progress bar and a slider: the limits they measure with, the filled
// part of the bar, where the thumb sits and which value a point on the track means. Products
// are formed in 64 bits before dividing, so limits a full 32-bit range apart neither overflow
// nor lose the sign. Needs no operating system.

#include "framework/render/portable/PixelRect.h"

#include <cstdint>

namespace DIDizozodor {

struct ValueLimits {
    int32_t minValue = 0;
    int32_t maxValue = 100;
};

// The limits a bar paints with and a slider measures with: a maximum not above the minimum
// becomes minimum + 1 (at the very top of the range the minimum moves down instead), so
// there is always a span to divide by.
ValueLimits EffectiveLimits(int32_t minValue, int32_t maxValue);

// The value held within the limits (which need not be effective ones).
int32_t ClampToLimits(int64_t value, const ValueLimits& limits);

// The part of a width x height view the bar image covers, relative to the view's top-left:
// from the left edge when horizontal, up from the bottom edge when not. `limits` must be
// effective ones; the value is held within them.
PixelRect BarFillRect(int32_t width, int32_t height, bool horizontal, const ValueLimits& limits, int32_t value);

// A slider's track: the view's bounds and the thumb's size. Thumb sizes below 0 count as 0.
struct SliderTrack {
    PixelRect bounds;
    int32_t thumbWidth = 10;
    int32_t thumbHeight = 10;
    bool horizontal = true;
};

// Where the thumb of the value sits, in the coordinates of the bounds: the minimum at the
// left or at the bottom. A track no longer than the thumb leaves the thumb at the minimum's
// end. `limits` must be effective ones; the value is held within them.
PixelRect ThumbRect(const SliderTrack& track, const ValueLimits& limits, int32_t value);

// The value a point on the track means: the minimum at or before the first half-thumb, the
// maximum at or after the last, in between in proportion. Always within `limits` (effective
// ones).
int32_t ValueAtPoint(const SliderTrack& track, const ValueLimits& limits, int32_t x, int32_t y);

// One step up or down from the value, held within the limits. A step below 1 moves by 1, so
// that a step written as 0 or below neither stalls the value nor turns it around.
int32_t SteppedValue(int32_t value, int32_t step, bool up, const ValueLimits& limits);

} // namespace DIDizozodor
