// The host's image table loading through the installed decoder from every place a skin can
// be, and descriptors drawing what it loaded.

#include "framework/views/ViewHost.h"

#include "framework/render/ImageDescriptor.h"
#include "framework/resources/ImageSource.h"
#include "framework/views/HostRenderer.h"
#include "tests/framework/render/support/DibCanvas.h"
#include "tests/framework/resources/SkinSettings.h"

#include <gtest/gtest.h>

using namespace DIDizozodor;
using namespace RenderTest;

namespace {

// Each test runs with the image decoder installed, and TearDown removes it so no later test
// inherits it.
class ImageSourceTest : public ::testing::Test {
protected:
    void SetUp() override { InstallImageDecoder(); }
    void TearDown() override { ViewHost::SetImageDecoder(nullptr); }

    SkinSettingsScope skin;
};

} // namespace

TEST_F(ImageSourceTest, HostTablesLoadFromEverySkinPlace)
{
    // Each place gets its own settings scope and a new host, so nothing loaded from one place is
    // found for the next. SCOPED_TRACE names the place in failures.
    for (const SkinPlace& place : SkinPlaces()) {
        SCOPED_TRACE(place.what);
        SkinSettingsScope scope;
        place.use(scope);
        ViewHost host;
        ImageEntry* button = host.ImageByNameOrLoad(L"images/button.png");
        ASSERT_NE(nullptr, button);
        EXPECT_EQ(button, host.ImageByName(L"images/button.png"));
        // A second call answers the same entry from the table instead of loading again.
        EXPECT_EQ(button, host.ImageByNameOrLoad(L"images/button.png"));
        EXPECT_TRUE(button->resType.IsBlank());

        // With the mask colour given, bits[0] reads 0 while unshiftedBits keeps the colours. Index
        // 3*8+3 holds the value the 8 by 8 paint below reads at (3,3).
        ImageEntry* masked = host.LoadImageEntry(L"images/masked.bmp", nullptr, 0xFFFF00FF, true);
        ASSERT_NE(nullptr, masked);
        EXPECT_EQ(0xFFFF00FFu, masked->maskColor);
        EXPECT_EQ(0u, masked->bits[0]);
        ASSERT_TRUE(masked->unshiftedBits);
        EXPECT_EQ(0xFF0080FFu, masked->unshiftedBits[3 * 8 + 3]);

        // A numeric name with a type loads a resource, and the entry keeps that type, unlike the
        // blank type of the file load above.
        ImageEntry* resource = host.LoadImageEntry(L"140", L"PNG");
        ASSERT_NE(nullptr, resource);
        EXPECT_TRUE(resource->resType.SameAs(L"PNG"));
        // A failed load answers null and leaves no entry under that name.
        EXPECT_EQ(nullptr, host.LoadImageEntry(L"images/absent.png"));
        EXPECT_EQ(nullptr, host.ImageByName(L"images/absent.png"));
    }
}

TEST_F(ImageSourceTest, ADescriptorDrawsTheSkinImageAndSurvivesTheTableBeingCleared)
{
    skin.UseArchiveInMemory(EmbeddedSkin(), true);
    ViewHost host;
    DibCanvas canvas(8, 8);
    ASSERT_TRUE(canvas.IsValid());
    const RECT area{0, 0, 8, 8};
    ImageDescriptor descriptor;
    descriptor.Assign(L"file='images/masked.bmp' mask='#FFFF00FF'");

    canvas.Fill(0xFF000000);
    ASSERT_TRUE(HostRenderer::PaintImageDescriptor(canvas.Dc(), &host, area, area, descriptor));
    // The pointer is kept to show, after the clearing, that the descriptor still holds this same
    // record.
    ImageEntry* borrowed = descriptor.entry;
    ASSERT_NE(nullptr, borrowed);
    EXPECT_EQ(0xFF000000u, canvas.Pixel(0, 0));  // masked: the background shows
    EXPECT_EQ(0xFF0080FFu, canvas.Pixel(3, 3));

    // The record the descriptor holds outlives the clearing; it has no pixels to draw then.
    host.ClearImages(false);
    EXPECT_EQ(nullptr, host.ImageByName(L"images/masked.bmp"));
    EXPECT_EQ(nullptr, borrowed->bits);
    canvas.Fill(0xFF000000);
    EXPECT_TRUE(HostRenderer::PaintImageDescriptor(canvas.Dc(), &host, area, area, descriptor));
    EXPECT_EQ(0xFF000000u, canvas.Pixel(3, 3));

    // Loading the name again fills the same record, and the descriptor draws again.
    EXPECT_EQ(borrowed, host.ImageByNameOrLoad(L"images/masked.bmp", nullptr, 0xFFFF00FF));
    EXPECT_TRUE(HostRenderer::PaintImageDescriptor(canvas.Dc(), &host, area, area, descriptor));
    EXPECT_EQ(0xFF0080FFu, canvas.Pixel(3, 3));
}
