/*
 * Keeps fonts in a table keyed by the decimal text of their id, plus one default entry.
 * FillFontEntry creates the GDI font for a style, records the style and measures it; both Create
 * and ReplaceDefault build on it. Lookups by style or by handle scan the entries in enumeration
 * order and take the first match.
 */
#include "framework/views/FontTable.h"

#include "framework/views/ViewHostShared.h"

namespace DIDizozodor {

namespace {

// The first entry of a table, in enumeration order, that the test accepts.
template <typename Test>
FontEntry* FirstFontWhere(OwnedStringMap<FontEntry>& table, Test test)
{
    for (int i = 0; i < table.Size(); ++i) {
        FontEntry* entry = table.ValueAt(i);
        if (entry != nullptr && test(*entry))
            return entry;
    }
    return nullptr;
}

} // namespace

bool FillFontEntry(FontEntry& entry, const FontStyle& style, HDC measureDc)
{
    const LOGFONTW description = StyledLogFont(style.face, style.size, style.bold, style.underline, style.italic);
    HFONT font = ::CreateFontIndirectW(&description);
    // Returning before any field is written leaves the entry, and so the default, unchanged when
    // creation fails.
    if (font == nullptr)
        return false;
    entry.font.reset(font);
    entry.faceName = style.face;
    entry.size = style.size;
    entry.bold = style.bold;
    entry.underline = style.underline;
    entry.italic = style.italic;
    // Zeroed so that no metrics of a previous font remain beside the new handle.
    entry.metrics = TEXTMETRICW{};
    MeasureFontMetrics(entry, measureDc);
    return true;
}

HFONT FontTable::Create(int id, const FontStyle& style, HDC measureDc)
{
    auto entry = std::make_unique<FontEntry>();
    if (!FillFontEntry(*entry, style, measureDc))
        return nullptr;
    // An id of 12 is stored under "12", taking the place of any entry already there.
    FontEntry* stored = entries_.Replace(DecimalKey(id).Text(), std::move(entry));
    return stored != nullptr ? stored->font.get() : nullptr;
}

FontEntry* FontTable::FindById(int id)
{
    // A negative id never matches.
    return id >= 0 ? entries_.Find(DecimalKey(id).Text()) : nullptr;
}

FontEntry* FontTable::FindByStyle(const FontStyle& style)
{
    return FirstFontWhere(entries_, [&](const FontEntry& entry) {
        // A null face matches only an entry whose face name is empty.
        return entry.faceName.SameAs(style.face != nullptr ? style.face : L"") && entry.size == style.size
            && entry.bold == style.bold && entry.underline == style.underline && entry.italic == style.italic;
    });
}

FontEntry* FontTable::FindByHandle(HFONT font)
{
    // A null handle never matches, even if an entry holds no font.
    if (font == nullptr)
        return nullptr;
    return FirstFontWhere(entries_, [font](const FontEntry& entry) { return entry.font.get() == font; });
}

bool FontTable::ReplaceDefault(const FontStyle& style, HDC measureDc)
{
    return FillFontEntry(default_, style, measureDc);
}

} // namespace DIDizozodor
