/*
 * Applies a layout root's resource children and window attributes to a ViewHost through two lookup
 * tables. Resource tags map to functions that read that element's attributes and fill one of the
 * host's tables. Window attribute names map to lambdas that parse the value into numbers,
 * rectangles, alphas or colours, then call one host setter. Unmatched resource tags are skipped
 * here, while unmatched window attributes reach the host as custom attributes.
 */
#include "framework/views/LayoutHostSettings.h"

#include <algorithm>
#include <cstdint>
#include <cwchar>

#include "framework/render/portable/ColorMath.h"
#include "framework/render/portable/DecimalText.h"
#include "framework/views/ViewHost.h"
#include "framework/views/portable/LayoutNames.h"

namespace DIDizozodor {

namespace {

// A missing attribute yields the fallback; a present one is parsed over its whole length.
int32_t ReadNumber(const wchar_t* value, int32_t fallback)
{
    return value != nullptr ? ReadDecimalInt(value, TextEnd(value), nullptr) : fallback;
}

// Numbers lists are read within the value, so one cut short reads its missing numbers as 0.
void ReadNumbers(const wchar_t* value, int32_t* numbers, int count)
{
    ReadDecimalIntList(value, TextEnd(value), numbers, count);
}

// The array starts zeroed, so a value with only the two numbers 2 and 4 gives the rectangle {2, 4,
// 0, 0} as left, top, right, bottom.
RECT ReadRect(const wchar_t* value)
{
    int32_t n[4] = {};
    ReadNumbers(value, n, 4);
    return RECT{n[0], n[1], n[2], n[3]};
}

// An absent value means fully opaque (255). A value of 300 becomes 255 and -5 becomes 0 before the
// narrowing cast, so nothing wraps.
uint8_t ReadAlpha(const wchar_t* value)
{
    return static_cast<uint8_t>(std::clamp<int32_t>(ReadNumber(value, 255), 0, 255));
}

// An Image without a name is ignored. The result of registering it is discarded, so one image that
// fails does not stop the remaining resources from being applied.
void ApplyImage(const MarkupNode& element, ViewHost& host)
{
    const wchar_t* name = FindLayoutAttribute(element, L"name");
    if (name == nullptr)
        return;
    const wchar_t* resType = FindLayoutAttribute(element, L"restype");
    const uint32_t mask = ParseColorText(FindLayoutAttribute(element, L"mask"));
    const bool shared = ReadLayoutBool(FindLayoutAttribute(element, L"shared"));
    (void)host.LoadImageEntry(name, resType, mask, false, shared);
}

// A Font needs both an id of 0 or more and a face name, and its size defaults to 12. With
// "default" set, the same face and style also replace the host's default font, in addition to the
// entry under the id.
void ApplyFont(const MarkupNode& element, ViewHost& host)
{
    const int32_t id = ReadNumber(FindLayoutAttribute(element, L"id"), -1);
    const wchar_t* face = FindLayoutAttribute(element, L"name");
    if (id < 0 || face == nullptr)
        return;
    const int32_t size = ReadNumber(FindLayoutAttribute(element, L"size"), 12);
    const bool bold = ReadLayoutBool(FindLayoutAttribute(element, L"bold"));
    const bool underline = ReadLayoutBool(FindLayoutAttribute(element, L"underline"));
    const bool italic = ReadLayoutBool(FindLayoutAttribute(element, L"italic"));
    const bool shared = ReadLayoutBool(FindLayoutAttribute(element, L"shared"));
    (void)host.CreateFontEntry(id, face, size, bold, underline, italic, shared);
    if (ReadLayoutBool(FindLayoutAttribute(element, L"default")))
        host.ReplaceDefaultFont(face, size, bold, underline, italic, shared);
}

// A missing value is passed on as an empty string rather than null.
void ApplyDefault(const MarkupNode& element, ViewHost& host)
{
    const wchar_t* name = FindLayoutAttribute(element, L"name");
    if (name == nullptr)
        return;
    const wchar_t* value = FindLayoutAttribute(element, L"value");
    host.SetClassDefaults(name, value != nullptr ? value : L"", ReadLayoutBool(FindLayoutAttribute(element, L"shared")));
}

// Language strings go to ViewHost's static table, not to the host passed in. An entry needs an id
// of 0 or more and a value.
void ApplyLanguageText(const MarkupNode& element, ViewHost&)
{
    const int32_t id = ReadNumber(FindLayoutAttribute(element, L"id"), -1);
    const wchar_t* value = FindLayoutAttribute(element, L"value");
    if (id >= 0 && value != nullptr)
        ViewHost::SetLanguageString(id, value);
}

// kResourceElements serves both IsLayoutResourceTag and ApplyLayoutResources, so a tag added to it
// is recognised and applied alike.
struct ResourceElement {
    const wchar_t* tag;
    void (*apply)(const MarkupNode& element, ViewHost& host);
};

const ResourceElement kResourceElements[] = {
    {L"Image", ApplyImage},
    {L"Font", ApplyFont},
    {L"Default", ApplyDefault},
    {L"MultiLanguage", ApplyLanguageText},
};

// exactCase selects a case-sensitive wcscmp in place of SameLayoutName.
struct WindowAttribute {
    const wchar_t* name;
    bool exactCase;
    void (*apply)(const wchar_t* value, ViewHost& host);
};

// Several names lead to the same setter: mininfo and minsize, maxinfo and maxsize, and each
// font/text colour pair. A file may therefore use either spelling. Two-number values are read as
// width then height.
const WindowAttribute kWindowAttributes[] = {
    {L"size", false, [](const wchar_t* v, ViewHost& h) {
         int32_t n[2] = {};
         ReadNumbers(v, n, 2);
         h.SetStartSize(n[0], n[1]);
     }},
    {L"sizebox", false, [](const wchar_t* v, ViewHost& h) { h.SetResizeBorders(ReadRect(v)); }},
    {L"caption", false, [](const wchar_t* v, ViewHost& h) { h.SetCaptionInsets(ReadRect(v)); }},
    {L"roundcorner", false, [](const wchar_t* v, ViewHost& h) {
         int32_t n[2] = {};
         ReadNumbers(v, n, 2);
         h.SetCornerEllipse(n[0], n[1]);
     }},
    {L"mininfo", false, [](const wchar_t* v, ViewHost& h) {
         int32_t n[2] = {};
         ReadNumbers(v, n, 2);
         h.SetMinTrackSize(n[0], n[1]);
     }},
    {L"minsize", false, [](const wchar_t* v, ViewHost& h) {
         int32_t n[2] = {};
         ReadNumbers(v, n, 2);
         h.SetMinTrackSize(n[0], n[1]);
     }},
    {L"maxinfo", false, [](const wchar_t* v, ViewHost& h) {
         int32_t n[2] = {};
         ReadNumbers(v, n, 2);
         h.SetMaxTrackSize(n[0], n[1]);
     }},
    {L"maxsize", false, [](const wchar_t* v, ViewHost& h) {
         int32_t n[2] = {};
         ReadNumbers(v, n, 2);
         h.SetMaxTrackSize(n[0], n[1]);
     }},
    {L"showdirty", false, [](const wchar_t* v, ViewHost& h) { h.SetDebugUpdateFrame(ReadLayoutBool(v)); }},
    // Alphas outside 0..255 are held at the nearest end rather than wrapped around.
    {L"opacity", false, [](const wchar_t* v, ViewHost& h) { h.SetWindowAlpha(ReadAlpha(v)); }},
    {L"layeredopacity", true, [](const wchar_t* v, ViewHost& h) { h.SetLayeredAlpha(ReadAlpha(v)); }},
    {L"layeredimage", true, [](const wchar_t* v, ViewHost& h) {
         // A layeredimage attribute both turns on per-pixel layering and names its background. No
         // other entry in this table turns that layering on.
         h.SetPerPixelLayered(true);
         h.SetLayeredBackground(v);
     }},
    {L"disabledfontcolor", false, [](const wchar_t* v, ViewHost& h) { h.SetHostDisabledColor(ParseColorText(v)); }},
    {L"disabledtextcolor", false, [](const wchar_t* v, ViewHost& h) { h.SetHostDisabledColor(ParseColorText(v)); }},
    {L"defaultfontcolor", false, [](const wchar_t* v, ViewHost& h) { h.SetHostTextColor(ParseColorText(v)); }},
    {L"defaulttextcolor", false, [](const wchar_t* v, ViewHost& h) { h.SetHostTextColor(ParseColorText(v)); }},
    {L"linkfontcolor", false, [](const wchar_t* v, ViewHost& h) { h.SetHostLinkColor(ParseColorText(v)); }},
    {L"linktextcolor", false, [](const wchar_t* v, ViewHost& h) { h.SetHostLinkColor(ParseColorText(v)); }},
    {L"linkhoverfontcolor", false, [](const wchar_t* v, ViewHost& h) { h.SetHostLinkHoverColor(ParseColorText(v)); }},
    {L"linkhovertextcolor", false, [](const wchar_t* v, ViewHost& h) { h.SetHostLinkHoverColor(ParseColorText(v)); }},
    {L"selectedcolor", false, [](const wchar_t* v, ViewHost& h) { h.SetHostSelectedBkColor(ParseColorText(v)); }},
};

// Scans the table in order and applies the first match. A name that no entry matches goes to
// SetWindowCustomAttribute unchanged, including "LayeredOpacity", whose case differs from the
// exact entry.
void ApplyWindowAttribute(const wchar_t* name, const wchar_t* value, ViewHost& host)
{
    for (const WindowAttribute& attribute : kWindowAttributes) {
        const bool same =
            attribute.exactCase ? std::wcscmp(attribute.name, name) == 0 : SameLayoutName(attribute.name, name);
        if (same) {
            attribute.apply(value, host);
            return;
        }
    }
    host.SetWindowCustomAttribute(name, value);
}

} // namespace

// Returns null when the attribute is absent, and the callers above then use their own defaults.
const wchar_t* FindLayoutAttribute(const MarkupNode& element, const wchar_t* name)
{
    const int count = element.AttributeCount();
    for (int i = 0; i < count; ++i) {
        if (SameLayoutName(element.AttributeNameAt(i), name))
            return element.AttributeValueAt(i);
    }
    return nullptr;
}

bool IsLayoutResourceTag(const wchar_t* tag)
{
    for (const ResourceElement& resource : kResourceElements) {
        if (SameLayoutName(resource.tag, tag))
            return true;
    }
    return false;
}

// Only the root's direct children are visited. A child whose tag has no entry, such as a view, is
// skipped here.
void ApplyLayoutResources(const MarkupNode& root, ViewHost& host)
{
    for (MarkupNode element = root.FirstChild(); element.Exists(); element = element.NextSibling()) {
        const wchar_t* tag = element.TagName();
        for (const ResourceElement& resource : kResourceElements) {
            if (SameLayoutName(resource.tag, tag)) {
                resource.apply(element, host);
                break;
            }
        }
    }
}

// Without a window handle nothing is applied. A root with any tag other than Window contributes no
// window attributes.
void ApplyLayoutWindowAttributes(const MarkupNode& root, ViewHost& host)
{
    if (host.WindowHandle() == nullptr || !SameLayoutName(root.TagName(), L"Window"))
        return;
    const int count = root.AttributeCount();
    for (int i = 0; i < count; ++i)
        ApplyWindowAttribute(root.AttributeNameAt(i), root.AttributeValueAt(i), host);
}

} // namespace DIDizozodor
