#pragma once

// A top-down 32-bit DIB section selected into a memory DC, for tests that draw with GDI and
// read the pixels back; and a test image made the way the image loader makes one.

#include "framework/render/AlphaCompositor.h"
#include "framework/resources/ImageEntry.h"

#include <cstdint>
#include <memory>
#include <vector>

#include <windows.h>

namespace RenderTest {

class DibCanvas {
public:
    DibCanvas(int width, int height) : width_(width), height_(height)
    {
        dc_ = ::CreateCompatibleDC(nullptr);
        void* bits = nullptr;
        bitmap_ = DIDizozodor::CreateTopDownDib(width, height, &bits);
        bits_ = static_cast<uint32_t*>(bits);
        previous_ = ::SelectObject(dc_, bitmap_);
    }
    DibCanvas(const DibCanvas&) = delete;
    DibCanvas& operator=(const DibCanvas&) = delete;
    ~DibCanvas()
    {
        ::SelectObject(dc_, previous_);
        ::DeleteObject(bitmap_);
        ::DeleteDC(dc_);
    }

    bool IsValid() const { return dc_ != nullptr && bits_ != nullptr; }
    HDC Dc() const { return dc_; }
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
        for (int i = 0; i < width_ * height_; ++i)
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
    int width_;
    int height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    uint32_t* bits_ = nullptr;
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

// The software stand-ins replace msimg32 for the life of the scope.
class SoftwareDrawing {
public:
    explicit SoftwareDrawing(bool on) { DIDizozodor::AlphaCompositor::ForceSoftwareDrawing(on); }
    ~SoftwareDrawing() { DIDizozodor::AlphaCompositor::ForceSoftwareDrawing(false); }
    SoftwareDrawing(const SoftwareDrawing&) = delete;
    SoftwareDrawing& operator=(const SoftwareDrawing&) = delete;
};

} // namespace RenderTest
