// Fuzz entry for image decoding: the first four bytes are the mask color, the rest the file.
// A decoded image must be within the caps and its alpha flag must agree with its pixels.

#include "framework/resources/portable/ImagePixels.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace DIDizozodor;
    if (size < 4)
        return 0;
    const uint32_t mask = data[0] | (data[1] << 8) | (data[2] << 16) | (uint32_t{data[3]} << 24);
    PixelBuffer image;
    if (!DecodeToPixelBuffer(data + 4, size - 4, mask, &image))
        return 0;
    Check(image.width > 0 && image.height > 0 && image.width <= kMaxImageSide && image.height <= kMaxImageSide);
    Check(image.pixels.size() == static_cast<size_t>(image.width) * static_cast<size_t>(image.height));
    bool anyTransparent = false;
    for (uint32_t pixel : image.pixels) {
        const uint32_t alpha = pixel >> 24;
        // Premultiplied: no color channel exceeds alpha.
        Check(((pixel >> 16) & 0xFF) <= alpha && ((pixel >> 8) & 0xFF) <= alpha && (pixel & 0xFF) <= alpha);
        anyTransparent = anyTransparent || alpha != 255;
    }
    Check(!anyTransparent || image.hasAlpha);
    return 0;
}
