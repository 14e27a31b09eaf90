/*
 * Tests ImageDescriptor painted through Renderer::PaintImageDescriptorFrom into a DibCanvas, with
 * ImageTable acting as the lookup callback through a context pointer. The table records every
 * request and finds images by name, or by "restype:name" for resources. The tests show that a
 * successful load is cached in the descriptor's entry, and that a failed load sets parseAttempted
 * and is not retried until Assign is called again. Painting with no lookup callback fails without
 * setting parseAttempted.
 */
#include "framework/render/ImageDescriptor.h"

#include "framework/render/Renderer.h"
#include "framework/resources/ImageEntry.h"
#include "tests/framework/render/support/DibCanvas.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace DIDizozodor;
using namespace RenderTest;

namespace {

// A small image table standing in for a host's: it records every request.
struct ImageTable {
    std::map<std::wstring, std::unique_ptr<ImageEntry>> images;
    // hasResType separates a null resource type from an empty one, since a null type is recorded
    // as an empty string.
    struct Request { std::wstring name; std::wstring resType; bool hasResType; uint32_t mask; bool hsl; };
    std::vector<Request> requests;

    static ImageEntry* Lookup(void* context, const wchar_t* name, const wchar_t* resType, uint32_t mask, bool hsl)
    {
        auto* table = static_cast<ImageTable*>(context);
        table->requests.push_back(Request{name, resType != nullptr ? resType : L"", resType != nullptr, mask, hsl});
        // Resource images are keyed as "type:name", e.g. "PNG:132"; plain files are keyed by their
        // name alone.
        const auto found = table->images.find(resType != nullptr ? std::wstring(resType) + L":" + name : name);
        return found != table->images.end() ? found->second.get() : nullptr;
    }
};

// Opaque colours with green in bits 8 to 15, as the fade check below reads them.
constexpr uint32_t kGreen = 0xFF00FF00;
constexpr uint32_t kBlack = 0xFF000000;

class ImageDescriptorTest : public ::testing::Test {
protected:
    ImageDescriptorTest()
    {
        table.images[L"bg.png"] = MakeImage(10, 10, std::vector<uint32_t>(100, kGreen), false);
        table.images[L"PNG:132"] = MakeImage(4, 4, std::vector<uint32_t>(16, 0xFFFF0000), false);
    }

    bool Paint(ImageDescriptor& d, HDC dc)
    {
        // The view is passed as both rectangle arguments, so every test draws into the same 80 x
        // 60 area at (20, 10).
        return Renderer::PaintImageDescriptorFrom(dc, &ImageTable::Lookup, &table, kView, kView, d);
    }

    const RECT kView = {20, 10, 100, 70};
    ImageTable table;
    // The canvas is larger than the view, so pixels just outside it can be checked to be still
    // black.
    DibCanvas canvas{120, 80, kBlack};
};

TEST_F(ImageDescriptorTest, BareNameLoadsOnceAndDrawsOverTheView)
{
    ImageDescriptor d;
    EXPECT_TRUE(d.Assign(L"bg.png"));
    EXPECT_TRUE(Paint(d, canvas.Dc()));
    EXPECT_TRUE(Paint(d, canvas.Dc()));
    ASSERT_EQ(1u, table.requests.size());
    EXPECT_EQ(L"bg.png", table.requests[0].name);
    EXPECT_FALSE(table.requests[0].hasResType);
    EXPECT_STREQ(L"bg.png", d.imageName.Text());
    EXPECT_EQ(table.images[L"bg.png"].get(), d.entry);
    EXPECT_EQ(kGreen, canvas.Pixel(20, 10));
    EXPECT_EQ(kGreen, canvas.Pixel(99, 69));
    EXPECT_EQ(kBlack, canvas.Pixel(19, 10));
    EXPECT_EQ(kBlack, canvas.Pixel(100, 69));
    // The same text again with the image loaded changes nothing.
    EXPECT_FALSE(d.Assign(L"bg.png"));
    EXPECT_EQ(table.images[L"bg.png"].get(), d.entry);
}

TEST_F(ImageDescriptorTest, DestinationOffsetsAreClampedToTheView)
{
    ImageDescriptor d;
    d.Assign(L"file='bg.png' dest='10,10,50,50'");
    ASSERT_TRUE(Paint(d, canvas.Dc()));
    EXPECT_EQ(kGreen, canvas.Pixel(30, 20));
    EXPECT_EQ(kGreen, canvas.Pixel(69, 59));
    EXPECT_EQ(kBlack, canvas.Pixel(29, 20));
    EXPECT_EQ(kBlack, canvas.Pixel(70, 59));

    DibCanvas other(120, 80, kBlack);
    ImageDescriptor wide;
    wide.Assign(L"file='bg.png' dest='60,50,500,500'");
    ASSERT_TRUE(Paint(wide, other.Dc()));
    EXPECT_EQ(kGreen, other.Pixel(99, 69));
    EXPECT_EQ(kBlack, other.Pixel(100, 70));
    EXPECT_EQ(kBlack, other.Pixel(105, 75));
}

TEST_F(ImageDescriptorTest, ResourceAndSourceClamp)
{
    ImageDescriptor resource;
    resource.Assign(L"res='132' restype='PNG' mask='#FFFF00FF' hsl='true'");
    // The request carries the res value as the name, the restype, the mask parsed from hex, and
    // the hsl flag. The canvas stays black because nothing is drawn.
    ASSERT_TRUE(Paint(resource, nullptr));  // no dc: only loads
    ASSERT_EQ(1u, table.requests.size());
    EXPECT_EQ(L"132", table.requests[0].name);
    EXPECT_EQ(L"PNG", table.requests[0].resType);
    EXPECT_EQ(0xFFFF00FFu, table.requests[0].mask);
    EXPECT_TRUE(table.requests[0].hsl);
    EXPECT_EQ(kBlack, canvas.Pixel(50, 50));

    // restype without res is a skin file.
    ImageDescriptor file;
    file.Assign(L"restype='PNG' file='bg.png'");
    ASSERT_TRUE(Paint(file, nullptr));
    EXPECT_FALSE(table.requests.back().hasResType);

    // A 10 x 10 bitmap with a source of 20 x 20 uses 10 x 10.
    ImageDescriptor large;
    large.Assign(L"file='bg.png' source='0,0,20,20'");
    ASSERT_TRUE(Paint(large, canvas.Dc()));
    // Painting also stores the clamped source back in the descriptor: 20 x 20 becomes the bitmap's
    // 10 x 10.
    EXPECT_EQ(10, large.sourceRect.right);
    EXPECT_EQ(10, large.sourceRect.bottom);
    EXPECT_EQ(kGreen, canvas.Pixel(99, 69));
}

TEST_F(ImageDescriptorTest, MissingImageIsNotTriedAgainUntilTheTextIsGivenAgain)
{
    ImageDescriptor d;
    d.Assign(L"file='missing.png' fade='128'");
    EXPECT_FALSE(Paint(d, canvas.Dc()));
    EXPECT_TRUE(d.parseAttempted);
    EXPECT_FALSE(Paint(d, canvas.Dc()));
    // The second paint makes no new request, because the failed lookup was already recorded by
    // parseAttempted.
    EXPECT_EQ(1u, table.requests.size());
    EXPECT_EQ(kBlack, canvas.Pixel(50, 50));

    // Given again, the same text is tried again, and found now.
    table.images[L"missing.png"] = MakeImage(2, 2, std::vector<uint32_t>(4, kGreen), false);
    // After a failed load, assigning the same text counts as a change and clears parseAttempted,
    // unlike the loaded case, where it returns false.
    EXPECT_TRUE(d.Assign(L"file='missing.png' fade='128'"));
    EXPECT_FALSE(d.parseAttempted);
    EXPECT_TRUE(Paint(d, canvas.Dc()));
    EXPECT_EQ(2u, table.requests.size());
    // Half of green over black: the fade was read as well.
    const uint32_t faded = canvas.Pixel(50, 50);
    EXPECT_NEAR(0x80, static_cast<int>((faded >> 8) & 0xFF), 1);
    // Red and blue stay 0, because the fade only scales green over a black background.
    EXPECT_EQ(0u, faded & 0xFF00FFu);
}

TEST_F(ImageDescriptorTest, NoHostFailsWithoutCountingAsATry)
{
    ImageDescriptor d;
    d.Assign(L"bg.png");
    // With no lookup callback and no context the paint fails, but neither parseAttempted nor entry
    // is touched, so a later paint with a table still loads.
    EXPECT_FALSE(Renderer::PaintImageDescriptorFrom(canvas.Dc(), nullptr, nullptr, kView, kView, d));
    EXPECT_FALSE(d.parseAttempted);
    EXPECT_EQ(nullptr, d.entry);
    // Once there is a table the image loads.
    EXPECT_TRUE(Paint(d, canvas.Dc()));
    EXPECT_EQ(kGreen, canvas.Pixel(50, 50));
}

// With no text the paint fails at once, is marked as tried, and never reaches the lookup.
TEST_F(ImageDescriptorTest, EmptyTextFailsOnce)
{
    ImageDescriptor d;
    EXPECT_FALSE(Paint(d, canvas.Dc()));
    EXPECT_TRUE(d.parseAttempted);
    EXPECT_TRUE(table.requests.empty());
}

} // namespace
