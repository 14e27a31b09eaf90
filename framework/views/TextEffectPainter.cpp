/*
 * Draws a label's text effects through the GDI+ flat API as a TextEffectPlan lays them out. Paint
 * builds a GDI+ font from the dc and a string format from the DT_ flags, then draws the glow, one
 * copy per stroke offset, the shadow and the text, each pass through DrawText with a gradient
 * brush anchored at that pass's rectangle. The glow draws the text onto a bitmap, shrinks it onto
 * a smaller one and stretches it back before putting it on the dc. Every GDI+ object is held by a
 * wrapper that releases it, and the first failing call ends the paint with false.
 */
#include "framework/views/TextEffectPainter.h"

#include "framework/views/GdiplusObjects.h"

namespace DIDizozodor {

namespace {

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

// Where one pass draws: the text at `rect` with `brush`.
struct TextTarget {
    GpGraphics* graphics;
    const wchar_t* text;
    const GpFont* font;
    const GpStringFormat* format;
};

// Gradients are planned from the top-left corner of the rectangle the text is drawn in, so
// they run over the text wherever the label is.
GdiplusBrush MakeBrush(const EffectGradient& gradient, float originX, float originY)
{
    // The gradient's points are relative to the rectangle, so a gradient from (0,0) to (0,20) over
    // text at (100,40) runs from (100,40) to (100,60).
    const PointF from(originX + gradient.from.x, originY + gradient.from.y);
    const PointF to(originX + gradient.to.x, originY + gradient.to.y);
    GpLineGradient* brush = nullptr;
    // Tile wrapping repeats the gradient beyond its two points; a failed brush comes back empty,
    // which DrawText treats as failure.
    if (GdipCreateLineBrush(&from, &to, gradient.colorFrom, gradient.colorTo, WrapModeTile, &brush) != Ok)
        return GdiplusBrush();
    return GdiplusBrush(brush);
}

bool DrawText(const TextTarget& target, const EffectRect& rect, const EffectGradient& gradient, float dx = 0.0f,
              float dy = 0.0f)
{
    // dx and dy shift the whole rectangle, which the stroke passes use to draw offset copies.
    const RectF layout(rect.x + dx, rect.y + dy, rect.width, rect.height);
    GdiplusBrush brush = MakeBrush(gradient, layout.X, layout.Y);
    // A length of -1 tells GDI+ the text is null-terminated.
    return brush && GdipDrawString(target.graphics, target.text, -1, target.font, &layout, target.format,
                                   brush.get()) == Ok;
}

GdiplusImage MakeBitmap(int32_t width, int32_t height)
{
    GpBitmap* bitmap = nullptr;
    // With a stride of 0 and no buffer GDI+ allocates the pixels itself; the ARGB format keeps the
    // alpha the glow needs.
    if (GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppARGB, nullptr, &bitmap) != Ok)
        return GdiplusImage();
    return GdiplusImage(bitmap);
}

GdiplusGraphics GraphicsOn(const GdiplusImage& image)
{
    GpGraphics* graphics = nullptr;
    // An empty image gives an empty graphics, so a failed bitmap shows up in the caller's single
    // check.
    if (!image || GdipGetImageGraphicsContext(image.get(), &graphics) != Ok)
        return GdiplusGraphics();
    return GdiplusGraphics(graphics);
}

// The text blurred by scaling it down and back up, drawn under everything else.
bool DrawGlow(const TextTarget& target, const TextEffectPlan& plan)
{
    GdiplusImage glow = MakeBitmap(plan.glowWidth, plan.glowHeight);
    GdiplusImage blur = MakeBitmap(plan.blurWidth, plan.blurHeight);
    GdiplusGraphics onGlow = GraphicsOn(glow);
    GdiplusGraphics onBlur = GraphicsOn(blur);
    if (!onGlow || !onBlur)
        return false;
    const float width = static_cast<float>(plan.glowWidth);
    const float height = static_cast<float>(plan.glowHeight);
    // Both bitmaps are cleared first so nothing but the text ends up in them.
    bool drawn = GdipGraphicsClear(onGlow.get(), 0) == Ok && GdipGraphicsClear(onBlur.get(), 0) == Ok;
    GdipSetSmoothingMode(onGlow.get(), SmoothingModeAntiAlias);
    GdipSetTextRenderingHint(onGlow.get(), TextRenderingHintAntiAlias);
    GdipSetCompositingQuality(onGlow.get(), CompositingQualityAssumeLinear);
    const TextTarget inGlow{onGlow.get(), target.text, target.font, target.format};
    // The text is drawn in the text brush filling the glow bitmap from its origin.
    drawn = drawn && DrawText(inGlow, EffectRect{0.0f, 0.0f, width, height}, plan.textBrush);

    GdipSetInterpolationMode(onBlur.get(), InterpolationModeHighQualityBicubic);
    GdipSetPixelOffsetMode(onBlur.get(), PixelOffsetModeNone);
    // Drawing the glow onto the smaller bitmap throws away detail; stretching it back with bicubic
    // interpolation spreads the remaining pixels into a blur.
    drawn = drawn && GdipDrawImageRectI(onBlur.get(), glow.get(), 0, 0, plan.blurWidth, plan.blurHeight) == Ok;
    drawn = drawn && GdipGraphicsClear(onGlow.get(), 0) == Ok;
    GdipSetInterpolationMode(onGlow.get(), InterpolationModeHighQualityBicubic);
    // The blurred copy is stretched back to full size at the plan's glow offset.
    drawn = drawn && GdipDrawImageRect(onGlow.get(), blur.get(), plan.glowOffset.x, plan.glowOffset.y, width,
                                       height) == Ok;
    // The bitmap's graphics must let go of it before it is drawn elsewhere.
    onGlow.reset();
    // The finished glow is composited onto the dc at the plan's layout position, under everything
    // drawn later.
    return drawn && GdipDrawImageRect(target.graphics, glow.get(), plan.layout.x, plan.layout.y, width, height) == Ok;
}

GdiplusStringFormat MakeFormat(uint32_t textStyle)
{
    GpStringFormat* format = nullptr;
    if (GdipCreateStringFormat(0, LANG_NEUTRAL, &format) != Ok)
        return GdiplusStringFormat();
    GdiplusStringFormat owned(format);
    // DT_CENTER is tested before DT_RIGHT, so a style with both centres; with neither the text
    // sits at the near edge. The vertical choice works the same way with DT_VCENTER and DT_BOTTOM.
    const StringAlignment horizontal = (textStyle & DT_CENTER) != 0  ? StringAlignmentCenter
                                       : (textStyle & DT_RIGHT) != 0 ? StringAlignmentFar
                                                                     : StringAlignmentNear;
    const StringAlignment vertical = (textStyle & DT_VCENTER) != 0  ? StringAlignmentCenter
                                     : (textStyle & DT_BOTTOM) != 0 ? StringAlignmentFar
                                                                    : StringAlignmentNear;
    GdipSetStringFormatAlign(format, horizontal);
    GdipSetStringFormatLineAlign(format, vertical);
    // A single-line label stays on one line here too, as DrawText keeps it.
    if ((textStyle & DT_SINGLELINE) != 0)
        GdipSetStringFormatFlags(format, StringFormatFlagsNoWrap);
    return owned;
}

GdiplusFont FontFrom(HDC dc, HFONT font)
{
    // The font is selected into the dc while GDI+ builds its font from it.
    SelectedObject selected(dc, font);
    GpFont* made = nullptr;
    if (GdipCreateFontFromDC(dc, &made) != Ok)
        return GdiplusFont();
    return GdiplusFont(made);
}

} // namespace

bool TextEffectPainter::Paint(HDC dc, HFONT font, uint32_t textStyle, const wchar_t* text, const TextEffectPlan& plan)
{
    // Nothing to draw counts as success.
    if (dc == nullptr || text == nullptr || text[0] == L'\0' || !plan.draw)
        return true;
    GdiplusFont gdiplusFont = FontFrom(dc, font);
    GdiplusStringFormat format = MakeFormat(textStyle);
    GpGraphics* graphics = nullptr;
    if (!gdiplusFont || !format || GdipCreateFromHDC(dc, &graphics) != Ok)
        return false;
    GdiplusGraphics onDc(graphics);
    GdipSetTextRenderingHint(graphics, TextRenderingHintAntiAlias);
    const TextTarget target{graphics, text, gdiplusFont.get(), format.get()};

    // Order sets the stacking: glow at the bottom, then the outline copies, the shadow, and the
    // text on top.
    if (plan.glow && !DrawGlow(target, plan))
        return false;
    if (plan.stroke) {
        // One copy of the text per offset in the stroke brush forms the outline around the final
        // text.
        for (const EffectPoint& offset : plan.strokeOffsets) {
            if (!DrawText(target, plan.layout, plan.strokeBrush, offset.x, offset.y))
                return false;
        }
    }
    if (plan.shadow && !DrawText(target, plan.shadowRect, plan.shadowBrush))
        return false;
    return DrawText(target, plan.layout, plan.textBrush);
}

} // namespace DIDizozodor
