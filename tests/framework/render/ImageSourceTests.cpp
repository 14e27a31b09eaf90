/*
 * Checks that skin images decode to the same pixels whichever place supplies them: a folder of
 * files, a zip on disk opened once or for each load, or a zip read from the executable's own
 * resources. It also checks that resource images come only from the module and that a mask colour
 * clears matching pixels. The tests go through three layers: DecodeImage gives a standalone
 * ImageEntry, ViewHost keeps entries in a table by name, and an ImageDescriptor drawn by Renderer
 * borrows one of those table entries. Each test installs an image decoder in SetUp and removes it
 * in TearDown, so no decoder carries over to the next test.
 */
#include "framework/render/ImageSource.h"

#include "framework/core/ViewHost.h"
#include "framework/render/ImageDescriptor.h"
#include "framework/render/Renderer.h"
#include "framework/render/ResourceBytes.h"
#include "tests/framework/render/support/DibCanvas.h"
#include "tests/framework/render/support/FixtureFiles.h"
#include "tests/framework/render/support/SkinSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace DIDizozodor;
using namespace RenderTest;

namespace {

// Reads the UIRES resource 132 from the running executable. EXPECT_TRUE only records a failure, so
// on failure the vector returned may be empty. The resource-image test expects this same resource
// not to decode as an image.
std::vector<uint8_t> EmbeddedSkin()
{
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(CopyResourceBytes(::GetModuleHandleW(nullptr), L"UIRES", 132, &bytes));
    return bytes;
}

// GdiFlush makes GDI finish any drawing it has queued into a DIB section before its bits are read
// directly. The copy holds width * height 32-bit pixels in row order; a 16x16 image gives 256
// values.
std::vector<uint32_t> PixelsOf(const ImageEntry& entry)
{
    ::GdiFlush();
    return std::vector<uint32_t>(entry.bits, entry.bits + entry.width * entry.height);
}

// The four places a skin can be, each set up in the given settings scope.
struct SkinPlace {
    const char* what;
    std::function<void(SkinSettingsScope&)> use;
};

// A new list is built on each call, with four entries. The two disk-archive entries differ only in
// the second SetSkinZip argument, true or false, matching their names.
std::vector<SkinPlace> SkinPlaces()
{
    return {
        {"skin folder", [](SkinSettingsScope&) { ViewHost::SetSkinFolder(WinePath(FixturePath("skin")).c_str()); }},
        {"archive on disk kept open",
         [](SkinSettingsScope&) {
             ViewHost::SetSkinFolder(TestSkinArchiveFolder().c_str());
             ViewHost::SetSkinZip(L"test_skin.zip", true);
         }},
        {"archive on disk opened per load",
         [](SkinSettingsScope&) {
             ViewHost::SetSkinFolder(TestSkinArchiveFolder().c_str());
             ViewHost::SetSkinZip(L"test_skin.zip", false);
         }},
        {"archive from the executable's resource",
         [](SkinSettingsScope& skin) { skin.UseArchiveInMemory(EmbeddedSkin(), true); }},
    };
}

// The skin member is one scope for the whole test. The loops below open another scope on each
// pass, so each skin place is set up in its own scope.
class ImageSourceTest : public ::testing::Test {
protected:
    void SetUp() override { InstallImageDecoder(); }
    void TearDown() override { ViewHost::SetImageDecoder(nullptr); }

    SkinSettingsScope skin;
};

} // namespace

TEST_F(ImageSourceTest, EverySkinPlaceGivesTheSameImage)
{
    // The fixture folder gives the reference image that every other place is compared to.
    ViewHost::SetSkinFolder(WinePath(FixturePath("skin")).c_str());
    std::unique_ptr<ImageEntry> reference = DecodeImage(L"images/button.png", 0, nullptr, 0);
    ASSERT_TRUE(reference);
    EXPECT_EQ(16, reference->width);
    EXPECT_EQ(16, reference->height);

    // For each place, both separator styles must give pixels and an alpha flag equal to the
    // reference. A name the skin lacks must fail in each place.
    for (const SkinPlace& place : SkinPlaces()) {
        SCOPED_TRACE(place.what);
        SkinSettingsScope scope;
        place.use(scope);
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
    // This absolute path is not a skin-relative name, so every place must fall back to opening it
    // as a file. Its width, 8, tells it apart from the 16-wide button.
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
    // A non-zero id with a type reads the image from the module's resources.
    std::unique_ptr<ImageEntry> entry = DecodeImage(L"140", 140, L"PNG", 0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(16, entry->width);

    // A file named like the missing resource is not taken instead.
    skin.WriteFile(L"9999", ReadFileBytes(FixturePath("skin/images/button.png")));
    ViewHost::SetSkinFolder(skin.TempFolder().c_str());
    ASSERT_TRUE(DecodeImage(L"9999", 0, nullptr, 0));
    EXPECT_FALSE(DecodeImage(L"9999", 9999, L"PNG", 0));
    // A resource that is not an image, or is empty.
    EXPECT_FALSE(DecodeImage(L"141", 141, L"UIRES", 0));
    EXPECT_FALSE(DecodeImage(L"132", 132, L"UIRES", 0));
}

TEST_F(ImageSourceTest, TheMaskColourClearsMatchingPixelsAfterPremultiplying)
{
    ViewHost::SetSkinFolder(WinePath(FixturePath("skin")).c_str());
    // The mask 0xFFFF00FF equals the opaque pixel at index 0, which becomes 0 (fully transparent)
    // and sets hasAlpha. The pixel at (3, 3), index 3 * 8 + 3 = 27 in this 8-wide image, keeps its
    // colour.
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

TEST_F(ImageSourceTest, HostTablesLoadFromEverySkinPlace)
{
    for (const SkinPlace& place : SkinPlaces()) {
        SCOPED_TRACE(place.what);
        SkinSettingsScope scope;
        place.use(scope);
        // A fresh host on each pass starts with an empty table, so the first lookup has to load
        // from the current place.
        ViewHost host;
        ImageEntry* button = host.ImageByNameOrLoad(L"images/button.png");
        ASSERT_NE(nullptr, button);
        // A second lookup, or a second load by the same name, returns the same pointer, so the
        // table holds one entry per name. Entries loaded from the skin have a blank resType.
        EXPECT_EQ(button, host.ImageByName(L"images/button.png"));
        EXPECT_EQ(button, host.ImageByNameOrLoad(L"images/button.png"));
        EXPECT_TRUE(button->resType.IsBlank());

        // With a mask, the entry records maskColour and clears bits[0]. unshiftedBits still holds
        // the pixel at index 27.
        ImageEntry* masked = host.LoadImageEntry(L"images/masked.bmp", nullptr, 0xFFFF00FF, true);
        ASSERT_NE(nullptr, masked);
        EXPECT_EQ(0xFFFF00FFu, masked->maskColour);
        EXPECT_EQ(0u, masked->bits[0]);
        ASSERT_TRUE(masked->unshiftedBits);
        EXPECT_EQ(0xFF0080FFu, masked->unshiftedBits[3 * 8 + 3]);

        // A resource load records its type in resType. A failed load returns null and leaves
        // nothing in the table under that name.
        ImageEntry* resource = host.LoadImageEntry(L"140", L"PNG");
        ASSERT_NE(nullptr, resource);
        EXPECT_TRUE(resource->resType.SameAs(L"PNG"));
        EXPECT_EQ(nullptr, host.LoadImageEntry(L"images/absent.png"));
        EXPECT_EQ(nullptr, host.ImageByName(L"images/absent.png"));
    }
}

TEST_F(ImageSourceTest, ADescriptorDrawsTheSkinImageAndSurvivesTheTableBeingCleared)
{
    // The in-memory archive needs no files on disk. The 8x8 area matches the 8x8 masked image, so
    // each pixel maps to one canvas pixel.
    skin.UseArchiveInMemory(EmbeddedSkin(), true);
    ViewHost host;
    DibCanvas canvas(8, 8);
    ASSERT_TRUE(canvas.IsValid());
    const RECT area{0, 0, 8, 8};
    ImageDescriptor descriptor;
    descriptor.Assign(L"file='images/masked.bmp' mask='#FFFF00FF'");

    // Filling with opaque black lets the masked pixel at (0, 0) show the background rather than
    // the image.
    canvas.Fill(0xFF000000);
    ASSERT_TRUE(Renderer::PaintImageDescriptor(canvas.Dc(), &host, area, area, descriptor));
    // Painting resolved the descriptor's file to a table entry and stored its pointer in
    // descriptor.entry.
    ImageEntry* borrowed = descriptor.entry;
    ASSERT_NE(nullptr, borrowed);
    EXPECT_EQ(0xFF000000u, canvas.Pixel(0, 0));  // masked: the background shows
    EXPECT_EQ(0xFF0080FFu, canvas.Pixel(3, 3));

    // The record the descriptor holds outlives the clearing; it has no pixels to draw then.
    host.ClearImages(false);
    EXPECT_EQ(nullptr, host.ImageByName(L"images/masked.bmp"));
    EXPECT_EQ(nullptr, borrowed->bits);
    canvas.Fill(0xFF000000);
    EXPECT_TRUE(Renderer::PaintImageDescriptor(canvas.Dc(), &host, area, area, descriptor));
    EXPECT_EQ(0xFF000000u, canvas.Pixel(3, 3));

    // Loading the name again fills the same record, and the descriptor draws again.
    EXPECT_EQ(borrowed, host.ImageByNameOrLoad(L"images/masked.bmp", nullptr, 0xFFFF00FF));
    EXPECT_TRUE(Renderer::PaintImageDescriptor(canvas.Dc(), &host, area, area, descriptor));
    EXPECT_EQ(0xFF0080FFu, canvas.Pixel(3, 3));
}
