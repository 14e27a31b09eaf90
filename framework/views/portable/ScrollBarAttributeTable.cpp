/*
 * Maps one scroll bar attribute name and value onto one ScrollBarAttributeSink call.
 * ApplyScrollBarAttribute first tries the part-image names, each built from a part prefix and a
 * state suffix, and then a fixed table of name and handler pairs. Each handler reads the value as
 * a color, a switch or a decimal number and calls a single sink method. A name found in neither
 * place returns false and sets nothing, so another table can take it.
 */
#include "framework/views/portable/ScrollBarAttributeTable.h"

#include "framework/render/portable/ColorMath.h"
#include "framework/render/portable/DecimalText.h"
#include "framework/views/portable/ViewAttributeTable.h"

#include <cwchar>

namespace DIDizozodor {

namespace {

// A part's image names are a part prefix and a state suffix, with nothing between.
bool ApplyPartImage(const wchar_t* name, const wchar_t* value, ScrollBarAttributeSink& sink)
{
    struct Part {
        const wchar_t* prefix;
        ScrollBarPart part;
    };
    static const Part kParts[] = {
        {L"bk", ScrollBarPart::kBackground}, {L"button1", ScrollBarPart::kButton1},
        {L"button2", ScrollBarPart::kButton2}, {L"thumb", ScrollBarPart::kThumb},
        {L"rail", ScrollBarPart::kRail},
    };
    struct State {
        const wchar_t* suffix;
        ScrollBarImageState state;
    };
    static const State kStates[] = {
        {L"normalimage", ScrollBarImageState::kNormal},
        {L"hotimage", ScrollBarImageState::kHot},
        {L"pushedimage", ScrollBarImageState::kPushed},
        {L"disabledimage", ScrollBarImageState::kDisabled},
    };
    // No two of the five prefixes match the same name. A name such as "thumbcolor" passes the
    // "thumb" prefix test but finds no state suffix, so it falls through to false here and is left
    // for the named table.
    for (const Part& part : kParts) {
        const size_t length = std::wcslen(part.prefix);
        if (std::wcsncmp(name, part.prefix, length) != 0)
            continue;
        for (const State& state : kStates) {
            // The rest of the name must equal the suffix exactly. "thumbnormalimage" selects
            // kThumb with kNormal, while "thumbnormalimagex" matches nothing.
            if (std::wcscmp(name + length, state.suffix) == 0) {
                sink.AssignPartImage(part.part, state.state, value);
                return true;
            }
        }
    }
    return false;
}

// Only spaces and tabs are skipped before the color; everything after them is left to
// ParseColorText.
uint32_t ReadPartColor(const wchar_t* value)
{
    while (*value == L' ' || *value == L'\t')
        ++value;
    return ParseColorText(value);
}

int32_t ReadInt(const wchar_t* value)
{
    return ReadDecimalInt(value, TextEnd(value), nullptr);
}

struct ScrollBarAttributeEntry {
    const wchar_t* name;
    void (*apply)(const wchar_t* value, ScrollBarAttributeSink& sink);
};

// Lookup is by exact name. Here "range" reads a single number and sets the scroll limit.
const ScrollBarAttributeEntry kScrollBarAttributes[] = {
    {L"button1color", [](const wchar_t* v, ScrollBarAttributeSink& s) { s.SetButton1Color(ReadPartColor(v)); }},
    {L"button2color", [](const wchar_t* v, ScrollBarAttributeSink& s) { s.SetButton2Color(ReadPartColor(v)); }},
    {L"thumbcolor", [](const wchar_t* v, ScrollBarAttributeSink& s) { s.SetThumbColor(ReadPartColor(v)); }},
    {L"hor", [](const wchar_t* v, ScrollBarAttributeSink& s) { s.SetHorizontalMode(ReadAttributeBool(v)); }},
    {L"linesize", [](const wchar_t* v, ScrollBarAttributeSink& s) { s.SetLineSize(ReadInt(v)); }},
    {L"range", [](const wchar_t* v, ScrollBarAttributeSink& s) { s.SetScrollLimit(ReadInt(v)); }},
    {L"value", [](const wchar_t* v, ScrollBarAttributeSink& s) { s.SetScrollValue(ReadInt(v)); }},
    {L"showbutton1", [](const wchar_t* v, ScrollBarAttributeSink& s) { s.SetShowButton1(ReadAttributeBool(v)); }},
    {L"showbutton2", [](const wchar_t* v, ScrollBarAttributeSink& s) { s.SetShowButton2(ReadAttributeBool(v)); }},
};

} // namespace

bool ApplyScrollBarAttribute(const wchar_t* name, const wchar_t* value, ScrollBarAttributeSink& sink)
{
    // A null name matches nothing. A null value becomes an empty string, so no handler has to
    // check for null.
    if (name == nullptr)
        return false;
    if (value == nullptr)
        value = L"";
    // Part images are tried before the table, which is why no image name appears in
    // kScrollBarAttributes.
    if (ApplyPartImage(name, value, sink))
        return true;
    for (const ScrollBarAttributeEntry& entry : kScrollBarAttributes) {
        // Testing the first character first avoids most full comparisons without changing any
        // result, because equal strings share their first character.
        if (entry.name[0] == name[0] && std::wcscmp(entry.name, name) == 0) {
            entry.apply(value, sink);
            return true;
        }
    }
    return false;
}

} // namespace DIDizozodor
