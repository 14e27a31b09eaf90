#pragma once

// What drawing inline-markup text needs from the one who owns the fonts, images and colours
// (a view host): the renderer knows no host, so the host answers this. UI threads only.

#include <windows.h>

#include <cstdint>

#include "framework/core/FontEntry.h"
#include "framework/core/portable/UIString.h"

namespace DIDizozodor {

struct ImageEntry;

class IMarkupTextHost {
public:
    // The font text starts in; null (or an entry without a font) draws in the stock GUI font.
    virtual FontEntry* DefaultTextFont() = 0;
    // The font declared under `id`, or null: never the default font in its stead.
    virtual FontEntry* DeclaredFont(int id) = 0;
    // A font the host already has in exactly this style, or null.
    virtual FontEntry* FontWithStyle(const wchar_t* face, int size, bool bold, bool underline, bool italic) = 0;
    // Makes a font of this style, keeps it under `id` for the host's life and answers it;
    // null when it cannot be made.
    virtual FontEntry* AddFont(int id, const wchar_t* face, int size, bool bold, bool underline, bool italic) = 0;
    // resType is null for skin files.
    virtual ImageEntry* ImageByNameOrLoad(const wchar_t* name, const wchar_t* resType, uint32_t maskColor) = 0;
    // 0xAARRGGBB.
    virtual uint32_t LinkColor() = 0;
    virtual uint32_t LinkHoverColor() = 0;
    virtual uint32_t SelectedBkColor() = 0;
    // Where the pointer was last seen, in the coordinates text is drawn in.
    virtual POINT PointerPosition() = 0;
    // Replaces the language tokens ("%{n}") of the text.
    virtual void ExpandLanguageTokens(UIString& text) = 0;

protected:
    ~IMarkupTextHost() = default;
};

} // namespace DIDizozodor
