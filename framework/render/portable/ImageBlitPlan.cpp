/*
 * Turns an image draw request into pairs of destination and source rectangles and hands each pair
 * to a sink. PlanImageBlit first limits coordinates and clamps the source and the insets. It then
 * emits either one partial 1:1 copy, or the centre (stretched, or cut into tiles by
 * PlanTiledCentre) followed by the border pieces. Every piece goes through PieceEmitter, which
 * drops empty pieces and those that miss the paint rectangle, and counts the rest for the return
 * value.
 */
#include "framework/render/portable/ImageBlitPlan.h"

#include <algorithm>

namespace DIDizozodor {

namespace {

// Adding or subtracting two values limited to ±2^28 stays within 2^29 in magnitude, so int32
// arithmetic on them cannot overflow.
int32_t Limit(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, -kBlitCoordinateLimit, kBlitCoordinateLimit));
}

PixelRect LimitRect(const PixelRect& rect)
{
    return PixelRect{Limit(rect.left), Limit(rect.top), Limit(rect.right), Limit(rect.bottom)};
}

PixelRect MakeRect(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    return PixelRect{left, top, right, bottom};
}

class PieceEmitter {
public:
    PieceEmitter(const PixelRect& paint, BlitPieceSink& sink) : paint_(paint), sink_(sink)
    {
    }

    void Emit(const PixelRect& dest, const PixelRect& source)
    {
        // Filtering here lets callers emit pieces that turn out empty, such as a bottom border
        // whose height the top border used up.
        if (dest.IsEmpty() || source.IsEmpty() || !RectsOverlap(dest, paint_))
            return;
        sink_.DrawPiece(dest, source);
        ++count_;
    }

    size_t Count() const { return count_; }

private:
    PixelRect paint_;
    BlitPieceSink& sink_;
    size_t count_ = 0;
};

// The first step index whose span [origin + k * step, ...) can reach `from`.
int32_t FirstStep(int32_t origin, int32_t from, int32_t step)
{
    // With origin 0, from 250 and step 100 this gives 2: the row at 200 still covers 250, while
    // rows 0 and 100 end before it. When from is at or before origin, the loop starts at the first
    // step.
    return from > origin ? (from - origin) / step : 0;
}

void PlanTiledCentre(const PixelRect& dc, const PixelRect& sc, const PixelRect& paint, bool tileX, bool tileY,
                     PieceEmitter& out)
{
    const int32_t tileWidth = sc.Width();
    const int32_t tileHeight = sc.Height();
    // A source with no extent along a tiled axis would never advance.
    if (tileWidth <= 0 || tileHeight <= 0)
        return;
    // Rows (or the single band when not tiled vertically) that can meet the paint rectangle.
    const int32_t rowStep = tileY ? tileHeight : dc.Height();
    const int32_t columnStep = tileX ? tileWidth : dc.Width();
    // An untiled axis steps by the centre's own extent, so a centre that is empty along it gives a
    // zero step and nothing is drawn.
    if (rowStep <= 0 || columnStep <= 0)
        return;
    // Rows and columns that start at or beyond the end of either the centre or the paint rectangle
    // are never visited.
    const int32_t rowEnd = std::min(dc.bottom, paint.bottom);
    const int32_t columnEnd = std::min(dc.right, paint.right);
    for (int32_t row = FirstStep(dc.top, paint.top, rowStep);; ++row) {
        const int32_t y = dc.top + row * rowStep;
        if (y >= rowEnd)
            break;
        const int32_t bottom = std::min(y + rowStep, dc.bottom);
        // The last row is cut at the centre's bottom and its source is cut to the same height from
        // sc.top, which keeps tiles 1:1; when not tiled, the whole source height is stretched over
        // the band.
        const int32_t sourceBottom = tileY ? sc.top + (bottom - y) : sc.bottom;
        for (int32_t column = FirstStep(dc.left, paint.left, columnStep);; ++column) {
            const int32_t x = dc.left + column * columnStep;
            if (x >= columnEnd)
                break;
            const int32_t right = std::min(x + columnStep, dc.right);
            const int32_t sourceRight = tileX ? sc.left + (right - x) : sc.right;
            out.Emit(MakeRect(x, y, right, bottom), MakeRect(sc.left, sc.top, sourceRight, sourceBottom));
        }
    }
}

} // namespace

PixelRect IntersectRects(const PixelRect& a, const PixelRect& b)
{
    PixelRect result{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                     std::min(a.bottom, b.bottom)};
    // An empty intersection always comes back as the default rectangle, so callers only need
    // IsEmpty.
    if (result.IsEmpty())
        return PixelRect();
    return result;
}

bool RectsOverlap(const PixelRect& a, const PixelRect& b)
{
    return !IntersectRects(a, b).IsEmpty();
}

PixelRect ClampSourceRect(const PixelRect& source, int32_t width, int32_t height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    PixelRect clamped;
    clamped.left = std::clamp(source.left, 0, width);
    clamped.top = std::clamp(source.top, 0, height);
    // Right and bottom are clamped from the already clamped left and top, so a source that is
    // inverted or lies wholly outside the bitmap becomes empty rather than inverted.
    clamped.right = std::clamp(source.right, clamped.left, width);
    clamped.bottom = std::clamp(source.bottom, clamped.top, height);
    return clamped;
}

PixelRect ClampInsets(const PixelRect& insets, int32_t sourceWidth, int32_t sourceHeight)
{
    sourceWidth = std::max(sourceWidth, 0);
    sourceHeight = std::max(sourceHeight, 0);
    PixelRect clamped;
    clamped.left = std::clamp(insets.left, 0, sourceWidth);
    // Left and top are served first, and right and bottom get what remains: width 10 with insets
    // left 8 and right 5 gives 8 and 2.
    clamped.right = std::clamp(insets.right, 0, sourceWidth - clamped.left);
    clamped.top = std::clamp(insets.top, 0, sourceHeight);
    clamped.bottom = std::clamp(insets.bottom, 0, sourceHeight - clamped.top);
    return clamped;
}

PixelRect DescriptorDestination(const PixelRect& view, const PixelRect& offsets)
{
    if (offsets.IsZero())
        return view;
    const int64_t left = int64_t{view.left} + offsets.left;
    const int64_t top = int64_t{view.top} + offsets.top;
    // Right and bottom are offsets from the view's left and top too, but only they are clamped to
    // the view; view (10,10,110,60) with offsets (5,5,50,100) gives (15,15,60,60).
    const int64_t right = std::min<int64_t>(view.right, int64_t{view.left} + offsets.right);
    const int64_t bottom = std::min<int64_t>(view.bottom, int64_t{view.top} + offsets.bottom);
    return PixelRect{Limit(left), Limit(top), Limit(right), Limit(bottom)};
}

size_t PlanImageBlit(const ImageBlitRequest& request, BlitPieceSink& sink)
{
    const PixelRect d = LimitRect(request.dest);
    const PixelRect p = LimitRect(request.paint);
    const int32_t bitmapWidth = std::clamp(request.bitmapWidth, 0, kBlitCoordinateLimit);
    const int32_t bitmapHeight = std::clamp(request.bitmapHeight, 0, kBlitCoordinateLimit);
    const PixelRect s = ClampSourceRect(request.source, bitmapWidth, bitmapHeight);
    const PixelRect c = ClampInsets(request.corner, s.Width(), s.Height());
    PieceEmitter out(p, sink);
    // Checked after clamping, so a source that the bitmap's size cuts down to nothing also draws
    // nothing.
    if (d.IsEmpty() || s.IsEmpty() || !RectsOverlap(d, p))
        return 0;

    // The insets must be zero and the sizes equal, since any inset or stretch changes which source
    // pixels meet which destination pixels; the part's source is offset from s by as much as the
    // part is offset from d.
    if (request.opaque && c.IsZero() && d.Width() == s.Width() && d.Height() == s.Height()) {
        // Only the part that will be seen is copied.
        const PixelRect part = IntersectRects(d, p);
        out.Emit(part, MakeRect(s.left + (part.left - d.left), s.top + (part.top - d.top),
                                s.left + (part.right - d.left), s.top + (part.bottom - d.top)));
        return out.Count();
    }

    // Insets wider than the destination would push the borders past it and onto each other:
    // there the borders keep their outer parts, still 1:1, and meet without overlapping.
    PixelRect cd = c;
    cd.left = std::min(c.left, d.Width());
    cd.right = std::min(c.right, d.Width() - cd.left);
    cd.top = std::min(c.top, d.Height());
    cd.bottom = std::min(c.bottom, d.Height() - cd.top);

    // dc uses the destination insets cd and sc the source insets c; where cd is smaller than c,
    // the inner source pixels between them belong to no piece.
    const PixelRect dc{d.left + cd.left, d.top + cd.top, d.right - cd.right, d.bottom - cd.bottom};
    const PixelRect sc{s.left + c.left, s.top + c.top, s.right - c.right, s.bottom - c.bottom};

    // A hole leaves the centre undrawn while the borders are still emitted.
    if (!request.hole && RectsOverlap(dc, p)) {
        if (request.tileX || request.tileY)
            PlanTiledCentre(dc, sc, p, request.tileX, request.tileY, out);
        else
            out.Emit(dc, sc);
    }

    // Corners and side borders read source strips cd wide from the source's outer edges, so they
    // stay 1:1 with their destinations even when cd is smaller than c.
    const int32_t sLeft = s.left + cd.left;
    const int32_t sRight = s.right - cd.right;
    const int32_t sTop = s.top + cd.top;
    const int32_t sBottom = s.bottom - cd.bottom;
    if (c.top > 0) {
        if (c.left > 0)
            out.Emit(MakeRect(d.left, d.top, dc.left, dc.top), MakeRect(s.left, s.top, sLeft, sTop));
        // The top and bottom edges span the centre's width in both rectangles and so stretch
        // horizontally; the left and right edges likewise stretch vertically.
        out.Emit(MakeRect(dc.left, d.top, dc.right, dc.top), MakeRect(sc.left, s.top, sc.right, sTop));
        if (c.right > 0)
            out.Emit(MakeRect(dc.right, d.top, d.right, dc.top), MakeRect(sRight, s.top, s.right, sTop));
    }
    if (c.left > 0)
        out.Emit(MakeRect(d.left, dc.top, dc.left, dc.bottom), MakeRect(s.left, sc.top, sLeft, sc.bottom));
    if (c.right > 0)
        out.Emit(MakeRect(dc.right, dc.top, d.right, dc.bottom), MakeRect(sRight, sc.top, s.right, sc.bottom));
    if (c.bottom > 0) {
        if (c.left > 0)
            out.Emit(MakeRect(d.left, dc.bottom, dc.left, d.bottom), MakeRect(s.left, sBottom, sLeft, s.bottom));
        out.Emit(MakeRect(dc.left, dc.bottom, dc.right, d.bottom), MakeRect(sc.left, sBottom, sc.right, s.bottom));
        if (c.right > 0)
            out.Emit(MakeRect(dc.right, dc.bottom, d.right, d.bottom), MakeRect(sRight, sBottom, s.right, s.bottom));
    }
    return out.Count();
}

} // namespace DIDizozodor
