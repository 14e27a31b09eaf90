#include "framework/render/portable/ColorHSL.h"
#include "framework/render/portable/ColorMath.h"
#include "framework/render/portable/GradientBands.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace DIDizozodor {
namespace {

void ExpectPixelNear(uint32_t expected, uint32_t actual, int tolerance = 1)
{
    for (int shift = 0; shift < 32; shift += 8) {
        const int e = static_cast<int>((expected >> shift) & 0xFF);
        const int a = static_cast<int>((actual >> shift) & 0xFF);
        EXPECT_LE(std::abs(e - a), tolerance) << std::hex << "expected 0x" << expected << " got 0x" << actual;
    }
}

TEST(ColorMath, PremultiplyScalesColorByAlpha)
{
    struct Case { uint32_t color; uint32_t premultiplied; };
    const Case kCases[] = {
        {0x80FF0000, 0x80800000},  // half red, not full red
        {0xFF118BC4, 0xFF118BC4},
        {0x00FFFFFF, 0x00000000},
        {0x80C8C8C8, 0x80646464},  // 200 at alpha 128 is 100, as images are converted
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.color);
        EXPECT_EQ(c.premultiplied, PremultiplyColor(c.color));
    }
    EXPECT_EQ(0xFF118BC4u, UnpremultiplyColor(0xFF118BC4));
    EXPECT_EQ(0u, UnpremultiplyColor(0x00000000));
    ExpectPixelNear(0x80FF0000, UnpremultiplyColor(0x80800000));
}

TEST(ColorMath, BlendOverUsesThePremultipliedSourceOnce)
{
    struct Case { uint32_t destination; uint32_t source; uint32_t constant; bool perPixel; uint32_t expected; };
    const Case kCases[] = {
        // #80FF0000 premultiplied over opaque black: half red, opaque.
        {0xFF000000, 0x80800000, 255, true, 0xFF800000},
        // Over opaque white: red stays full, the others take half of the white.
        {0xFFFFFFFF, 0x80800000, 255, true, 0xFFFF7F7F},
        // A premultiplied half-white is not darkened a second time by its alpha.
        {0xFF000000, 0x80808080, 255, true, 0xFF808080},
        // Fully transparent source leaves the destination.
        {0xFF336699, 0x00000000, 255, true, 0xFF336699},
        // Opaque source at constant 128 over black.
        {0xFF000000, 0xFFFFFFFF, 128, true, 0xFF808080},
        // Constant alpha only: a plain mix.
        {0xFF000000, 0xFF00FF00, 64, false, 0xFF004000},
        {0xFF123456, 0xFFABCDEF, 0, true, 0xFF123456},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.expected);
        ExpectPixelNear(c.expected, BlendPixelOver(c.destination, c.source, c.constant, c.perPixel));
    }
}

TEST(ColorMath, BlendOverKeepsChannelsWithinAlpha)
{
    for (uint32_t alpha = 0; alpha <= 255; alpha += 15) {
        for (uint32_t constant = 0; constant <= 255; constant += 51) {
            const uint32_t source = PremultiplyColor((alpha << 24) | 0xFFFFFF);
            const uint32_t result = BlendPixelOver(0x80404040, source, constant, true);
            EXPECT_LE(ColorRed(result), ColorAlpha(result));
            EXPECT_LE(ColorBlue(result), ColorAlpha(result));
        }
    }
}

TEST(ColorMath, RowBlendGivesThePixelBlendExactly)
{
    // Every source alpha over destinations of every channel value, premultiplied sources and
    // one that is not (its channels above alpha saturate), at constants on both edges.
    std::vector<uint32_t> destination(256);
    std::vector<uint32_t> source(256);
    std::vector<uint32_t> row(256);
    for (uint32_t alpha = 0; alpha <= 255; ++alpha) {
        const uint32_t kSources[] = {MakeColor(alpha, alpha, alpha / 2, 0), MakeColor(alpha, 0, alpha, alpha * 3 / 4),
                                     MakeColor(alpha, 0, 0, 0), MakeColor(alpha, 255, 200, alpha)};
        for (uint32_t s : kSources)
            for (uint32_t constant : {255u, 254u, 128u, 1u, 0u})
                for (bool perPixel : {true, false}) {
                    for (uint32_t v = 0; v < 256; ++v) {
                        destination[v] = MakeColor(v, 255 - v, v ^ 0x5A, (v * 7) & 0xFF);
                        // Runs of eight of the source and of a neighbour: groups of pixels
                        // all alike (all opaque, all clear) and mixed ones.
                        source[v] = (v / 8) % 2 != 0 ? s : MakeColor(255 - alpha, 255 - alpha, 0, (255 - alpha) / 3);
                    }
                    row = destination;
                    // In two calls of odd lengths, so that no row is only whole groups of pixels.
                    BlendRowOver(row.data(), source.data(), 3, constant, perPixel);
                    BlendRowOver(row.data() + 3, source.data() + 3, row.size() - 3, constant, perPixel);
                    for (uint32_t v = 0; v < 256; ++v)
                        ASSERT_EQ(BlendPixelOver(destination[v], source[v], constant, perPixel), row[v])
                            << std::hex << "destination 0x" << destination[v] << " source 0x" << source[v]
                            << std::dec << " constant " << constant << " per pixel " << perPixel;
                }
    }
}

TEST(ColorMath, ColorTextIsHexAfterAnOptionalHash)
{
    struct Case { const wchar_t* text; uint32_t value; };
    const Case kCases[] = {
        {L"#FF118BC4", 0xFF118BC4}, {L"FF118BC4", 0xFF118BC4}, {L"#118BC4", 0x00118BC4},
        {L"#ff00ffzz", 0xFF00FF}, {L"", 0}, {L"#", 0}, {L"xyz", 0}, {L"#123456789", 0xFFFFFFFF},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.text);
        EXPECT_EQ(c.value, ParseColorText(c.text));
    }
    const wchar_t text[] = L"#FF00FF00'more";
    EXPECT_EQ(0xFF00u, ParseColorText(text, text + 5));
}

TEST(ColorHSL, ConvertsBothWays)
{
    struct Case { uint32_t color; double hue; double saturation; double luminance; };
    const Case kCases[] = {
        {0xFFFF0000, 0, 1, 0.5}, {0xFF00FF00, 120, 1, 0.5}, {0xFF0000FF, 240, 1, 0.5},
        {0xFF808080, 0, 0, 128 / 255.0}, {0xFFFFFFFF, 0, 0, 1}, {0xFF000000, 0, 0, 0},
        {0xFFFF8000, 30.117647, 1, 0.5},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.color);
        double h, s, l;
        ColorToHSL(c.color, &h, &s, &l);
        EXPECT_NEAR(c.hue, h, 1e-4);
        EXPECT_NEAR(c.saturation, s, 1e-4);
        EXPECT_NEAR(c.luminance, l, 1e-4);
        uint32_t back = 0x12000000;
        ColorFromHSL(&back, h, s, l);
        EXPECT_EQ(0x12u, ColorAlpha(back));
        ExpectPixelNear(c.color & 0xFFFFFF, back & 0xFFFFFF);
    }
}

TEST(ColorHSL, ShiftMovesHueSaturationAndLuminance)
{
    EXPECT_EQ(0x80123456u, ShiftColorHSL(0x80123456, 180, 100, 100));
    // Half the luminance of mid red.
    ExpectPixelNear(0xFF800000, ShiftColorHSL(0xFFFF0000, 180, 100, 50));
    double h, s, l;
    ColorToHSL(ShiftColorHSL(0xFFFF0000, 190, 100, 100), &h, &s, &l);
    EXPECT_NEAR(10.0, h, 1.0);
    // No saturation: grey of the same luminance; alpha kept.
    EXPECT_EQ(0x7F000000u, ShiftColorHSL(0x7FFF0000, 180, 0, 100) & 0xFF000000);
    ExpectPixelNear(0x7F7F7F7F, ShiftColorHSL(0x7FFF0000, 180, 0, 100));
    // Hues far out of range still land on a real color.
    ColorToHSL(ShiftColorHSL(0xFFFF0000, 32767, 100, 100), &h, &s, &l);
    EXPECT_NEAR(0.5, l, 0.01);
}

TEST(ColorHSL, ImageShiftWorksOnUnpremultipliedColor)
{
    // Half-transparent pure red, stored premultiplied.
    const std::vector<uint32_t> from = {0x80800000, 0xFFFF0000, 0x00000000, 0x40404040};
    std::vector<uint32_t> to(from.size());
    // A hue turn of 120 degrees: red becomes green, still at the pixel's own alpha.
    ShiftPremultipliedPixelsHSL(from.data(), to.data(), from.size(), 300, 100, 100);
    ExpectPixelNear(0x80008000, to[0]);
    ExpectPixelNear(0xFF00FF00, to[1]);
    EXPECT_EQ(0u, to[2]);
    for (uint32_t pixel : to) {
        EXPECT_LE(ColorRed(pixel), ColorAlpha(pixel));
        EXPECT_LE(ColorGreen(pixel), ColorAlpha(pixel));
        EXPECT_LE(ColorBlue(pixel), ColorAlpha(pixel));
    }
    // Raising luminance of a premultiplied half-white must not push channels past alpha.
    const uint32_t white = 0x80808080;
    uint32_t lifted = 0;
    ShiftPremultipliedPixelsHSL(&white, &lifted, 1, 180, 100, 200);
    EXPECT_LE(ColorRed(lifted), ColorAlpha(lifted));
    // No shift copies.
    ShiftPremultipliedPixelsHSL(from.data(), to.data(), from.size(), 180, 100, 100);
    EXPECT_EQ(from, to);
}

TEST(GradientBands, BandsCoverTheRectangleFromTheFarEdge)
{
    struct Case { int steps; int bands; };
    const Case kCases[] = {{100, 64}, {64, 64}, {63, 32}, {16, 16}, {8, 8}, {5, 4}, {3, 2}, {0, 2}, {-5, 2}};
    for (const Case& c : kCases)
        EXPECT_EQ(c.bands, GradientBandCount(c.steps)) << c.steps;

    const PixelRect rect{10, 20, 30, 120};
    const int n = 16;
    int covered = 0;
    int previousTop = rect.bottom;
    for (int i = 0; i < n; ++i) {
        const PixelRect band = GradientBand(rect, true, i, n);
        EXPECT_EQ(previousTop, band.bottom);
        previousTop = band.top;
        covered += band.Height();
    }
    EXPECT_EQ(rect.top, previousTop);
    EXPECT_EQ(rect.Height(), covered);
    // Bands thinner than a pixel are empty and skipped.
    EXPECT_TRUE(GradientBand(PixelRect{0, 0, 3, 10}, false, 1, 64).IsEmpty());

    EXPECT_EQ(0xFF0000FFu, GradientBandColor(0xFFFF0000, 0xFF0000FF, 0, 8));
    EXPECT_EQ(0xFF7F007Fu, GradientBandColor(0xFFFF0000, 0xFF0000FF, 4, 8));
    EXPECT_EQ(127u, GradientOpacity(0xFF000000, 0x00000000));
    EXPECT_EQ(0u, GradientOpacity(0x00FF0000, 0x01FF0000));
}

} // namespace
} // namespace DIDizozodor
