#pragma once

// The hue/saturation/luminance color shift of the framework: the process-wide shift is hue
// 0..360 with 180 meaning none, saturation and luminance in percent with 100 meaning none.
// Needs no operating system.

#include <cstddef>
#include <cstdint>

namespace DIDizozodor {

// Hue 0..360 (below 360), saturation and luminance 0..1, of the color channels of 0xAARRGGBB.
void ColorToHSL(uint32_t color, double* hue, double* saturation, double* luminance);

// Replaces the color channels of `color` by those of (hue, saturation, luminance); the alpha
// byte is kept.
void ColorFromHSL(uint32_t* color, double hue, double saturation, double luminance);

// Whether (hue, saturation, luminance) changes anything at all.
constexpr bool IsHSLShift(int hue, int saturation, int luminance)
{
    return hue != 180 || saturation != 100 || luminance != 100;
}

// The color moved by the shift; unchanged for (180, 100, 100). Alpha is kept.
uint32_t ShiftColorHSL(uint32_t color, int16_t hue, int16_t saturation, int16_t luminance);

// Shifts `count` premultiplied pixels from `from` into `to` (which may be the same memory):
// each is unpremultiplied, shifted and premultiplied again, so no channel exceeds alpha.
void ShiftPremultipliedPixelsHSL(const uint32_t* from, uint32_t* to, size_t count, int16_t hue,
                                 int16_t saturation, int16_t luminance);

} // namespace DIDizozodor
