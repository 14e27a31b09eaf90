#pragma once

// Drawing with what a view host holds: descriptor images from its image table, text in its
// fonts with its language texts, and its view tree painted into a bitmap. The renderer itself
// knows no host; these give it the host's tables.

#include <windows.h>

#include <cstdint>

namespace DIDizozodor {

class BaseView;
class ViewHost;
struct ImageDescriptor;

class HostRenderer {
public:
    // The descriptor's image comes from the host's table (loaded there on first use). A
    // missing host fails without counting as a try, so the image loads once the view has one.
    static bool PaintImageDescriptor(HDC dc, ViewHost* host, const RECT& viewRect, const RECT& paint,
                                     ImageDescriptor& descriptor);
    // DrawText with the host's font `fontId` and language tokens expanded. Nothing without a
    // text or a host.
    static void PaintPlainText(HDC dc, ViewHost* host, const RECT& rect, const wchar_t* text, uint32_t color,
                               int fontId, UINT styleFlags);
    // A new 32-bit bitmap of `rect`'s size holding what the host's tree paints there (up to
    // `stop` when given), with `overlayColor` filled over it when its alpha is not 0. The
    // caller deletes it. Null when it cannot be made.
    [[nodiscard]] static HBITMAP RenderViewToBitmap(ViewHost* host, const RECT& rect, BaseView* stop, uint32_t overlayColor);
};

} // namespace DIDizozodor
