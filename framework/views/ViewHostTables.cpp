// The host's image and class-default tables, window attributes and settings, colours and the
// process-wide language texts.

#include "framework/views/ViewHost.h"

#include <climits>
#include <cstring>
#include <utility>

#include "framework/views/ViewHostShared.h"
#include "framework/render/portable/ColorHSL.h"
#include "framework/resources/ImageEntry.h"

namespace DIDizozodor {

namespace {

bool IsDecimalDigit(wchar_t ch)
{
    return ch >= L'0' && ch <= L'9';
}

void ReleasePixels(ImageEntry* entry)
{
    entry->bitmap.reset();
    entry->bits = nullptr;
    entry->unshiftedBits.reset();
}

} // namespace

ImageEntry* ViewHost::LoadImageEntry(const wchar_t* name, const wchar_t* resType, uint32_t maskColour,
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
        for (const wchar_t* digit = name; IsDecimalDigit(*digit); ++digit)
            number = (number * 10u + static_cast<uint32_t>(*digit - L'0')) & 0xFFFFu;
        resourceId = static_cast<WORD>(number);
    }
    const ImageDecoder decode = HostShared().imageDecoder;
    if (decode == nullptr)
        return nullptr;
    std::unique_ptr<ImageEntry> entry = decode(name, resourceId, fromResource ? resType : nullptr, maskColour);
    if (!entry)
        return nullptr;
    entry->hslAdjustable = hslAdjustable;
    if (fromResource)
        entry->resType = resType;
    entry->maskColour = maskColour;
    if (hslAdjustable && entry->bits != nullptr && entry->width > 0 && entry->height > 0) {
        const size_t count = static_cast<size_t>(entry->width) * static_cast<size_t>(entry->height);
        entry->unshiftedBits.reset(new uint32_t[count]);
        std::memcpy(entry->unshiftedBits.get(), entry->bits, count * sizeof(uint32_t));
        // A new image joins the colour shift already in force; its copy keeps the unshifted
        // pixels for a later change of the shift.
        short hue = 0;
        short saturation = 0;
        short luminance = 0;
        if (GlobalHSLShift(&hue, &saturation, &luminance))
            ShiftPremultipliedPixelsHSL(entry->unshiftedBits.get(), entry->bits, count, hue, saturation, luminance);
    }
    return AddImageEntry(name, std::move(entry), shared);
}

ImageEntry* ViewHost::AddImageEntry(const wchar_t* name, std::unique_ptr<ImageEntry> entry, bool shared)
{
    if (name == nullptr || name[0] == L'\0' || !entry)
        return nullptr;
    const bool toShared = UsesSharedTables(shared);
    StringPtrMap& table = toShared ? HostShared().sharedImages : images_;
    if (auto* existing = static_cast<ImageEntry*>(table.Lookup(name, false))) {
        // Descriptors hold the record: it stays, and only what it holds is replaced.
        *existing = std::move(*entry);
        return existing;
    }
    // A record cleared earlier under this name may still be borrowed: it is filled again.
    // Names reach a table only through here, so a name is never in a table and retired at
    // once.
    StringPtrMap& retired = toShared ? HostShared().retiredSharedImages : retiredImages_;
    if (auto* cleared = static_cast<ImageEntry*>(retired.Lookup(name, false))) {
        *cleared = std::move(*entry);
        if (!table.AddNew(name, cleared)) {
            ReleasePixels(cleared);
            return nullptr;
        }
        retired.Erase(name);
        return cleared;
    }
    ImageEntry* stored = entry.get();
    if (!table.AddNew(name, stored))
        return nullptr;
    (void)entry.release();
    return stored;
}

ImageEntry* ViewHost::ImageByName(const wchar_t* name)
{
    auto* entry = static_cast<ImageEntry*>(images_.Lookup(name));
    if (entry == nullptr)
        entry = static_cast<ImageEntry*>(HostShared().sharedImages.Lookup(name));
    return entry;
}

ImageEntry* ViewHost::ImageByNameOrLoad(const wchar_t* name, const wchar_t* resType, uint32_t maskColour,
                                        bool hslAdjustable)
{
    if (ImageEntry* entry = ImageByName(name))
        return entry;
    return LoadImageEntry(name, resType, maskColour, hslAdjustable, false);
}

void ViewHost::ClearImages(bool shared)
{
    StringPtrMap& table = shared ? HostShared().sharedImages : images_;
    StringPtrMap& retired = shared ? HostShared().retiredSharedImages : retiredImages_;
    for (int i = 0;; ++i) {
        const wchar_t* name = table.KeyAtPosition(i);
        if (name == nullptr)
            break;
        auto* entry = static_cast<ImageEntry*>(table.Lookup(name, false));
        ReleasePixels(entry);
        // A record the list cannot take (no memory) is left allocated rather than freed under
        // a borrower.
        (void)retired.AddNew(name, entry);
    }
    table.Rebuild(StringPtrMap::kDefaultBuckets);
}

void ViewHost::SetClassDefaults(const wchar_t* className, const wchar_t* attributes, bool shared)
{
    if (className == nullptr || className[0] == L'\0')
        return;
    StringPtrMap& table = UsesSharedTables(shared) ? HostShared().sharedClassDefaults : classDefaults_;
    (void)ReplaceTableValue(table, className, new UIString(attributes));
}

const wchar_t* ViewHost::ClassDefaults(const wchar_t* className)
{
    auto* text = static_cast<UIString*>(classDefaults_.Lookup(className));
    if (text == nullptr)
        text = static_cast<UIString*>(HostShared().sharedClassDefaults.Lookup(className));
    return text != nullptr ? text->Text() : nullptr;
}

void ViewHost::ClearClassDefaults(bool shared)
{
    DeleteTableValues<UIString>(shared ? HostShared().sharedClassDefaults : classDefaults_,
                                StringPtrMap::kDefaultBuckets);
}

void ViewHost::SetWindowCustomAttribute(const wchar_t* name, const wchar_t* value)
{
    if (name == nullptr || name[0] == L'\0' || value == nullptr || value[0] == L'\0')
        return;
    if (windowAttributes_.Lookup(name, false) != nullptr)
        return;
    auto* text = new UIString(value);
    if (!windowAttributes_.AddNew(name, text))
        delete text;
}

const wchar_t* ViewHost::WindowCustomAttribute(const wchar_t* name)
{
    auto* text = static_cast<UIString*>(windowAttributes_.Lookup(name));
    return text != nullptr ? text->Text() : nullptr;
}

void ViewHost::EmptyWindowAttributes()
{
    DeleteTableValues<UIString>(windowAttributes_, StringPtrMap::kDefaultBuckets);
}

void ViewHost::SetColour(uint32_t ViewHost::*field, uint32_t* sharedField, uint32_t colour, bool shared)
{
    if (shared) {
        const uint32_t previous = *sharedField;
        *sharedField = colour;
        // A host that chose its own colour keeps it.
        if (this->*field != previous)
            return;
    }
    this->*field = colour;
}

void ViewHost::SetHostDisabledColor(uint32_t colour, bool shared)
{
    SetColour(&ViewHost::disabledColor_, &HostShared().sharedDisabledColor, colour, shared);
}

void ViewHost::SetHostTextColor(uint32_t colour, bool shared)
{
    SetColour(&ViewHost::textColor_, &HostShared().sharedTextColor, colour, shared);
}

void ViewHost::SetHostLinkColor(uint32_t colour, bool shared)
{
    SetColour(&ViewHost::linkColor_, &HostShared().sharedLinkColor, colour, shared);
}

void ViewHost::SetHostLinkHoverColor(uint32_t colour, bool shared)
{
    SetColour(&ViewHost::linkHoverColor_, &HostShared().sharedLinkHoverColor, colour, shared);
}

void ViewHost::SetHostSelectedBkColor(uint32_t colour, bool shared)
{
    SetColour(&ViewHost::selectedBkColor_, &HostShared().sharedSelectedBkColor, colour, shared);
}

void ViewHost::SetStartSize(int cx, int cy)
{
    startSize_ = SIZE{cx, cy};
    if (root_ == nullptr && hwnd_ != nullptr)
        ::SetWindowPos(hwnd_, nullptr, 0, 0, cx, cy, SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE);
}

void ViewHost::SetLanguageString(int id, const wchar_t* text)
{
    (void)ReplaceTableValue(HostShared().languageStrings, DecimalKey(id).Text(), new UIString(text));
}

const wchar_t* ViewHost::LanguageString(int id)
{
    auto* text = static_cast<UIString*>(HostShared().languageStrings.Lookup(DecimalKey(id).Text()));
    return text != nullptr ? text->Text() : nullptr;
}

void ViewHost::ExpandLanguageTokens(UIString& text)
{
    int scan = 0;
    for (;;) {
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
