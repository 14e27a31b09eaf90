// The host's fonts: its own table first, then a source host's (a pop-up's owner window), then
// the process's shared one, then the default.

#include "framework/views/ViewHost.h"

#include "framework/views/ViewHostShared.h"

namespace DIDizozodor {

// Measures the entry's metrics with the window's DC only when it has none yet, so each entry is
// measured once; returns the same entry.
FontEntry* ViewHost::Measured(FontEntry* entry)
{
    if (!entry->HasMetrics())
        MeasureFontMetrics(*entry, windowDC_.get());
    return entry;
}

HFONT ViewHost::CreateFontEntry(int id, const wchar_t* face, int size, bool bold, bool underline, bool italic,
                                bool shared)
{
    // The table is picked by UsesSharedTables, not by the flag alone, whereas ReplaceDefaultFont
    // and ClearFonts use the flag directly.
    FontTable& table = UsesSharedTables(shared) ? HostShared().fonts : fonts_;
    return table.Create(id, FontStyle{face, size, bold, underline, italic}, windowDC_.get());
}

FontEntry* ViewHost::FontEntryById(int id)
{
    FontEntry* entry = fonts_.FindById(id);
    // With a source host, a miss here is answered wholly by the source's own chain, so this host's
    // shared table and default are never consulted.
    if (entry == nullptr && fontSource_ != nullptr)
        return fontSource_->FontEntryById(id);
    if (entry == nullptr)
        entry = HostShared().fonts.FindById(id);
    // An unknown id yields the default entry, never null, which lets FontById dereference the
    // result unchecked.
    return entry != nullptr ? Measured(entry) : DefaultFontEntry();
}

HFONT ViewHost::FontById(int id)
{
    return FontEntryById(id)->font.get();
}

HFONT ViewHost::FontByStyle(const wchar_t* face, int size, bool bold, bool underline, bool italic)
{
    const FontStyle style{face, size, bold, underline, italic};
    FontEntry* entry = fonts_.FindByStyle(style);
    if (entry == nullptr && fontSource_ != nullptr)
        return fontSource_->FontByStyle(face, size, bold, underline, italic);
    if (entry == nullptr)
        entry = HostShared().fonts.FindByStyle(style);
    // Unlike the id and handle lookups, a miss returns nullptr rather than the default, and no
    // metrics are measured.
    return entry != nullptr ? entry->font.get() : nullptr;
}

FontEntry* ViewHost::FontEntryByHandle(HFONT font)
{
    FontEntry* entry = fonts_.FindByHandle(font);
    if (entry == nullptr && fontSource_ != nullptr)
        return fontSource_->FontEntryByHandle(font);
    if (entry == nullptr)
        entry = HostShared().fonts.FindByHandle(font);
    return entry != nullptr ? Measured(entry) : DefaultFontEntry();
}

FontEntry* ViewHost::DefaultFontEntry()
{
    FontEntry& own = fonts_.Default();
    // A blank face name marks an unset default: the source host's default is used, otherwise the
    // shared table's.
    if (own.faceName.IsBlank() && fontSource_ != nullptr)
        return fontSource_->DefaultFontEntry();
    return Measured(own.faceName.IsBlank() ? &HostShared().fonts.Default() : &own);
}

void ViewHost::ReplaceDefaultFont(const wchar_t* face, int size, bool bold, bool underline, bool italic, bool shared)
{
    FontTable& table = shared ? HostShared().fonts : fonts_;
    (void)table.ReplaceDefault(FontStyle{face, size, bold, underline, italic}, windowDC_.get());
}

void ViewHost::ClearFonts(bool shared)
{
    (shared ? HostShared().fonts : fonts_).Clear();
}

} // namespace DIDizozodor
