// Image blits and the color fill that goes through them.

#include "framework/render/Renderer.h"

#include "framework/core/OwnedHandle.h"
#include "framework/render/AlphaCompositor.h"
#include "framework/render/ScratchSurface.h"
#include "framework/render/portable/ColorMath.h"
#include "framework/render/portable/ImageBlitPlan.h"

#include <cstdlib>

namespace DIDizozodor {

namespace {

PixelRect ToPixelRect(const RECT& rect)
{
    return PixelRect{rect.left, rect.top, rect.right, rect.bottom};
}

class GdiPieceSink : public BlitPieceSink {
public:
    GdiPieceSink(HDC dest, HDC source, bool blended, uint8_t fade, bool perPixelAlpha)
        : dest_(dest), source_(source), blended_(blended), fade_(fade), perPixelAlpha_(perPixelAlpha)
    {
    }

    void DrawPiece(const PixelRect& d, const PixelRect& s) override
    {
        if (blended_) {
            AlphaCompositor::Blend(dest_, d, source_, s, fade_, perPixelAlpha_);
        } else if (d.Width() == s.Width() && d.Height() == s.Height()) {
            ::BitBlt(dest_, d.left, d.top, d.Width(), d.Height(), source_, s.left, s.top, SRCCOPY);
        } else {
            ::StretchBlt(dest_, d.left, d.top, d.Width(), d.Height(), source_, s.left, s.top, s.Width(), s.Height(),
                         SRCCOPY);
        }
    }

private:
    HDC dest_;
    HDC source_;
    bool blended_;
    uint8_t fade_;
    bool perPixelAlpha_;
};

// BlitImage once the bitmap's size is known.
void BlitSized(HDC dc, HBITMAP bitmap, int width, int height, const RECT& dest, const RECT& paint,
               const RECT& source, const RECT& corner, bool hasAlpha, uint8_t fade, bool hole, bool tileX, bool tileY)
{
    if (dc == nullptr || bitmap == nullptr)
        return;
    const bool opaque = !hasAlpha && fade == 255;
    if (!opaque && fade == 0)
        return;
    RenderScratch* scratch = RenderScratch::ForThisThread();
    if (scratch == nullptr)
        return;
    SelectedObject selected(scratch->sourceDC.get(), bitmap);
    if (!selected.IsSelected())
        return;
    ImageBlitRequest request;
    request.dest = ToPixelRect(dest);
    request.paint = ToPixelRect(paint);
    request.source = ToPixelRect(source);
    request.corner = ToPixelRect(corner);
    request.bitmapWidth = width;
    request.bitmapHeight = height;
    request.opaque = opaque;
    request.hole = hole;
    request.tileX = tileX;
    request.tileY = tileY;
    const int previousMode = ::SetStretchBltMode(dc, COLORONCOLOR);
    // An image without alpha still has its alpha bytes set, but a bitmap made by GDI may
    // not: such a source is blended by the fade alone.
    GdiPieceSink sink(dc, scratch->sourceDC.get(), !opaque, fade, hasAlpha);
    PlanImageBlit(request, sink);
    if (previousMode != 0)
        ::SetStretchBltMode(dc, previousMode);
}

} // namespace

void Renderer::BlitImage(HDC dc, HBITMAP bitmap, const RECT& dest, const RECT& paint, const RECT& source,
                         const RECT& corner, bool hasAlpha, uint8_t fade, bool hole, bool tileX, bool tileY)
{
    if (dc == nullptr || bitmap == nullptr)
        return;
    BITMAP info = {};
    if (::GetObjectW(bitmap, sizeof(info), &info) != sizeof(info))
        return;
    BlitSized(dc, bitmap, info.bmWidth, std::abs(info.bmHeight), dest, paint, source, corner, hasAlpha, fade, hole,
              tileX, tileY);
}

namespace {

bool IsAlphaSurface(HDC dc)
{
    DIBSECTION section = {};
    HGDIOBJ bitmap = ::GetCurrentObject(dc, OBJ_BITMAP);
    return bitmap != nullptr && ::GetObjectW(bitmap, sizeof(section), &section) == sizeof(section)
        && section.dsBm.bmBitsPixel == 32;
}

} // namespace

void Renderer::FillColor(HDC dc, const RECT& rect, uint32_t color)
{
    if (dc == nullptr || ColorAlpha(color) == 0 || rect.right <= rect.left || rect.bottom <= rect.top)
        return;
    // GDI leaves the alpha of a 32-bit DIB at 0 where it fills, which a per-pixel layered
    // window shows as a hole: into such a surface even an opaque fill is blended.
    if (ColorAlpha(color) == 255 && !IsAlphaSurface(dc)) {
        const COLORREF previous = ::SetBkColor(dc, ColorToBgr(color));
        ::ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
        if (previous != CLR_INVALID)
            ::SetBkColor(dc, previous);
        return;
    }
    RenderScratch* scratch = RenderScratch::ForThisThread();
    if (scratch == nullptr)
        return;
    // The blend reads premultiplied pixels: a color stored as written would count its
    // channels at full strength (#80FF0000 over black would come out full red, not half).
    ::GdiFlush();
    *scratch->pixelBits = PremultiplyColor(color);
    const RECT onePixel = {0, 0, 1, 1};
    const RECT noInsets = {};
    BlitSized(dc, scratch->pixel.get(), 1, 1, rect, rect, onePixel, noInsets, true, 255, false, false, false);
}

} // namespace DIDizozodor
