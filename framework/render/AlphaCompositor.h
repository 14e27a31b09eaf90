#pragma once

// Blending and gradient fills through msimg32's AlphaBlend and GradientFill, looked up once
// per process at first use, with software stand-ins giving the same pixels where the
// platform lacks them.

#include "framework/render/portable/PixelRect.h"

#include <cstdint>

#include <windows.h>

namespace DIDizozodor {

class AlphaCompositor {
public:
    // Source-over of `source` (of `sourceDc`) stretched onto `dest`: scaled by constantAlpha,
    // and with perPixelAlpha covering by the source's own premultiplied alpha. AlphaBlend
    // when there is one, else (or when it refuses the call) SoftwareAlphaBlend.
    static void Blend(HDC destDc, const PixelRect& dest, HDC sourceDc, const PixelRect& source, uint32_t constantAlpha,
                      bool perPixelAlpha);

    // The same effect by reading both areas into 32-bit memory and blending there. False
    // when the memory or a copy cannot be had (nothing is drawn then).
    [[nodiscard]]
    static bool SoftwareAlphaBlend(HDC destDc, const PixelRect& dest, HDC sourceDc, const PixelRect& source,
                                   uint32_t constantAlpha, bool perPixelAlpha);

    // A two-color gradient over `rect` (colors 0xAARRGGBB, alpha ignored), top to bottom or
    // left to right, with msimg32's GradientFill. False when there is none.
    [[nodiscard]]
    static bool PlatformGradientFill(HDC dc, const PixelRect& rect, uint32_t colorFrom, uint32_t colorTo,
                                     bool vertical);

    // Makes the software paths stand in for msimg32 (benchmarks and tests compare both).
    static void ForceSoftwareDrawing(bool on);
    static bool HasPlatformAlphaBlend();
    static bool HasPlatformGradientFill();
};

} // namespace DIDizozodor
