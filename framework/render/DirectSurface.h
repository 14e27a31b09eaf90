#pragma once

// The pixels of a device context drawn into straight from memory. Under some systems
// AlphaBlend blends pixel by pixel without vector instructions, several times slower than the
// renderer's own blend, and a small fill through GDI costs more than its pixels; where the DC
// is bound to its DIB section's pixels (a host's paint binds its surface), maps logical to
// device coordinates one to one and clips to one rectangle (or not at all), the renderer
// fills, copies and blends those pixels itself, with the results GDI and AlphaBlend give.
// Anything else is left to GDI. UI threads only.

#include "framework/render/portable/PixelRect.h"

#include <cstddef>
#include <cstdint>

#include <windows.h>

namespace DIDizozodor {

// Binds `dc`, with `bitmap` selected, to the bitmap's pixels for the length of the scope, on
// this thread; an earlier binding is back when it ends. The caller says which way the rows
// run: GDI answers every DIB section's height as positive.
class DirectSurfaceBinding {
public:
    DirectSurfaceBinding(HDC dc, HBITMAP bitmap, uint32_t* bits, int32_t width, int32_t height, bool topDown);
    ~DirectSurfaceBinding();
    DirectSurfaceBinding(const DirectSurfaceBinding&) = delete;
    DirectSurfaceBinding& operator=(const DirectSurfaceBinding&) = delete;

private:
    friend class DirectSurface;
    HDC dc_;
    HBITMAP bitmap_;
    uint32_t* bits_;
    int32_t width_;
    int32_t height_;
    bool topDown_;
    DirectSurfaceBinding* previous_;
};

class DirectSurface {
public:
    // False when `dc` is not bound, holds another bitmap now, maps coordinates otherwise or
    // clips to more than a rectangle; GDI must then draw. On success GDI has finished drawing
    // into the pixels.
    [[nodiscard]] bool Open(HDC dc);

    // Where drawing may touch: the clip within the bitmap (empty when nothing may be drawn).
    const PixelRect& Drawable() const { return drawable_; }
    // The whole bitmap.
    PixelRect Bounds() const { return PixelRect{0, 0, width_, height_}; }
    uint32_t* Row(int32_t y) const
    {
        return bits_ + static_cast<ptrdiff_t>(topDown_ ? y : height_ - 1 - y) * static_cast<ptrdiff_t>(width_);
    }

    // `color` (0xAARRGGBB, not premultiplied) over `rect` within Drawable(): copied when
    // opaque, else blended as AlphaBlend blends a premultiplied pixel of it.
    void FillColor(const PixelRect& rect, uint32_t color);
    // Pixels of a top-down 32-bit source whose (0, 0) lies at (originX, originY) here, over
    // `rect` within Drawable(): copied, or blended by `constantAlpha` and, with perPixelAlpha,
    // the premultiplied source's own alpha, as AlphaBlend blends them.
    void CopyFrom(const PixelRect& rect, const uint32_t* source, int32_t sourceStride, int32_t originX,
                  int32_t originY);
    void BlendFrom(const PixelRect& rect, const uint32_t* source, int32_t sourceStride, int32_t originX,
                   int32_t originY, uint32_t constantAlpha, bool perPixelAlpha);

private:
    uint32_t* bits_ = nullptr;
    int32_t width_ = 0;
    int32_t height_ = 0;
    bool topDown_ = false;
    PixelRect drawable_;
};

} // namespace DIDizozodor
