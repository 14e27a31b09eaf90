// Image blits and the color fill that goes through them.

#include "framework/render/Renderer.h"

#include "framework/core/OwnedHandle.h"
#include "framework/render/AlphaCompositor.h"
#include "framework/render/DirectSurface.h"
#include "framework/render/RectConversion.h"
#include "framework/render/ScratchSurface.h"
#include "framework/render/portable/ColorMath.h"
#include "framework/render/portable/ImageBlitPlan.h"
#include "framework/render/portable/JoinedRects.h"
#include "framework/resources/ImageEntry.h"

#include <cstdlib>

namespace DIDizozodor {

namespace {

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

ImageBlitRequest MakeRequest(int width, int height, const RECT& dest, const RECT& paint, const RECT& source,
                             const RECT& corner, bool opaque, bool hole, bool tileX, bool tileY)
{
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
    return request;
}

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
    const ImageBlitRequest request = MakeRequest(width, height, dest, paint, source, corner, opaque, hole, tileX, tileY);
    const int previousMode = ::SetStretchBltMode(dc, COLORONCOLOR);
    // An image without alpha still has its alpha bytes set, but a bitmap made by GDI may
    // not: such a source is blended by the fade alone.
    GdiPieceSink sink(dc, scratch->sourceDC.get(), !opaque, fade, hasAlpha);
    PlanImageBlit(request, sink);
    if (previousMode != 0)
        ::SetStretchBltMode(dc, previousMode);
}

// Copies each piece as it is planned, stretched or not, into a composed copy. COLORONCOLOR
// is what AlphaBlend stretches with too, so the copy holds the pixels a stretched blend
// would have blended.
class CopyPieceSink : public BlitPieceSink {
public:
    CopyPieceSink(HDC dest, HDC source) : dest_(dest), source_(source) {}

    void DrawPiece(const PixelRect& d, const PixelRect& s) override
    {
        const BOOL copied =
            d.Width() == s.Width() && d.Height() == s.Height()
                ? ::BitBlt(dest_, d.left, d.top, d.Width(), d.Height(), source_, s.left, s.top, SRCCOPY)
                : ::StretchBlt(dest_, d.left, d.top, d.Width(), d.Height(), source_, s.left, s.top, s.Width(),
                               s.Height(), SRCCOPY);
        ok_ = ok_ && copied != FALSE;
    }
    bool Ok() const { return ok_; }

private:
    HDC dest_;
    HDC source_;
    bool ok_ = true;
};

// Gathers the planned pieces and draws them from the composed copy, joined into as few
// rectangles as they form. Only planned pieces are drawn: a hole, or a piece outside the
// paint rectangle, stays untouched as before. Where the copy's middle needs no blending it
// is copied (opaque, blended at full strength: the blend would give the source) or left
// alone (clear: the blend would give the destination). With a direct surface the pixels are
// copied and blended in memory, else through GDI.
class ComposedPieceSink : public BlitPieceSink {
public:
    enum class CoreUse { Blend, Copy, Skip };

    ComposedPieceSink(HDC dest, HDC copy, GdiPieceSink& blend, int32_t originX, int32_t originY, const PixelRect& core,
                      CoreUse coreUse)
        : dest_(dest),
          copy_(copy),
          blend_(blend),
          originX_(originX),
          originY_(originY),
          core_(Offset(core, originX, originY)),
          coreUse_(core.IsEmpty() ? CoreUse::Blend : coreUse)
    {
    }

    // Draws into `surface` from the copy's pixels instead of through GDI.
    void UseDirect(DirectSurface* surface, const uint32_t* copyBits, int32_t copyStride, bool blended, uint8_t fade,
                   bool perPixelAlpha)
    {
        direct_ = surface;
        copyBits_ = copyBits;
        copyStride_ = copyStride;
        blended_ = blended;
        fade_ = fade;
        perPixelAlpha_ = perPixelAlpha;
    }

    void DrawPiece(const PixelRect& d, const PixelRect&) override
    {
        if (rects_.Add(d))
            return;
        Flush();
        (void)rects_.Add(d);
    }

    void Flush()
    {
        rects_.Join();
        for (int i = 0; i < rects_.Count(); ++i)
            DrawRect(rects_.At(i));
        rects_.Clear();
    }

private:
    static PixelRect Offset(const PixelRect& r, int32_t dx, int32_t dy)
    {
        return PixelRect{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
    }

    void Copy(const PixelRect& r)
    {
        if (direct_ != nullptr)
            direct_->CopyFrom(r, copyBits_, copyStride_, originX_, originY_);
        else
            ::BitBlt(dest_, r.left, r.top, r.Width(), r.Height(), copy_, r.left - originX_, r.top - originY_, SRCCOPY);
    }

    void Blend(const PixelRect& r)
    {
        if (r.IsEmpty())
            return;
        if (direct_ == nullptr)
            blend_.DrawPiece(r, Offset(r, -originX_, -originY_));
        else if (!blended_)
            direct_->CopyFrom(r, copyBits_, copyStride_, originX_, originY_);
        else
            direct_->BlendFrom(r, copyBits_, copyStride_, originX_, originY_, fade_, perPixelAlpha_);
    }

    void DrawRect(const PixelRect& r)
    {
        const PixelRect inner = coreUse_ == CoreUse::Blend ? PixelRect() : IntersectRects(r, core_);
        if (inner.IsEmpty()) {
            Blend(r);
            return;
        }
        if (coreUse_ == CoreUse::Copy)
            Copy(inner);
        Blend(PixelRect{r.left, r.top, r.right, inner.top});
        Blend(PixelRect{r.left, inner.top, inner.left, inner.bottom});
        Blend(PixelRect{inner.right, inner.top, r.right, inner.bottom});
        Blend(PixelRect{r.left, inner.bottom, r.right, r.bottom});
    }

    HDC dest_;
    HDC copy_;
    GdiPieceSink& blend_;
    int32_t originX_;
    int32_t originY_;
    PixelRect core_;
    CoreUse coreUse_;
    JoinedRects rects_;
    DirectSurface* direct_ = nullptr;
    const uint32_t* copyBits_ = nullptr;
    int32_t copyStride_ = 0;
    bool blended_ = false;
    uint8_t fade_ = 255;
    bool perPixelAlpha_ = false;
};

bool WithinBlitLimits(const RECT& rect)
{
    auto within = [](LONG value) { return value >= -kBlitCoordinateLimit && value <= kBlitCoordinateLimit; };
    return within(rect.left) && within(rect.top) && within(rect.right) && within(rect.bottom);
}

// Composes the whole image at the key's size into the copy selected in the cache.
bool Compose(const ImageEntry& image, const ImageBlitRequest& request, const ScaledImageKey& key,
             RenderScratch& scratch)
{
    SelectedObject selected(scratch.sourceDC.get(), image.bitmap.get());
    if (!selected.IsSelected())
        return false;
    ImageBlitRequest whole = request;
    whole.dest = PixelRect{0, 0, key.width, key.height};
    whole.paint = whole.dest;
    CopyPieceSink sink(scratch.scaled.Dc(), scratch.sourceDC.get());
    PlanImageBlit(whole, sink);
    return sink.Ok();
}

// Draws the image from its copy composed at the destination's size, composing it first when
// there is none. False, with nothing drawn, where that does not apply: drawn at its own
// size, every piece is a plain copy already; a destination too large to keep, or no memory
// for it, is drawn piece by piece.
bool BlitComposed(HDC dc, const ImageEntry& image, const RECT& dest, const RECT& paint, const RECT& source,
                  const RECT& corner, uint8_t fade, bool hole, bool tileX, bool tileY)
{
    const bool opaque = !image.hasAlpha && fade == 255;
    if (!opaque && fade == 0)
        return true;
    const ImageBlitRequest request =
        MakeRequest(image.width, image.height, dest, paint, source, corner, opaque, hole, tileX, tileY);
    const PixelRect& d = request.dest;
    const PixelRect clampedSource = ClampSourceRect(request.source, image.width, image.height);
    if (!WithinBlitLimits(dest) || d.IsEmpty() || !RectsOverlap(d, request.paint) ||
        (d.Width() == clampedSource.Width() && d.Height() == clampedSource.Height()) ||
        !ScaledImageCache::Fits(d.Width(), d.Height()))
        return false;
    RenderScratch* scratch = RenderScratch::ForThisThread();
    if (scratch == nullptr)
        return false;
    ScaledImageKey key;
    key.generation = image.generation;
    key.source = request.source;
    key.corner = request.corner;
    key.width = d.Width();
    key.height = d.Height();
    key.hole = hole;
    key.tileX = tileX;
    key.tileY = tileY;
    ScaledImageCache& cache = scratch->scaled;
    if (!cache.FindCurrent(key)) {
        if (!cache.SelectNew(key))
            return false;
        if (!Compose(image, request, key, *scratch)) {
            cache.DropCurrent();
            return false;
        }
        cache.FindCurrentCore();
    }
    DirectSurface direct;
    const bool drawDirect = direct.Open(dc);
    if (!drawDirect && !cache.SelectCurrent())
        return false;
    const UniformCore core = cache.CurrentCore();
    ComposedPieceSink::CoreUse coreUse = ComposedPieceSink::CoreUse::Blend;
    if (image.hasAlpha && core.kind == CoreKind::Opaque && fade == 255)
        coreUse = ComposedPieceSink::CoreUse::Copy;
    else if (image.hasAlpha && core.kind == CoreKind::Clear)
        coreUse = ComposedPieceSink::CoreUse::Skip;
    GdiPieceSink draw(dc, cache.Dc(), !opaque, fade, image.hasAlpha);
    ComposedPieceSink pieces(dc, cache.Dc(), draw, d.left, d.top, core.rect, coreUse);
    if (drawDirect)
        pieces.UseDirect(&direct, cache.CurrentBits(), cache.CurrentWidth(), !opaque, fade, image.hasAlpha);
    PlanImageBlit(request, pieces);
    pieces.Flush();
    return true;
}

// Answers whether every planned piece is a plain copy in size, none stretched.
class OneToOneCheck : public BlitPieceSink {
public:
    void DrawPiece(const PixelRect& d, const PixelRect& s) override
    {
        oneToOne_ = oneToOne_ && d.Width() == s.Width() && d.Height() == s.Height();
    }
    bool OneToOne() const { return oneToOne_; }

private:
    bool oneToOne_ = true;
};

// Copies or blends each piece from the image's own pixels into a direct surface, as
// GdiPieceSink would through GDI; every piece is a plain copy in size.
class DirectPieceSink : public BlitPieceSink {
public:
    DirectPieceSink(DirectSurface& surface, const ImageEntry& image, bool blended, uint8_t fade)
        : surface_(surface), image_(image), blended_(blended), fade_(fade)
    {
    }

    void DrawPiece(const PixelRect& d, const PixelRect& s) override
    {
        const int32_t originX = d.left - s.left;
        const int32_t originY = d.top - s.top;
        if (blended_)
            surface_.BlendFrom(d, image_.bits, image_.width, originX, originY, fade_, image_.hasAlpha);
        else
            surface_.CopyFrom(d, image_.bits, image_.width, originX, originY);
    }

private:
    DirectSurface& surface_;
    const ImageEntry& image_;
    bool blended_;
    uint8_t fade_;
};

// Draws the image at its own size (or in tiles and pieces of it) straight into a direct
// surface from its pixels. False, with nothing drawn, when the DC is not one or some piece
// is stretched.
bool BlitDirectOneToOne(HDC dc, const ImageEntry& image, const RECT& dest, const RECT& paint, const RECT& source,
                        const RECT& corner, uint8_t fade, bool hole, bool tileX, bool tileY)
{
    const bool opaque = !image.hasAlpha && fade == 255;
    if (!opaque && fade == 0)
        return true;
    if (image.bits == nullptr || image.width <= 0 || image.height <= 0 || !WithinBlitLimits(dest))
        return false;
    const ImageBlitRequest request =
        MakeRequest(image.width, image.height, dest, paint, source, corner, opaque, hole, tileX, tileY);
    OneToOneCheck check;
    PlanImageBlit(request, check);
    if (!check.OneToOne())
        return false;
    DirectSurface direct;
    if (!direct.Open(dc))
        return false;
    DirectPieceSink pieces(direct, image, !opaque, fade);
    PlanImageBlit(request, pieces);
    return true;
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

void Renderer::BlitImageEntry(HDC dc, const ImageEntry& image, const RECT& dest, const RECT& paint,
                              const RECT& source, const RECT& corner, uint8_t fade, bool hole, bool tileX, bool tileY)
{
    if (dc == nullptr || !image.bitmap)
        return;
    if (!BlitComposed(dc, image, dest, paint, source, corner, fade, hole, tileX, tileY) &&
        !BlitDirectOneToOne(dc, image, dest, paint, source, corner, fade, hole, tileX, tileY))
        BlitSized(dc, image.bitmap.get(), image.width, image.height, dest, paint, source, corner, image.hasAlpha, fade,
                  hole, tileX, tileY);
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
    DirectSurface direct;
    if (direct.Open(dc)) {
        direct.FillColor(ToPixelRect(rect), color);
        return;
    }
    const bool alphaSurface = IsAlphaSurface(dc);
    if (ColorAlpha(color) == 255 && !alphaSurface) {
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
    if (ColorAlpha(color) == 255) {
        // GDI leaves the alpha of a 32-bit DIB at 0 where it fills, which a per-pixel layered
        // window shows as a hole: the opaque pixel, alpha included, is stretched over the
        // rectangle instead (far cheaper than blending it).
        SelectedObject selected(scratch->sourceDC.get(), scratch->pixel.get());
        if (selected.IsSelected()) {
            const int previousMode = ::SetStretchBltMode(dc, COLORONCOLOR);
            ::StretchBlt(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                         scratch->sourceDC.get(), 0, 0, 1, 1, SRCCOPY);
            if (previousMode != 0)
                ::SetStretchBltMode(dc, previousMode);
            return;
        }
    }
    const RECT onePixel = {0, 0, 1, 1};
    const RECT noInsets = {};
    BlitSized(dc, scratch->pixel.get(), 1, 1, rect, rect, onePixel, noInsets, true, 255, false, false, false);
}

} // namespace DIDizozodor
