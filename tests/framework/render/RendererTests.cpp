/*
 * Checks the Renderer's fills, image blits (nine-grid, tiling, fade, hole), gradients, strokes,
 * clip scopes, DIB creation and HSL image shift by reading back pixels from 32-bit DibCanvas
 * bitmaps. The RendererPaths tests run once with SoftwareDrawing off and once on, so both drawing
 * paths must meet the same expectations. Two tests compare the paths pixel by pixel in one run:
 * the software path against the platform path, and a canvas bound through DirectSurfaceBinding
 * against plain GDI. PixelNear allows a difference of one per channel, so rounding differences
 * between paths pass while exact equality is kept for pixels that must stay untouched.
 */
#include "framework/render/Renderer.h"

#include "framework/core/OwnedHandle.h"
#include "framework/render/AlphaCompositor.h"
#include "framework/render/DirectSurface.h"
#include "framework/render/ScratchSurface.h"
#include "framework/render/portable/ColorMath.h"
#include "framework/resources/ImageEntry.h"
#include "tests/framework/render/support/DibCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

using namespace DIDizozodor;
using namespace RenderTest;

namespace {

// A background value used where untouched pixels are checked with exact equality, so any stray
// write shows.
constexpr uint32_t kSentinel = 0xFF2A5B7Cu;

::testing::AssertionResult PixelNear(uint32_t expected, uint32_t actual, bool withAlpha = true)
{
    // Walks the channels from the low byte up; shift 24 is alpha, which is skipped when withAlpha
    // is false. For example, expected 0xFF800000 against actual 0xFF7F0000 passes, because red
    // differs by only one.
    for (int shift = 0; shift < (withAlpha ? 32 : 24); shift += 8) {
        const int e = static_cast<int>((expected >> shift) & 0xFF);
        const int a = static_cast<int>((actual >> shift) & 0xFF);
        // A difference of more than one in any single channel fails the whole pixel.
        if (std::abs(e - a) > 1)
            // One message, so that std::hex holds for both numbers.
            return ::testing::AssertionFailure()
                   << (::testing::Message() << std::hex << "expected 0x" << expected << " got 0x" << actual);
    }
    return ::testing::AssertionSuccess();
}

// Each test of this suite runs once through msimg32 and once through the software paths.
class RendererPaths : public ::testing::TestWithParam<bool> {
protected:
    // The test parameter picks the path. The SoftwareDrawing member lives as long as the fixture,
    // so the chosen mode covers the whole test body.
    RendererPaths() : software_(GetParam()) {}

private:
    SoftwareDrawing software_;
};

// false runs the suite on the platform (msimg32) path and true on the software path. The prefixes
// Platform and Software tell the two runs apart in test names.
INSTANTIATE_TEST_SUITE_P(Platform, RendererPaths, ::testing::Values(false));
INSTANTIATE_TEST_SUITE_P(Software, RendererPaths, ::testing::Values(true));

TEST(Renderer, Msimg32EntryPointsAreFound)
{
    // Both msimg32 functions, AlphaBlend and GradientFill, must be reported as present.
    EXPECT_TRUE(AlphaCompositor::HasPlatformAlphaBlend());
    EXPECT_TRUE(AlphaCompositor::HasPlatformGradientFill());
}

TEST_P(RendererPaths, TranslucentFillIsPremultipliedOverTheBackground)
{
    struct Case { uint32_t background; uint32_t color; uint32_t expected; };
    // The expected values are the color premultiplied and laid over the background. 0x80FF0000
    // over black gives red 255*128/255 = 0x80. Over white it gives red 0x80+0x7F and green
    // 255*127/255 = 0x7F. For 0x40FFFFFF over 0x204060, the red channel is 0x20*191/255 = 24, plus
    // 64, which is 0x58.
    const Case kCases[] = {
        {0xFF000000, 0x80FF0000, 0xFF800000},  // half red, not full red
        {0xFFFFFFFF, 0x80FF0000, 0xFFFF7F7F},
        {0xFF204060, 0x40FFFFFF, 0xFF587088},
        {0xFF000000, 0x00FF0000, 0xFF000000},  // no alpha: nothing
        {0xFF000000, 0x00FFFFFF, 0xFF000000},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.color);
        DibCanvas canvas(8, 6, c.background);
        ASSERT_TRUE(canvas.IsValid());
        // Right and bottom are exclusive, so the fill covers x 2..5 and y 1..4. The checks below
        // probe its two inner corners and the pixels just left of it, just right of it and just
        // below it.
        Renderer::FillColor(canvas.Dc(), RECT{2, 1, 6, 5}, c.color);
        EXPECT_TRUE(PixelNear(c.expected, canvas.Pixel(2, 1)));
        EXPECT_TRUE(PixelNear(c.expected, canvas.Pixel(5, 4)));
        EXPECT_EQ(c.background, canvas.Pixel(1, 1));
        EXPECT_EQ(c.background, canvas.Pixel(6, 4));
        EXPECT_EQ(c.background, canvas.Pixel(2, 5));
    }
}

TEST(Renderer, OpaqueFillCoversTheRectangle)
{
    DibCanvas canvas(8, 6, kSentinel);
    Renderer::FillColor(canvas.Dc(), RECT{1, 1, 7, 5}, 0xFF118BC4);
    // Only the color channels are compared here; the alpha of an opaque fill is not asserted.
    EXPECT_TRUE(PixelNear(0x118BC4, canvas.Pixel(1, 1), false));
    EXPECT_TRUE(PixelNear(0x118BC4, canvas.Pixel(6, 4), false));
    EXPECT_EQ(kSentinel, canvas.Pixel(0, 0));
    EXPECT_EQ(kSentinel, canvas.Pixel(7, 5));
}

// 12 x 12 with four 4 x 4 corners of their own color and a grey inside.
std::vector<uint32_t> CornerImage(bool translucent)
{
    std::vector<uint32_t> pixels(144, 0xFF808080);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            uint32_t color = 0xFF808080;
            if (x < 4 && y < 4)
                color = 0xFFFF0000;
            else if (x >= 8 && y < 4)
                color = 0xFF00FF00;
            else if (x < 4 && y >= 8)
                color = 0xFF0000FF;
            else if (x >= 8 && y >= 8)
                color = 0xFFFFFF00;
            // The translucent variant sets alpha 0x80 and premultiplies. Grey 0x80 then becomes
            // 0x80*0x80/255 ≈ 0x40, so over opaque black it reads 0xFF404040.
            pixels[static_cast<size_t>(y * 12 + x)] = translucent ? PremultiplyColor((color & 0xFFFFFF) | 0x80000000) : color;
        }
    return pixels;
}

TEST_P(RendererPaths, NineGridKeepsCorners)
{
    for (bool translucent : {false, true}) {
        SCOPED_TRACE(translucent);
        const std::unique_ptr<ImageEntry> image = MakeImage(12, 12, CornerImage(translucent), translucent);
        DibCanvas canvas(50, 40, 0xFF000000);
        const RECT dest = {5, 3, 45, 33};
        // Arguments as these tests use them: dest, the area to paint (dest again here), the source
        // rectangle, and 4-pixel insets on each side. Then come the translucent flag, fade 255
        // (full), and three flags that are all off here: the hole flag and the two tiling flags.
        Renderer::BlitImage(canvas.Dc(), image->bitmap.get(), dest, dest, RECT{0, 0, 12, 12}, RECT{4, 4, 4, 4},
                            translucent, 255, false, false, false);
        // With insets of 4 on a dest spanning x 5..44 and y 3..32, the right corners start at 45-4
        // = 41 and the bottom corners at 33-4 = 29. Each must equal its source pixel one to one.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                // A premultiplied source over opaque black keeps its color bytes and becomes
                // opaque, so the opaque alpha is ORed into the expected value.
                const uint32_t over = translucent ? 0xFF000000 : 0;
                EXPECT_TRUE(PixelNear(image->bits[y * 12 + x] | over, canvas.Pixel(5 + x, 3 + y)));
                EXPECT_TRUE(PixelNear(image->bits[y * 12 + 8 + x] | over, canvas.Pixel(41 + x, 3 + y)));
                EXPECT_TRUE(PixelNear(image->bits[(8 + y) * 12 + x] | over, canvas.Pixel(5 + x, 29 + y)));
                EXPECT_TRUE(PixelNear(image->bits[(8 + y) * 12 + 8 + x] | over, canvas.Pixel(41 + x, 29 + y)));
            }
        // The centre and edges are stretched grey; outside is untouched.
        EXPECT_TRUE(PixelNear(translucent ? 0xFF404040 : 0xFF808080, canvas.Pixel(25, 18)));
        // (25,4) lies in the top edge band (rows 3..6) between the corners, stretched from grey
        // source pixels.
        EXPECT_TRUE(PixelNear(translucent ? 0xFF404040 : 0xFF808080, canvas.Pixel(25, 4)));
        // (4,3) is just left of dest, and (45,33) is just past its bottom-right corner.
        EXPECT_EQ(0xFF000000u, canvas.Pixel(4, 3));
        EXPECT_EQ(0xFF000000u, canvas.Pixel(45, 33));
    }
}

TEST_P(RendererPaths, TilingCoversExactlyItsRectangle)
{
    // Every pixel of the 3 x 3 pattern differs, so a canvas pixel shows which source pixel landed
    // there.
    const std::vector<uint32_t> pattern = {0xFF110000, 0xFF220000, 0xFF330000, 0xFF001100, 0xFF002200,
                                           0xFF003300, 0xFF000011, 0xFF000022, 0xFF000033};
    for (bool blended : {false, true}) {
        SCOPED_TRACE(blended);
        const std::unique_ptr<ImageEntry> image = MakeImage(3, 3, pattern, false);
        DibCanvas canvas(24, 20, kSentinel);
        const RECT dest = {5, 4, 16, 12};
        // The dest is 11 x 8, not a multiple of 3, so the last tiles are cut off. The paint area
        // is the whole canvas and there are no insets. Fade 254 sends the draw through blending
        // while staying within one of opaque: 0x33*254/255 plus the sentinel's share of 1/255
        // rounds to within PixelNear's tolerance.
        Renderer::BlitImage(canvas.Dc(), image->bitmap.get(), dest, RECT{0, 0, 24, 20}, RECT{0, 0, 3, 3}, RECT{},
                            false, blended ? 254 : 255, false, true, true);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 24; ++x) {
                const bool inside = x >= 5 && x < 16 && y >= 4 && y < 12;
                // Tiling starts at the dest's top-left corner. For example, at (12,9) the row is
                // (9-4)%3 = 2 and the column is (12-5)%3 = 1, so the pixel is pattern[7],
                // 0xFF000022.
                const uint32_t expected = inside ? pattern[static_cast<size_t>(((y - 4) % 3) * 3 + (x - 5) % 3)] : kSentinel;
                // ASSERT stops at the first wrong pixel instead of reporting hundreds.
                ASSERT_TRUE(PixelNear(expected, canvas.Pixel(x, y))) << x << "," << y;
            }
    }
}

TEST_P(RendererPaths, FadeAndHole)
{
    const std::unique_ptr<ImageEntry> white = MakeImage(12, 12, std::vector<uint32_t>(144, 0xFFFFFFFF), false);
    DibCanvas canvas(30, 30, 0xFF000000);
    const RECT dest = {0, 0, 30, 30};
    // Fade 128 with the hole flag set. With 4-pixel insets on a 30 x 30 dest, only bands x 0..3, x
    // 26..29, y 0..3 and y 26..29 are drawn: white at 128/255 over black gives 0x80.
    Renderer::BlitImage(canvas.Dc(), white->bitmap.get(), dest, dest, RECT{0, 0, 12, 12}, RECT{4, 4, 4, 4}, false,
                        128, true, false, false);
    // Half of white over black on the borders; the centre stays as it was.
    EXPECT_TRUE(PixelNear(0xFF808080, canvas.Pixel(0, 0)));
    // (15,2) lies in the top band, between the corners.
    EXPECT_TRUE(PixelNear(0xFF808080, canvas.Pixel(15, 2)));
    EXPECT_TRUE(PixelNear(0xFF808080, canvas.Pixel(29, 29)));
    // (4,4) and (25,25) are the first and last pixels of the centre, which the hole leaves as it
    // was.
    EXPECT_EQ(0xFF000000u, canvas.Pixel(4, 4));
    EXPECT_EQ(0xFF000000u, canvas.Pixel(25, 25));
    // Fade 0 draws nothing.
    Renderer::BlitImage(canvas.Dc(), white->bitmap.get(), dest, dest, RECT{0, 0, 12, 12}, RECT{}, false, 0, false,
                        false, false);
    // After the fade-0 draw the centre, still black from the hole, must remain black.
    EXPECT_EQ(0xFF000000u, canvas.Pixel(15, 15));
}

TEST(Renderer, OpaqueOneToOneCopiesOnlyThePaintedPart)
{
    // Each pixel's low bits hold its own index, so a copied value shows its source position.
    std::vector<uint32_t> pixels(100);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = 0xFF000000 | static_cast<uint32_t>(i);
    const std::unique_ptr<ImageEntry> image = MakeImage(10, 10, pixels, false);
    DibCanvas canvas(20, 20, kSentinel);
    // The image is drawn 1:1 at x 5..14, y 5..14, and the paint area x 8..19, y 0..6 cuts this to
    // x 8..14, y 5..6. Canvas (8,5) is source (3,0), which is pixels[3]; (14,6) is source (9,1),
    // which is pixels[19].
    Renderer::BlitImage(canvas.Dc(), image->bitmap.get(), RECT{5, 5, 15, 15}, RECT{8, 0, 20, 7}, RECT{0, 0, 10, 10},
                        RECT{}, false, 255, false, false, false);
    EXPECT_EQ(pixels[3], canvas.Pixel(8, 5));
    EXPECT_EQ(pixels[19], canvas.Pixel(14, 6));
    // (7,5) lies left of the paint area, and (8,7) lies just below it.
    EXPECT_EQ(kSentinel, canvas.Pixel(7, 5));
    EXPECT_EQ(kSentinel, canvas.Pixel(8, 7));
}

TEST(Renderer, BadInsetsAndSourcesDrawInsideTheImage)
{
    const std::unique_ptr<ImageEntry> image = MakeImage(10, 10, std::vector<uint32_t>(100, 0xFF00FF00), false);
    struct Case { RECT source; RECT corner; bool tile; };
    // Cases: insets larger than the image, negative insets, a source starting before the image,
    // insets that sum to the full width (5+5 = 10, leaving no centre), and a source larger than
    // the image stretched without tiling.
    const Case kCases[] = {
        {{0, 0, 10, 10}, {20, 20, 20, 20}, true},
        {{0, 0, 10, 10}, {-5, -5, -5, -5}, true},
        {{-8, -8, 10, 10}, {}, true},
        {{0, 0, 10, 10}, {5, 5, 5, 5}, true},
        {{0, 0, 40, 40}, {}, false},
    };
    for (const Case& c : kCases) {
        DibCanvas canvas(40, 40, kSentinel);
        const RECT dest = {0, 0, 40, 40};
        // A case may draw anything or nothing; only the origin of each drawn pixel is checked.
        Renderer::BlitImage(canvas.Dc(), image->bitmap.get(), dest, dest, c.source, c.corner, false, 255, false, c.tile,
                            c.tile);
        // Whatever is drawn comes from the image itself, never from outside it.
        for (uint32_t pixel : canvas.Pixels())
            ASSERT_TRUE(pixel == kSentinel || PixelNear(0x00FF00, pixel, false)) << std::hex << pixel;
    }
}

TEST(Renderer, SoftwareBlendGivesThePlatformPixels)
{
    // A translucent ramp stretched with a nine-grid and faded, over a patterned background.
    std::vector<uint32_t> ramp(16 * 16);
    // Every channel varies across the ramp, and the result is premultiplied, so both nine-grid
    // stretching and alpha blending are exercised with many distinct values.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ramp[static_cast<size_t>(y * 16 + x)] =
                PremultiplyColor(MakeColor(static_cast<uint32_t>(x * 17), static_cast<uint32_t>(y * 16), 200,
                                             static_cast<uint32_t>(255 - x * 8)));
    const std::unique_ptr<ImageEntry> image = MakeImage(16, 16, ramp, true);
    // results[0] holds the platform pixels and results[1] the software pixels; each
    // SoftwareDrawing mode lasts for one loop iteration.
    std::vector<uint32_t> results[2];
    for (int software = 0; software < 2; ++software) {
        SoftwareDrawing mode(software != 0);
        DibCanvas canvas(60, 40);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x)
                canvas.SetPixel(x, y, MakeColor(255, static_cast<uint32_t>(x * 4), static_cast<uint32_t>(y * 6), 90));
        const RECT dest = {3, 2, 57, 38};
        // A translucent nine-grid with 5-pixel insets and fade 200 is followed by a translucent
        // fill that overlaps it. This puts both blend paths over a patterned background whose
        // alpha is 90 (passed last here).
        Renderer::BlitImage(canvas.Dc(), image->bitmap.get(), dest, dest, RECT{0, 0, 16, 16}, RECT{5, 5, 5, 5}, true,
                            200, false, false, false);
        Renderer::FillColor(canvas.Dc(), RECT{0, 0, 30, 20}, 0x6633CC99);
        results[software] = canvas.Pixels();
    }
    for (size_t i = 0; i < results[0].size(); ++i)
        ASSERT_TRUE(PixelNear(results[0][i], results[1][i])) << "pixel " << i;
}

TEST_P(RendererPaths, GradientRunsFromFirstToSecondColor)
{
    DibCanvas canvas(16, 64, 0xFF000000);
    // A vertical gradient from red at the top to blue at the bottom across 64 rows.
    Renderer::FillGradient(canvas.Dc(), RECT{0, 0, 16, 64}, 0xFFFF0000, 0xFF0000FF, true, 16);
    const uint32_t top = canvas.Pixel(8, 0);
    const uint32_t bottom = canvas.Pixel(8, 63);
    // The thresholds are loose so that both paths pass whatever their exact interpolation.
    EXPECT_GE(ColorRed(top), 0xE0u);
    EXPECT_LE(ColorBlue(top), 0x20u);
    EXPECT_LE(ColorRed(bottom), 0x20u);
    EXPECT_GE(ColorBlue(bottom), 0xE0u);
    // Only the software run checks the banding.
    if (GetParam()) {
        // Bands: the bottom one is the second color exactly; each band is one color.
        EXPECT_TRUE(PixelNear(0x0000FF, bottom, false));
        // Row 60 on the left and row 63 on the right both fall in the bottom band, so their colors
        // must match.
        EXPECT_EQ(canvas.Pixel(0, 60) & 0xFFFFFF, canvas.Pixel(15, 63) & 0xFFFFFF);
    }

    // Translucent: the mean alpha of the two colors (127) over white.
    DibCanvas over(10, 10, 0xFFFFFFFF);
    // The alphas 0xFF and 0x00 average to 127, so black at 127 over white gives 255*128/255 = 0x80
    // in each channel.
    Renderer::FillGradient(over.Dc(), RECT{0, 0, 10, 10}, 0xFF000000, 0x00000000, false, 16);
    EXPECT_TRUE(PixelNear(0x808080, over.Pixel(5, 5), false));
    // Both transparent: nothing.
    Renderer::FillGradient(over.Dc(), RECT{0, 0, 10, 10}, 0x00FF0000, 0x010000FF, false, 16);
    EXPECT_TRUE(PixelNear(0x808080, over.Pixel(5, 5), false));
}

// A per-pixel layered window shows the pixels' alpha: a gradient must carry its own, whether
// msimg32 or the bands drew it, or it shows as a hole.
TEST_P(RendererPaths, GradientCarriesItsAlpha)
{
    // alpha is the expected alpha byte inside the rectangle. solid, when nonzero, is the exact
    // expected pixel for a uniform gradient; zero means only the premultiplied rule is checked.
    struct Case { uint32_t background; uint32_t from; uint32_t to; bool vertical; uint32_t alpha; uint32_t solid; };
    // 0x80FF0000 premultiplied gives red 0x80, so 0x80800000. 0x40204080 gives 0x20*64/255 = 0x08,
    // 0x40 → 0x10 and 0x80 → 0x20. White fading to transparent is expected at 0x7F7F7F7F
    // everywhere, so the alpha is the constant mean rather than a ramp.
    const Case kCases[] = {
        {0x00000000, 0xFFFF0000, 0xFF0000FF, true, 0xFF, 0},
        {0x00000000, 0xFF00FF00, 0xFF000000, false, 0xFF, 0},
        {0x00000000, 0xFF336699, 0xFF336699, true, 0xFF, 0xFF336699},
        {0xFF000000, 0xFF336699, 0xFF336699, false, 0xFF, 0xFF336699},
        // Translucent: the mean alpha, premultiplied over a transparent background.
        {0x00000000, 0x80FF0000, 0x80FF0000, true, 0x80, 0x80800000},
        {0x00000000, 0xFFFFFFFF, 0x00FFFFFF, false, 0x7F, 0x7F7F7F7F},
        {0x00000000, 0x40204080, 0x40204080, false, 0x40, 0x40081020},
        // Over an opaque background the result stays opaque.
        {0xFF000000, 0x80FF0000, 0x80FF0000, true, 0xFF, 0xFF800000},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.from << " to " << c.to << (c.vertical ? " v" : " h"));
        DibCanvas canvas(24, 20, c.background);
        ASSERT_TRUE(canvas.IsValid());
        Renderer::FillGradient(canvas.Dc(), RECT{2, 3, 22, 17}, c.from, c.to, c.vertical, 16);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 24; ++x) {
                const uint32_t pixel = canvas.Pixel(x, y);
                // Pixels outside the gradient rectangle must keep the background exactly.
                if (x < 2 || x >= 22 || y < 3 || y >= 17) {
                    ASSERT_EQ(c.background, pixel) << x << "," << y;
                    continue;
                }
                // Only the alpha byte is compared, with the expected alpha shifted into the top
                // byte.
                ASSERT_TRUE(PixelNear(c.alpha << 24, pixel & 0xFF000000)) << x << "," << y << std::hex << " 0x" << pixel;
                if (c.solid != 0)
                    ASSERT_TRUE(PixelNear(c.solid, pixel)) << x << "," << y;
                else
                    ASSERT_LE(std::max({ColorRed(pixel), ColorGreen(pixel), ColorBlue(pixel)}), ColorAlpha(pixel));
            }
    }
}

TEST(Renderer, StrokesAndPenStyles)
{
    DibCanvas canvas(20, 20, 0xFFFFFFFF);
    Renderer::StrokeRect(canvas.Dc(), RECT{2, 2, 18, 18}, 2, 0xFFFF0000, PS_SOLID);
    // Inside the frame: the outline starts at the rectangle's own edge.
    EXPECT_TRUE(PixelNear(0xFF0000, canvas.Pixel(2, 2), false));
    EXPECT_TRUE(PixelNear(0xFF0000, canvas.Pixel(3, 10), false));
    EXPECT_TRUE(PixelNear(0xFF0000, canvas.Pixel(17, 17), false));
    EXPECT_EQ(0xFFFFFFFFu, canvas.Pixel(1, 1));
    EXPECT_EQ(0xFFFFFFFFu, canvas.Pixel(10, 10));  // hollow
    EXPECT_EQ(0xFFFFFFFFu, canvas.Pixel(18, 18));

    // Styles that would form no drawable pen, colors without alpha and negative widths: nothing.
    struct Case { int style; uint32_t color; int width; };
    // Cases: two dash styles, PS_NULL, PS_USERSTYLE, an unknown style value, a color with zero
    // alpha, and a negative width. None of them may change any pixel.
    const Case kCases[] = {{PS_DASH, 0xFF0000FF, 1}, {PS_DASHDOT, 0xFF0000FF, 1}, {PS_NULL, 0xFF0000FF, 1},
                           {PS_USERSTYLE, 0xFF0000FF, 1}, {0x10000, 0xFF0000FF, 1}, {PS_SOLID, 0x000000FF, 1},
                           {PS_SOLID, 0xFF0000FF, -3}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.style);
        DibCanvas blank(20, 20, 0xFFFFFFFF);
        Renderer::StrokeRect(blank.Dc(), RECT{2, 2, 18, 18}, c.width, c.color, c.style);
        Renderer::StrokeRoundRect(blank.Dc(), RECT{2, 2, 18, 18}, c.width, 4, 4, c.color, c.style);
        if (c.style != PS_DASH && c.style != PS_DASHDOT)
            Renderer::StrokeLine(blank.Dc(), RECT{0, 0, 19, 19}, c.width, c.color, c.style);
        for (uint32_t pixel : blank.Pixels())
            ASSERT_EQ(0xFFFFFFFFu, pixel);
    }

    // A plain solid line draws where it is asked to.
    DibCanvas line(20, 20, 0xFFFFFFFF);
    // A horizontal line along row 5 from x 0 to 19, one pixel wide.
    Renderer::StrokeLine(line.Dc(), RECT{0, 5, 19, 5}, 1, 0xFF0000FF, PS_SOLID);
    EXPECT_TRUE(PixelNear(0x0000FF, line.Pixel(10, 5), false));
    EXPECT_EQ(0xFFFFFFFFu, line.Pixel(10, 6));
    // Selected objects are put back: the DC's pen and brush are the stock ones again.
    EXPECT_EQ(::GetStockObject(BLACK_PEN), ::GetCurrentObject(line.Dc(), OBJ_PEN));
    EXPECT_EQ(::GetStockObject(WHITE_BRUSH), ::GetCurrentObject(canvas.Dc(), OBJ_BRUSH));
}

TEST(Renderer, ClipScopesRestoreTheEarlierClip)
{
    DibCanvas canvas(20, 20, 0xFF000000);
    {
        ClipScope outer;
        // The outer clip spans x and y 2..11.
        Renderer::BeginRectClip(canvas.Dc(), RECT{2, 2, 12, 12}, outer);
        {
            ClipScope inner;
            // The inner clip is met together with the outer one. That leaves 8..11, so the red
            // fill reaches (8,8) and (11,11) but not (7,7) or (12,12).
            Renderer::BeginRectClip(canvas.Dc(), RECT{8, 8, 18, 18}, inner);
            Renderer::FillColor(canvas.Dc(), RECT{0, 0, 20, 20}, 0xFFFF0000);
            // Out to the earlier clip and back into the scope's own.
            Renderer::SelectSavedClip(canvas.Dc(), inner);
            Renderer::FillColor(canvas.Dc(), RECT{2, 2, 4, 4}, 0xFF00FF00);
            Renderer::SelectScopeClip(canvas.Dc(), inner);
            Renderer::FillColor(canvas.Dc(), RECT{0, 0, 8, 20}, 0xFF0000FF);
        }
        // With only the outer clip left, the white fill over x 12..19 lies wholly outside it and
        // draws nothing.
        Renderer::FillColor(canvas.Dc(), RECT{12, 0, 20, 20}, 0xFFFFFFFF);
    }
    EXPECT_TRUE(PixelNear(0xFF0000, canvas.Pixel(8, 8), false));
    EXPECT_TRUE(PixelNear(0xFF0000, canvas.Pixel(11, 11), false));
    EXPECT_TRUE(PixelNear(0x000000, canvas.Pixel(12, 12), false));
    EXPECT_TRUE(PixelNear(0x000000, canvas.Pixel(7, 7), false));
    EXPECT_TRUE(PixelNear(0x00FF00, canvas.Pixel(2, 2), false));
    EXPECT_TRUE(PixelNear(0x000000, canvas.Pixel(5, 5), false));   // blue stayed inside the inner clip
    EXPECT_TRUE(PixelNear(0x000000, canvas.Pixel(13, 5), false));  // white stayed inside the outer clip
    // No clip is left behind.
    const GdiObject<HRGN> region(::CreateRectRgn(0, 0, 0, 0));
    // GetClipRgn returns 0 when the DC has no clip region.
    EXPECT_EQ(0, ::GetClipRgn(canvas.Dc(), region.get()));
    Renderer::FillColor(canvas.Dc(), RECT{0, 0, 20, 20}, 0xFFFFFFFF);
    EXPECT_TRUE(PixelNear(0xFFFFFF, canvas.Pixel(19, 19), false));
}

// Fills drawn straight into a bound canvas's pixels give what GDI gives, clipped the same way;
// where the pixels cannot be reached so (a clip of more than a rectangle, a moved origin,
// another bitmap) GDI draws.
TEST_P(RendererPaths, ABoundCanvasGetsThePixelsGdiDraws)
{
    // Paints the same sequence with or without a binding and returns the canvas pixels, so the two
    // results can be compared exactly.
    const auto paint = [](bool bound) {
        DibCanvas canvas(24, 20);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 24; ++x)
                canvas.SetPixel(x, y, MakeColor(255, static_cast<uint32_t>(x * 10), static_cast<uint32_t>(y * 12), 70));
        std::optional<DirectSurfaceBinding> binding;
        if (bound)
            binding.emplace(canvas.Dc(), canvas.Bitmap(), canvas.Bits(), canvas.Width(), canvas.Height(), true);
        const HDC dc = canvas.Dc();
        Renderer::FillColor(dc, RECT{1, 1, 9, 7}, 0xFF118BC4);
        Renderer::FillColor(dc, RECT{5, 3, 20, 12}, 0x80FF2040);
        // The rectangle extends past the canvas on the left, right and bottom.
        Renderer::FillColor(dc, RECT{-4, 15, 30, 30}, 0x33FFFFFF);
        {
            ClipScope clip;
            Renderer::BeginRectClip(dc, RECT{3, 8, 14, 16}, clip);
            Renderer::FillColor(dc, RECT{0, 0, 24, 20}, 0xC000FF00);
            Renderer::SelectSavedClip(dc, clip);
            // The blue fill comes after SelectSavedClip, so it is drawn without the rectangle
            // clip.
            Renderer::FillColor(dc, RECT{0, 0, 2, 2}, 0xFF0000FF);
        }
        {
            ClipScope round;
            // An opaque fill and then a translucent one are both drawn under the rounded clip.
            Renderer::BeginRoundRectClip(dc, RECT{12, 0, 24, 12}, RECT{12, 0, 23, 11}, 8, 8, round);
            Renderer::FillColor(dc, RECT{0, 0, 24, 20}, 0xFFFFFF00);
            Renderer::FillColor(dc, RECT{0, 0, 24, 20}, 0x40000000);
        }
        POINT origin = {};
        ::SetWindowOrgEx(dc, -2, -3, &origin);
        Renderer::FillColor(dc, RECT{0, 0, 4, 4}, 0xFFFF00FF);
        Renderer::FillColor(dc, RECT{6, 0, 10, 4}, 0x90FF00FF);
        ::SetWindowOrgEx(dc, origin.x, origin.y, nullptr);
        {
            // Drawn into the other bitmap, never into the bound pixels.
            uint32_t* otherBits = nullptr;
            const GdiObject<HBITMAP> other(CreateDibSection32(dc, 24, -20, &otherBits));
            // While `swapped` lives, the DC draws into `other`. The white fill must therefore
            // leave the canvas pixels alone in both runs.
            SelectedObject swapped(dc, other.get());
            EXPECT_TRUE(swapped.IsSelected());
            Renderer::FillColor(dc, RECT{0, 0, 24, 20}, 0xFFFFFFFF);
        }
        return canvas.Pixels();
    };
    const std::vector<uint32_t> throughGdi = paint(false);
    const std::vector<uint32_t> direct = paint(true);
    // Exact equality with no tolerance: the bound path must match GDI bit for bit.
    for (size_t i = 0; i < throughGdi.size(); ++i)
        ASSERT_EQ(throughGdi[i], direct[i]) << std::hex << "pixel " << std::dec << i % 24 << "," << i / 24;
}

TEST(Renderer, RoundRectClipCutsTheCorners)
{
    DibCanvas canvas(20, 20, 0xFF000000);
    ClipScope scope;
    Renderer::BeginRoundRectClip(canvas.Dc(), RECT{0, 0, 20, 20}, RECT{0, 0, 19, 19}, 10, 10, scope);
    Renderer::FillColor(canvas.Dc(), RECT{0, 0, 20, 20}, 0xFFFFFFFF);
    // The scope is ended before the pixels are read.
    scope.End();
    EXPECT_TRUE(PixelNear(0x000000, canvas.Pixel(0, 0), false));
    EXPECT_TRUE(PixelNear(0xFFFFFF, canvas.Pixel(10, 10), false));
    EXPECT_TRUE(PixelNear(0xFFFFFF, canvas.Pixel(10, 0), false));
}

TEST(Renderer, CreateDib32IsBottomUp)
{
    DibCanvas canvas(4, 4);
    uint32_t* bits = nullptr;
    // A positive height of 3 gives a bottom-up bitmap.
    const GdiObject<HBITMAP> bitmap(Renderer::CreateDib32(canvas.Dc(), 4, 3, &bits));
    ASSERT_TRUE(bitmap);
    ASSERT_NE(nullptr, bits);
    BITMAP info = {};
    ASSERT_EQ(static_cast<int>(sizeof info), ::GetObjectW(bitmap.get(), sizeof info, &info));
    EXPECT_EQ(4, info.bmWidth);
    EXPECT_EQ(3, info.bmHeight);
    EXPECT_EQ(32, info.bmBitsPixel);
    // In memory order this pixel is the bottom row, y = 2. GetPixel returns it as a COLORREF, so
    // green reads as RGB(0,255,0).
    bits[0] = 0xFF00FF00;  // first row in memory is the bottom one
    {
        const MemoryDC dc(::CreateCompatibleDC(nullptr));
        const SelectedObject selected(dc.get(), bitmap.get());
        EXPECT_EQ(RGB(0, 255, 0), ::GetPixel(dc.get(), 0, 2));
    }
    // A zero width yields no bitmap and sets the bits pointer back to null.
    EXPECT_EQ(nullptr, Renderer::CreateDib32(canvas.Dc(), 0, 3, &bits));
    EXPECT_EQ(nullptr, bits);
}

TEST(Renderer, ImageShiftIsComputedFromTheUnshiftedPixels)
{
    // Opaque red, red premultiplied at alpha 0x80, fully transparent, and opaque grey.
    const std::vector<uint32_t> pixels = {0xFFFF0000, 0x80800000, 0x00000000, 0xFF808080};
    std::unique_ptr<ImageEntry> image = MakeImage(2, 2, pixels, true);
    image->hslAdjustable = true;
    // The shift reads from unshiftedBits, a copy of the loaded pixels.
    image->unshiftedBits.reset(new uint32_t[4]);
    for (size_t i = 0; i < 4; ++i)
        image->unshiftedBits[i] = pixels[i];
    // GDI draws into the image first; the shift must see its own source, not what GDI wrote.
    {
        DibCanvas scratch(1, 1);
        const SelectedObject selected(scratch.Dc(), image->bitmap.get());
        // This GDI fill overwrites every one of the image's bits, so a shift read from them would
        // go wrong.
        Renderer::FillColor(scratch.Dc(), RECT{0, 0, 2, 2}, 0xFF123456);
    }

    // Red turns into green and the half-alpha red into half-alpha green. Transparent and grey
    // pixels keep their values.
    Renderer::ShiftImageHSL(true, image.get(), 300, 100, 100);
    EXPECT_TRUE(PixelNear(0xFF00FF00, image->bits[0]));
    EXPECT_TRUE(PixelNear(0x80008000, image->bits[1]));  // still premultiplied at alpha 0x80
    EXPECT_EQ(0u, image->bits[2]);
    EXPECT_TRUE(PixelNear(0xFF808080, image->bits[3]));
    // Applying it twice does not shift twice; switching off restores the loaded pixels.
    Renderer::ShiftImageHSL(true, image.get(), 300, 100, 100);
    EXPECT_TRUE(PixelNear(0xFF00FF00, image->bits[0]));
    Renderer::ShiftImageHSL(false, image.get(), 300, 100, 100);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(pixels[i], image->bits[i]);
    // Images outside the shift are left alone.
    image->hslAdjustable = false;
    // The bits still hold the pixels restored above, and must not change.
    Renderer::ShiftImageHSL(true, image.get(), 300, 100, 100);
    EXPECT_EQ(pixels[0], image->bits[0]);
}

} // namespace
