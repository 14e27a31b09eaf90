#pragma once

// Text with what a view host holds: inline markup in its fonts (fonts a tag asks for are made
// into its table, under ids no declared font holds), its images, link and selection colours
// and last pointer position, and plain text measured in its fonts; language tokens expanded
// in both. UI thread only.

#include <windows.h>

#include <cstdint>

namespace DIDizozodor {

class UIString;
class ViewHost;

class HostText {
public:
    // Renderer::PaintMarkupText with the host's tables. Nothing without a dc, a host or a
    // text (linkCount 0).
    static void PaintMarkupText(HDC dc, ViewHost* host, RECT& rect, const wchar_t* text, uint32_t color,
                                RECT* linkRects, UIString* linkTargets, int& linkCount, UINT styleFlags);
    // The area DrawText fills with `text` in the host's font `fontId` (unknown ids: the
    // default font) from rect's top-left corner; with no dc, the host's window DC measures.
    // Rect's corner, empty, without a host or a text.
    static RECT MeasurePlainText(HDC dc, ViewHost* host, const RECT& rect, const wchar_t* text, int fontId,
                                 UINT styleFlags);
};

} // namespace DIDizozodor
