#pragma once

// Color values of the framework (0xAARRGGBB) and the per-pixel arithmetic of drawing them.
// Bitmap pixels are premultiplied: no color channel exceeds the pixel's alpha. Needs no
// operating system.

#include <cstddef>
#include <cstdint>

namespace DIDizozodor {

constexpr uint32_t ColorAlpha(uint32_t color) { return color >> 24; }
constexpr uint32_t ColorRed(uint32_t color) { return (color >> 16) & 0xFF; }
constexpr uint32_t ColorGreen(uint32_t color) { return (color >> 8) & 0xFF; }
constexpr uint32_t ColorBlue(uint32_t color) { return color & 0xFF; }
constexpr uint32_t MakeColor(uint32_t alpha, uint32_t red, uint32_t green, uint32_t blue)
{
    return (alpha << 24) | (red << 16) | (green << 8) | blue;
}

// The platform's 0x00BBGGRR value of the color (alpha dropped).
constexpr uint32_t ColorToBgr(uint32_t color)
{
    return ColorRed(color) | (ColorGreen(color) << 8) | (ColorBlue(color) << 16);
}

// Each color channel times alpha / 255, rounded down, as images are premultiplied at load.
uint32_t PremultiplyColor(uint32_t color);
// The inverse, rounded to nearest; alpha 0 gives 0.
uint32_t UnpremultiplyColor(uint32_t pixel);

// Source-over of one premultiplied pixel onto another. With `perPixelAlpha` the source is
// first scaled by `constantAlpha` and then covers the destination by its own alpha; without,
// the source is taken as opaque and mixed with the destination by `constantAlpha` alone.
uint32_t BlendPixelOver(uint32_t destination, uint32_t source, uint32_t constantAlpha, bool perPixelAlpha);

// BlendPixelOver over a row of `count` pixels, with the same results, faster.
void BlendRowOver(uint32_t* destination, const uint32_t* source, size_t count, uint32_t constantAlpha,
                  bool perPixelAlpha);

// Reads a color attribute: an optional '#', then hexadecimal digits up to the first other
// character, as an unsigned 32-bit number (too many digits saturate). No digits read as 0.
// `end` may be null for a terminated text.
uint32_t ParseColorText(const wchar_t* text, const wchar_t* end = nullptr);

} // namespace DIDizozodor
