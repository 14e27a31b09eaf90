// The packed skin as the executable resource "UIRES" 132 that the panel carries: found in the
// module, the same bytes the build packed, and readable through the framework the way the
// window loads its layout and images.

#include "framework/markup/MarkupDocument.h"
#include "framework/resources/ImageEntry.h"
#include "framework/resources/ImageSource.h"
#include "framework/resources/SkinSource.h"
#include "tests/framework/resources/SkinSettings.h"
#include "tests/resources/PackedSkin.h"
#include "tests/resources/SkinEntries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <windows.h>

using namespace DIDizozodor;
using namespace SkinTest;

namespace {

int BitsPerPixel(const ImageEntry& entry)
{
    BITMAP info = {};
    return ::GetObjectW(entry.bitmap.get(), sizeof(info), &info) == sizeof(info) ? info.bmBitsPixel : 0;
}

} // namespace

TEST(PanelSkinResource, IsTheArchiveTheBuildPackedStoredAsUires132)
{
    const HMODULE module = ::GetModuleHandleW(nullptr);
    const HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(132), L"UIRES");
    ASSERT_NE(nullptr, found);
    EXPECT_GT(::SizeofResource(module, found), 0u);

    std::vector<uint8_t> embedded;
    ASSERT_TRUE(CopyResourceBytes(module, L"UIRES", 132, &embedded));
    const std::vector<uint8_t> packed = BuiltSkinBytes();
    ASSERT_FALSE(packed.empty());
    EXPECT_TRUE(embedded == packed);
}

TEST(PanelSkinResource, EveryImageDecodesFromTheEmbeddedArchiveAsA32BitBitmapOfItsSize)
{
    std::vector<uint8_t> embedded;
    ASSERT_TRUE(CopyResourceBytes(::GetModuleHandleW(nullptr), L"UIRES", 132, &embedded));
    const PackedSkin skin = ReadPackedSkin(embedded);
    ASSERT_TRUE(skin.opened);
    for (const SkinEntry& entry : kSkinEntries) {
        if (entry.width == 0)
            continue;
        SCOPED_TRACE(entry.name);
        const auto file = skin.entries.find(entry.name);
        ASSERT_NE(file, skin.entries.end());
        const std::unique_ptr<ImageEntry> image = DecodeImageBytes(file->second.data(), file->second.size(), 0);
        ASSERT_NE(nullptr, image);
        EXPECT_EQ(entry.width, image->width);
        EXPECT_EQ(entry.height, image->height);
        EXPECT_EQ(32, BitsPerPixel(*image));
    }
}

TEST(PanelSkinResource, LayoutsAndImagesLoadThroughTheSkinHeldInMemory)
{
    // As the window base does: the resource copied into memory becomes the skin archive, and
    // layouts and images are then asked for by name.
    RenderTest::SkinSettingsScope settings;
    settings.UseArchiveInMemory(RenderTest::EmbeddedSkin(), true);
    for (const SkinEntry& entry : kSkinEntries) {
        SCOPED_TRACE(entry.name);
        const std::wstring name = RenderTest::Widen(entry.name);
        if (entry.width == 0) {
            MarkupDocument document;
            ASSERT_TRUE(LoadSkinFile(document, name.c_str(), MarkupEncoding::Utf8)) << document.LastErrorMessage();
            EXPECT_STREQ(L"Window", document.RootElement().TagName());
            continue;
        }
        const std::unique_ptr<ImageEntry> image = DecodeImage(name.c_str(), 0, nullptr, 0);
        ASSERT_NE(nullptr, image);
        EXPECT_EQ(entry.width, image->width);
        EXPECT_EQ(entry.height, image->height);
    }
}
