/*
 * A text view that paints its caption as plain text, as host markup, or with GDI+ effects. Layout
 * attributes reach its setters through an adapter. Most setters store the value and invalidate the
 * view. Painting fills unset colours from the host, insets the bounds by the padding, then takes
 * either the effects path or the caption path. A GDI+ session is started on the first effects
 * paint that has something to draw and is kept for the label's life.
 */
#include "framework/views/LabelView.h"

#include "framework/core/FontEntry.h"
#include "framework/core/portable/UIString.h"
#include "framework/views/GdiplusSession.h"
#include "framework/views/HostRenderer.h"
#include "framework/views/HostText.h"
#include "framework/views/TextEffectPainter.h"
#include "framework/views/ViewHost.h"
#include "framework/views/ViewNames.h"
#include "framework/views/portable/LabelAttributeTable.h"
#include "framework/views/portable/ViewGeometry.h"

#include <cmath>

namespace DIDizozodor {

// Style values are passed to DrawText unchanged, so the portable bits must equal the Win32 flags;
// the build fails if they ever differ.
static_assert(TextStyleBit::kCenter == DT_CENTER && TextStyleBit::kRight == DT_RIGHT &&
                  TextStyleBit::kVCenter == DT_VCENTER && TextStyleBit::kBottom == DT_BOTTOM &&
                  TextStyleBit::kWordBreak == DT_WORDBREAK && TextStyleBit::kSingleLine == DT_SINGLELINE &&
                  TextStyleBit::kCalcRect == DT_CALCRECT && TextStyleBit::kEndEllipsis == DT_END_ELLIPSIS,
              "the portable text style bits are DrawText's");

// The adapter ApplyLabelAttribute writes parsed values into; each call forwards to the label's own
// setter, so validation and repaint stay in one place.
class LabelView::AttributeSink : public LabelAttributeSink {
public:
    explicit AttributeSink(LabelView& view) : view_(view) {}

    uint32_t GetTextStyle() const override { return view_.GetTextStyle(); }
    void SetTextStyle(uint32_t style) override { view_.SetTextStyle(style); }
    void SetFontId(int32_t id) override { view_.SetFontId(id); }
    void SetTextColor(uint32_t color) override { view_.SetTextColor(color); }
    void SetDisabledTextColor(uint32_t color) override { view_.SetDisabledTextColor(color); }
    // PixelRect padding becomes a RECT here; SetTextPadding then clamps each side.
    void SetTextPadding(const PixelRect& p) override { view_.SetTextPadding(RECT{p.left, p.top, p.right, p.bottom}); }
    void SetMultiLine(bool multiLine) override { view_.SetMultiLine(multiLine); }
    void SetShowHtml(bool showHtml) override { view_.SetShowHtml(showHtml); }
    void SetEffectsEnabled(bool enabled) override { view_.SetEffectsEnabled(enabled); }
    void SetLuminousEnabled(bool enabled) override { view_.SetLuminousEnabled(enabled); }
    void SetLuminousFuzzy(float fuzzy) override { view_.SetLuminousFuzzy(fuzzy); }
    void SetGradientAngle(int32_t angle) override { view_.SetGradientAngle(angle); }
    void SetStrokeEnabled(bool enabled) override { view_.SetStrokeEnabled(enabled); }
    void SetShadowEnabled(bool enabled) override { view_.SetShadowEnabled(enabled); }
    void SetGradientLength(int32_t length) override { view_.SetGradientLength(length); }
    void SetShadowOffset(float offset, float angle) override { view_.SetShadowOffset(offset, angle); }
    void SetGradientTextColor(uint32_t color) override { view_.SetGradientTextColor(color); }
    void SetShadowColorFrom(uint32_t color) override { view_.SetShadowColorFrom(color); }
    void SetShadowColorTo(uint32_t color) override { view_.SetShadowColorTo(color); }
    void SetStrokeColor(uint32_t color) override { view_.SetStrokeColor(color); }

private:
    LabelView& view_;
};

LabelView::LabelView() = default;

LabelView::~LabelView() = default;

const wchar_t* LabelView::GetTypeName() const
{
    return ViewTypeName::kLabelView;
}

void* LabelView::QueryViewInterface(const wchar_t* name)
{
    return IsViewInterfaceName(name, ViewInterfaceName::kLabel) ? this : BaseView::QueryViewInterface(name);
}

void LabelView::ApplyAttribute(const wchar_t* name, const wchar_t* value)
{
    // Built on the stack for each attribute; any name the label table does not claim goes to
    // BaseView.
    AttributeSink sink(*this);
    if (!ApplyLabelAttribute(name, value, sink))
        BaseView::ApplyAttribute(name, value);
}

SIZE LabelView::MeasureSize(SIZE available)
{
    const SIZE preset = BaseView::MeasureSize(available);
    ViewHost* host = GetHost();
    // A height already set through BaseView wins; only a zero height is derived from the font.
    if (preset.cy != 0 || host == nullptr)
        return preset;
    // A host without a window has no DC to measure its fonts with yet.
    const FontEntry* font = host->FontEntryById(fontId_);
    if (font == nullptr || !font->HasMetrics())
        return preset;
    // The font's line height plus 4, with the width left as BaseView gave it; for example,
    // tmHeight 16 gives a height of 20.
    return SIZE{preset.cx, font->metrics.tmHeight + 4};
}

void LabelView::DrawTextContent(HDC dc)
{
    // Zero colours must be filled in before either path reads textColor_ or disabledTextColor_.
    ResolveDefaultTextColors();
    const RECT rect = TextRect();
    // The effects path ignores the enabled state and always uses textColor_.
    if (effectsEnabled_) {
        PaintTextEffects(dc, rect);
        return;
    }
    if (IsEnabledState())
        PaintCaption(dc, rect, textColor_, textStyle_);
    else
        PaintCaption(dc, rect, disabledTextColor_, textStyle_ | DT_SINGLELINE);
}

void LabelView::SetTextStyle(uint32_t style)
{
    textStyle_ = style;
    InvalidateView();
}

void LabelView::SetTextColor(uint32_t color)
{
    textColor_ = color;
    InvalidateView();
}

void LabelView::SetDisabledTextColor(uint32_t color)
{
    disabledTextColor_ = color;
    InvalidateView();
}

void LabelView::SetFontId(int32_t id)
{
    fontId_ = id;
    InvalidateView();
}

void LabelView::SetTextPadding(RECT padding)
{
    // Held like every other inset of a view, so the text rectangle is worked out in 32 bits.
    textPadding_ = RECT{ClampViewCoordinate(padding.left), ClampViewCoordinate(padding.top),
                        ClampViewCoordinate(padding.right), ClampViewCoordinate(padding.bottom)};
    InvalidateView();
}

void LabelView::SetShowHtml(bool showHtml)
{
    // An unchanged value requests no repaint.
    if (showHtml_ == showHtml)
        return;
    showHtml_ = showHtml;
    InvalidateView();
}

bool LabelView::IsMultiLine() const
{
    return (textStyle_ & DT_SINGLELINE) == 0;
}

void LabelView::SetMultiLine(bool multiLine)
{
    // Only the DT_SINGLELINE bit changes; every other style bit stays as it was.
    if (multiLine)
        textStyle_ &= ~static_cast<uint32_t>(DT_SINGLELINE);
    else
        textStyle_ |= DT_SINGLELINE;
}

void LabelView::SetEffectsEnabled(bool enabled)
{
    effectsEnabled_ = enabled;
    InvalidateView();
}

void LabelView::SetLuminousEnabled(bool enabled)
{
    effects_.luminous = enabled;
    InvalidateView();
}

void LabelView::SetLuminousFuzzy(float fuzzy)
{
    // NaN passes a plain "below the minimum" test; it must not reach the glow's sizes.
    if (!std::isfinite(fuzzy) || fuzzy < kMinLuminousFuzzy)
        return;
    effects_.luminousFuzzy = fuzzy;
    InvalidateView();
}

void LabelView::SetGradientAngle(int32_t angle)
{
    effects_.gradientAngle = angle;
    InvalidateView();
}

void LabelView::SetGradientLength(int32_t length)
{
    effects_.gradientLength = length;
    InvalidateView();
}

void LabelView::SetStrokeEnabled(bool enabled)
{
    effects_.stroke = enabled;
    InvalidateView();
}

void LabelView::SetShadowEnabled(bool enabled)
{
    effects_.shadow = enabled;
    InvalidateView();
}

void LabelView::SetShadowOffset(float offset, float angle)
{
    // ShadowOffsetFor turns offset and angle into effects_.shadowOffset; on a false return no
    // repaint is requested.
    if (!ShadowOffsetFor(offset, angle, effects_.shadowOffset))
        return;
    InvalidateView();
}

void LabelView::SetGradientTextColor(uint32_t color)
{
    effects_.gradientTextColor = color;
    InvalidateView();
}

void LabelView::SetShadowColorFrom(uint32_t color)
{
    effects_.shadowColorFrom = color;
    InvalidateView();
}

void LabelView::SetShadowColorTo(uint32_t color)
{
    effects_.shadowColorTo = color;
    InvalidateView();
}

void LabelView::SetStrokeColor(uint32_t color)
{
    effects_.strokeColor = color;
    InvalidateView();
}

void LabelView::ResolveDefaultTextColors()
{
    ViewHost* host = GetHost();
    if (host == nullptr)
        return;
    // A stored 0 means unset and takes the host's colour on the first paint. The resolved value is
    // then kept, so later host colour changes do not reach this label.
    if (textColor_ == 0)
        textColor_ = host->HostTextColor();
    if (disabledTextColor_ == 0)
        disabledTextColor_ = host->HostDisabledColor();
}

RECT LabelView::TextRect()
{
    const RECT& bounds = GetBounds();
    // Padding is not limited to the bounds. Bounds 0 to 10 with left and right padding of 6 give
    // left 6 and right 4, an inverted rect.
    return RECT{bounds.left + textPadding_.left, bounds.top + textPadding_.top, bounds.right - textPadding_.right,
                bounds.bottom - textPadding_.bottom};
}

void LabelView::PaintCaption(HDC dc, const RECT& rect, uint32_t color, UINT style)
{
    ViewHost* host = GetHost();
    const UIString text = GetViewText();
    if (host == nullptr || text.IsBlank())
        return;
    if (showHtml_) {
        // PaintMarkupText takes the rect by reference, so a copy keeps the caller's rect as it is.
        RECT area = rect;
        // The caption needs no link hit areas, so null arrays are passed and the count is
        // discarded.
        int noLinks = 0;
        HostText::PaintMarkupText(dc, host, area, text.Text(), color, nullptr, nullptr, noLinks, style);
        return;
    }
    HostRenderer::PaintPlainText(dc, host, rect, text.Text(), color, fontId_, style);
}

void LabelView::PaintTextEffects(HDC dc, const RECT& rect)
{
    ViewHost* host = GetHost();
    // Read now, not kept from when the effects were switched on: "text" may come before
    // "enabledeffect" in a layout, and the text may change at any time after.
    const UIString text = GetViewText();
    if (host == nullptr || text.IsBlank())
        return;
    // A copy takes the resolved text colour without writing it into effects_.
    TextEffectSettings settings = effects_;
    settings.textColor = textColor_;
    const TextEffectPlan plan = PlanTextEffects(PixelRect{rect.left, rect.top, rect.right, rect.bottom}, settings);
    // Returning here means GDI+ is never started for a label whose plan draws nothing.
    if (!plan.draw)
        return;
    if (!gdiplus_)
        gdiplus_ = std::make_unique<GdiplusSession>();
    // A failed start is not retried: the session object stays, so every later effects paint
    // returns here.
    if (!gdiplus_->IsStarted())
        return;
    // A failure leaves the rest undrawn; a label has nothing else to show instead.
    TextEffectPainter::Paint(dc, host->FontById(fontId_), textStyle_, text.Text(), plan);
}

} // namespace DIDizozodor
