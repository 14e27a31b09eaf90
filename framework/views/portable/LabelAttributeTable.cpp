/*
 * Applies label attributes, such as text style, font, colors, padding and effect settings, by
 * scanning a fixed table of names, each paired with a function that converts the value and calls
 * LabelAttributeSink. The style-changing entries read GetTextStyle first and write the whole word
 * back, so bits they do not touch survive. Numbers come from the DecimalText readers, colors from
 * ParseColorText and booleans from ReadAttributeBool. A null value is treated as empty before
 * lookup, unlike the container table, which rejects it.
 */
#include "framework/views/portable/LabelAttributeTable.h"

#include "framework/render/portable/ColorMath.h"
#include "framework/render/portable/DecimalText.h"
#include "framework/views/portable/ViewAttributeTable.h"

#include <cfloat>
#include <cwchar>

namespace DIDizozodor {

namespace {

// A substring test, so a word matches anywhere in the value, including inside a longer word.
bool Contains(const wchar_t* value, const wchar_t* word)
{
    return std::wcsstr(value, word) != nullptr;
}

int32_t ReadInt(const wchar_t* value)
{
    return ReadDecimalInt(value, TextEnd(value), nullptr);
}

uint32_t ReadColor(const wchar_t* value)
{
    return ParseColorText(value);
}

// The readers saturate at the largest double; a float holds far less, and converting a
// value beyond its range is undefined.
float ReadFloat(double value)
{
    // NaN fails both comparisons and converts as NaN. For example, 1e300 becomes FLT_MAX.
    return value > FLT_MAX ? FLT_MAX : value < -FLT_MAX ? -FLT_MAX : static_cast<float>(value);
}

void ApplyPadding(const wchar_t* value, LabelAttributeSink& sink)
{
    int32_t numbers[4];
    ReadDecimalIntList(value, TextEnd(value), numbers, 4);
    // The first four numbers become left, top, right and bottom.
    sink.SetTextPadding(PixelRect{numbers[0], numbers[1], numbers[2], numbers[3]});
}

void ApplyShadowOffset(const wchar_t* value, LabelAttributeSink& sink)
{
    double parts[2];
    ReadDecimalDoubleList(value, TextEnd(value), parts, 2);
    // The first number is the offset and the second the angle, following the sink's parameter
    // order.
    sink.SetShadowOffset(ReadFloat(parts[0]), ReadFloat(parts[1]));
}

void ApplyEndEllipsis(const wchar_t* value, LabelAttributeSink& sink)
{
    // Reading the style first means only kEndEllipsis changes; alignment and the other bits are
    // written back as they were.
    const uint32_t style = sink.GetTextStyle();
    sink.SetTextStyle(ReadAttributeBool(value) ? style | TextStyleBit::kEndEllipsis
                                               : style & ~TextStyleBit::kEndEllipsis);
}

struct LabelAttributeEntry {
    const wchar_t* name;
    void (*apply)(const wchar_t* value, LabelAttributeSink& sink);
};

// The "align" and "valign" entries rewrite the current style through the public helpers, so a
// value without any known word leaves the style unchanged.
const LabelAttributeEntry kLabelAttributes[] = {
    {L"align", [](const wchar_t* v, LabelAttributeSink& s) { s.SetTextStyle(ApplyHorizontalAlignText(s.GetTextStyle(), v)); }},
    {L"valign", [](const wchar_t* v, LabelAttributeSink& s) { s.SetTextStyle(ApplyVerticalAlignText(s.GetTextStyle(), v)); }},
    {L"endellipsis", ApplyEndEllipsis},
    {L"font", [](const wchar_t* v, LabelAttributeSink& s) { s.SetFontId(ReadInt(v)); }},
    {L"textcolor", [](const wchar_t* v, LabelAttributeSink& s) { s.SetTextColor(ReadColor(v)); }},
    {L"disabledtextcolor", [](const wchar_t* v, LabelAttributeSink& s) { s.SetDisabledTextColor(ReadColor(v)); }},
    {L"textpadding", ApplyPadding},
    {L"multiline", [](const wchar_t* v, LabelAttributeSink& s) { s.SetMultiLine(ReadAttributeBool(v)); }},
    {L"showhtml", [](const wchar_t* v, LabelAttributeSink& s) { s.SetShowHtml(ReadAttributeBool(v)); }},
    {L"enabledeffect", [](const wchar_t* v, LabelAttributeSink& s) { s.SetEffectsEnabled(ReadAttributeBool(v)); }},
    {L"enabledluminous", [](const wchar_t* v, LabelAttributeSink& s) { s.SetLuminousEnabled(ReadAttributeBool(v)); }},
    {L"luminousfuzzy",
     [](const wchar_t* v, LabelAttributeSink& s) {
         s.SetLuminousFuzzy(ReadFloat(ReadDecimalDouble(v, TextEnd(v), nullptr)));
     }},
    {L"gradientangle", [](const wchar_t* v, LabelAttributeSink& s) { s.SetGradientAngle(ReadInt(v)); }},
    {L"enabledstroke", [](const wchar_t* v, LabelAttributeSink& s) { s.SetStrokeEnabled(ReadAttributeBool(v)); }},
    {L"enabledshadow", [](const wchar_t* v, LabelAttributeSink& s) { s.SetShadowEnabled(ReadAttributeBool(v)); }},
    {L"gradientlength", [](const wchar_t* v, LabelAttributeSink& s) { s.SetGradientLength(ReadInt(v)); }},
    {L"shadowoffset", ApplyShadowOffset},
    {L"textcolor1", [](const wchar_t* v, LabelAttributeSink& s) { s.SetGradientTextColor(ReadColor(v)); }},
    {L"textshadowcolora", [](const wchar_t* v, LabelAttributeSink& s) { s.SetShadowColorFrom(ReadColor(v)); }},
    {L"textshadowcolorb", [](const wchar_t* v, LabelAttributeSink& s) { s.SetShadowColorTo(ReadColor(v)); }},
    {L"strokecolor", [](const wchar_t* v, LabelAttributeSink& s) { s.SetStrokeColor(ReadColor(v)); }},
};

} // namespace

uint32_t ApplyHorizontalAlignText(uint32_t style, const wchar_t* value)
{
    if (value == nullptr)
        return style;
    // The tests run in the order left, center, right, not in text order. For example, "right left"
    // first clears both bits for "left" and then sets kRight, so the result is right-aligned.
    if (Contains(value, L"left"))
        style &= ~(TextStyleBit::kCenter | TextStyleBit::kRight);
    if (Contains(value, L"center"))
        style = (style | TextStyleBit::kCenter) & ~TextStyleBit::kRight;
    if (Contains(value, L"right"))
        style = (style | TextStyleBit::kRight) & ~TextStyleBit::kCenter;
    return style;
}

uint32_t ApplyVerticalAlignText(uint32_t style, const wchar_t* value)
{
    if (value == nullptr)
        return style;
    // The tests follow the same fixed order as for "align"; "top" clears both vertical bits.
    if (Contains(value, L"top"))
        style &= ~(TextStyleBit::kVCenter | TextStyleBit::kBottom);
    if (Contains(value, L"vcenter"))
        style = (style | TextStyleBit::kVCenter) & ~TextStyleBit::kBottom;
    if (Contains(value, L"bottom"))
        style = (style | TextStyleBit::kBottom) & ~TextStyleBit::kVCenter;
    return style;
}

bool ApplyLabelAttribute(const wchar_t* name, const wchar_t* value, LabelAttributeSink& sink)
{
    if (name == nullptr)
        return false;
    // Treating a missing value as empty lets every apply function rely on a non-null string.
    if (value == nullptr)
        value = L"";
    for (const LabelAttributeEntry& entry : kLabelAttributes) {
        // The first-character test skips most full comparisons. Matching is exact and
        // case-sensitive.
        if (entry.name[0] == name[0] && std::wcscmp(entry.name, name) == 0) {
            entry.apply(value, sink);
            return true;
        }
    }
    return false;
}

} // namespace DIDizozodor
