/*
 * Keeps one off-screen bitmap and its memory DC across paints. Ensure reuses them while size and
 * kind are unchanged, and otherwise resets and rebuilds both. Reset returns everything to empty.
 * ClearPixels zeroes a clipped region directly in a DIB section's memory.
 */
#include "framework/views/HostSurface.h"

#include <cstring>

#include "framework/render/Renderer.h"

namespace DIDizozodor {

RECT ClipToSurface(const RECT& rect, SIZE size)
{
    RECT clipped = {};
    const RECT surface = {0, 0, size.cx, size.cy};
    // Input lying off the surface, or empty input, yields an all-zero rect, which ClearPixels sees
    // as zero width.
    if (!::IntersectRect(&clipped, &rect, &surface))
        return RECT{};
    return clipped;
}

bool HostSurface::Ensure(HDC windowDc, SIZE size, bool dibSection)
{
    if (bitmap_ && size.cx == size_.cx && size.cy == size_.cy && dibSection == dibSection_)
        return true;
    Reset();
    if (size.cx <= 0 || size.cy <= 0)
        return false;
    dc_.reset(::CreateCompatibleDC(windowDc));
    if (!dc_)
        return false;
    uint32_t* bits = nullptr;
    bitmap_.reset(dibSection ? Renderer::CreateDib32(dc_.get(), size.cx, size.cy, &bits)
                             : ::CreateCompatibleBitmap(windowDc, size.cx, size.cy));
    // A failed bitmap also drops the fresh DC, so no half-made surface is left for Exists() to
    // report.
    if (!bitmap_) {
        Reset();
        return false;
    }
    bits_ = bits;
    size_ = size;
    dibSection_ = dibSection;
    return true;
}

void HostSurface::Reset()
{
    // The bitmap goes before the DC it may still be selected into only when nobody holds
    // a selection: callers select it for the length of a paint and put it back.
    bitmap_.reset();
    dc_.reset();
    bits_ = nullptr;
    size_ = SIZE{0, 0};
    dibSection_ = false;
}

void HostSurface::ClearPixels(const RECT& rect)
{
    if (bits_ == nullptr)
        return;
    const RECT clipped = ClipToSurface(rect, size_);
    const int width = clipped.right - clipped.left;
    if (width <= 0)
        return;
    ::GdiFlush();
    for (int y = clipped.top; y < clipped.bottom; ++y) {
        // Rows are bottom-up, so client row y is stored at row cy-1-y. On a 100 by 50 surface, y=0
        // is row 49, starting at pixel offset 4900.
        uint32_t* row = bits_ + static_cast<size_t>(size_.cy - 1 - y) * static_cast<size_t>(size_.cx);
        std::memset(row + clipped.left, 0, static_cast<size_t>(width) * sizeof(uint32_t));
    }
}

} // namespace DIDizozodor
