// The host's image and class-default tables, window attributes and settings, colors and the
// process-wide language texts.

#include "framework/views/ViewHost.h"

#include <climits>
#include <cstring>
#include <utility>

#include "framework/render/portable/ColorHSL.h"
#include "framework/resources/ImageEntry.h"
#include "framework/views/ViewHostShared.h"
#include "framework/views/portable/LayoutNames.h"

namespace DIDizozodor {

namespace {

// Only ASCII '0' to '9' count, so any other character ends a number.
bool IsDecimalDigit(wchar_t ch)
{
    return ch >= L'0' && ch <= L'9';
}

} // namespace

// Decodes an image through the shared decoder and files it in this host's table or the shared one.
// With a resource type, the name must start with decimal digits, and those digits give the
// resource id. Without one, the name goes to the decoder as it is. Returns null for an empty name,
// a resource name that is not numeric, a missing decoder, or a failed decode.
ImageEntry* ViewHost::LoadImageEntry(const wchar_t* name, const wchar_t* resType, uint32_t maskColor,
                                     bool hslAdjustable, bool shared)
{
    if (name == nullptr || name[0] == L'\0')
        return nullptr;
    const bool fromResource = resType != nullptr && resType[0] != L'\0';
    WORD resourceId = 0;
    if (fromResource) {
        if (!IsDecimalDigit(name[0]))
            return nullptr;
        uint32_t number = 0;
        // Digits are read up to the first non-digit, keeping the low 16 bits at each step. So
        // "70000" gives 70000 & 0xFFFF = 4464, and "12abc" gives 12.
        for (const wchar_t* digit = name; IsDecimalDigit(*digit); ++digit)
            number = (number * 10u + static_cast<uint32_t>(*digit - L'0')) & 0xFFFFu;
        resourceId = static_cast<WORD>(number);
    }
    const ImageDecoder decode = HostShared().imageDecoder;
    if (decode == nullptr)
        return nullptr;
    // The resource type is passed only for a resource load, so an empty resType reaches the
    // decoder as null.
    std::unique_ptr<ImageEntry> entry = decode(name, resourceId, fromResource ? resType : nullptr, maskColor);
    if (!entry)
        return nullptr;
    entry->hslAdjustable = hslAdjustable;
    if (fromResource)
        entry->resType = resType;
    entry->maskColor = maskColor;
    // The copy spans width*height 32-bit pixels, so bits must hold at least that many. Entries
    // without pixels or with a zero size get no copy.
    if (hslAdjustable && entry->bits != nullptr && entry->width > 0 && entry->height > 0) {
        const size_t count = static_cast<size_t>(entry->width) * static_cast<size_t>(entry->height);
        entry->unshiftedBits.reset(new uint32_t[count]);
        std::memcpy(entry->unshiftedBits.get(), entry->bits, count * sizeof(uint32_t));
        // A new image joins the color shift already in force; its copy keeps the unshifted
        // pixels for a later change of the shift.
        short hue = 0;
        short saturation = 0;
        short luminance = 0;
        // When GlobalHSLShift answers false, the decoded pixels in bits are left as they are.
        if (GlobalHSLShift(&hue, &saturation, &luminance))
            ShiftPremultipliedPixelsHSL(entry->unshiftedBits.get(), entry->bits, count, hue, saturation, luminance);
    }
    return AddImageEntry(name, std::move(entry), shared);
}

// UsesSharedTables decides whether a shared request takes effect. ClearImages and
// ClearClassDefaults, by contrast, pick the table from the flag alone.
ImageEntry* ViewHost::AddImageEntry(const wchar_t* name, std::unique_ptr<ImageEntry> entry, bool shared)
{
    return (UsesSharedTables(shared) ? HostShared().images : images_).Add(name, std::move(entry));
}

// The host's own table is searched first, so a private image hides a shared one of the same name.
ImageEntry* ViewHost::ImageByName(const wchar_t* name)
{
    ImageEntry* entry = images_.Find(name);
    return entry != nullptr ? entry : HostShared().images.Find(name);
}

ImageEntry* ViewHost::ImageByNameOrLoad(const wchar_t* name, const wchar_t* resType, uint32_t maskColor,
                                        bool hslAdjustable)
{
    if (ImageEntry* entry = ImageByName(name))
        return entry;
    // A lazily loaded image always goes to the host's own table, never the shared one.
    return LoadImageEntry(name, resType, maskColor, hslAdjustable, false);
}

void ViewHost::ClearImages(bool shared)
{
    (shared ? HostShared().images : images_).Clear();
}

// Replaces any defaults already stored for the class, and ignores a null or empty class name.
// ClassDefaults must fold the name the same way to find the entry.
void ViewHost::SetClassDefaults(const wchar_t* className, const wchar_t* attributes, bool shared)
{
    if (className == nullptr || className[0] == L'\0')
        return;
    OwnedStringMap<UIString>& table = UsesSharedTables(shared) ? HostShared().classDefaults : classDefaults_;
    // Layout files match tags ignoring case, so "<LABEL>" must find the defaults of "Label".
    (void)table.Replace(FoldedLayoutName(className).Text(), std::make_unique<UIString>(attributes));
}

// Looks in the host's own table first, then the shared one, and answers null when neither holds
// the class.
const wchar_t* ViewHost::ClassDefaults(const wchar_t* className)
{
    const UIString key = FoldedLayoutName(className);
    UIString* text = classDefaults_.Find(key.Text());
    if (text == nullptr)
        text = HostShared().classDefaults.Find(key.Text());
    return text != nullptr ? text->Text() : nullptr;
}

void ViewHost::ClearClassDefaults(bool shared)
{
    (shared ? HostShared().classDefaults : classDefaults_).Clear();
}

// Empty names and empty values are ignored. AddNew does not replace a name already present, so the
// first value stays until AttachWindow clears the table.
void ViewHost::SetWindowCustomAttribute(const wchar_t* name, const wchar_t* value)
{
    if (name == nullptr || name[0] == L'\0' || value == nullptr || value[0] == L'\0')
        return;
    (void)windowAttributes_.AddNew(name, std::make_unique<UIString>(value));
}

const wchar_t* ViewHost::WindowCustomAttribute(const wchar_t* name)
{
    UIString* text = windowAttributes_.Find(name);
    return text != nullptr ? text->Text() : nullptr;
}

// Sets one color through a pointer to a HostColors member. A shared set always updates the shared
// color, but it updates this host's color only while that still equals the old shared value.
// Example: a shared change from red to blue also changes a host showing red, while a host showing
// green keeps green. A non-shared set touches only this host.
void ViewHost::SetColor(uint32_t HostColors::*field, uint32_t color, bool shared)
{
    if (shared) {
        uint32_t& sharedValue = HostShared().colors.*field;
        const uint32_t previous = sharedValue;
        sharedValue = color;
        // A host that chose its own color keeps it.
        if (colors_.*field != previous)
            return;
    }
    colors_.*field = color;
}

void ViewHost::SetHostDisabledColor(uint32_t color, bool shared)
{
    SetColor(&HostColors::disabled, color, shared);
}

void ViewHost::SetHostTextColor(uint32_t color, bool shared)
{
    SetColor(&HostColors::text, color, shared);
}

void ViewHost::SetHostLinkColor(uint32_t color, bool shared)
{
    SetColor(&HostColors::link, color, shared);
}

void ViewHost::SetHostLinkHoverColor(uint32_t color, bool shared)
{
    SetColor(&HostColors::linkHover, color, shared);
}

void ViewHost::SetHostSelectedBkColor(uint32_t color, bool shared)
{
    SetColor(&HostColors::selectedBk, color, shared);
}

// The size is always remembered. The window is resized at once only when one is attached and no
// view tree exists yet, and its position and z-order stay as they are.
void ViewHost::SetStartSize(int cx, int cy)
{
    startSize_ = SIZE{cx, cy};
    if (root_ == nullptr && hwnd_ != nullptr)
        ::SetWindowPos(hwnd_, nullptr, 0, 0, cx, cy, SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE);
}

// Language texts are process-wide. Each is keyed by the decimal text of its id, and a new text
// replaces any earlier one.
void ViewHost::SetLanguageString(int id, const wchar_t* text)
{
    (void)HostShared().languageStrings.Replace(DecimalKey(id).Text(), std::make_unique<UIString>(text));
}

const wchar_t* ViewHost::LanguageString(int id)
{
    UIString* text = HostShared().languageStrings.Find(DecimalKey(id).Text());
    return text != nullptr ? text->Text() : nullptr;
}

// Replaces each "%{n}" in text with language string n; an empty "%{}" looks up id 0. A token stays
// as written when it lacks '}', when n does not fit an int, or when no string is stored for n, and
// scanning then goes on after its '%'. Example: "Hi %{12}!" with string 12 = "Bob" becomes "Hi
// Bob!", and scanning resumes at the '!'.
void ViewHost::ExpandLanguageTokens(UIString& text)
{
    int scan = 0;
    for (;;) {
        // IndexOfChar is asked only while scan lies inside the text. At or past the end, the
        // expansion is finished.
        const int percent = scan < text.CharCount() ? text.IndexOfChar(L'%', scan) : -1;
        if (percent < 0)
            return;
        scan = percent + 1;
        if (text.CharAt(scan) != L'{')
            continue;
        int end = scan + 1;
        long long number = 0;
        bool fitsInt = true;
        for (; IsDecimalDigit(text.CharAt(end)); ++end) {
            if (fitsInt) {
                number = number * 10 + (text.CharAt(end) - L'0');
                // Once the value passes INT_MAX, further digits are skipped but not added, so a
                // long run of digits cannot overflow number.
                fitsInt = number <= INT_MAX;
            }
        }
        // No text is stored under a number an int cannot hold; such a token stays as it is.
        if (text.CharAt(end) != L'}' || !fitsInt)
            continue;
        const wchar_t* replacement = LanguageString(static_cast<int>(number));
        if (replacement == nullptr)
            continue;
        // Each token expands once; the inserted text is not scanned again, so a text holding
        // its own token cannot make the expansion run forever.
        UIString expanded = text.Prefix(percent);
        expanded.AppendText(replacement);
        const int resume = expanded.CharCount();
        expanded.AppendText(text.Text() + end + 1);
        text = std::move(expanded);
        scan = resume;
    }
}

} // namespace DIDizozodor
