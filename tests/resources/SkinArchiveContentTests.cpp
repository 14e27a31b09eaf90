/*
 * Checks the archive the build packed against kSkinEntries: first that its entry names match the
 * listed names, then that each listed image has the PNG header and decoded size it should. The
 * last check is that each image has visible content.
 */
#include "framework/resources/portable/ImagePixels.h"
#include "tests/resources/PackedSkin.h"
#include "tests/resources/SkinEntries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace SkinTest;

TEST(SkinArchive, HoldsExactlyTheListedEntriesWithoutFolders)
{
    const PackedSkin& skin = BuiltSkin();
    ASSERT_TRUE(skin.opened);
    std::vector<std::string> expected;
    for (const SkinEntry& entry : kSkinEntries)
        expected.push_back(entry.name);
    std::vector<std::string> names = skin.names;
    // Both lists are sorted, so archive order does not matter. Any extra entry, such as a folder,
    // or any duplicate still makes the lists differ.
    std::sort(expected.begin(), expected.end());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(expected, names);
}

TEST(SkinArchive, EveryImageIsAnEightBitRgbaPngOfItsListedSize)
{
    const PackedSkin& skin = BuiltSkin();
    ASSERT_TRUE(skin.opened);
    for (const SkinEntry& entry : kSkinEntries) {
        // Width 0 marks a layout, which has no image header to check.
        if (entry.width == 0)
            continue;
        SCOPED_TRACE(entry.name);
        const auto found = skin.entries.find(entry.name);
        ASSERT_NE(found, skin.entries.end());
        const PngHeader header = ReadPngHeader(found->second);
        ASSERT_TRUE(header.valid);
        EXPECT_EQ(static_cast<uint32_t>(entry.width), header.width);
        EXPECT_EQ(static_cast<uint32_t>(entry.height), header.height);
        EXPECT_EQ(8, header.bitDepth);
        EXPECT_EQ(6, header.colorType);

        // And the decoder the framework loads skins with reads the same size, and something
        // to see: a drawing script that failed half-way leaves sized but empty images.
        DIDizozodor::PixelBuffer pixels;
        ASSERT_TRUE(DIDizozodor::DecodeToPixelBuffer(found->second.data(), found->second.size(), 0, &pixels));
        EXPECT_EQ(entry.width, pixels.width);
        EXPECT_EQ(entry.height, pixels.height);
        // Passes when at least one pixel's top byte is nonzero, so an image decoded as all zero in
        // that byte fails.
        EXPECT_TRUE(std::any_of(pixels.pixels.begin(), pixels.pixels.end(),
                                [](uint32_t pixel) { return (pixel >> 24) != 0; }));
    }
}
