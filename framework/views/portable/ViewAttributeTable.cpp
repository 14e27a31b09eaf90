/*
 * Applies one attribute of a layout file to a view. ApplyViewAttribute looks the name up in a
 * fixed table and calls that entry's function. The function parses the value and hands the result
 * to the ViewAttributeSink. A name that is not in the table goes unchanged to
 * StoreCustomAttribute. Numbers and number lists are read by the DecimalText readers, and colours
 * by ParseColorText. A missing value is read as an empty string, so every entry can read its text.
 */
#include "framework/views/portable/ViewAttributeTable.h"

#include "framework/render/portable/ColorMath.h"
#include "framework/render/portable/DecimalText.h"

#include <cwchar>

namespace DIDizozodor {

namespace {

const wchar_t* SkipControlAndSpace(const wchar_t* text)
{
    // Skips characters 1 through 32, the control characters and the space; it stops at the
    // terminating 0.
    while (*text >= 1 && *text <= 32)
        ++text;
    return text;
}

int32_t ReadInt(const wchar_t* value)
{
    return ReadDecimalInt(value, TextEnd(value), nullptr);
}

PixelRect ReadRect(const wchar_t* value)
{
    int32_t numbers[4];
    // Four numbers in the order left, top, right, bottom.
    ReadDecimalIntList(value, TextEnd(value), numbers, 4);
    return PixelRect{numbers[0], numbers[1], numbers[2], numbers[3]};
}

void ApplyPos(const wchar_t* value, ViewAttributeSink& sink)
{
    const PixelRect rect = ReadRect(value);
    sink.SetPresetOrigin(rect.left, rect.top);
    // The size comes from the difference of the corners, taken in 64 bits. Example: "10,20,110,70"
    // gives origin (10, 20), width 100 and height 50.
    sink.SetPresetWidth(int64_t{rect.right} - rect.left);
    sink.SetPresetHeight(int64_t{rect.bottom} - rect.top);
}

void ApplySize(const wchar_t* value, ViewAttributeSink& sink)
{
    int32_t size[2];
    ReadDecimalIntList(value, TextEnd(value), size, 2);
    // Unlike pos, size also resets the preset origin to 0, 0.
    sink.SetPresetOrigin(0, 0);
    sink.SetPresetWidth(size[0]);
    sink.SetPresetHeight(size[1]);
}

void ApplyBorderSize(const wchar_t* value, ViewAttributeSink& sink)
{
    // A comma means one width for each side; without one, a single width for all sides.
    if (std::wcschr(value, L',') != nullptr)
        sink.UpdateBorderWidths(ReadRect(value));
    else
        sink.UpdateBorderWidth(ReadInt(value));
}

void ApplyBorderRound(const wchar_t* value, ViewAttributeSink& sink)
{
    int32_t round[2];
    ReadDecimalIntList(value, TextEnd(value), round, 2);
    sink.UpdateBorderRound(round[0], round[1]);
}

void ApplyBackground(const wchar_t* value, ViewAttributeSink& sink)
{
    // Leading spaces are skipped. A '#' introduces colour text read after it; anything else is
    // taken as an image name starting at the first character that is not a space.
    const wchar_t* start = SkipControlAndSpace(value);
    if (*start == L'#')
        sink.UpdateBackgroundColor(ParseColorText(start + 1));
    else
        sink.UpdateBackgroundImage(start);
}

void ApplyFloat(const wchar_t* value, ViewAttributeSink& sink)
{
    // Without a comma the value is only an on/off flag. With one it is four fractions, and
    // floating is switched on as well.
    if (std::wcschr(value, L',') == nullptr) {
        sink.SetFloating(ReadAttributeBool(value));
        return;
    }
    double parts[4];
    ReadDecimalDoubleList(value, TextEnd(value), parts, 4);
    sink.SetFloatFractions(FloatFractions{parts[0], parts[1], parts[2], parts[3]});
    sink.SetFloating(true);
}

// The table entries: id sets the view name just as name does, and bkcolor and bkcolor1 both set
// the first background colour. shortcut takes the value's first character, which is 0 for an empty
// value.
struct AttributeEntry {
    const wchar_t* name;
    void (*apply)(const wchar_t* value, ViewAttributeSink& sink);
};

// Most-used names first: a layout file sets these on nearly every element.
const AttributeEntry kAttributes[] = {
    {L"name", [](const wchar_t* v, ViewAttributeSink& s) { s.SetViewName(v); }},
    {L"pos", ApplyPos},
    {L"width", [](const wchar_t* v, ViewAttributeSink& s) { s.SetPresetWidth(ReadInt(v)); }},
    {L"height", [](const wchar_t* v, ViewAttributeSink& s) { s.SetPresetHeight(ReadInt(v)); }},
    {L"text", [](const wchar_t* v, ViewAttributeSink& s) { s.SetViewText(v); }},
    {L"bkimage", [](const wchar_t* v, ViewAttributeSink& s) { s.UpdateBackgroundImage(v); }},
    {L"bkcolor", [](const wchar_t* v, ViewAttributeSink& s) { s.UpdateBackgroundColor(ReadBackgroundColor(v)); }},
    {L"float", ApplyFloat},
    {L"padding", [](const wchar_t* v, ViewAttributeSink& s) { s.SetPaddingRect(ReadRect(v)); }},
    {L"size", ApplySize},
    {L"visible", [](const wchar_t* v, ViewAttributeSink& s) { s.SetShown(ReadAttributeBool(v)); }},
    {L"id", [](const wchar_t* v, ViewAttributeSink& s) { s.SetViewName(v); }},
    {L"bkcolor1", [](const wchar_t* v, ViewAttributeSink& s) { s.UpdateBackgroundColor(ReadBackgroundColor(v)); }},
    {L"bkcolor2", [](const wchar_t* v, ViewAttributeSink& s) { s.UpdateBackgroundColor2(ReadBackgroundColor(v)); }},
    {L"bkcolor3", [](const wchar_t* v, ViewAttributeSink& s) { s.UpdateBackgroundColor3(ReadBackgroundColor(v)); }},
    {L"bordercolor", [](const wchar_t* v, ViewAttributeSink& s) { s.UpdateBorderColor(ReadBorderColor(v)); }},
    {L"focusbordercolor",
     [](const wchar_t* v, ViewAttributeSink& s) { s.UpdateFocusBorderColor(ReadBorderColor(v)); }},
    {L"colorhsl", [](const wchar_t* v, ViewAttributeSink& s) { s.UpdateHslAdjust(ReadAttributeBool(v)); }},
    {L"bordersize", ApplyBorderSize},
    {L"borderstyle", [](const wchar_t* v, ViewAttributeSink& s) { s.UpdateBorderStyle(ReadInt(v)); }},
    {L"borderround", ApplyBorderRound},
    {L"background", ApplyBackground},
    {L"minwidth", [](const wchar_t* v, ViewAttributeSink& s) { s.SetMinimumWidth(ReadInt(v)); }},
    {L"minheight", [](const wchar_t* v, ViewAttributeSink& s) { s.SetMinimumHeight(ReadInt(v)); }},
    {L"maxwidth", [](const wchar_t* v, ViewAttributeSink& s) { s.SetMaximumWidth(ReadInt(v)); }},
    {L"maxheight", [](const wchar_t* v, ViewAttributeSink& s) { s.SetMaximumHeight(ReadInt(v)); }},
    {L"tooltip", [](const wchar_t* v, ViewAttributeSink& s) { s.SetTooltipText(v); }},
    {L"userdata", [](const wchar_t* v, ViewAttributeSink& s) { s.SetUserString(v); }},
    // Read as a 32-bit number and sign-extended, as the layout files have always meant it.
    {L"tag", [](const wchar_t* v, ViewAttributeSink& s) { s.SetTagValue(ReadInt(v)); }},
    {L"enabled", [](const wchar_t* v, ViewAttributeSink& s) { s.SetEnabledState(ReadAttributeBool(v)); }},
    {L"mouse", [](const wchar_t* v, ViewAttributeSink& s) { s.SetAcceptsMouse(ReadAttributeBool(v)); }},
    {L"keyboard", [](const wchar_t* v, ViewAttributeSink& s) { s.SetAcceptsKeyboard(ReadAttributeBool(v)); }},
    {L"shortcut", [](const wchar_t* v, ViewAttributeSink& s) { s.SetAccessKey(static_cast<uint16_t>(v[0])); }},
    {L"menu", [](const wchar_t* v, ViewAttributeSink& s) { s.SetWantsContextMenu(ReadAttributeBool(v)); }},
    {L"virtualwnd", [](const wchar_t* v, ViewAttributeSink& s) { s.SetVirtualWindowName(v); }},
};

} // namespace

bool ReadAttributeBool(const wchar_t* text)
{
    // Only the exact, lower-case text "true" is true: "True", "1" and a null pointer all read as
    // false.
    return text != nullptr && std::wcscmp(text, L"true") == 0;
}

uint32_t ReadBackgroundColor(const wchar_t* text)
{
    // Unlike ReadBorderColor, this skips leading control characters and spaces, and it reads a
    // null pointer as 0.
    return text == nullptr ? 0 : ParseColorText(SkipControlAndSpace(text));
}

uint32_t ReadBorderColor(const wchar_t* text)
{
    return ParseColorText(text);
}

void ApplyViewAttribute(const wchar_t* name, const wchar_t* value, ViewAttributeSink& sink)
{
    // An attribute without a name is ignored and is not even stored as a custom one.
    if (name == nullptr)
        return;
    if (value == nullptr)
        value = L"";
    for (const AttributeEntry& entry : kAttributes) {
        // Comparing the first character first rejects most entries without a full string
        // comparison. The first matching entry wins.
        if (entry.name[0] == name[0] && std::wcscmp(entry.name, name) == 0) {
            entry.apply(value, sink);
            return;
        }
    }
    // Names the table does not know are kept with their raw value.
    sink.StoreCustomAttribute(name, value);
}

} // namespace DIDizozodor
