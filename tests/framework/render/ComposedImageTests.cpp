/*
 * Checks that Renderer::BlitImageEntry, which keeps and redraws a composed copy of an image, gives
 * exactly the pixels of Renderer::BlitImage drawing the same arguments piece by piece. Each
 * drawing starts on a fresh 64 by 48 DibCanvas painted with a background in which every pixel
 * differs, and SamePixels compares the results and names the first differing pixel. The fixture's
 * parameter runs every test once on the platform path and once in software. The cases vary
 * nine-grid insets, holes, tiling, fading, paint rectangles and canvas edges, and the later tests
 * check that changed pixels, new generations, reloaded records, evicted sizes and oversized
 * destinations never bring back stale pixels.
 */
#include "framework/render/Renderer.h"

#include "framework/render/DirectSurface.h"
#include "framework/render/ScaledImageCache.h"
#include "framework/render/portable/ColorMath.h"
#include "framework/resources/ImageEntry.h"
#include "tests/framework/render/support/DibCanvas.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

using namespace DIDizozodor;
using namespace RenderTest;

namespace {

// Larger than the 16 by 14 test images, so stretching, tiling and shifted draws all land visibly.
constexpr int kCanvasWidth = 64;
constexpr int kCanvasHeight = 48;

// Every pixel different, so that a piece drawn one pixel off shows.
void PaintBackground(DibCanvas& canvas)
{
    // One channel is x times 4 and another y times 5, which differ for every x below 64 and every
    // y below 48.
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            canvas.SetPixel(x, y, MakeColor(255, static_cast<uint32_t>(x * 4 & 0xFF), static_cast<uint32_t>(y * 5), 90));
}

// 16 x 14 pixels, each of its own color; with alpha, of alpha from 0 (first column) up.
std::unique_ptr<ImageEntry> RampImage(bool hasAlpha, uint32_t seed = 0)
{
    // Pixels are stored premultiplied; with alpha, column x has alpha x times 17, from 0 at column
    // 0 to 255 at column 15. The seed shifts one channel and lowers another, so images made with
    // different seeds differ.
    std::vector<uint32_t> pixels(16 * 14);
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 16; ++x) {
            const uint32_t alpha = hasAlpha ? static_cast<uint32_t>(x * 17) : 255;
            pixels[static_cast<size_t>(y * 16 + x)] = PremultiplyColor(
                MakeColor(alpha, static_cast<uint32_t>(x * 16 + seed) & 0xFF, static_cast<uint32_t>(y * 18), 200 - seed));
        }
    return MakeImage(16, 14, pixels, hasAlpha);
}

// 16 x 14 pixels: a rim two pixels wide, translucent and of its own colors, around a middle
// that is opaque (a button's face) or clear (a frame's inside).
std::unique_ptr<ImageEntry> RimImage(bool opaqueMiddle)
{
    // The rim is the outer two pixels on each side; its alpha 60 + 9x + 3y runs from 60 to 234, so
    // it is always translucent.
    std::vector<uint32_t> pixels(16 * 14);
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool rim = x < 2 || x >= 14 || y < 2 || y >= 12;
            const uint32_t alpha = static_cast<uint32_t>(60 + x * 9 + y * 3);
            pixels[static_cast<size_t>(y * 16 + x)] =
                rim ? PremultiplyColor(MakeColor(alpha, static_cast<uint32_t>(x * 16), static_cast<uint32_t>(y * 18), 77))
                    : opaqueMiddle ? MakeColor(255, static_cast<uint32_t>(x * 11), 140, static_cast<uint32_t>(y * 13))
                                   : 0;
        }
    return MakeImage(16, 14, pixels, true);
}

enum class Kind { Ramp, Opaque, Face, Frame };

// The final return is reached only for a value outside the four listed kinds.
std::unique_ptr<ImageEntry> MakeKind(Kind kind)
{
    switch (kind) {
    case Kind::Ramp:
        return RampImage(true);
    case Kind::Opaque:
        return RampImage(false);
    case Kind::Face:
        return RimImage(true);
    case Kind::Frame:
        return RimImage(false);
    }
    return nullptr;
}

// Each field is passed unchanged to both BlitImage and BlitImageEntry, so the reference and the
// composed draw get identical arguments; corner holds the nine-grid insets.
struct Draw {
    RECT dest;
    RECT paint;
    RECT source;
    RECT corner;
    uint8_t fade;
    bool hole;
    bool tileX;
    bool tileY;
};

// The reference result: BlitImage draws straight from the bitmap with the image's hasAlpha flag,
// without any kept copy.
std::vector<uint32_t> PieceByPiece(const ImageEntry& image, const Draw& d)
{
    DibCanvas canvas(kCanvasWidth, kCanvasHeight);
    PaintBackground(canvas);
    Renderer::BlitImage(canvas.Dc(), image.bitmap.get(), d.dest, d.paint, d.source, d.corner, image.hasAlpha, d.fade,
                        d.hole, d.tileX, d.tileY);
    return canvas.Pixels();
}

// With `direct`, the canvas is bound as a host binds its surface, so that the copy is drawn
// into its pixels from memory.
std::vector<uint32_t> Composed(const ImageEntry& image, const Draw& d, bool direct = false)
{
    DibCanvas canvas(kCanvasWidth, kCanvasHeight);
    PaintBackground(canvas);
    // The binding lives until the function returns, so it stays in place through the draw and the
    // pixel read.
    std::optional<DirectSurfaceBinding> binding;
    if (direct)
        binding.emplace(canvas.Dc(), canvas.Bitmap(), canvas.Bits(), canvas.Width(), canvas.Height(), true);
    Renderer::BlitImageEntry(canvas.Dc(), image, d.dest, d.paint, d.source, d.corner, d.fade, d.hole, d.tileX,
                             d.tileY);
    return canvas.Pixels();
}

::testing::AssertionResult SamePixels(const std::vector<uint32_t>& expected, const std::vector<uint32_t>& actual)
{
    // Both vectors come from canvases of the same size; the index turns into x and y with width
    // 64, so index 130 is reported as 2,2.
    for (size_t i = 0; i < expected.size(); ++i)
        if (expected[i] != actual[i])
            return ::testing::AssertionFailure()
                   << (::testing::Message() << "pixel " << i % kCanvasWidth << "," << i / kCanvasWidth << std::hex
                                            << ": expected 0x" << expected[i] << " got 0x" << actual[i]);
    return ::testing::AssertionSuccess();
}

// Only the destination moves; the paint rectangle, source and insets stay as they were.
Draw Moved(Draw d, int dx, int dy)
{
    ::OffsetRect(&d.dest, dx, dy);
    return d;
}

// Each test runs once through msimg32 and once through the software paths.
class ComposedImage : public ::testing::TestWithParam<bool> {
protected:
    // The mode from the parameter is set for the fixture's whole life, so every draw in a test
    // uses it.
    ComposedImage() : software_(GetParam()) {}

private:
    SoftwareDrawing software_;
};

// The parameter is false for the platform run and true for the software run.
INSTANTIATE_TEST_SUITE_P(Platform, ComposedImage, ::testing::Values(false));
INSTANTIATE_TEST_SUITE_P(Software, ComposedImage, ::testing::Values(true));

// kAll lets the draw touch the whole canvas; kWhole takes the whole 16 by 14 source.
const RECT kAll = {0, 0, kCanvasWidth, kCanvasHeight};
const RECT kWhole = {0, 0, 16, 14};

TEST_P(ComposedImage, GivesThePixelsOfDrawingPieceByPiece)
{
    struct Case { const char* what; Kind kind; Draw draw; };
    const Case kCases[] = {
        {"nine-grid", Kind::Ramp, {{3, 2, 57, 38}, kAll, kWhole, {5, 4, 5, 4}, 255, false, false, false}},
        {"nine-grid faded", Kind::Ramp, {{3, 2, 57, 38}, kAll, kWhole, {5, 4, 5, 4}, 200, false, false, false}},
        {"hole", Kind::Ramp, {{3, 2, 57, 38}, kAll, kWhole, {5, 4, 5, 4}, 255, true, false, false}},
        {"tiled both ways", Kind::Ramp, {{1, 3, 60, 45}, kAll, kWhole, {3, 2, 4, 3}, 255, false, true, true}},
        {"tiled across", Kind::Ramp, {{2, 5, 61, 17}, kAll, {1, 1, 9, 7}, {}, 255, false, true, false}},
        {"tiled down", Kind::Ramp, {{7, 1, 13, 47}, kAll, {1, 1, 9, 7}, {2, 0, 2, 0}, 230, false, false, true}},
        {"stretched whole", Kind::Ramp, {{4, 4, 60, 30}, kAll, kWhole, {}, 255, false, false, false}},
        {"shrunk", Kind::Ramp, {{4, 4, 13, 11}, kAll, kWhole, {2, 2, 2, 2}, 255, false, false, false}},
        {"part of the source", Kind::Ramp, {{0, 0, 41, 29}, kAll, {2, 3, 12, 11}, {1, 1, 1, 1}, 255, false, false, false}},
        {"insets wider than the destination", Kind::Ramp,
         {{5, 5, 12, 10}, kAll, kWhole, {6, 6, 6, 6}, 255, false, false, false}},
        {"paint meets some pieces", Kind::Ramp,
         {{3, 2, 57, 38}, {10, 9, 30, 20}, kWhole, {5, 4, 5, 4}, 255, false, false, false}},
        {"paint meets some tiles", Kind::Ramp, {{1, 3, 60, 45}, {20, 30, 33, 35}, kWhole, {}, 255, false, true, true}},
        {"partly off the canvas", Kind::Ramp, {{-7, -5, 40, 30}, kAll, kWhole, {5, 4, 5, 4}, 255, false, false, false}},
        {"opaque nine-grid", Kind::Opaque, {{3, 2, 57, 38}, kAll, kWhole, {5, 4, 5, 4}, 255, false, false, false}},
        {"opaque hole", Kind::Opaque, {{3, 2, 57, 38}, kAll, kWhole, {5, 4, 5, 4}, 255, true, false, false}},
        {"opaque tiled, faded", Kind::Opaque, {{1, 3, 60, 45}, kAll, kWhole, {}, 128, false, true, true}},
        {"own size", Kind::Ramp, {{9, 9, 25, 23}, kAll, kWhole, {}, 255, false, false, false}},
        // Opaque or clear middles, copied or left alone, and their rims blended.
        {"face", Kind::Face, {{3, 2, 57, 38}, kAll, kWhole, {3, 3, 3, 3}, 255, false, false, false}},
        {"face faded", Kind::Face, {{3, 2, 57, 38}, kAll, kWhole, {3, 3, 3, 3}, 200, false, false, false}},
        {"face stretched whole", Kind::Face, {{1, 1, 62, 47}, kAll, kWhole, {}, 255, false, false, false}},
        {"face, paint across its middle", Kind::Face,
         {{3, 2, 57, 38}, {20, 0, 30, 48}, kWhole, {3, 3, 3, 3}, 255, false, false, false}},
        {"face with a hole", Kind::Face, {{3, 2, 57, 38}, kAll, kWhole, {3, 3, 3, 3}, 255, true, false, false}},
        {"face tiled", Kind::Face, {{1, 3, 60, 45}, kAll, {2, 2, 14, 12}, {}, 255, false, true, true}},
        {"frame", Kind::Frame, {{3, 2, 57, 38}, kAll, kWhole, {3, 3, 3, 3}, 255, false, false, false}},
        {"frame faded", Kind::Frame, {{3, 2, 57, 38}, kAll, kWhole, {3, 3, 3, 3}, 100, false, false, false}},
        {"frame, paint inside", Kind::Frame, {{3, 2, 57, 38}, {25, 15, 35, 25}, kWhole, {3, 3, 3, 3}, 255, false, false, false}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // A new image per case, so no copy composed for an earlier case is reused.
        const std::unique_ptr<ImageEntry> image = MakeKind(c.kind);
        const std::vector<uint32_t> expected = PieceByPiece(*image, c.draw);
        // Composed on the first draw, drawn from the copy on the second, and at another place;
        // through GDI and straight into the canvas's pixels.
        for (bool direct : {false, true}) {
            SCOPED_TRACE(direct ? "direct" : "through GDI");
            EXPECT_TRUE(SamePixels(expected, Composed(*image, c.draw, direct)));
            EXPECT_TRUE(SamePixels(expected, Composed(*image, c.draw, direct)));
            const Draw moved = Moved(c.draw, 3, -2);
            EXPECT_TRUE(SamePixels(PieceByPiece(*image, moved), Composed(*image, moved, direct)));
        }
    }
}

TEST_P(ComposedImage, NewPixelsAreNeverDrawnFromAnOldCopy)
{
    const Draw draw = {{3, 2, 57, 38}, kAll, kWhole, {5, 4, 5, 4}, 255, false, false, false};
    std::unique_ptr<ImageEntry> image = RampImage(true);
    image->hslAdjustable = true;
    // unshiftedBits gets a copy of the current pixels before any shift, so the shift applied below
    // has the original colors to work from.
    image->unshiftedBits.reset(new uint32_t[16 * 14]);
    for (size_t i = 0; i < 16 * 14; ++i)
        image->unshiftedBits[i] = image->bits[i];
    const std::vector<uint32_t> before = Composed(*image, draw);

    // The color shift changes the pixels in place.
    Renderer::ShiftImageHSL(true, image.get(), 120, 100, 100);
    const std::vector<uint32_t> shifted = PieceByPiece(*image, draw);
    ASSERT_FALSE(SamePixels(before, shifted));
    EXPECT_TRUE(SamePixels(shifted, Composed(*image, draw)));
    // After the second shift the composed result must match the first draw again, so the shift's
    // pixel change is seen both ways.
    Renderer::ShiftImageHSL(false, image.get(), 120, 100, 100);
    EXPECT_TRUE(SamePixels(before, Composed(*image, draw)));

    // A reloaded image is moved into the record the descriptors hold.
    *image = std::move(*RampImage(true, 40));
    const std::vector<uint32_t> reloaded = PieceByPiece(*image, draw);
    ASSERT_FALSE(SamePixels(before, reloaded));
    EXPECT_TRUE(SamePixels(reloaded, Composed(*image, draw)));

    // Two images drawn alike keep copies of their own.
    const std::unique_ptr<ImageEntry> other = RampImage(true, 80);
    EXPECT_TRUE(SamePixels(PieceByPiece(*other, draw), Composed(*other, draw)));
    EXPECT_TRUE(SamePixels(reloaded, Composed(*image, draw)));
}

TEST_P(ComposedImage, TheCopyIsDrawnUntilTheGenerationChanges)
{
    const Draw draw = {{3, 2, 57, 38}, kAll, kWhole, {5, 4, 5, 4}, 255, false, false, false};
    const std::unique_ptr<ImageEntry> image = RampImage(true);
    const std::vector<uint32_t> before = Composed(*image, draw);
    // Pixels written without a new generation are not seen: whatever writes them gives one.
    ::GdiFlush();
    for (int i = 0; i < 16 * 14; ++i)
        image->bits[i] = 0xFF0000FF;
    EXPECT_TRUE(SamePixels(before, Composed(*image, draw)));
    // Only once a new generation is set must the next draw show the written pixels.
    image->generation = NextImageGeneration();
    EXPECT_TRUE(SamePixels(PieceByPiece(*image, draw), Composed(*image, draw)));
    EXPECT_FALSE(SamePixels(before, Composed(*image, draw)));
}

TEST_P(ComposedImage, ManySizesAndOversizedDestinationsDrawRight)
{
    const std::unique_ptr<ImageEntry> image = RampImage(true);
    // More sizes than the cache keeps copies of: the first ones are made again when drawn.
    for (int round = 0; round < 2; ++round)
        for (int size = 0; size < ScaledImageCache::kSlots + 8; ++size) {
            SCOPED_TRACE(size);
            const Draw draw = {{1, 1, 20 + size % 40, 18 + size / 40}, kAll, kWhole, {3, 3, 3, 3}, 255, false,
                               false, false};
            ASSERT_TRUE(SamePixels(PieceByPiece(*image, draw), Composed(*image, draw)));
        }

    // Too large to keep: drawn piece by piece, still right.
    const int height = static_cast<int>(ScaledImageCache::kPixelBudget / 4 / 1200) + 1;
    ASSERT_FALSE(ScaledImageCache::Fits(1200, height));
    const Draw huge = {{-600, -400, 600, height - 400}, kAll, kWhole, {5, 4, 5, 4}, 255, false, false, false};
    EXPECT_TRUE(SamePixels(PieceByPiece(*image, huge), Composed(*image, huge)));
}

} // namespace
