/*
 * Tests the Windows image loader, where DecodeImageBytes turns encoded bytes and a mask color into
 * an ImageEntry. The entry's bitmap is a 32-bit top-down DIB section over premultiplied pixels. An
 * optional bitmap factory can be passed in, and the tests swap it for failing ones whose calls are
 * counted in g_factoryCalls. ReleaseImageEntry then gives back the bitmap and any pixel copy.
 */
#include "framework/resources/ImageEntry.h"

#include "framework/core/OwnedHandle.h"
#include "support/resources/PngEncoder.h"

#include <gtest/gtest.h>

using namespace DIDizozodor;
using namespace RenderTest;

namespace {

// 3 x 2: top row opaque red, half-transparent (200, 100, 50), opaque magenta;
// bottom row opaque blue, transparent, opaque white.
std::vector<uint8_t> SamplePng()
{
    return EncodeRgbaPng(3, 2, {255, 0, 0, 255,  200, 100, 50, 128,  255, 0, 255, 255,
                                0, 0, 255, 255,  9, 9, 9, 0,          255, 255, 255, 255});
}

// Lets a test tell whether decoding ever reached bitmap creation, so it is reset before each check
// that counts.
int g_factoryCalls = 0;
// Kept so the test can ask GDI afterwards whether the loader deleted the bitmap it was handed.
HBITMAP g_lastMade = nullptr;

HBITMAP NoBitmap(int, int, void** bits)
{
    ++g_factoryCalls;
    *bits = nullptr;
    return nullptr;
}

// A real bitmap but no pixel memory handed back.
HBITMAP BitmapWithoutBits(int width, int height, void** bits)
{
    ++g_factoryCalls;
    g_lastMade = CreateTopDownDib(width, height, bits);
    *bits = nullptr;
    return g_lastMade;
}

} // namespace

TEST(ImageEntry, DecodesIntoATopDownPremultipliedDibSection)
{
    const std::vector<uint8_t> png = SamplePng();
    std::unique_ptr<ImageEntry> entry = DecodeImageBytes(png.data(), png.size(), 0xFFFF00FFu);
    ASSERT_TRUE(entry);
    EXPECT_EQ(3, entry->width);
    EXPECT_EQ(2, entry->height);
    EXPECT_TRUE(entry->hasAlpha);
    EXPECT_FALSE(entry->hslAdjustable);
    EXPECT_FALSE(entry->unshiftedBits);

    DIBSECTION dib = {};
    // GetObjectW fills the whole DIBSECTION only when the handle is a DIB section, so the size it
    // answers proves the kind of bitmap.
    ASSERT_EQ(static_cast<int>(sizeof dib), ::GetObjectW(entry->bitmap.get(), sizeof dib, &dib));
    EXPECT_EQ(32, dib.dsBm.bmBitsPixel);
    EXPECT_EQ(3, dib.dsBm.bmWidth);
    EXPECT_EQ(2, dib.dsBm.bmHeight);
    EXPECT_EQ(static_cast<void*>(entry->bits), dib.dsBm.bmBits);

    // Alpha is the top byte, then red, green and blue. (200, 100, 50) at alpha 128 scales to 100,
    // 50 and 25, that is 0x64, 0x32 and 0x19. The opaque magenta pixel matches the mask
    // 0xFFFF00FF, so it is cleared to zero like the transparent one.
    const uint32_t kExpected[] = {0xFFFF0000u, 0x80643219u, 0x00000000u,
                                  0xFF0000FFu, 0x00000000u, 0xFFFFFFFFu};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(kExpected[i], entry->bits[i]);
    }

    // GDI reads the first row in memory as the top row.
    const MemoryDC dc(::CreateCompatibleDC(nullptr));
    ASSERT_TRUE(dc);
    const SelectedObject selected(dc.get(), entry->bitmap.get());
    EXPECT_EQ(RGB(255, 0, 0), ::GetPixel(dc.get(), 0, 0));
    EXPECT_EQ(RGB(0, 0, 255), ::GetPixel(dc.get(), 0, 1));
}

TEST(ImageEntry, AFailedBitmapCreationFailsWithoutWritingOrLeaking)
{
    const std::vector<uint8_t> png = SamplePng();
    g_factoryCalls = 0;
    EXPECT_FALSE(DecodeImageBytes(png.data(), png.size(), 0, NoBitmap));
    EXPECT_EQ(1, g_factoryCalls);

    // This factory gave a bitmap without pixel memory, so decoding must fail and get rid of that
    // bitmap.
    EXPECT_FALSE(DecodeImageBytes(png.data(), png.size(), 0, BitmapWithoutBits));
    ASSERT_NE(nullptr, g_lastMade);
    EXPECT_EQ(0u, ::GetObjectType(g_lastMade));  // deleted again

    // Undecodable bytes never reach the bitmap factory.
    g_factoryCalls = 0;
    const uint8_t junk[] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_FALSE(DecodeImageBytes(junk, sizeof junk, 0, NoBitmap));
    EXPECT_EQ(0, g_factoryCalls);
}

TEST(ImageEntry, ReleasingDeletesTheBitmapAndThePixelCopy)
{
    const std::vector<uint8_t> png = SamplePng();
    std::unique_ptr<ImageEntry> entry = DecodeImageBytes(png.data(), png.size(), 0);
    ASSERT_TRUE(entry);
    entry->unshiftedBits.reset(new uint32_t[6]);
    const HBITMAP bitmap = entry->bitmap.get();
    // With false the entry itself stays alive, which is why its fields are read below.
    ReleaseImageEntry(entry.get(), false);
    EXPECT_EQ(0u, ::GetObjectType(bitmap));
    EXPECT_EQ(nullptr, entry->bits);
    EXPECT_FALSE(entry->unshiftedBits);

    std::unique_ptr<ImageEntry> owned = DecodeImageBytes(png.data(), png.size(), 0);
    ASSERT_TRUE(owned);
    const HBITMAP ownedBitmap = owned->bitmap.get();
    // The unique_ptr gives up the entry before the call with true, and afterwards only the saved
    // handle is checked, never the entry.
    ReleaseImageEntry(owned.release(), true);
    EXPECT_EQ(0u, ::GetObjectType(ownedBitmap));
}
