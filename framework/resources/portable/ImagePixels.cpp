/*
 * Decodes image bytes with stb_image into RGBA owned by DecodedImage, then converts them to
 * premultiplied B, G, R, A pixels with the mask color applied. Decode runs the input guard and the
 * size caps before stb_image allocates; DecodeToPixelBuffer chains both steps and packs the pixels
 * as 0xAARRGGBB values.
 */
#include "framework/resources/portable/ImagePixels.h"

#include "framework/resources/portable/SkinBytes.h"
#include "framework/resources/portable/StbInputGuard.h"

#include <stb_image.h>

#include <climits>
#include <cstring>

namespace DIDizozodor {

namespace {

// Both sides and the area are capped, with the area multiplied in 64 bits: 16384 by 16384 passes
// the side checks, but its 268435456 pixels exceed kMaxImagePixels, while 4096 by 4096 (16777216)
// just fits.
bool WithinCaps(int width, int height)
{
    return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
           int64_t{width} * height <= kMaxImagePixels;
}

} // namespace

DecodedImage::~DecodedImage()
{
    Free();
}

// Width and height are reset as well, so a failed or repeated Decode leaves the object reading as
// an empty 0 by 0 image.
void DecodedImage::Free()
{
    if (rgba_ != nullptr)
        stbi_image_free(rgba_);
    rgba_ = nullptr;
    width_ = height_ = 0;
}

bool DecodedImage::Decode(const void* bytes, size_t length)
{
    Free();
    // stb_image takes the length as an int, so anything over INT_MAX is refused before the
    // narrowing cast below.
    if (bytes == nullptr || length == 0 || length > kMaxImageFileBytes || length > INT_MAX)
        return false;
    const auto* data = static_cast<const stbi_uc*>(bytes);
    const int size = static_cast<int>(length);
    // Inputs the decoder would mishandle are refused first: even reading the header acts on them.
    if (!DecoderMayTake(data, length))
        return false;
    // The header's dimensions are checked before the decoder allocates for them.
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(data, size, &width, &height, &channels) || !WithinCaps(width, height))
        return false;
    stbi_uc* rgba = stbi_load_from_memory(data, size, &width, &height, &channels, 4);
    if (rgba == nullptr)
        return false;
    rgba_ = rgba;
    width_ = width;
    height_ = height;
    // The full decode reports dimensions of its own; they are held to the same caps, and the
    // pixels just taken over are released on refusal.
    if (!WithinCaps(width, height)) {
        Free();
        return false;
    }
    return true;
}

bool ConvertToPremultipliedBgra(const uint8_t* rgba, size_t pixelCount, uint32_t maskColor, uint8_t* bgra)
{
    bool hasAlpha = false;
    for (size_t i = 0; i < pixelCount; ++i, rgba += 4, bgra += 4) {
        const unsigned alpha = rgba[3];
        uint8_t red = rgba[0], green = rgba[1], blue = rgba[2];
        if (alpha != 255) {
            // Integer premultiplication rounds down: red 200 at alpha 128 gives 200*128/255 = 100.
            red = static_cast<uint8_t>(red * alpha / 255);
            green = static_cast<uint8_t>(green * alpha / 255);
            blue = static_cast<uint8_t>(blue * alpha / 255);
            hasAlpha = true;
        }
        const uint32_t value = (uint32_t{alpha} << 24) | (uint32_t{red} << 16) | (uint32_t{green} << 8) | blue;
        // The comparison uses the premultiplied 0xAARRGGBB value, alpha included, and a mask of 0
        // turns masking off; a masked pixel is written fully transparent and counts as alpha.
        if (maskColor != 0 && value == maskColor) {
            std::memset(bgra, 0, 4);
            hasAlpha = true;
            continue;
        }
        bgra[0] = blue;
        bgra[1] = green;
        bgra[2] = red;
        bgra[3] = static_cast<uint8_t>(alpha);
    }
    return hasAlpha;
}

bool DecodeToPixelBuffer(const void* bytes, size_t length, uint32_t maskColor, PixelBuffer* out)
{
    DecodedImage image;
    if (!image.Decode(bytes, length))
        return false;
    // Decode held both sides to the caps, so the count is at most 16777216 and the vector at most
    // 64 MiB.
    const size_t count = static_cast<size_t>(image.Width()) * static_cast<size_t>(image.Height());
    std::vector<uint32_t> pixels(count);
    uint8_t* bgra = reinterpret_cast<uint8_t*>(pixels.data());
    const bool hasAlpha = ConvertToPremultipliedBgra(image.Rgba(), count, maskColor, bgra);
    // Bytes B, G, R, A read back as 0xAARRGGBB on any byte order.
    for (uint32_t& pixel : pixels) {
        const uint8_t* b = reinterpret_cast<const uint8_t*>(&pixel);
        pixel = (uint32_t{b[3]} << 24) | (uint32_t{b[2]} << 16) | (uint32_t{b[1]} << 8) | b[0];
    }
    out->width = image.Width();
    out->height = image.Height();
    out->hasAlpha = hasAlpha;
    out->pixels = std::move(pixels);
    return true;
}

} // namespace DIDizozodor
