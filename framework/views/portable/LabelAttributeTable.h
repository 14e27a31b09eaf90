#pragma once

// The layout attributes of labels and of every view that shows a caption, read from their
// text and handed to the view through LabelAttributeSink, the way the common attributes go
// through ViewAttributeSink. Needs no operating system.

#include "framework/render/portable/PixelRect.h"

#include <cstdint>

namespace DIDizozodor {

// The DrawText style bits a label's text style holds; the same values as the platform's DT_
// flags, which the Windows side checks at compile time.
namespace TextStyleBit {
constexpr uint32_t kCenter = 0x1;
constexpr uint32_t kRight = 0x2;
constexpr uint32_t kVCenter = 0x4;
constexpr uint32_t kBottom = 0x8;
constexpr uint32_t kWordBreak = 0x10;
constexpr uint32_t kSingleLine = 0x20;
constexpr uint32_t kCalcRect = 0x400;
constexpr uint32_t kEndEllipsis = 0x8000;
} // namespace TextStyleBit

// What the label table sets on a view; the names are the view's own operations.
class LabelAttributeSink {
public:
    virtual uint32_t GetTextStyle() const = 0;
    virtual void SetTextStyle(uint32_t style) = 0;
    virtual void SetFontId(int32_t id) = 0;
    virtual void SetTextColor(uint32_t color) = 0;
    virtual void SetDisabledTextColor(uint32_t color) = 0;
    virtual void SetTextPadding(const PixelRect& padding) = 0;
    virtual void SetMultiLine(bool multiLine) = 0;
    virtual void SetShowHtml(bool showHtml) = 0;
    virtual void SetEffectsEnabled(bool enabled) = 0;
    virtual void SetLuminousEnabled(bool enabled) = 0;
    virtual void SetLuminousFuzzy(float fuzzy) = 0;
    virtual void SetGradientAngle(int32_t angle) = 0;
    virtual void SetStrokeEnabled(bool enabled) = 0;
    virtual void SetShadowEnabled(bool enabled) = 0;
    virtual void SetGradientLength(int32_t length) = 0;
    virtual void SetShadowOffset(float offset, float angle) = 0;
    virtual void SetGradientTextColor(uint32_t color) = 0;
    virtual void SetShadowColorFrom(uint32_t color) = 0;
    virtual void SetShadowColorTo(uint32_t color) = 0;
    virtual void SetStrokeColor(uint32_t color) = 0;

protected:
    LabelAttributeSink() = default;
    LabelAttributeSink(const LabelAttributeSink&) = default;
    LabelAttributeSink& operator=(const LabelAttributeSink&) = default;
    ~LabelAttributeSink() = default;
};

// Applies one label attribute (name compared case-sensitively) to the sink; false when the
// name is not a label's, for the common table to take. Malformed values never fail.
bool ApplyLabelAttribute(const wchar_t* name, const wchar_t* value, LabelAttributeSink& sink);

// "align": the words "left", "center" and "right" found anywhere in the value, tested in that
// order, so the last one found decides.
uint32_t ApplyHorizontalAlignText(uint32_t style, const wchar_t* value);
// "valign": "top", "vcenter" and "bottom" likewise; "center" alone changes nothing.
uint32_t ApplyVerticalAlignText(uint32_t style, const wchar_t* value);

} // namespace DIDizozodor
