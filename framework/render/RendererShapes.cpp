// Gradients, lines and hollow rectangles, plain text, new bitmaps and the image color shift.

#include "framework/render/Renderer.h"

#include "framework/core/OwnedHandle.h"
#include "framework/render/AlphaCompositor.h"
#include "framework/render/ScratchSurface.h"
#include "framework/render/TextPixelCache.h"
#include "framework/render/portable/ColorMath.h"
#include "framework/render/portable/GradientBands.h"
#include "framework/resources/ImageEntry.h"

#include <cstring>

namespace DIDizozodor {

namespace {

// Bands of one color each, for a platform without GradientFill. GDI's own fills leave the
// alpha bytes of a 32-bit DIB at 0, which a per-pixel layered window shows as a hole; so the
// bands are written as opaque pixels into a strip one pixel across and stretched over the
// rectangle, which copies them whole.
void FillGradientBands(HDC dc, const PixelRect& rect, uint32_t colorFrom, uint32_t colorTo, bool vertical, int steps)
{
    RenderScratch* scratch = RenderScratch::ForThisThread();
    const int length = vertical ? rect.Height() : rect.Width();
    ScratchSurface* strip = scratch != nullptr ? &scratch->gradientStrip : nullptr;
    if (strip == nullptr || !strip->Reserve(vertical ? 1 : length, vertical ? length : 1))
        return;
    // GDI may still be reading the strip from the last gradient.
    ::GdiFlush();
    const PixelRect local{0, 0, vertical ? 1 : length, vertical ? length : 1};
    const int count = GradientBandCount(steps);
    for (int i = 0; i < count; ++i) {
        const PixelRect band = GradientBand(local, vertical, i, count);
        const uint32_t color = GradientBandColor(colorFrom, colorTo, i, count);
        if (vertical) {
            for (int y = band.top; y < band.bottom; ++y)
                strip->Row(y)[0] = color;
        } else {
            uint32_t* row = strip->Row(0);
            for (int x = band.left; x < band.right; ++x)
                row[x] = color;
        }
    }
    const int previousMode = ::SetStretchBltMode(dc, COLORONCOLOR);
    ::StretchBlt(dc, rect.left, rect.top, rect.Width(), rect.Height(), strip->Dc(), 0, 0, local.right, local.bottom,
                 SRCCOPY);
    if (previousMode != 0)
        ::SetStretchBltMode(dc, previousMode);
}

void FillGradientOpaque(HDC dc, const PixelRect& rect, uint32_t colorFrom, uint32_t colorTo, bool vertical,
                        int steps)
{
    if (!AlphaCompositor::PlatformGradientFill(dc, rect, colorFrom, colorTo, vertical))
        FillGradientBands(dc, rect, colorFrom, colorTo, vertical, steps);
}

// Only the basic pen styles can be made with CreatePen; the others (user styles, or a style
// combined with inside-frame into one of them) would fail at the platform or draw something
// other than asked.
bool IsDrawablePenStyle(int style)
{
    return style >= PS_SOLID && style <= PS_INSIDEFRAME;
}

// Draws with a pen of the style, width and color selected, and the null brush when hollow.
template <typename Draw>
void WithPen(HDC dc, int style, int width, uint32_t color, bool hollow, Draw draw)
{
    if (dc == nullptr || ColorAlpha(color) == 0 || width < 0 || !IsDrawablePenStyle(style))
        return;
    GdiObject<HPEN> pen(::CreatePen(style, width, ColorToBgr(color)));
    if (!pen)
        return;
    SelectedObject selectedPen(dc, pen.get());
    if (!selectedPen.IsSelected())
        return;
    SelectedObject selectedBrush(dc, hollow ? ::GetStockObject(NULL_BRUSH) : nullptr);
    draw();
}

} // namespace

void Renderer::FillGradient(HDC dc, const RECT& rect, uint32_t colorFrom, uint32_t colorTo, bool vertical,
                            int steps)
{
    const uint32_t opacity = GradientOpacity(colorFrom, colorTo);
    if (dc == nullptr || opacity == 0 || rect.right <= rect.left || rect.bottom <= rect.top)
        return;
    const PixelRect area{rect.left, rect.top, rect.right, rect.bottom};
    if (opacity == 255) {
        FillGradientOpaque(dc, area, colorFrom, colorTo, vertical, steps);
        return;
    }
    // Translucent: drawn off-screen at the origin and blended on as a whole.
    RenderScratch* scratch = RenderScratch::ForThisThread();
    if (scratch == nullptr || !scratch->gradient.Reserve(area.Width(), area.Height()))
        return;
    const PixelRect local{0, 0, area.Width(), area.Height()};
    FillGradientOpaque(scratch->gradient.Dc(), local, colorFrom, colorTo, vertical, steps);
    AlphaCompositor::Blend(dc, area, scratch->gradient.Dc(), local, opacity, false);
}

void Renderer::StrokeLine(HDC dc, const RECT& rect, int width, uint32_t color, int penStyle)
{
    WithPen(dc, penStyle, width, color, false, [&] {
        POINT previous = {};
        ::MoveToEx(dc, rect.left, rect.top, &previous);
        ::LineTo(dc, rect.right, rect.bottom);
        ::MoveToEx(dc, previous.x, previous.y, nullptr);
    });
}

void Renderer::StrokeRect(HDC dc, const RECT& rect, int width, uint32_t color, int penStyle)
{
    WithPen(dc, penStyle | PS_INSIDEFRAME, width, color, true,
            [&] { ::Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom); });
}

void Renderer::StrokeRoundRect(HDC dc, const RECT& rect, int width, int ellipseWidth, int ellipseHeight,
                               uint32_t color, int penStyle)
{
    WithPen(dc, penStyle | PS_INSIDEFRAME, width, color, true, [&] {
        ::RoundRect(dc, rect.left, rect.top, rect.right, rect.bottom, ellipseWidth, ellipseHeight);
    });
}

HBITMAP Renderer::CreateDib32(HDC dc, int width, int height, uint32_t** bits)
{
    if (height <= 0) {
        if (bits != nullptr)
            *bits = nullptr;
        return nullptr;
    }
    return CreateDibSection32(dc, width, height, bits);
}

void Renderer::ShiftImageHSL(bool apply, ImageEntry* entry, int16_t hue, int16_t saturation, int16_t luminance)
{
    if (entry == nullptr || !entry->hslAdjustable || !entry->bitmap || entry->bits == nullptr || !entry->unshiftedBits ||
        entry->width <= 0 || entry->height <= 0)
        return;
    const size_t count = static_cast<size_t>(entry->width) * static_cast<size_t>(entry->height);
    // GDI may still be drawing into the bitmap.
    ::GdiFlush();
    entry->generation = NextImageGeneration();
    if (!apply || !IsHSLShift(hue, saturation, luminance)) {
        std::memcpy(entry->bits, entry->unshiftedBits.get(), count * sizeof(uint32_t));
        return;
    }
    ShiftPremultipliedPixelsHSL(entry->unshiftedBits.get(), entry->bits, count, hue, saturation, luminance);
}

void Renderer::PaintPlainText(HDC dc, HFONT font, const RECT& rect, const wchar_t* text, uint32_t color,
                              UINT styleFlags)
{
    if (dc == nullptr || text == nullptr || text[0] == L'\0' || ColorAlpha(color) == 0)
        return;
    TextPixelCache::DrawText(dc, font, ColorToBgr(color), text, rect, styleFlags | DT_NOPREFIX);
}

} // namespace DIDizozodor
