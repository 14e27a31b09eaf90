/*
 * Tests DecodeToPixelBuffer, which turns file bytes and a mask color into a PixelBuffer of
 * premultiplied, top-down 32-bit pixels with a hasAlpha flag. Inputs are small PNGs built by
 * PngOf, fixture files, or hand-made PNM, JPEG and PNG bytes. The cases cover premultiplication,
 * masking, size caps and malformed input. JpegHuffmanTablesFit and PngDataStartsNonEmpty are
 * checked as the tests that turn away the altered JPEG and PNG.
 */
#include "framework/resources/portable/ImagePixels.h"

#include "framework/resources/portable/StbInputGuard.h"

#include "support/resources/FixtureFiles.h"
#include "support/resources/PngEncoder.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace DIDizozodor;
using namespace RenderTest;

namespace {

struct Rgba { uint8_t r, g, b, a; };

// The height is the pixel count divided by the width, so the vector must hold whole rows.
std::vector<uint8_t> PngOf(const std::vector<Rgba>& pixels, int width)
{
    std::vector<uint8_t> rgba;
    for (const Rgba& p : pixels)
        rgba.insert(rgba.end(), {p.r, p.g, p.b, p.a});
    return EncodeRgbaPng(width, static_cast<int>(pixels.size()) / width, rgba);
}

// EXPECT rather than ASSERT: a failed decode is reported while the caller goes on with a default
// buffer.
PixelBuffer Decode(const std::vector<uint8_t>& file, uint32_t mask = 0)
{
    PixelBuffer buffer;
    EXPECT_TRUE(DecodeToPixelBuffer(file.data(), file.size(), mask, &buffer));
    return buffer;
}

} // namespace

TEST(ImagePixels, PremultipliesAndKeepsRowsTopDown)
{
    struct Case { Rgba source; uint32_t stored; bool hasAlpha; };
    // An opaque source keeps hasAlpha false. Any alpha below 255 sets it, even alpha 1, where
    // white becomes 0x01010101, and alpha 0 zeroes every channel.
    const Case kCases[] = {
        {{200, 100, 50, 255}, 0xFFC86432u, false},
        {{200, 100, 50, 128}, 0x80643219u, true},  // 200 at alpha 128 becomes 100
        {{255, 255, 255, 1}, 0x01010101u, true},
        {{90, 80, 70, 0}, 0x00000000u, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.stored);
        // The case's pixel sits in the bottom row under an opaque top row.
        const PixelBuffer image = Decode(PngOf({{1, 2, 3, 255}, {4, 5, 6, 255}, c.source, {7, 8, 9, 255}}, 2));
        ASSERT_EQ(2, image.width);
        ASSERT_EQ(2, image.height);
        EXPECT_EQ(0xFF010203u, image.pixels[0]);
        // Index 2 is the first pixel of the bottom row in a 2-wide image; index 0 still holding
        // the top row shows rows are not flipped.
        EXPECT_EQ(c.stored, image.pixels[2]);
        EXPECT_EQ(c.hasAlpha, image.hasAlpha);
    }
}

TEST(ImagePixels, TheMaskColorIsComparedAfterPremultiplicationWithAlpha)
{
    const std::vector<uint8_t> png = PngOf({{255, 0, 255, 255}, {0, 128, 255, 255}}, 2);
    struct Case { uint32_t mask; uint32_t first; bool hasAlpha; };
    // The mask matches only with its alpha byte too. 0xFFFF00FF clears the opaque magenta pixel
    // and turns hasAlpha on, while 0x00FF00FF and 0 leave it as it is; the second pixel is never
    // touched.
    const Case kCases[] = {
        {0xFFFF00FFu, 0x00000000u, true},
        {0x00FF00FFu, 0xFFFF00FFu, false},  // no alpha byte: matches nothing opaque
        {0, 0xFFFF00FFu, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.mask);
        const PixelBuffer image = Decode(png, c.mask);
        EXPECT_EQ(c.first, image.pixels[0]);
        EXPECT_EQ(0xFF0080FFu, image.pixels[1]);
        EXPECT_EQ(c.hasAlpha, image.hasAlpha);
    }
}

TEST(ImagePixels, DecodesTheSkinFixtureFormats)
{
    struct Case { const char* file; int width; int height; };
    const Case kCases[] = {
        {"skin/images/button.png", 16, 16},
        {"skin/images/masked.bmp", 8, 8},
        {"skin/images/noise.png", 12, 12},  // 16-bit grey
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.file);
        const PixelBuffer image = Decode(ReadFileBytes(FixturePath(c.file)), 0xFFFF00FFu);
        EXPECT_EQ(c.width, image.width);
        EXPECT_EQ(c.height, image.height);
    }
    // The BMP is magenta round a blue square: the border is cleared, the square kept.
    const PixelBuffer masked = Decode(ReadFileBytes(FixturePath("skin/images/masked.bmp")), 0xFFFF00FFu);
    EXPECT_EQ(0u, masked.pixels[0]);
    // Index 3 * 8 + 3 is x 3, y 3 in the 8-wide image.
    EXPECT_EQ(0xFF0080FFu, masked.pixels[3 * 8 + 3]);
    EXPECT_TRUE(masked.hasAlpha);
}

TEST(ImagePixels, SizesOverTheCapsAreRefused)
{
    struct Case { int width; int height; bool decodes; };
    // Each side is capped by kMaxImageSide and the area is capped separately. 4096 times 4096 is
    // 16,777,216 pixels, and one more column goes over.
    const Case kCases[] = {
        {kMaxImageSide, 1, true},
        {kMaxImageSide + 1, 1, false},
        {1, kMaxImageSide + 1, false},
        {4096, 4096, true},   // exactly kMaxImagePixels
        {4097, 4096, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        const std::vector<uint8_t> png = EncodeFlatGreyPng(c.width, c.height, 77);
        PixelBuffer image;
        EXPECT_EQ(c.decodes, DecodeToPixelBuffer(png.data(), png.size(), 0, &image));
        if (c.decodes) {
            // Grey level 77 is 0x4D in all three color channels under full alpha; reading the last
            // pixel shows the buffer was filled to its end.
            EXPECT_EQ(0xFF4D4D4Du, image.pixels.back());
        }
    }
}

TEST(ImagePixels, UndecodableBytesFail)
{
    std::vector<uint8_t> png = PngOf({{1, 2, 3, 255}}, 1);
    // 40 bytes keep the 8-byte signature and the 25-byte IHDR chunk but stop inside the header of
    // the chunk after it.
    std::vector<uint8_t> truncated(png.begin(), png.begin() + 40);
    const std::vector<uint8_t> text = {'h', 'e', 'l', 'l', 'o'};
    PixelBuffer image;
    EXPECT_FALSE(DecodeToPixelBuffer(truncated.data(), truncated.size(), 0, &image));
    EXPECT_FALSE(DecodeToPixelBuffer(text.data(), text.size(), 0, &image));
    EXPECT_FALSE(DecodeToPixelBuffer(nullptr, 10, 0, &image));
    EXPECT_FALSE(DecodeToPixelBuffer(png.data(), 0, 0, &image));
    EXPECT_EQ(0, image.width);
}

TEST(ImagePixels, SixteenBitOrOverflowingPnmFilesAreRefusedAndEightBitOnesDecode)
{
    // The decoder would read past its own buffer on these (big-endian 16-bit samples).
    const std::string grey16 = std::string("P5\n2 1\n65535\n") + std::string("\x80\x00\xff\xff", 4);
    const std::string color16 = std::string("P6\n1 1\n65535\n") + std::string("\x10\x00\x20\x00\x30\x00", 6);
    const std::string color8 = std::string("P6\n1 1\n255\n") + std::string("\x10\x20\x30", 3);
    // A width the decoder would overflow a signed int reading.
    const std::string hugeWidth = std::string("P5\n# comment\n5555555555 1\n255\n") + std::string(8, 'x');
    PixelBuffer image;
    EXPECT_FALSE(DecodeToPixelBuffer(hugeWidth.data(), hugeWidth.size(), 0, &image));
    EXPECT_FALSE(DecodeToPixelBuffer(grey16.data(), grey16.size(), 0, &image));
    EXPECT_FALSE(DecodeToPixelBuffer(color16.data(), color16.size(), 0, &image));
    ASSERT_TRUE(DecodeToPixelBuffer(color8.data(), color8.size(), 0, &image));
    EXPECT_EQ((std::vector<uint32_t>{0xFF102030u}), image.pixels);
}

TEST(ImagePixels, AJpegHuffmanTableOfMoreThan256CodesIsRefused)
{
    // The image seeds start with four mask bytes.
    std::vector<uint8_t> jpeg = ReadFileBytes(std::string(KORVEL_RESOURCE_TEST_DIR "/fuzz_image_corpus/jpeg_small"));
    ASSERT_GT(jpeg.size(), 4u);
    jpeg.erase(jpeg.begin(), jpeg.begin() + 4);
    PixelBuffer image;
    // The untouched file must decode first, so the later failure comes from the altered counts
    // alone.
    ASSERT_TRUE(DecodeToPixelBuffer(jpeg.data(), jpeg.size(), 0, &image));
    EXPECT_EQ(6, image.width);
    EXPECT_TRUE(JpegHuffmanTablesFit(jpeg.data(), jpeg.size()));

    size_t dht = 0;
    while (dht + 1 < jpeg.size() && !(jpeg[dht] == 0xFF && jpeg[dht + 1] == 0xC4))
        ++dht;
    // The counts sit at dht + 5 to dht + 20, after two marker bytes, two length bytes and the
    // class-and-id byte; this check keeps every write below inside the buffer.
    ASSERT_LT(dht + 21, jpeg.size());
    // Table class and id, then 16 code counts: 17 codes of each length is 272 codes.
    for (size_t i = 0; i < 16; ++i)
        jpeg[dht + 5 + i] = 17;
    EXPECT_FALSE(JpegHuffmanTablesFit(jpeg.data(), jpeg.size()));
    EXPECT_FALSE(DecodeToPixelBuffer(jpeg.data(), jpeg.size(), 0, &image));
}

TEST(ImagePixels, APngWhoseImageDataStartsWithAnEmptyChunkIsRefused)
{
    std::vector<uint8_t> png = PngOf({{1, 2, 3, 255}}, 1);
    ASSERT_TRUE(PngDataStartsNonEmpty(png.data(), png.size()));
    // An empty IDAT chunk (length, type, CRC of "IDAT") in front of the real one.
    const size_t idat = 8 + 25;  // signature, IHDR chunk
    // IHDR takes 4 length, 4 type, 13 data and 4 CRC bytes, so offset 33 starts the next chunk and
    // its type is at 37.
    ASSERT_EQ(0, std::memcmp(&png[idat + 4], "IDAT", 4));
    const uint8_t empty[12] = {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xAF, 0x06, 0x1E};
    // Inserted at that offset, the zero-length chunk comes before the real IDAT and leaves the
    // image data unchanged.
    png.insert(png.begin() + idat, empty, empty + 12);
    EXPECT_FALSE(PngDataStartsNonEmpty(png.data(), png.size()));
    PixelBuffer image;
    EXPECT_FALSE(DecodeToPixelBuffer(png.data(), png.size(), 0, &image));
}
