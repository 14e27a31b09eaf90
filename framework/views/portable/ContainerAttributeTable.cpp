/*
 * Applies container layout attributes by scanning a fixed table of names, each paired with a
 * function that reads the value and calls the sink. Insets become a PixelRect and alignment words
 * become TextStyleBit values. The scroll-bar entries read the other bar's current state from the
 * sink, so that ConfigureScrollBars changes only one axis per attribute. A null name or value, or
 * a name missing from the table, returns false without touching the sink.
 */
#include "framework/views/portable/ContainerAttributeTable.h"

#include "framework/render/portable/DecimalText.h"
#include "framework/views/portable/LabelAttributeTable.h"
#include "framework/views/portable/ViewAttributeTable.h"

#include <cwchar>

namespace DIDizozodor {

namespace {

// An exact, case-sensitive match of the whole value. "Left" or "left " therefore match no
// alignment word.
bool Is(const wchar_t* value, const wchar_t* word)
{
    return std::wcscmp(value, word) == 0;
}

void ApplyInset(const wchar_t* value, ContainerAttributeSink& sink)
{
    int32_t edges[4];
    ReadDecimalIntList(value, TextEnd(value), edges, 4);
    // The first four numbers read become left, top, right and bottom in that order.
    sink.SetInsetRect(PixelRect{edges[0], edges[1], edges[2], edges[3]});
}

// A style turns its bar on before its pairs are applied, so they always reach a bar.
void ApplyVerticalStyle(const wchar_t* value, ContainerAttributeSink& sink)
{
    // Passing the current horizontal state back leaves that bar as it was, whatever this style
    // says.
    sink.ConfigureScrollBars(true, sink.HasHorizontalScrollBar());
    sink.ApplyVerticalScrollBarPairs(value);
}

void ApplyHorizontalStyle(const wchar_t* value, ContainerAttributeSink& sink)
{
    sink.ConfigureScrollBars(sink.HasVerticalScrollBar(), true);
    sink.ApplyHorizontalScrollBarPairs(value);
}

void ApplyChildAlign(const wchar_t* value, ContainerAttributeSink& sink)
{
    // Left alignment is stored as 0, meaning no alignment bit. A word outside the three listed
    // makes no call at all.
    if (Is(value, L"left"))
        sink.StoreChildHorzAlign(0);
    else if (Is(value, L"center"))
        sink.StoreChildHorzAlign(TextStyleBit::kCenter);
    else if (Is(value, L"right"))
        sink.StoreChildHorzAlign(TextStyleBit::kRight);
}

void ApplyChildVAlign(const wchar_t* value, ContainerAttributeSink& sink)
{
    // Top is stored as 0; "center" alone is not accepted here, only "vcenter".
    if (Is(value, L"top"))
        sink.StoreChildVertAlign(0);
    else if (Is(value, L"vcenter"))
        sink.StoreChildVertAlign(TextStyleBit::kVCenter);
    else if (Is(value, L"bottom"))
        sink.StoreChildVertAlign(TextStyleBit::kBottom);
}

// One row of the container table: a case-sensitive name and the function that applies its value.
struct ContainerAttributeEntry {
    const wchar_t* name;
    void (*apply)(const wchar_t* value, ContainerAttributeSink& sink);
};

const ContainerAttributeEntry kContainerAttributes[] = {
    {L"inset", ApplyInset},
    {L"mousechild",
     [](const wchar_t* v, ContainerAttributeSink& s) { s.SetRoutesMouseToChildren(ReadAttributeBool(v)); }},
    {L"vscrollbar",
     [](const wchar_t* v, ContainerAttributeSink& s) {
         // Only the vertical bar follows the value; the horizontal argument repeats its current
         // state.
         s.ConfigureScrollBars(ReadAttributeBool(v), s.HasHorizontalScrollBar());
     }},
    {L"vscrollbarstyle", ApplyVerticalStyle},
    {L"hscrollbar",
     [](const wchar_t* v, ContainerAttributeSink& s) {
         // The mirror of "vscrollbar": the vertical state is passed back unchanged.
         s.ConfigureScrollBars(s.HasVerticalScrollBar(), ReadAttributeBool(v));
     }},
    {L"hscrollbarstyle", ApplyHorizontalStyle},
    {L"childpadding",
     [](const wchar_t* v, ContainerAttributeSink& s) { s.SetChildSpacing(ReadDecimalInt(v, TextEnd(v), nullptr)); }},
    {L"childalign", ApplyChildAlign},
    {L"childvalign", ApplyChildVAlign},
};

} // namespace

bool ApplyContainerAttribute(const wchar_t* name, const wchar_t* value, ContainerAttributeSink& sink)
{
    // A missing value has always gone to the common table, which stores it as an empty one.
    if (name == nullptr || value == nullptr)
        return false;
    for (const ContainerAttributeEntry& entry : kContainerAttributes) {
        // Comparing the first character first skips most wcscmp calls. An empty name matches no
        // entry, since every entry name is non-empty.
        if (entry.name[0] == name[0] && std::wcscmp(entry.name, name) == 0) {
            entry.apply(value, sink);
            return true;
        }
    }
    // Unknown names fall through to the caller's next table.
    return false;
}

} // namespace DIDizozodor
