// The host's font table, the shared font table and the default fonts.

#include "framework/views/ViewHost.h"

#include "framework/views/ViewHostShared.h"

namespace DIDizozodor {

namespace {

// The first entry of a table, in enumeration order, that the test accepts.
template <typename Test>
FontEntry* FirstFontWhere(StringPtrMap& table, Test test)
{
    for (int i = 0;; ++i) {
        const wchar_t* key = table.KeyAtPosition(i);
        if (key == nullptr)
            return nullptr;
        auto* entry = static_cast<FontEntry*>(table.Lookup(key, false));
        if (entry != nullptr && test(*entry))
            return entry;
    }
}

} // namespace

HFONT ViewHost::CreateFontEntry(int id, const wchar_t* face, int size, bool bold, bool underline, bool italic,
                                bool shared)
{
    const LOGFONTW description = StyledLogFont(face, size, bold, underline, italic);
    HFONT font = ::CreateFontIndirectW(&description);
    if (font == nullptr)
        return nullptr;
    auto* entry = new FontEntry;
    entry->font.reset(font);
    entry->faceName = face;
    entry->size = size;
    entry->bold = bold;
    entry->underline = underline;
    entry->italic = italic;
    MeasureFontMetrics(*entry, windowDC_.get());
    StringPtrMap& table = UsesSharedTables(shared) ? HostShared().sharedFonts : fonts_;
    if (!ReplaceTableValue(table, DecimalKey(id).Text(), entry))
        return nullptr;
    return font;
}

FontEntry* ViewHost::FontEntryById(int id)
{
    FontEntry* entry = nullptr;
    if (id >= 0) {
        const UIString key = DecimalKey(id);
        entry = static_cast<FontEntry*>(fonts_.Lookup(key.Text()));
        if (entry == nullptr)
            entry = static_cast<FontEntry*>(HostShared().sharedFonts.Lookup(key.Text()));
    }
    if (entry == nullptr)
        return DefaultFontEntry();
    if (!entry->HasMetrics())
        MeasureFontMetrics(*entry, windowDC_.get());
    return entry;
}

HFONT ViewHost::FontById(int id)
{
    return FontEntryById(id)->font.get();
}

HFONT ViewHost::FontByStyle(const wchar_t* face, int size, bool bold, bool underline, bool italic)
{
    auto matches = [&](const FontEntry& entry) {
        return entry.faceName.SameAs(face != nullptr ? face : L"") && entry.size == size && entry.bold == bold
            && entry.underline == underline && entry.italic == italic;
    };
    FontEntry* entry = FirstFontWhere(fonts_, matches);
    if (entry == nullptr)
        entry = FirstFontWhere(HostShared().sharedFonts, matches);
    return entry != nullptr ? entry->font.get() : nullptr;
}

FontEntry* ViewHost::FontEntryByHandle(HFONT font)
{
    auto holds = [font](const FontEntry& entry) { return entry.font.get() == font; };
    FontEntry* entry = font != nullptr ? FirstFontWhere(fonts_, holds) : nullptr;
    if (entry == nullptr && font != nullptr)
        entry = FirstFontWhere(HostShared().sharedFonts, holds);
    if (entry == nullptr)
        return DefaultFontEntry();
    if (!entry->HasMetrics())
        MeasureFontMetrics(*entry, windowDC_.get());
    return entry;
}

FontEntry* ViewHost::DefaultFontEntry()
{
    FontEntry* entry = defaultFont_.faceName.IsBlank() ? &HostShared().sharedDefaultFont : &defaultFont_;
    if (!entry->HasMetrics())
        MeasureFontMetrics(*entry, windowDC_.get());
    return entry;
}

void ViewHost::ReplaceDefaultFont(const wchar_t* face, int size, bool bold, bool underline, bool italic, bool shared)
{
    const LOGFONTW description = StyledLogFont(face, size, bold, underline, italic);
    HFONT font = ::CreateFontIndirectW(&description);
    if (font == nullptr)
        return;
    FontEntry& entry = shared ? HostShared().sharedDefaultFont : defaultFont_;
    entry.font.reset(font);
    entry.faceName = face;
    entry.size = size;
    entry.bold = bold;
    entry.underline = underline;
    entry.italic = italic;
    entry.metrics = TEXTMETRICW{};
    MeasureFontMetrics(entry, windowDC_.get());
}

void ViewHost::ClearFonts(bool shared)
{
    DeleteTableValues<FontEntry>(shared ? HostShared().sharedFonts : fonts_, StringPtrMap::kDefaultBuckets);
}

} // namespace DIDizozodor
