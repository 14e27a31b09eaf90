/*
 * Applies button and option layout attributes by looking each name up in one of two fixed tables.
 * Each table pairs a name with a capture-less lambda that converts the value text and makes one
 * call on the sink. Colors go through ParseColorText, booleans through ReadAttributeBool, and
 * image descriptors pass through as text. Both public functions hand their table, the name, the
 * value and the sink to ApplyAttributeEntry and return its result. Neither function holds any
 * state between calls.
 */
#include "framework/views/portable/ButtonAttributeTable.h"

#include "framework/render/portable/ColorMath.h"
#include "framework/render/portable/DecimalText.h"
#include "framework/views/portable/AttributeEntryTable.h"
#include "framework/views/portable/ViewAttributeTable.h"

#include <cwchar>

namespace DIDizozodor {

namespace {

using ButtonEntry = AttributeEntry<ButtonAttributeSink>;
using OptionEntry = AttributeEntry<OptionAttributeSink>;

// Several names map to operations whose names differ from them: "foreimage" calls
// UpdateForegroundImage and "fivestatusimage" calls SplitFiveStateImage. Further color entries
// convert the same way as "hotbkcolor".
const ButtonEntry kButtonAttributes[] = {
    {L"normalimage", [](const wchar_t* v, ButtonAttributeSink& s) { s.SetNormalImage(v); }},
    {L"hotimage", [](const wchar_t* v, ButtonAttributeSink& s) { s.SetHotImage(v); }},
    {L"pushedimage", [](const wchar_t* v, ButtonAttributeSink& s) { s.SetPushedImage(v); }},
    {L"focusedimage", [](const wchar_t* v, ButtonAttributeSink& s) { s.SetFocusedImage(v); }},
    {L"disabledimage", [](const wchar_t* v, ButtonAttributeSink& s) { s.SetDisabledImage(v); }},
    {L"hotforeimage", [](const wchar_t* v, ButtonAttributeSink& s) { s.SetHotForeImage(v); }},
    {L"hotbkcolor", [](const wchar_t* v, ButtonAttributeSink& s) { s.SetHotBkColor(ParseColorText(v)); }},
    {L"hottextcolor", [](const wchar_t* v, ButtonAttributeSink& s) { s.SetHotTextColor(ParseColorText(v)); }},
    {L"pushedtextcolor", [](const wchar_t* v, ButtonAttributeSink& s) { s.SetPushedTextColor(ParseColorText(v)); }},
    {L"focusedtextcolor",
     [](const wchar_t* v, ButtonAttributeSink& s) { s.SetFocusedTextColor(ParseColorText(v)); }},
    {L"foreimage", [](const wchar_t* v, ButtonAttributeSink& s) { s.UpdateForegroundImage(v); }},
    {L"fivestatusimage", [](const wchar_t* v, ButtonAttributeSink& s) { s.SplitFiveStateImage(v); }},
    {L"fadedelta",
     [](const wchar_t* v, ButtonAttributeSink& s) {
         // The mask keeps only the low 8 bits of the int, so the cast cannot lose anything
         // further. For example, "300" reads as 300 and 300 & 0xFF gives 44, while "-1" gives 255.
         s.SetFadeDelta(static_cast<uint8_t>(ReadDecimalInt(v, TextEnd(v), nullptr) & 0xFF));
     }},
};

// An option's "foreimage" is its own image, drawn over everything; the button's is not used.
const OptionEntry kOptionAttributes[] = {
    {L"group", [](const wchar_t* v, OptionAttributeSink& s) { s.AssignGroup(v); }},
    {L"selected", [](const wchar_t* v, OptionAttributeSink& s) { s.SetSelected(ReadAttributeBool(v)); }},
    {L"selectedimage", [](const wchar_t* v, OptionAttributeSink& s) { s.SetSelectedImage(v); }},
    {L"selectedhotimage", [](const wchar_t* v, OptionAttributeSink& s) { s.SetSelectedHotImage(v); }},
    {L"foreimage", [](const wchar_t* v, OptionAttributeSink& s) { s.SetOptionForeImage(v); }},
    {L"selectedbkcolor", [](const wchar_t* v, OptionAttributeSink& s) { s.SetSelectedBkColor(ParseColorText(v)); }},
    {L"selectedtextcolor",
     [](const wchar_t* v, OptionAttributeSink& s) { s.SetSelectedTextColor(ParseColorText(v)); }},
};

} // namespace

// Consults only the button table. A false result means the name belongs to no button entry.
bool ApplyButtonAttribute(const wchar_t* name, const wchar_t* value, ButtonAttributeSink& sink)
{
    return ApplyAttributeEntry(kButtonAttributes, name, value, sink);
}

// Consults only the option table. Its "foreimage" entry calls SetOptionForeImage, while the button
// table maps the same name to UpdateForegroundImage, so the result depends on which table is asked
// first.
bool ApplyOptionAttribute(const wchar_t* name, const wchar_t* value, OptionAttributeSink& sink)
{
    return ApplyAttributeEntry(kOptionAttributes, name, value, sink);
}

} // namespace DIDizozodor
