#pragma once

// Where each piece of an image goes: the nine-grid (four corners, four edges, the centre),
// the tiled centre and the plain 1:1 copy, as pairs of destination and source rectangles.
// The drawing code only copies or blends the pieces it is handed. Needs no operating system.

#include "framework/render/portable/PixelRect.h"

#include <cstddef>
#include <cstdint>

namespace DIDizozodor {

// Coordinates are kept within this range before any arithmetic; GDI itself draws in a much
// smaller one.
constexpr int32_t kBlitCoordinateLimit = 1 << 28;

class BlitPieceSink {
public:
    // Copies (same sizes) or stretches `source` of the bitmap onto `dest`; both are non-empty.
    virtual void DrawPiece(const PixelRect& dest, const PixelRect& source) = 0;

protected:
    ~BlitPieceSink() = default;
};

struct ImageBlitRequest {
    PixelRect dest;
    PixelRect paint;
    PixelRect source;
    PixelRect corner;
    int32_t bitmapWidth = 0;
    int32_t bitmapHeight = 0;
    // Drawn without blending (no alpha, full opacity): only then may a 1:1 image be copied
    // in part.
    bool opaque = false;
    bool hole = false;
    bool tileX = false;
    bool tileY = false;
};

// Hands the sink every piece whose destination meets `paint`, in drawing order: the centre
// (stretched, or tiled rows, columns or tiles) and then the eight borders. The source is
// first clamped into the bitmap and the insets to non-negative values that fit the source, so
// every piece reads inside the bitmap and every tiling loop advances. The pieces never
// overlap and never leave `dest`: insets wider than the destination keep the outer parts of
// the borders. Answers the number of pieces handed over.
size_t PlanImageBlit(const ImageBlitRequest& request, BlitPieceSink& sink);

// The source clamped into a bitmap of width x height: origin at least 0, right and bottom at
// most the size, never inverted.
PixelRect ClampSourceRect(const PixelRect& source, int32_t width, int32_t height);

// Insets made non-negative and cut so that left + right fits the source's width and
// top + bottom its height.
PixelRect ClampInsets(const PixelRect& insets, int32_t sourceWidth, int32_t sourceHeight);

// An image descriptor's destination inside the view: the view itself when the offsets are all
// zero, else the offsets from the view's top-left corner with right and bottom clamped to it.
PixelRect DescriptorDestination(const PixelRect& view, const PixelRect& offsets);

PixelRect IntersectRects(const PixelRect& a, const PixelRect& b);
bool RectsOverlap(const PixelRect& a, const PixelRect& b);

} // namespace DIDizozodor
