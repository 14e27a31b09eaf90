#pragma once

// Image decoding without the operating system: file bytes to premultiplied top-down 32-bit
// pixels (bytes B, G, R, A; read as a 32-bit value 0xAARRGGBB), with the mask color applied.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace DIDizozodor {

// Decoded sizes are capped before any pixel memory is allocated: at most this many pixels on
// a side and in total (64 MiB of 32-bit pixels).
constexpr int kMaxImageSide = 16384;
constexpr int64_t kMaxImagePixels = 16777216;

// 8-bit RGBA pixels as the decoder delivers them; frees them on destruction.
class DecodedImage {
public:
    DecodedImage() = default;
    ~DecodedImage();
    DecodedImage(const DecodedImage&) = delete;
    DecodedImage& operator=(const DecodedImage&) = delete;

    // Decodes PNG, JPEG, BMP, GIF (first frame), PSD, PIC, PNM (8-bit) or TGA. False for
    // anything undecodable or over the size caps.
    [[nodiscard]] bool Decode(const void* bytes, size_t length);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const uint8_t* Rgba() const { return rgba_; }

private:
    void Free();

    uint8_t* rgba_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

// Writes `pixelCount` premultiplied B, G, R, A pixels to `bgra` (4 bytes each); a pixel equal
// to `maskColor` after premultiplication (alpha included) becomes 0. Answers whether any
// pixel is not opaque afterwards.
[[nodiscard]] bool ConvertToPremultipliedBgra(const uint8_t* rgba, size_t pixelCount, uint32_t maskColor, uint8_t* bgra);

struct PixelBuffer {
    int width = 0;
    int height = 0;
    bool hasAlpha = false;
    std::vector<uint32_t> pixels;  // 0xAARRGGBB, top row first
};

// Decode and convert in one step, for callers that want plain memory instead of a bitmap.
[[nodiscard]] bool DecodeToPixelBuffer(const void* bytes, size_t length, uint32_t maskColor, PixelBuffer* out);

} // namespace DIDizozodor
