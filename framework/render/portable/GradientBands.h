#pragma once

// The banded gradient drawn where the platform offers no gradient fill: the rectangle is cut
// into 2^k bands along the gradient, each filled with one color. Needs no operating system.

#include "framework/render/portable/PixelRect.h"

#include <cstdint>

namespace DIDizozodor {

// 64 bands for 64 steps or more, then 32, 16, 8, 4, and 2 below 4 steps.
int GradientBandCount(int steps);

// Band i of n (counted from the bottom edge when vertical, else from the right edge) of
// `rect`; empty when the band has no pixels.
PixelRect GradientBand(const PixelRect& rect, bool vertical, int index, int count);

// The band's color: each channel ((n - i) x to + i x from) / n; alpha opaque.
uint32_t GradientBandColor(uint32_t colorFrom, uint32_t colorTo, int index, int count);

// The opacity of a two-color gradient: the mean of the two alphas, rounded down.
uint32_t GradientOpacity(uint32_t colorFrom, uint32_t colorTo);

} // namespace DIDizozodor
