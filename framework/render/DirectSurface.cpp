/*
 * Writes pixels straight into the bits of a bitmap bound to a device context, instead of drawing
 * through GDI. A DirectSurfaceBinding pushes the DC, bitmap and bits onto a per-thread chain; its
 * destructor pops it, so bindings must end in reverse order on the thread that made them. Open
 * works only while that bitmap is still selected, the mapping is one to one and the clip is a
 * rectangle or empty. It then fixes the drawable area as that clip inside the bitmap. Fill, copy
 * and blend calls are each cut to that area before they touch any row.
 */
#include "framework/render/DirectSurface.h"

#include "framework/render/portable/ColorMath.h"
#include "framework/render/portable/ImageBlitPlan.h"

#include <algorithm>
#include <cstring>
#include <vector>

#if defined(_M_X64) || defined(__x86_64__) || defined(_M_IX86) || defined(__i386__)
#include <intrin.h>
#endif

namespace DIDizozodor {

namespace {

// Innermost binding of this thread; each binding keeps the one it replaced in previous_.
thread_local DirectSurfaceBinding* t_binding = nullptr;

// Row by row with the processor's string store where there is one: a plain loop of 32-bit
// stores, or copies of a filled first row, were slower than GDI's own fill of a whole window,
// which a host's background is.
void FillRows(const DirectSurface& surface, const PixelRect& r, uint32_t color)
{
    const size_t width = static_cast<size_t>(r.Width());
    for (int32_t y = r.top; y < r.bottom; ++y) {
#if defined(_M_X64) || defined(__x86_64__) || defined(_M_IX86) || defined(__i386__)
        static_assert(sizeof(unsigned long) == sizeof(uint32_t), "a DWORD store");
        // Stores width copies of the 32-bit color starting at the row's first pixel in the
        // rectangle.
        __stosd(reinterpret_cast<unsigned long*>(surface.Row(y) + r.left), color, width);
#else
        std::fill_n(surface.Row(y) + r.left, width, color);
#endif
    }
}

} // namespace

DirectSurfaceBinding::DirectSurfaceBinding(HDC dc, HBITMAP bitmap, uint32_t* bits, int32_t width, int32_t height,
                                           bool topDown)
    : dc_(dc), bitmap_(bitmap), bits_(bits), width_(width), height_(height), topDown_(topDown), previous_(t_binding)
{
    t_binding = this;
}

DirectSurfaceBinding::~DirectSurfaceBinding()
{
    t_binding = previous_;
}

bool DirectSurface::Open(HDC dc)
{
    const DirectSurfaceBinding* binding = t_binding;
    // Only the innermost binding is checked, so a DC bound further out cannot be opened while an
    // inner binding exists.
    if (dc == nullptr || binding == nullptr || binding->dc_ != dc || binding->bits_ == nullptr ||
        binding->width_ <= 0 || binding->height_ <= 0)
        return false;
    // A view may have selected a bitmap of its own into the DC for a while.
    if (::GetCurrentObject(dc, OBJ_BITMAP) != binding->bitmap_)
        return false;
    // One to one: no origin moved, no scale, no world transform.
    POINT probe[3] = {{0, 0}, {1, 0}, {0, 1}};
    // Mapping (0,0), (1,0) and (0,1) onto themselves rules out a moved origin, scaling, rotation
    // and shear.
    if (!::LPtoDP(dc, probe, 3) || probe[0].x != 0 || probe[0].y != 0 || probe[1].x != 1 || probe[1].y != 0 ||
        probe[2].x != 0 || probe[2].y != 1)
        return false;
    RECT clip = {};
    // A complex clip cannot be held as one rectangle, so direct drawing is refused; an empty clip
    // is accepted.
    const int kind = ::GetClipBox(dc, &clip);
    if (kind != SIMPLEREGION && kind != NULLREGION)
        return false;
    bits_ = binding->bits_;
    width_ = binding->width_;
    height_ = binding->height_;
    topDown_ = binding->topDown_;
    // An empty clip gives an empty drawable area, so every later call draws nothing.
    drawable_ = kind == NULLREGION ? PixelRect()
                                   : IntersectRects(PixelRect{clip.left, clip.top, clip.right, clip.bottom},
                                                    PixelRect{0, 0, width_, height_});
    // GDI may still be writing the pixels.
    ::GdiFlush();
    return true;
}

void DirectSurface::FillColor(const PixelRect& rect, uint32_t color)
{
    // Both the alpha check and the clipping run before any row is touched.
    const PixelRect r = IntersectRects(rect, drawable_);
    if (r.IsEmpty() || ColorAlpha(color) == 0)
        return;
    const size_t width = static_cast<size_t>(r.Width());
    // A fully opaque color is stored as it is; a partial alpha is blended as a premultiplied color
    // over each row.
    if (ColorAlpha(color) == 255) {
        FillRows(*this, r, color);
        return;
    }
    // Grows to the widest fill seen on this thread and is reused, so later fills of that width
    // need no allocation.
    thread_local std::vector<uint32_t> source;
    if (source.size() < width)
        source.resize(width);
    std::fill_n(source.begin(), width, PremultiplyColor(color));
    for (int32_t y = r.top; y < r.bottom; ++y)
        BlendRowOver(Row(y) + r.left, source.data(), width, 255, true);
}

void DirectSurface::CopyFrom(const PixelRect& rect, const uint32_t* source, int32_t sourceStride, int32_t originX,
                             int32_t originY)
{
    const PixelRect r = IntersectRects(rect, drawable_);
    if (r.IsEmpty())
        return;
    // For source origin (10,20), stride 100, r.left 15 and y 22, each row starts 2*100 + 5 = 205
    // pixels into the source; the stride counts pixels, not bytes.
    const size_t bytes = static_cast<size_t>(r.Width()) * sizeof(uint32_t);
    for (int32_t y = r.top; y < r.bottom; ++y)
        std::memcpy(Row(y) + r.left,
                    source + static_cast<ptrdiff_t>(y - originY) * sourceStride + (r.left - originX), bytes);
}

void DirectSurface::BlendFrom(const PixelRect& rect, const uint32_t* source, int32_t sourceStride, int32_t originX,
                              int32_t originY, uint32_t constantAlpha, bool perPixelAlpha)
{
    const PixelRect r = IntersectRects(rect, drawable_);
    if (r.IsEmpty())
        return;
    const size_t width = static_cast<size_t>(r.Width());
    // The source is addressed as in CopyFrom; BlendRowOver mixes each row over the surface by
    // constantAlpha and, when perPixelAlpha is set, by the source's own alpha.
    for (int32_t y = r.top; y < r.bottom; ++y)
        BlendRowOver(Row(y) + r.left, source + static_cast<ptrdiff_t>(y - originY) * sourceStride + (r.left - originX),
                     width, constantAlpha, perPixelAlpha);
}

} // namespace DIDizozodor
