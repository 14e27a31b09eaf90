/*
 * Tests FindUniformCore, which takes a pixel pointer, a width, a height and a row stride and
 * answers a CoreKind with a PixelRect. Each case builds a 40 by 30 image from a per-pixel function
 * through Image and runs the search. It then checks the kind and, when a core is found, the exact
 * rectangle and that every pixel inside it holds the expected value. The second test pads rows
 * past the width and passes sizes that must be refused.
 */
#include "framework/render/portable/UniformCore.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace DIDizozodor {
namespace {

constexpr uint32_t kOpaque = 0xFF204060;
constexpr uint32_t kClear = 0;
constexpr uint32_t kMixed = 0x80102030;

// Lays pixels out row by row with a stride equal to the width, which is why the first test passes
// 40 as the stride.
std::vector<uint32_t> Image(int width, int height, const std::function<uint32_t(int, int)>& pixel)
{
    std::vector<uint32_t> pixels(static_cast<size_t>(width * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[static_cast<size_t>(y * width + x)] = pixel(x, y);
    return pixels;
}

TEST(UniformCore, FindsTheOpaqueOrClearMiddle)
{
    const auto ring = [](uint32_t middle) {
        // The rim is 3 columns wide on each side and 2 rows deep at top and bottom, leaving x in
        // [3, 37) and y in [2, 28), the rectangle the rim cases expect.
        return [middle](int x, int y) { return x < 3 || x >= 37 || y < 2 || y >= 28 ? kMixed : middle; };
    };
    // A disc: no rectangle covers it; the one found spans the centre row and stays inside.
    const auto disc = [](int x, int y) {
        // With centre (20, 15) and radius 14, row 15 allows dx from -13 to 13, so x runs 7 to 33
        // and right is 34. Row 10 (dy -5) still reaches dx 13 since 169 < 171, but row 9 (dy -6)
        // would need 169 < 160, which fails, giving top 10 and bottom 21.
        const int dx = x - 20;
        const int dy = y - 15;
        return dx * dx + dy * dy < 14 * 14 ? kOpaque : kClear;
    };
    struct Case { const char* what; std::function<uint32_t(int, int)> pixel; CoreKind kind; PixelRect rect; };
    const Case kCases[] = {
        {"all opaque", [](int, int) { return kOpaque; }, CoreKind::Opaque, {0, 0, 40, 30}},
        {"opaque inside a rim", ring(kOpaque), CoreKind::Opaque, {3, 2, 37, 28}},
        {"clear inside a rim", ring(kClear), CoreKind::Clear, {3, 2, 37, 28}},
        {"translucent middle", ring(kMixed), CoreKind::None, {}},
        // A nearly clear pixel is not clear, however faint.
        {"faint middle", ring(0x00000001), CoreKind::None, {}},
        {"too small to count", [](int x, int y) { return x >= 15 && x < 25 && y >= 10 && y < 20 ? kOpaque : kMixed; },
         CoreKind::None, {}},
        {"disc", disc, CoreKind::Opaque, {7, 10, 34, 21}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const std::vector<uint32_t> pixels = Image(40, 30, c.pixel);
        const UniformCore core = FindUniformCore(pixels.data(), 40, 30, 40);
        EXPECT_EQ(c.kind, core.kind);
        if (c.kind == CoreKind::None)
            continue;
        EXPECT_EQ(c.rect, core.rect) << core.rect.left << "," << core.rect.top << "," << core.rect.right << ","
                                     << core.rect.bottom;
        const uint32_t expected = c.kind == CoreKind::Opaque ? kOpaque : kClear;
        // Right and bottom are one past the last pixel, so the loops use half-open ranges.
        for (int y = core.rect.top; y < core.rect.bottom; ++y)
            for (int x = core.rect.left; x < core.rect.right; ++x)
                ASSERT_EQ(expected, pixels[static_cast<size_t>(y * 40 + x)]) << x << "," << y;
    }
}

TEST(UniformCore, ReadsRowsByTheirStrideAndRefusesBadSizes)
{
    // 20 x 20 pixels in rows of 32: the padding is mixed and must never be taken in.
    const std::vector<uint32_t> pixels = Image(32, 20, [](int x, int) { return x < 20 ? kOpaque : kMixed; });
    const UniformCore core = FindUniformCore(pixels.data(), 20, 20, 32);
    EXPECT_EQ(CoreKind::Opaque, core.kind);
    EXPECT_EQ((PixelRect{0, 0, 20, 20}), core.rect);

    EXPECT_EQ(CoreKind::None, FindUniformCore(nullptr, 20, 20, 20).kind);
    EXPECT_EQ(CoreKind::None, FindUniformCore(pixels.data(), 0, 20, 32).kind);
    EXPECT_EQ(CoreKind::None, FindUniformCore(pixels.data(), 20, -1, 32).kind);
    EXPECT_EQ(CoreKind::None, FindUniformCore(pixels.data(), 20, 20, 19).kind);
}

} // namespace
} // namespace DIDizozodor
