/*
 * Splits a rectangle into bands and gives each band one color between two endpoints, for gradients
 * drawn as flat fills. GradientBandCount picks n, and a caller then asks GradientBand and
 * GradientBandColor for each index 0 to n-1 with that same n. Band 0 lies at the bottom or right
 * edge and takes colorTo.
 */
#include "framework/render/portable/GradientBands.h"

#include "framework/render/portable/ColorMath.h"

namespace DIDizozodor {

// The largest power of two not above steps, capped at 64; zero or negative steps still give 2.
int GradientBandCount(int steps)
{
    if (steps >= 64)
        return 64;
    if (steps >= 32)
        return 32;
    if (steps >= 16)
        return 16;
    if (steps >= 8)
        return 8;
    if (steps >= 4)
        return 4;
    return 2;
}

PixelRect GradientBand(const PixelRect& rect, bool vertical, int index, int count)
{
    if (count <= 0 || index < 0 || index >= count)
        return PixelRect();
    // Each edge is the far edge minus extent * k / count, so neighbouring bands share one computed
    // edge and tile the rectangle without gaps; extent 10 in 4 bands puts edges 2, 5, 7 and 10 in
    // from the far side, widths 2, 3, 2, 3.
    PixelRect band = rect;
    if (vertical) {
        const int64_t extent = int64_t{rect.bottom} - rect.top;
        band.top = static_cast<int32_t>(rect.bottom - extent * (index + 1) / count);
        band.bottom = static_cast<int32_t>(rect.bottom - extent * index / count);
    } else {
        const int64_t extent = int64_t{rect.right} - rect.left;
        band.left = static_cast<int32_t>(rect.right - extent * (index + 1) / count);
        band.right = static_cast<int32_t>(rect.right - extent * index / count);
    }
    if (band.IsEmpty())
        return PixelRect();
    return band;
}

uint32_t GradientBandColor(uint32_t colorFrom, uint32_t colorTo, int index, int count)
{
    if (count <= 0)
        return MakeColor(255, ColorRed(colorTo), ColorGreen(colorTo), ColorBlue(colorTo));
    const uint32_t n = static_cast<uint32_t>(count);
    const uint32_t i = static_cast<uint32_t>(index);
    // Index 0 gives `to` exactly; with n 4, i 1, from 0 and to 200 a channel is (3 x 200 + 0) / 4
    // = 150.
    auto mix = [n, i](uint32_t from, uint32_t to) { return ((n - i) * to + i * from) / n; };
    return MakeColor(255, mix(ColorRed(colorFrom), ColorRed(colorTo)),
                      mix(ColorGreen(colorFrom), ColorGreen(colorTo)),
                      mix(ColorBlue(colorFrom), ColorBlue(colorTo)));
}

uint32_t GradientOpacity(uint32_t colorFrom, uint32_t colorTo)
{
    return (ColorAlpha(colorFrom) + ColorAlpha(colorTo)) / 2;
}

} // namespace DIDizozodor
