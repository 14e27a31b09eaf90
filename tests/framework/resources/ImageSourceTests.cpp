/*
 * Tests DecodeImage, which takes a name, a resource id, a resource type and a mask color and finds
 * the image either among the module's resources or through the skin location. SkinPlaces supplies
 * the ways of setting that location up. Every test owns a SkinSettingsScope through the fixture,
 * so the location is reset when the test ends.
 */
#include "framework/resources/ImageSource.h"

#include "framework/resources/ResourceBytes.h"
#include "support/resources/FixtureFiles.h"
#include "tests/framework/resources/SkinSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace DIDizozodor;
using namespace RenderTest;

namespace {

class ImageSourceTest : public ::testing::Test {
protected:
    // Built before each test body and destroyed after it, so process-wide skin settings from one
    // test never reach the next.
    SkinSettingsScope skin;
};

} // namespace

TEST_F(ImageSourceTest, EverySkinPlaceGivesTheSameImage)
{
    ModuleContext::SetSkinFolder(WinePath(FixturePath("skin")).c_str());
    std::unique_ptr<ImageEntry> reference = DecodeImage(L"images/button.png", 0, nullptr, 0);
    ASSERT_TRUE(reference);
    EXPECT_EQ(16, reference->width);
    EXPECT_EQ(16, reference->height);

    for (const SkinPlace& place : SkinPlaces()) {
        SCOPED_TRACE(place.what);
        // A nested scope per place: each iteration starts from no skin location, and the files it
        // writes are deleted when the iteration ends.
        SkinSettingsScope scope;
        place.use(scope);
        // Both separators must find the same entry and give identical pixels.
        for (const wchar_t* name : {L"images/button.png", L"images\\button.png"}) {
            std::unique_ptr<ImageEntry> entry = DecodeImage(name, 0, nullptr, 0);
            ASSERT_TRUE(entry);
            EXPECT_EQ(PixelsOf(*reference), PixelsOf(*entry));
            EXPECT_EQ(reference->hasAlpha, entry->hasAlpha);
        }
        EXPECT_FALSE(DecodeImage(L"images/absent.png", 0, nullptr, 0));
    }
}

TEST_F(ImageSourceTest, ANameNotInTheSkinIsTriedAsAPathOfItsOwn)
{
    const std::wstring absolute = WinePath(FixturePath("skin/images/masked.bmp"));
    for (const SkinPlace& place : SkinPlaces()) {
        SCOPED_TRACE(place.what);
        SkinSettingsScope scope;
        place.use(scope);
        std::unique_ptr<ImageEntry> entry = DecodeImage(absolute.c_str(), 0, nullptr, 0);
        ASSERT_TRUE(entry);
        EXPECT_EQ(8, entry->width);
    }
    // And with no skin location at all.
    SkinSettingsScope::Reset();
    EXPECT_TRUE(DecodeImage(absolute.c_str(), 0, nullptr, 0));
    EXPECT_FALSE(DecodeImage(L"Z:\\no\\such\\image.png", 0, nullptr, 0));
    EXPECT_FALSE(DecodeImage(L"", 0, nullptr, 0));
    EXPECT_FALSE(DecodeImage(nullptr, 0, nullptr, 0));
}

TEST_F(ImageSourceTest, ResourceImagesComeFromTheModuleAndNowhereElse)
{
    // A nonzero id with a type loads that resource from the module; PNG 140 is a 16 by 16 image.
    std::unique_ptr<ImageEntry> entry = DecodeImage(L"140", 140, L"PNG", 0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(16, entry->width);

    // A file named like the missing resource is not taken instead.
    skin.WriteFile(L"9999", ReadFileBytes(FixturePath("skin/images/button.png")));
    ModuleContext::SetSkinFolder(skin.TempFolder().c_str());
    // With id 0 the name is looked up as a skin file, so the written file decodes; with id 9999
    // and a type it must not be.
    ASSERT_TRUE(DecodeImage(L"9999", 0, nullptr, 0));
    EXPECT_FALSE(DecodeImage(L"9999", 9999, L"PNG", 0));
    // A resource that is not an image, or is empty.
    EXPECT_FALSE(DecodeImage(L"141", 141, L"UIRES", 0));
    // 132 is the skin archive and 141 the empty resource, as the resource tests use them.
    EXPECT_FALSE(DecodeImage(L"132", 132, L"UIRES", 0));
}

TEST_F(ImageSourceTest, TheMaskColorClearsMatchingPixelsAfterPremultiplying)
{
    ModuleContext::SetSkinFolder(WinePath(FixturePath("skin")).c_str());
    std::unique_ptr<ImageEntry> masked = DecodeImage(L"images/masked.bmp", 0, nullptr, 0xFFFF00FF);
    ASSERT_TRUE(masked);
    EXPECT_TRUE(masked->hasAlpha);
    EXPECT_EQ(0u, masked->bits[0]);
    EXPECT_EQ(0xFF0080FFu, masked->bits[3 * 8 + 3]);

    // Without its alpha byte the mask matches nothing opaque.
    std::unique_ptr<ImageEntry> unmasked = DecodeImage(L"images/masked.bmp", 0, nullptr, 0xFF00FF);
    ASSERT_TRUE(unmasked);
    EXPECT_FALSE(unmasked->hasAlpha);
    EXPECT_EQ(0xFFFF00FFu, unmasked->bits[0]);
}
