/*
 * Applies progress and slider attributes from two fixed tables, each pairing a name with a
 * function that converts the value and calls its sink. Both public functions hand their table,
 * name, value and sink to ApplyAttributeEntry and return its result. Numbers come from
 * ReadDecimalInt or ReadDecimalIntList, and booleans from ReadAttributeBool. The "hor" and
 * "orientation" entries both end in SetHorizontal, so whichever comes last in the text decides the
 * orientation.
 */
#include "framework/views/portable/ProgressAttributeTable.h"

#include "framework/render/portable/DecimalText.h"
#include "framework/views/portable/AttributeEntryTable.h"
#include "framework/views/portable/ViewAttributeTable.h"

#include <cwchar>

namespace DIDizozodor {

namespace {

int32_t ReadInt(const wchar_t* value)
{
    return ReadDecimalInt(value, TextEnd(value), nullptr);
}

// The first two numbers become min and max. Min is set before max, and this order is visible to a
// sink that checks one limit against the other.
void ApplyRange(const wchar_t* value, ProgressAttributeSink& sink)
{
    int32_t limits[2];
    ReadDecimalIntList(value, TextEnd(value), limits, 2);
    sink.SetMinValue(limits[0]);
    sink.SetMaxValue(limits[1]);
}

void ApplyThumbSize(const wchar_t* value, SliderAttributeSink& sink)
{
    int32_t size[2];
    ReadDecimalIntList(value, TextEnd(value), size, 2);
    // The first number is passed as the thumb's first size argument and the second as its second.
    sink.SetThumbSize(size[0], size[1]);
}

const AttributeEntry<ProgressAttributeSink> kProgressAttributes[] = {
    {L"foreimage", [](const wchar_t* v, ProgressAttributeSink& s) { s.SetBarImage(v); }},
    {L"hor", [](const wchar_t* v, ProgressAttributeSink& s) { s.SetHorizontal(ReadAttributeBool(v)); }},
    {L"orientation",
     [](const wchar_t* v, ProgressAttributeSink& s) { s.SetHorizontal(std::wcscmp(v, L"vertical") != 0); }},
    {L"min", [](const wchar_t* v, ProgressAttributeSink& s) { s.SetMinValue(ReadInt(v)); }},
    {L"max", [](const wchar_t* v, ProgressAttributeSink& s) { s.SetMaxValue(ReadInt(v)); }},
    {L"value", [](const wchar_t* v, ProgressAttributeSink& s) { s.SetValue(ReadInt(v)); }},
    {L"range", ApplyRange},
};

// The slider's own names. None of them appears in the progress table, so the order in which the
// two tables are tried does not change which entry handles a name.
const AttributeEntry<SliderAttributeSink> kSliderAttributes[] = {
    {L"thumbimage", [](const wchar_t* v, SliderAttributeSink& s) { s.SetThumbImage(v); }},
    {L"thumbhotimage", [](const wchar_t* v, SliderAttributeSink& s) { s.SetThumbHotImage(v); }},
    {L"thumbpushedimage", [](const wchar_t* v, SliderAttributeSink& s) { s.SetThumbPushedImage(v); }},
    {L"thumbsize", ApplyThumbSize},
    {L"step", [](const wchar_t* v, SliderAttributeSink& s) { s.SetStep(ReadInt(v)); }},
    {L"imm", [](const wchar_t* v, SliderAttributeSink& s) { s.SetImmediate(ReadAttributeBool(v)); }},
};

} // namespace

// Consults only the progress table; a false result leaves the name to the caller.
bool ApplyProgressAttribute(const wchar_t* name, const wchar_t* value, ProgressAttributeSink& sink)
{
    return ApplyAttributeEntry(kProgressAttributes, name, value, sink);
}

// Consults only the slider table; a false result leaves the name to the caller.
bool ApplySliderAttribute(const wchar_t* name, const wchar_t* value, SliderAttributeSink& sink)
{
    return ApplyAttributeEntry(kSliderAttributes, name, value, sink);
}

} // namespace DIDizozodor
