#pragma once

// Colour values of the framework (0xAARRGGBB) and the per-pixel arithmetic of drawing them.
// Bitmap pixels are premultiplied: no colour channel exceeds the pixel's alpha. Needs no
// operating system.

#include <cstddef>
#include <cstdint>

namespace DIDizozodor {

constexpr uint32_t ColourAlpha(uint32_t colour) { return colour >> 24; }
constexpr uint32_t ColourRed(uint32_t colour) { return (colour >> 16) & 0xFF; }
constexpr uint32_t ColourGreen(uint32_t colour) { return (colour >> 8) & 0xFF; }
constexpr uint32_t ColourBlue(uint32_t colour) { return colour & 0xFF; }
constexpr uint32_t MakeColour(uint32_t alpha, uint32_t red, uint32_t green, uint32_t blue)
{
    return (alpha << 24) | (red << 16) | (green << 8) | blue;
}

// The platform's 0x00BBGGRR value of the colour (alpha dropped).
constexpr uint32_t ColourToBgr(uint32_t colour)
{
    return ColourRed(colour) | (ColourGreen(colour) << 8) | (ColourBlue(colour) << 16);
}

// Each colour channel times alpha / 255, rounded down, as images are premultiplied at load.
uint32_t PremultiplyColour(uint32_t colour);
// The inverse, rounded to nearest; alpha 0 gives 0.
uint32_t UnpremultiplyColour(uint32_t pixel);

// Source-over of one premultiplied pixel onto another. With `perPixelAlpha` the source is
// first scaled by `constantAlpha` and then covers the destination by its own alpha; without,
// the source is taken as opaque and mixed with the destination by `constantAlpha` alone.
uint32_t BlendPixelOver(uint32_t destination, uint32_t source, uint32_t constantAlpha, bool perPixelAlpha);

// BlendPixelOver over a row of `count` pixels.
void BlendRowOver(uint32_t* destination, const uint32_t* source, size_t count, uint32_t constantAlpha,
                  bool perPixelAlpha);

// Reads a colour attribute: an optional '#', then hexadecimal digits up to the first other
// character, as an unsigned 32-bit number (too many digits saturate). No digits read as 0.
// `end` may be null for a terminated text.
uint32_t ParseColourText(const wchar_t* text, const wchar_t* end = nullptr);

} // namespace DIDizozodor
