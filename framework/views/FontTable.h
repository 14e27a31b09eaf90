#pragma once

// Fonts by id, and a default font: one table per host and one the whole process shares. A
// font is measured with the host window's DC when first needed. UI thread only.

#include <windows.h>

#include "framework/core/FontEntry.h"
#include "framework/core/portable/OwnedStringMap.h"

namespace DIDizozodor {

// The style a font is asked for.
struct FontStyle {
    const wchar_t* face;
    int size;
    bool bold;
    bool underline;
    bool italic;
};

class FontTable {
public:
    // Makes the font and stores it under `id`, replacing one there; null when it cannot be made.
    [[nodiscard]] HFONT Create(int id, const FontStyle& style, HDC measureDc);
    FontEntry* FindById(int id);
    // The first entry in enumeration order with that style or that handle.
    FontEntry* FindByStyle(const FontStyle& style);
    FontEntry* FindByHandle(HFONT font);
    void Clear() { entries_.Clear(); }

    // Blank until set.
    FontEntry& Default() { return default_; }
    // False (the default unchanged) when the font cannot be made.
    [[nodiscard]] bool ReplaceDefault(const FontStyle& style, HDC measureDc);

private:
    OwnedStringMap<FontEntry> entries_;
    FontEntry default_;
};

// Makes a font of the style into `entry` and measures it; false when it cannot be made.
[[nodiscard]] bool FillFontEntry(FontEntry& entry, const FontStyle& style, HDC measureDc);

} // namespace DIDizozodor
