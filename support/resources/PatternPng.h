#pragma once

// A patterned image made the way a skin's images are: encoded as a PNG and decoded by the
// image loader, so benchmarks paint what the panel would paint.

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/resources/ImageEntry.h"
#include "support/resources/PngEncoder.h"

namespace RenderTest {

// Colour varies along the pixels; every pixel has the given alpha.
inline std::unique_ptr<DIDizozodor::ImageEntry> DecodedPatternPng(int width, int height, uint8_t alpha)
{
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = static_cast<uint8_t>(i * 7);
        rgba[i + 1] = 0x80;
        rgba[i + 2] = 0xC0;
        rgba[i + 3] = alpha;
    }
    const std::vector<uint8_t> png = EncodeRgbaPng(width, height, rgba);
    return DIDizozodor::DecodeImageBytes(png.data(), png.size(), 0);
}

} // namespace RenderTest
