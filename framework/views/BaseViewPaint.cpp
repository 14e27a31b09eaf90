// The common view's painting in five layers (background color, background image, state
// images, text, border) through the renderer, and the appearance those layers draw.

#include "framework/views/BaseView.h"

#include <algorithm>

#include "framework/render/Renderer.h"
#include "framework/render/portable/ColorHSL.h"
#include "framework/render/portable/ColorMath.h"
#include "framework/resources/ImageEntry.h"
#include "framework/views/HostRenderer.h"
#include "framework/views/ViewHost.h"

namespace DIDizozodor {

namespace {

// An unchanged value causes no invalidation, so applying the same color again does not repaint the
// view.
template <typename T>
void StoreAndRepaintIfChanged(BaseView& view, T& field, T value)
{
    if (field == value)
        return;
    field = value;
    view.InvalidateView();
}

// Clamps into the range from 0 to kViewCoordinateLimit, so -3 becomes 0 and anything above the
// limit becomes the limit.
int32_t NonNegativeWithinLimit(int32_t value)
{
    return std::min(std::max(value, 0), kViewCoordinateLimit);
}

} // namespace

// Painting stops at the stop view, and also when the paint area misses this view. paintRect_ is
// set here to the overlap of paint and bounds_, and the layers later clip to it. A paint handler
// that returns false cancels all five layers.
void BaseView::PaintView(HDC dc, const RECT& paint, BaseView* stop)
{
    if (stop == this)
        return;
    if (!::IntersectRect(&paintRect_, &paint, &bounds_))
        return;
    if (paintHandlers.HasDelegates() && !paintHandlers.InvokeAll(this))
        return;
    PaintLayers(dc, paint, stop);
}

// Layers are drawn in order, so each one covers the one before it and the border comes out on top.
// roundClip is declared before the layers so that it spans all five when a corner radius is set.
void BaseView::PaintLayers(HDC dc, const RECT&, BaseView*)
{
    ClipScope roundClip;
    if (borderRound_.cx > 0 || borderRound_.cy > 0)
        Renderer::BeginRoundRectClip(dc, paintRect_, bounds_, borderRound_.cx, borderRound_.cy, roundClip);
    FillBackgroundColor(dc);
    DrawBackgroundImage(dc);
    DrawStateImages(dc);
    DrawTextContent(dc);
    DrawBorder(dc);
}

void BaseView::FillBackgroundColor(HDC dc)
{
    // A zero color means no background at all, so a zero first color disables all three fill
    // modes.
    if (bkColor_ == 0)
        return;
    if (bkColor2_ == 0) {
        // An opaque fill need not reach past what is painted; a translucent one is blended
        // over the whole view at once.
        Renderer::FillColor(dc, ColorAlpha(bkColor_) == 0xFF ? paintRect_ : bounds_, AdjustedColor(bkColor_));
        return;
    }
    // With two colors set, one 16-step gradient runs from the first color to the second across the
    // whole view.
    if (bkColor3_ == 0) {
        Renderer::FillGradient(dc, bounds_, AdjustedColor(bkColor_), AdjustedColor(bkColor2_), true, 16);
        return;
    }
    // The sum is done in 64 bits so that top plus bottom cannot overflow. For example, top 0 and
    // bottom 101 give a middle of 50: the first gradient fills 0–50 and the second fills 50–101.
    const LONG middle = static_cast<LONG>((int64_t{bounds_.top} + bounds_.bottom) / 2);
    Renderer::FillGradient(dc, RECT{bounds_.left, bounds_.top, bounds_.right, middle}, AdjustedColor(bkColor_),
                           AdjustedColor(bkColor2_), true, 8);
    Renderer::FillGradient(dc, RECT{bounds_.left, middle, bounds_.right, bounds_.bottom}, AdjustedColor(bkColor2_),
                           AdjustedColor(bkColor3_), true, 8);
}

void BaseView::DrawBackgroundImage(HDC dc)
{
    (void)DrawImageDescriptor(dc, bkImage_);
}

// Empty in the base view. This is a paint layer that derived views fill in.
void BaseView::DrawStateImages(HDC)
{
}

// Empty in the base view. Text is drawn only by derived views.
void BaseView::DrawTextContent(HDC)
{
}

// The left width decides whether any border is drawn at all, so widths of {0, 2, 2, 2} draw
// nothing. The focus color is used only while focused and when set. Rounded borders use the left
// width for the whole outline. Four equal widths give one rectangle. Otherwise the left line is
// drawn, followed by each other side whose width is above zero.
void BaseView::DrawBorder(HDC dc)
{
    const int32_t width = borderWidths_.left;
    if (width < 1 || (borderColor_ == 0 && focusBorderColor_ == 0))
        return;
    const uint32_t color = AdjustedColor(HasFocus() && focusBorderColor_ != 0 ? focusBorderColor_ : borderColor_);
    if (borderRound_.cx > 0 || borderRound_.cy > 0) {
        Renderer::StrokeRoundRect(dc, bounds_, width, borderRound_.cx, borderRound_.cy, color, borderStyle_);
        return;
    }
    if (borderWidths_.top == width && borderWidths_.right == width && borderWidths_.bottom == width) {
        Renderer::StrokeRect(dc, bounds_, width, color, borderStyle_);
        return;
    }
    const RECT& b = bounds_;
    Renderer::StrokeLine(dc, RECT{b.left, b.top, b.left, b.bottom}, width, color, borderStyle_);
    if (borderWidths_.top > 0)
        Renderer::StrokeLine(dc, RECT{b.left, b.top, b.right, b.top}, borderWidths_.top, color, borderStyle_);
    if (borderWidths_.right > 0)
        Renderer::StrokeLine(dc, RECT{b.right, b.top, b.right, b.bottom}, borderWidths_.right, color, borderStyle_);
    if (borderWidths_.bottom > 0)
        Renderer::StrokeLine(dc, RECT{b.left, b.bottom, b.right, b.bottom}, borderWidths_.bottom, color,
                             borderStyle_);
}

// Runs the post-paint handlers once the layers are done. Their result is ignored, since nothing is
// left to cancel.
void BaseView::AfterPaint(HDC, const RECT&)
{
    if (postPaintHandlers.HasDelegates())
        postPaintHandlers.InvokeAll(this);
}

void BaseView::UpdateBackgroundColor(uint32_t color)
{
    StoreAndRepaintIfChanged(*this, bkColor_, color);
}

void BaseView::UpdateBackgroundColor2(uint32_t color)
{
    StoreAndRepaintIfChanged(*this, bkColor2_, color);
}

void BaseView::UpdateBackgroundColor3(uint32_t color)
{
    StoreAndRepaintIfChanged(*this, bkColor3_, color);
}

void BaseView::UpdateBorderColor(uint32_t color)
{
    StoreAndRepaintIfChanged(*this, borderColor_, color);
}

void BaseView::UpdateFocusBorderColor(uint32_t color)
{
    StoreAndRepaintIfChanged(*this, focusBorderColor_, color);
}

void BaseView::UpdateHslAdjust(bool adjust)
{
    StoreAndRepaintIfChanged(*this, hslAdjust_, adjust);
}

// Unlike the color setters, this one always repaints, even when the width is unchanged. Every side
// gets the same clamped value.
void BaseView::UpdateBorderWidth(int32_t width)
{
    const int32_t held = NonNegativeWithinLimit(width);
    borderWidths_ = RECT{held, held, held, held};
    InvalidateView();
}

void BaseView::UpdateBorderWidths(RECT widths)
{
    borderWidths_ = RECT{NonNegativeWithinLimit(widths.left), NonNegativeWithinLimit(widths.top), NonNegativeWithinLimit(widths.right),
                         NonNegativeWithinLimit(widths.bottom)};
    InvalidateView();
}

void BaseView::UpdateBorderStyle(int32_t penStyle)
{
    borderStyle_ = penStyle;
    InvalidateView();
}

void BaseView::UpdateBorderRound(SIZE ellipse)
{
    borderRound_ = SIZE{NonNegativeWithinLimit(ellipse.cx), NonNegativeWithinLimit(ellipse.cy)};
    InvalidateView();
}

// Assign returning false means nothing changed, so the image is neither reloaded nor repainted.
void BaseView::UpdateBackgroundImage(const wchar_t* descriptor)
{
    if (!bkImage_.Assign(descriptor))
        return;
    LoadBackgroundImage();
    InvalidateView();
}

// DrawImageDescriptor with no DC only resolves the image entry. A floating view with no preset
// size then takes the image's own width and height.
void BaseView::LoadBackgroundImage()
{
    // Without a host nothing is tried yet; AttachHost loads it.
    if (!DrawImageDescriptor(nullptr, bkImage_) || bkImage_.entry == nullptr)
        return;
    if (placement_.IsFloating() && placement_.PresetWidth() == 0 && placement_.PresetHeight() == 0) {
        placement_.SetPresetWidth(bkImage_.entry->width);
        placement_.SetPresetHeight(bkImage_.entry->height);
    }
}

void BaseView::UpdateForegroundImage(const wchar_t* descriptor)
{
    if (foreImage_.Assign(descriptor))
        InvalidateView();
}

// Passes host_ as it stands, so this also runs before a host is attached.
bool BaseView::DrawImageDescriptor(HDC dc, ImageDescriptor& descriptor)
{
    return HostRenderer::PaintImageDescriptor(dc, host_, bounds_, paintRect_, descriptor);
}

// The HSL shift starts at 180/100/100 and GlobalHSLShift may replace those values. Colors pass
// through unchanged unless hslAdjust_ is set.
uint32_t BaseView::AdjustedColor(uint32_t color) const
{
    if (!hslAdjust_)
        return color;
    short hue = 180;
    short saturation = 100;
    short luminance = 100;
    ViewHost::GlobalHSLShift(&hue, &saturation, &luminance);
    return ShiftColorHSL(color, hue, saturation, luminance);
}

} // namespace DIDizozodor
