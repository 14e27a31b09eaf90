#pragma once

// A top-down 32-bit DIB section selected into a memory DC, for tests that draw with GDI and
// read the pixels back; and a test image made the way the image loader makes one.

#include "framework/core/OwnedHandle.h"
#include "framework/render/AlphaCompositor.h"
#include "framework/resources/ImageEntry.h"

#include <cstdint>
#include <memory>
#include <vector>

#include <windows.h>

namespace RenderTest {

class DibCanvas {
public:
    DibCanvas(int width, int height)
        : width_(width),
          height_(height),
          dc_(::CreateCompatibleDC(nullptr)),
          bitmap_(MakeDib(width, height, &bits_)),
          selected_(dc_.get(), bitmap_.get())
    {
    }
    // Most tests start from one color everywhere.
    DibCanvas(int width, int height, uint32_t fill) : DibCanvas(width, height) { Fill(fill); }
    DibCanvas(const DibCanvas&) = delete;
    DibCanvas& operator=(const DibCanvas&) = delete;

    bool IsValid() const { return dc_ && bits_ != nullptr && selected_.IsSelected(); }
    HDC Dc() const { return dc_.get(); }
    HBITMAP Bitmap() const { return bitmap_.get(); }
    // Rows top-down.
    uint32_t* Bits() const { return bits_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    uint32_t Pixel(int x, int y) const
    {
        ::GdiFlush();
        return bits_[y * width_ + x];
    }
    void Fill(uint32_t pixel)
    {
        ::GdiFlush();
        for (int i = 0; bits_ != nullptr && i < width_ * height_; ++i)
            bits_[i] = pixel;
    }
    void SetPixel(int x, int y, uint32_t pixel)
    {
        ::GdiFlush();
        bits_[y * width_ + x] = pixel;
    }
    std::vector<uint32_t> Pixels() const
    {
        ::GdiFlush();
        return std::vector<uint32_t>(bits_, bits_ + width_ * height_);
    }

private:
    static HBITMAP MakeDib(int width, int height, uint32_t** bits)
    {
        void* memory = nullptr;
        const HBITMAP bitmap = DIDizozodor::CreateTopDownDib(width, height, &memory);
        *bits = static_cast<uint32_t*>(memory);
        return bitmap;
    }

    int width_;
    int height_;
    uint32_t* bits_ = nullptr;
    // Declared in this order so the bitmap is put out of the DC before either is deleted.
    DIDizozodor::MemoryDC dc_;
    DIDizozodor::GdiObject<HBITMAP> bitmap_;
    DIDizozodor::SelectedObject selected_;
};

// An image entry of the given premultiplied pixels (top row first).
inline std::unique_ptr<DIDizozodor::ImageEntry> MakeImage(int width, int height, const std::vector<uint32_t>& pixels,
                                                          bool hasAlpha)
{
    auto entry = std::make_unique<DIDizozodor::ImageEntry>();
    void* bits = nullptr;
    entry->bitmap.reset(DIDizozodor::CreateTopDownDib(width, height, &bits));
    entry->bits = static_cast<uint32_t*>(bits);
    entry->width = width;
    entry->height = height;
    entry->hasAlpha = hasAlpha;
    for (size_t i = 0; i < pixels.size() && entry->bits != nullptr; ++i)
        entry->bits[i] = pixels[i];
    return entry;
}

// The software stand-ins replace msimg32 for the life of the scope; the platform paths are
// back afterwards even when a failed assertion ends the test early.
class SoftwareDrawing {
public:
    explicit SoftwareDrawing(bool on) { DIDizozodor::AlphaCompositor::ForceSoftwareDrawing(on); }
    ~SoftwareDrawing() { DIDizozodor::AlphaCompositor::ForceSoftwareDrawing(false); }
    SoftwareDrawing(const SoftwareDrawing&) = delete;
    SoftwareDrawing& operator=(const SoftwareDrawing&) = delete;
};

} // namespace RenderTest
