/*
 * Maps each column attribute name to a small function that converts the text value and calls one
 * sink setter. ApplyListHeaderItemAttribute walks the fixed table in order and runs the matching
 * entry's function once. The two attributes that touch the text style read the column's current
 * style first and change only their own part of it, so other style settings survive.
 */
#include "framework/controls/portable/ListHeaderItemAttributeTable.h"

#include "framework/render/portable/ColorMath.h"
#include "framework/render/portable/DecimalText.h"
#include "framework/views/portable/LabelAttributeTable.h"
#include "framework/views/portable/ViewAttributeTable.h"

#include <cwchar>

namespace DIDizozodor {

namespace {

// A missing value reads as no number, as an empty one would.
int32_t ReadInt(const wchar_t* value)
{
    return ReadDecimalInt(value, TextEnd(value), nullptr);
}

void ApplyTextPadding(const wchar_t* value, ListHeaderItemAttributeSink& sink)
{
    // The four numbers fill the padding in the order PixelRect declares its members.
    int32_t numbers[4];
    ReadDecimalIntList(value, TextEnd(value), numbers, 4);
    sink.SetTextPadding(PixelRect{numbers[0], numbers[1], numbers[2], numbers[3]});
}

void ApplyEndEllipsis(const wchar_t* value, ListHeaderItemAttributeSink& sink)
{
    // Only the end-ellipsis bit changes: with the bit set and the value "false", that bit alone is
    // cleared, and alignment bits from an earlier "align" stay.
    const uint32_t style = sink.GetTextStyle();
    sink.SetTextStyle(ReadAttributeBool(value) ? style | TextStyleBit::kEndEllipsis
                                               : style & ~TextStyleBit::kEndEllipsis);
}

struct ListHeaderItemAttributeEntry {
    const wchar_t* name;
    void (*apply)(const wchar_t* value, ListHeaderItemAttributeSink& sink);
};

// Every name appears once, so at most one setter runs for each call.
const ListHeaderItemAttributeEntry kListHeaderItemAttributes[] = {
    {L"dragable", [](const wchar_t* v, ListHeaderItemAttributeSink& s) { s.SetDragEnabled(ReadAttributeBool(v)); }},
    {L"sepwidth", [](const wchar_t* v, ListHeaderItemAttributeSink& s) { s.SetSeparatorWidth(ReadInt(v)); }},
    {L"align",
     [](const wchar_t* v, ListHeaderItemAttributeSink& s) {
         s.SetTextStyle(ApplyHorizontalAlignText(s.GetTextStyle(), v));
     }},
    {L"endellipsis", ApplyEndEllipsis},
    {L"font", [](const wchar_t* v, ListHeaderItemAttributeSink& s) { s.SetFontId(ReadInt(v)); }},
    {L"textcolor", [](const wchar_t* v, ListHeaderItemAttributeSink& s) { s.SetTextColor(ParseColorText(v)); }},
    {L"textpadding", ApplyTextPadding},
    {L"showhtml", [](const wchar_t* v, ListHeaderItemAttributeSink& s) { s.SetShowHtml(ReadAttributeBool(v)); }},
    {L"normalimage", [](const wchar_t* v, ListHeaderItemAttributeSink& s) { s.SetNormalImage(v); }},
    {L"hotimage", [](const wchar_t* v, ListHeaderItemAttributeSink& s) { s.SetHotImage(v); }},
    {L"pushedimage", [](const wchar_t* v, ListHeaderItemAttributeSink& s) { s.SetPushedImage(v); }},
    {L"focusedimage", [](const wchar_t* v, ListHeaderItemAttributeSink& s) { s.SetFocusedImage(v); }},
    {L"sepimage", [](const wchar_t* v, ListHeaderItemAttributeSink& s) { s.SetSeparatorImage(v); }},
};

} // namespace

bool ApplyListHeaderItemAttribute(const wchar_t* name, const wchar_t* value, ListHeaderItemAttributeSink& sink)
{
    if (name == nullptr)
        return false;
    for (const ListHeaderItemAttributeEntry& entry : kListHeaderItemAttributes) {
        // Checking the first character first skips the full compare for most entries; an empty
        // name fails against all of them, since no entry's name is empty.
        if (entry.name[0] == name[0] && std::wcscmp(entry.name, name) == 0) {
            entry.apply(value, sink);
            return true;
        }
    }
    return false;
}

} // namespace DIDizozodor
