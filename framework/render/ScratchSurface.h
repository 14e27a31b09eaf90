#pragma once

// Reusable drawing memory for the renderer: memory device contexts and 32-bit DIB sections
// that only ever grow, so that painting a frame allocates nothing once the first frame has
// been drawn. One set per thread; UI threads only.

#include "framework/core/OwnedHandle.h"
#include "framework/render/ScaledImageCache.h"

#include <cstdint>

#include <windows.h>

namespace DIDizozodor {

// A memory DC with a top-down 32-bit DIB selected, at least as large as last asked for.
class ScratchSurface {
public:
    ScratchSurface() = default;
    ScratchSurface(const ScratchSurface&) = delete;
    ScratchSurface& operator=(const ScratchSurface&) = delete;
    ~ScratchSurface();

    // Makes room for width x height pixels; false when the memory cannot be had.
    [[nodiscard]] bool Reserve(int width, int height);
    HDC Dc() const { return dc_.get(); }
    // Pixel rows, `Stride()` pixels apart. Call GdiFlush before touching them after GDI drew.
    uint32_t* Row(int y) const { return bits_ + static_cast<size_t>(y) * static_cast<size_t>(width_); }
    int Stride() const { return width_; }

private:
    MemoryDC dc_;
    GdiObject<HBITMAP> bitmap_;
    // The bitmap cannot be deleted while it is selected: after it, so this goes first.
    KeptOriginalObject selection_;
    uint32_t* bits_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

struct RenderScratch {
    // Source bitmaps are selected here for the length of one blit.
    MemoryDC sourceDC;
    // The one pixel of a translucent color fill.
    GdiObject<HBITMAP> pixel;
    uint32_t* pixelBits = nullptr;
    // A translucent gradient is drawn here before it is blended.
    ScratchSurface gradient;
    // The bands of a gradient drawn without GradientFill, one pixel across.
    ScratchSurface gradientStrip;
    // The software blend: the stretched source and the destination pixels.
    ScratchSurface blendSource;
    ScratchSurface blendDestination;
    // Images drawn at other sizes than their own, composed at those sizes.
    ScaledImageCache scaled;

    // This thread's set, made on first use; null when the platform refuses a DC.
    static RenderScratch* ForThisThread();
};

// A 32-bit DIB section; a negative height makes rows top-down. Null when it cannot be made.
HBITMAP CreateDibSection32(HDC dc, int width, int height, uint32_t** bits);

} // namespace DIDizozodor
