#pragma once

// The framework's drawing operations on a GDI device context: color fills and gradients,
// lines and hollow rectangles, plain text, images with nine-grid scaling, tiling and constant
// opacity, the image descriptor, and the clip scope. Colors are 0xAARRGGBB; alpha 0 draws
// nothing. Every GDI object an operation makes is gone when it returns, except bitmaps it
// answers. UI threads only.

#include "framework/core/OwnedHandle.h"
#include "framework/render/portable/ColorHSL.h"

#include <cstdint>

#include <windows.h>

namespace DIDizozodor {

class IMarkupTextHost;
class UIString;
struct ImageDescriptor;
struct ImageEntry;

// A clip set for the length of a scope; the earlier clip is back when the scope ends.
class ClipScope {
public:
    ClipScope() = default;
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;
    ~ClipScope() { End(); }

    // Puts the earlier clip back and drops the regions; a scope may then begin again.
    void End();

    RECT rect = {};
    HDC dc = nullptr;
    // The scope's clip: its rectangle (or rounded rectangle) within the earlier clip.
    GdiObject<HRGN> ownRegion;
    // The earlier clip; none when the device context had no clip region.
    GdiObject<HRGN> savedRegion;
};

class Renderer {
public:
    static void FillColor(HDC dc, const RECT& rect, uint32_t color);
    // steps chooses the number of bands where the platform has no gradient fill.
    static void FillGradient(HDC dc, const RECT& rect, uint32_t colorFrom, uint32_t colorTo, bool vertical,
                             int steps);
    // From (left, top) to (right, bottom).
    static void StrokeLine(HDC dc, const RECT& rect, int width, uint32_t color, int penStyle = PS_SOLID);
    // The outline lies inside the rectangle. Pen styles that cannot be made inside the frame
    // draw nothing.
    static void StrokeRect(HDC dc, const RECT& rect, int width, uint32_t color, int penStyle = PS_SOLID);
    static void StrokeRoundRect(HDC dc, const RECT& rect, int width, int ellipseWidth, int ellipseHeight,
                                uint32_t color, int penStyle = PS_SOLID);
    // DrawText in `font`; `&` is never an accelerator marker. Nothing without a text.
    static void PaintPlainText(HDC dc, HFONT font, const RECT& rect, const wchar_t* text, uint32_t color,
                               UINT styleFlags);
    // The area DrawText fills with `text` in `font` from rect's top-left corner (DT_CALCRECT
    // added to styleFlags): what a view sizes itself by. Rect's corner, empty, without a text.
    static RECT MeasurePlainText(HDC dc, HFONT font, const RECT& rect, const wchar_t* text, UINT styleFlags);
    // Text with inline markup ("<b>bold</b> {c #FF0000}red{/c}"), in the host's fonts, images
    // and link colours, clipped to rect; DT_CENTER, DT_RIGHT, DT_VCENTER, DT_BOTTOM,
    // DT_WORDBREAK, DT_SINGLELINE and DT_END_ELLIPSIS as DrawText reads them. With DT_CALCRECT
    // nothing is drawn and rect becomes the area the text takes. linkRects and linkTargets
    // are parallel arrays of linkCount slots (or null): in, their rectangles from the last
    // paint find the link under the pointer; out, linkCount is the number of slots the links
    // filled, never more than there are, and the others are emptied. Nothing without a dc,
    // a host or a text.
    static void PaintMarkupText(HDC dc, IMarkupTextHost* host, RECT& rect, const wchar_t* text, uint32_t color,
                                RECT* linkRects, UIString* linkTargets, int& linkCount, UINT styleFlags);

    // Draws `source` of the bitmap onto `dest`, only the pieces that meet `paint`; see
    // ImageBlitPlan for the pieces. Drawn opaque when !hasAlpha and fade is 255, else
    // blended by the premultiplied pixels and `fade`.
    static void BlitImage(HDC dc, HBITMAP bitmap, const RECT& dest, const RECT& paint, const RECT& source,
                          const RECT& corner, bool hasAlpha, uint8_t fade, bool hole, bool tileX, bool tileY);
    // BlitImage of a loaded image. Drawn at another size than its own, the image is kept
    // composed at that size until its generation changes, and later draws at that size copy
    // or blend from the composed copy: the same pixels, with far fewer stretches and blends.
    static void BlitImageEntry(HDC dc, const ImageEntry& image, const RECT& dest, const RECT& paint,
                               const RECT& source, const RECT& corner, uint8_t fade, bool hole, bool tileX,
                               bool tileY);
    // Where descriptors get their images (a view host's image table); resType is null for
    // skin files.
    using ImageLookup = ImageEntry* (*)(void* context, const wchar_t* name, const wchar_t* resType,
                                        uint32_t maskColor, bool hslAdjustable);
    // Loads the descriptor's image through `lookup` on first use and draws it into the view.
    // False when the image cannot be had; with no dc it only loads. A null lookup (a view
    // not yet in a host) fails without counting as a try, so the image loads once it has one.
    static bool PaintImageDescriptorFrom(HDC dc, ImageLookup lookup, void* context, const RECT& viewRect,
                                         const RECT& paint, ImageDescriptor& descriptor);
    // A 32-bit DIB section, rows bottom-up, and its pixels. Null when it cannot be made.
    [[nodiscard]] static HBITMAP CreateDib32(HDC dc, int width, int height, uint32_t** bits);

    // Recomputes an HSL-adjustable image's pixels from its unshifted copy: shifted when
    // `apply` and the shift changes something, else restored as loaded.
    static void ShiftImageHSL(bool apply, ImageEntry* entry, int16_t hue, int16_t saturation, int16_t luminance);

    static void BeginRectClip(HDC dc, const RECT& rect, ClipScope& scope);
    // The clip is `rect` within a rounded rectangle over itemRect (right and bottom included).
    static void BeginRoundRectClip(HDC dc, const RECT& rect, const RECT& itemRect, int ellipseWidth,
                                   int ellipseHeight, ClipScope& scope);
    // Back to the clip before the scope, and into the scope's own again.
    static void SelectSavedClip(HDC dc, ClipScope& scope);
    static void SelectScopeClip(HDC dc, ClipScope& scope);
};

} // namespace DIDizozodor
