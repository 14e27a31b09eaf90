#pragma once

// GDI text is the dearest thing a host paints (about ten microseconds a label under some
// systems, a hundred times a fill of the same size), yet a window paints the same labels over
// the same backgrounds again and again. A text drawn into a DC bound to its pixels
// (DirectSurface) is therefore remembered as the pixels its rectangle held before and the
// pixels it changed; drawn again with the same text, font, colour, flags and rectangle size
// over pixels equal to those before, the changed pixels are copied instead of drawing. GDI
// draws a pixel of text from that pixel alone, so the copy is exactly what it would draw, at
// any place and under any clip within the rectangle. Anything else is drawn by GDI.
// Entries are kept per UI thread, the least recently used going first beyond a few hundred
// kilobytes.

#include <windows.h>

#include <cstddef>

namespace DIDizozodor {

class TextPixelCache {
public:
    // DrawTextW(dc, text, -1, rect, flags) with `font` selected, `color` as the text colour
    // and a transparent background; the DC's own font, colour and mode are back afterwards.
    // An answer from the cache touches none of them: under some systems selecting a font
    // into a DC costs more than the text itself.
    static void DrawText(HDC dc, HFONT font, COLORREF color, const wchar_t* text, const RECT& rect, UINT flags);

    // Forgets every entry of this thread (the system's font smoothing changed, say).
    static void Clear();
    // Draws of this thread answered from an entry so far, for tests and benchmarks.
    static size_t Hits();
};

} // namespace DIDizozodor
