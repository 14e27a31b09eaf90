/*
 * Creates the 32-bit DIB sections the renderers draw into, and keeps per-thread scratch surfaces
 * that only grow. Reserve makes sure a surface's bitmap, selected into its own memory DC, covers
 * the requested size, growing each side by at least half at a time. ForThisThread builds each
 * thread's RenderScratch once, with a source DC and a one-pixel bitmap.
 */
#include "framework/render/ScratchSurface.h"

#include <memory>
#include <utility>

namespace DIDizozodor {

HBITMAP CreateDibSection32(HDC dc, int width, int height, uint32_t** bits)
{
    if (bits != nullptr)
        *bits = nullptr;
    // The sign of height gives the row order, so a negative height, which means top-down rows, is
    // allowed and only zero is refused.
    if (width <= 0 || height == 0)
        return nullptr;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* memory = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &memory, nullptr, 0);
    // Both the handle and the pixel memory are needed; a bitmap without memory is deleted, so the
    // caller gets null and *bits stays null.
    if (bitmap == nullptr || memory == nullptr) {
        if (bitmap != nullptr)
            ::DeleteObject(bitmap);
        return nullptr;
    }
    if (bits != nullptr)
        *bits = static_cast<uint32_t*>(memory);
    return bitmap;
}

ScratchSurface::~ScratchSurface() = default;

bool ScratchSurface::Reserve(int width, int height)
{
    if (width <= 0 || height <= 0)
        return false;
    if (width <= width_ && height <= height_)
        return true;
    if (!dc_) {
        dc_.reset(::CreateCompatibleDC(nullptr));
        if (!dc_)
            return false;
    }
    // Grow in both directions at once, so that a run of slightly larger requests does not
    // make a new bitmap each time.
    const int newWidth = width > width_ ? (width > width_ + width_ / 2 ? width : width_ + width_ / 2) : width_;
    // Example: height_ 100 and a request of 120 gives 150, while a request of 200 gives 200. Width
    // follows the same rule.
    const int newHeight = height > height_ ? (height > height_ + height_ / 2 ? height : height_ + height_ / 2) : height_;
    uint32_t* bits = nullptr;
    GdiObject<HBITMAP> bitmap(CreateDibSection32(dc_.get(), newWidth, -newHeight, &bits));
    if (!bitmap)
        return false;
    // If selection fails, the new bitmap is deleted when it leaves scope, and the old bitmap and
    // its size stay in place.
    if (!selection_.Select(dc_.get(), bitmap.get()))
        return false;
    bitmap_ = std::move(bitmap);
    bits_ = bits;
    width_ = newWidth;
    height_ = newHeight;
    return true;
}

RenderScratch* RenderScratch::ForThisThread()
{
    thread_local std::unique_ptr<RenderScratch> scratch;
    if (scratch)
        return scratch.get();
    auto made = std::make_unique<RenderScratch>();
    made->sourceDC.reset(::CreateCompatibleDC(nullptr));
    made->pixel.reset(CreateDibSection32(made->sourceDC.get(), 1, -1, &made->pixelBits));
    // On failure nothing is stored, so the next call on this thread tries again.
    if (!made->sourceDC || !made->pixel)
        return nullptr;
    scratch = std::move(made);
    return scratch.get();
}

} // namespace DIDizozodor
