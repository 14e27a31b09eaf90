// Text drawn through the pixel cache into a bound canvas comes out exactly as GDI draws it,
// whether the cache answers or GDI draws: over equal and different backgrounds, with other
// colours, fonts, flags and sizes, under a clip, partly outside the bitmap, and after a font
// is deleted and another made.

#include "framework/render/TextPixelCache.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "framework/core/OwnedHandle.h"
#include "framework/render/DirectSurface.h"
#include "framework/render/Renderer.h"
#include "tests/framework/render/support/DibCanvas.h"

using namespace DIDizozodor;
using RenderTest::DibCanvas;

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;

HFONT MakeFont(int height, int weight, const wchar_t* face)
{
    return ::CreateFontW(-height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH, face);
}

struct Background {
    RECT rect;
    uint32_t color;
};

struct TextCase {
    const char* what;
    Background background;  // painted first; color 0 leaves what is there
    RECT rect;
    const wchar_t* text;
    COLORREF color;
    UINT flags;
    int font;  // index into the fonts of the scenario
    RECT clip; // empty: no clip
};

const UINT kCentred = DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX;

// Drawn in this order onto one canvas; later cases meet what earlier ones left.
const TextCase kCases[] = {
    {"first of a label", {{0, 0, 160, 120}, 0xFF101820}, {4, 4, 64, 24}, L"Equaliser", RGB(224, 224, 224), kCentred, 0, {}},
    {"the same label elsewhere, same background", {}, {70, 4, 130, 24}, L"Equaliser", RGB(224, 224, 224), kCentred, 0, {}},
    {"the same label over another colour", {{0, 30, 80, 50}, 0xFF3060A0}, {4, 30, 64, 50}, L"Equaliser", RGB(224, 224, 224), kCentred, 0, {}},
    {"the same label over a gradient", {{70, 30, 71, 50}, 0xFFFFFFFF}, {70, 30, 130, 50}, L"Equaliser", RGB(224, 224, 224), kCentred, 0, {}},
    {"another colour", {}, {4, 56, 64, 76}, L"Equaliser", RGB(255, 80, 40), kCentred, 0, {}},
    {"another font", {}, {70, 56, 130, 76}, L"Equaliser", RGB(224, 224, 224), kCentred, 1, {}},
    {"other flags", {}, {4, 80, 64, 100}, L"Equaliser", RGB(224, 224, 224), DT_SINGLELINE | DT_LEFT | DT_NOPREFIX, 0, {}},
    {"another size", {}, {70, 80, 140, 100}, L"Equaliser", RGB(224, 224, 224), kCentred, 0, {}},
    {"the first label again under a clip", {}, {4, 100, 64, 120}, L"Equaliser", RGB(224, 224, 224), kCentred, 0, {10, 104, 40, 114}},
    {"partly outside the bitmap", {}, {130, 100, 190, 120}, L"Equaliser", RGB(224, 224, 224), kCentred, 0, {}},
    {"partly outside again", {}, {130, 4, 190, 24}, L"Equaliser", RGB(224, 224, 224), kCentred, 0, {}},
    {"text over text", {}, {4, 4, 64, 24}, L"Equaliser", RGB(255, 255, 0), kCentred, 0, {}},
    {"a font made after another was deleted", {}, {70, 4, 130, 24}, L"Equaliser", RGB(224, 224, 224), kCentred, 2, {}},
};

// Draws every case onto a fresh canvas, through the cache when `bound`, else with plain
// DrawTextW, and answers the pixels.
std::vector<uint32_t> DrawCases(bool bound)
{
    TextPixelCache::Clear();
    DibCanvas canvas(kWidth, kHeight, 0xFF000000);
    std::optional<DirectSurfaceBinding> binding;
    if (bound)
        binding.emplace(canvas.Dc(), canvas.Bitmap(), canvas.Bits(), canvas.Width(), canvas.Height(), true);
    const HDC dc = canvas.Dc();
    const HGDIOBJ ownFont = ::GetCurrentObject(dc, OBJ_FONT);
    ::SetTextColor(dc, RGB(1, 2, 3));
    GdiObject<HFONT> fonts[3] = {GdiObject<HFONT>(MakeFont(13, FW_NORMAL, L"Tahoma")),
                                 GdiObject<HFONT>(MakeFont(13, FW_BOLD, L"Tahoma")), GdiObject<HFONT>()};
    for (const TextCase& c : kCases) {
        if (c.font == 2 && !fonts[2]) {
            // The first font goes and another comes, possibly under the same handle value.
            fonts[0].reset();
            fonts[2].reset(MakeFont(15, FW_NORMAL, L"Tahoma"));
        }
        if (c.background.color != 0) {
            Renderer::FillColor(dc, c.background.rect, c.background.color);
            if (c.background.rect.right - c.background.rect.left == 1) {
                // A column of white grows into a gradient to the right.
                for (int x = 1; x < 60; ++x)
                    Renderer::FillColor(dc, RECT{c.background.rect.left + x, c.background.rect.top,
                                                 c.background.rect.left + x + 1, c.background.rect.bottom},
                                        0xFF000000u | static_cast<uint32_t>(x * 4) << 16 | static_cast<uint32_t>(x * 3));
            }
        }
        ClipScope clip;
        if (c.clip.right > c.clip.left)
            Renderer::BeginRectClip(dc, c.clip, clip);
        if (bound) {
            TextPixelCache::DrawText(dc, fonts[c.font].get(), c.color, c.text, c.rect, c.flags);
        } else {
            const HGDIOBJ previous = ::SelectObject(dc, fonts[c.font].get());
            ::SetTextColor(dc, c.color);
            ::SetBkMode(dc, TRANSPARENT);
            RECT area = c.rect;
            ::DrawTextW(dc, c.text, -1, &area, c.flags);
            ::SelectObject(dc, previous);
        }
        if (c.clip.right > c.clip.left)
            Renderer::SelectSavedClip(dc, clip);
        if (bound) {
            // The DC's own state is back, whether the cache answered or GDI drew.
            EXPECT_EQ(ownFont, ::GetCurrentObject(dc, OBJ_FONT)) << c.what;
            EXPECT_EQ(RGB(1, 2, 3), ::GetTextColor(dc)) << c.what;
            EXPECT_EQ(OPAQUE, ::GetBkMode(dc)) << c.what;
        }
    }
    return canvas.Pixels();
}

} // namespace

TEST(TextPixelCache, EveryDrawEqualsGdisWhetherAnsweredOrDrawn)
{
    const std::vector<uint32_t> byGdi = DrawCases(false);
    const size_t hitsBefore = TextPixelCache::Hits();
    const std::vector<uint32_t> cached = DrawCases(true);
    // The label drawn again over the same background, under the clip and outside the bitmap
    // again is answered from the cache; everything else is drawn.
    EXPECT_GE(TextPixelCache::Hits() - hitsBefore, 3u);
    ASSERT_EQ(byGdi.size(), cached.size());
    int different = 0;
    for (size_t i = 0; i < byGdi.size(); ++i) {
        if (byGdi[i] != cached[i] && ++different <= 5)
            ADD_FAILURE() << std::hex << "pixel " << std::dec << i % kWidth << "," << i / kWidth << ": GDI "
                          << std::hex << byGdi[i] << ", cached " << cached[i];
    }
    EXPECT_EQ(0, different);
}

// Text that GDI may draw beyond its rectangle, or whose rectangle it computes, or that goes
// where the DC's current position is, never comes from the cache.
TEST(TextPixelCache, TextThatMayLeaveItsRectangleIsAlwaysGdis)
{
    TextPixelCache::Clear();
    DibCanvas canvas(kWidth, kHeight, 0xFF000000);
    const DirectSurfaceBinding binding(canvas.Dc(), canvas.Bitmap(), canvas.Bits(), canvas.Width(), canvas.Height(),
                                       true);
    const GdiObject<HFONT> font(MakeFont(13, FW_NORMAL, L"Tahoma"));
    const size_t hitsBefore = TextPixelCache::Hits();
    for (int i = 0; i < 3; ++i)
        TextPixelCache::DrawText(canvas.Dc(), font.get(), RGB(255, 255, 255), L"Surround", RECT{4, 4, 20, 24},
                                 DT_SINGLELINE | DT_NOCLIP);
    // Text placed at the DC's current position, which each draw moves.
    ::SetTextAlign(canvas.Dc(), TA_UPDATECP);
    for (int i = 0; i < 3; ++i)
        TextPixelCache::DrawText(canvas.Dc(), font.get(), RGB(255, 255, 255), L"Bass", RECT{4, 40, 120, 60},
                                 DT_SINGLELINE);
    ::SetTextAlign(canvas.Dc(), TA_NOUPDATECP);
    EXPECT_EQ(hitsBefore, TextPixelCache::Hits());
    // The text reached past its 16-pixel rectangle.
    bool beyond = false;
    for (int x = 20; x < 80; ++x)
        beyond = beyond || (canvas.Pixel(x, 12) & 0xFFFFFF) != 0;
    EXPECT_TRUE(beyond);
}
