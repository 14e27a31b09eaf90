/*
 * Builds a minimal PNG: the signature, IHDR, one zlib-compressed IDAT holding every row behind
 * filter byte 0, and IEND. Both public encoders feed the same Encode and differ only in colour
 * type, bytes per pixel and whether a single byte fills the whole image.
 */
#include "support/resources/PngEncoder.h"

#include <zlib.h>

#include <cstring>

namespace RenderTest {

namespace {

void PutBig32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data)
{
    // The length counts the data only, while the CRC covers the type and data, read from `start`.
    PutBig32(out, static_cast<uint32_t>(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBig32(out, static_cast<uint32_t>(crc32(0, &out[start], static_cast<uInt>(out.size() - start))));
}

std::vector<uint8_t> Encode(int width, int height, uint8_t colorType, int bytesPerPixel,
                            const uint8_t* pixels, bool flat)
{
    const size_t rowBytes = static_cast<size_t>(width) * bytesPerPixel;
    // A flat image fills every byte with its one level, filter bytes included, and the loop then
    // sets those to 0; `pixels` then points at a single byte, so nothing is copied.
    std::vector<uint8_t> raw((rowBytes + 1) * height, flat ? pixels[0] : 0);
    for (int y = 0; y < height; ++y) {
        // Each row is 1 filter byte plus width times bytes per pixel: 3 RGBA pixels make a 13-byte
        // row.
        uint8_t* row = &raw[y * (rowBytes + 1)];
        row[0] = 0;  // filter type: none
        if (!flat)
            std::memcpy(row + 1, pixels + y * rowBytes, rowBytes);
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), flat ? 1 : 6);
    packed.resize(packedSize);

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutBig32(header, static_cast<uint32_t>(width));
    PutBig32(header, static_cast<uint32_t>(height));
    // Bit depth 8, then the colour type (6 RGBA, 0 grey), then compression, filter and interlace
    // methods all 0.
    header.insert(header.end(), {8, colorType, 0, 0, 0});
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", packed);
    PutChunk(png, "IEND", {});
    return png;
}

} // namespace

std::vector<uint8_t> EncodeRgbaPng(int width, int height, const std::vector<uint8_t>& rgba)
{
    return Encode(width, height, 6, 4, rgba.data(), false);
}

std::vector<uint8_t> EncodeFlatGreyPng(int width, int height, uint8_t level)
{
    return Encode(width, height, 0, 1, &level, true);
}

} // namespace RenderTest
