#pragma once

// The framework's text view and the base of every view that shows a caption (buttons,
// options, sliders, edits): a text style, colours for the enabled and disabled states, a
// font id, inner text padding, optional inline markup, and text effects drawn with GDI+ (a
// two-colour gradient fill, a blurred glow, a one-pixel outline, a drop shadow). UI thread
// only.

#include <windows.h>

#include <cstdint>
#include <memory>

#include "framework/views/BaseView.h"
#include "framework/views/portable/TextEffectPlan.h"

namespace DIDizozodor {

class GdiplusSession;

class LabelView : public BaseView {
public:
    LabelView();
    ~LabelView() override;

    const wchar_t* GetTypeName() const override;
    // "Label", else as BaseView.
    void* QueryViewInterface(const wchar_t* name) override;
    // The label's attributes, else BaseView's.
    void ApplyAttribute(const wchar_t* name, const wchar_t* value) override;
    // With a preset height, or without a host to measure with, the preset size; otherwise
    // the preset width and the height of the view's font plus 4.
    SIZE MeasureSize(SIZE available) override;
    void DrawTextContent(HDC dc) override;

    // DT_ flags; DT_VCENTER | DT_SINGLELINE by default.
    uint32_t GetTextStyle() const { return textStyle_; }
    void SetTextStyle(uint32_t style);
    // 0xAARRGGBB; 0 takes the host's text colour at the next paint.
    uint32_t GetTextColor() const { return textColor_; }
    void SetTextColor(uint32_t color);
    // 0 takes the host's disabled colour at the next paint.
    uint32_t GetDisabledTextColor() const { return disabledTextColor_; }
    void SetDisabledTextColor(uint32_t color);
    // An id of the host's font table; -1 (or any unknown id) is the host's default font.
    int32_t GetFontId() const { return fontId_; }
    void SetFontId(int32_t id);
    // Insets of the text within the view's bounds.
    RECT GetTextPadding() const { return textPadding_; }
    void SetTextPadding(RECT padding);
    // The text read as inline markup.
    bool IsShowHtml() const { return showHtml_; }
    void SetShowHtml(bool showHtml);
    // Clears or sets DT_SINGLELINE; repaints nothing.
    bool IsMultiLine() const;
    void SetMultiLine(bool multiLine);

    // The GDI+ path replaces plain and markup drawing while effects are enabled.
    bool GetEffectsEnabled() const { return effectsEnabled_; }
    void SetEffectsEnabled(bool enabled);
    bool GetLuminousEnabled() const { return effects_.luminous; }
    void SetLuminousEnabled(bool enabled);
    // The glow's blur divisor; values below 0.0001, and values that are no finite number,
    // are ignored.
    float GetLuminousFuzzy() const { return effects_.luminousFuzzy; }
    void SetLuminousFuzzy(float fuzzy);
    int32_t GetGradientAngle() const { return effects_.gradientAngle; }
    void SetGradientAngle(int32_t angle);
    // 0: the text rectangle's height.
    int32_t GetGradientLength() const { return effects_.gradientLength; }
    void SetGradientLength(int32_t length);
    bool GetStrokeEnabled() const { return effects_.stroke; }
    void SetStrokeEnabled(bool enabled);
    bool GetShadowEnabled() const { return effects_.shadow; }
    void SetShadowEnabled(bool enabled);
    // `offset` pixels in the direction `angle` degrees (-180..180) gives; other angles, and
    // values that are no finite number, change nothing.
    EffectPoint GetShadowOffset() const { return effects_.shadowOffset; }
    void SetShadowOffset(float offset, float angle);
    // 0xFFFFFFFF: the same as the text colour.
    uint32_t GetGradientTextColor() const { return effects_.gradientTextColor; }
    void SetGradientTextColor(uint32_t color);
    uint32_t GetShadowColorFrom() const { return effects_.shadowColorFrom; }
    void SetShadowColorFrom(uint32_t color);
    // 0xFFFFFFFF: the same as the first shadow colour.
    uint32_t GetShadowColorTo() const { return effects_.shadowColorTo; }
    void SetShadowColorTo(uint32_t color);
    // 0: no outline.
    uint32_t GetStrokeColor() const { return effects_.strokeColor; }
    void SetStrokeColor(uint32_t color);

protected:
    // Text colours of 0 take the host's text and disabled colours, for good.
    void ResolveDefaultTextColors();
    // The bounds less the text padding.
    RECT TextRect();
    // The view's text in `rect`: as inline markup (no links) with showHtml, else as plain
    // text in the view's font. Nothing for an empty text or without a host.
    void PaintCaption(HDC dc, const RECT& rect, uint32_t color, UINT style);
    // The text as stored (no markup, no language texts) through the GDI+ effects.
    void PaintTextEffects(HDC dc, const RECT& rect);

    // For subclasses with other defaults.
    void InitTextStyle(uint32_t style) { textStyle_ = style; }
    void InitTextPadding(RECT padding) { textPadding_ = padding; }

private:
    class AttributeSink;

    uint32_t textColor_ = 0;
    uint32_t disabledTextColor_ = 0;
    int32_t fontId_ = -1;
    uint32_t textStyle_ = DT_VCENTER | DT_SINGLELINE;
    RECT textPadding_ = {};
    bool showHtml_ = false;
    bool effectsEnabled_ = false;
    TextEffectSettings effects_;
    // GDI+ is started by the first effect drawing and kept as long as the label lives.
    std::unique_ptr<GdiplusSession> gdiplus_;
};

} // namespace DIDizozodor
