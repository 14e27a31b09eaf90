#pragma once

// The rectangles a container works with: its content area with and without the scrolled-out
// part, and the place of a floating child from its presets. Coordinates are summed in 64 bits
// and every edge is held within the view coordinate limit. Needs no operating system.

#include "framework/views/portable/ViewGeometry.h"

#include <cstdint>

namespace DIDizozodor {

// One of a container's scroll bars as its layout sees it. A bar that does not exist reads as
// not shown.
struct ScrollAxisState {
    bool shown = false;
    // Preset width of a vertical bar, preset height of a horizontal one.
    int32_t thickness = 0;
    int32_t range = 0;
    int32_t position = 0;
};

// The edge values of a rectangle in 64 bits, for sums that must not overflow.
struct WideRect {
    int64_t left = 0;
    int64_t top = 0;
    int64_t right = 0;
    int64_t bottom = 0;

    static WideRect From(const PixelRect& r) { return WideRect{r.left, r.top, r.right, r.bottom}; }
    int64_t Width() const { return right - left; }
    int64_t Height() const { return bottom - top; }
    // Each edge held within the view coordinate limit; the order of the edges is kept as it
    // is, so an inverted area stays visibly empty.
    PixelRect Held() const;
};

// `bounds` less `inset`, less the thickness of the vertical bar on the right and of the
// horizontal bar at the bottom when they are shown.
PixelRect ContainerContentRect(const PixelRect& bounds, const PixelRect& inset, const ScrollAxisState& vertical,
                               const ScrollAxisState& horizontal);

// The whole virtual content area in window coordinates: the content moved back by the
// scroll positions and grown by the ranges.
PixelRect ScrolledContentRect(const PixelRect& bounds, const PixelRect& inset, const ScrollAxisState& vertical,
                              const ScrollAxisState& horizontal);

// Where a floating child goes, relative to its parent's top-left corner: its preset origin
// and size plus the fractions of the parent's size (products truncated toward zero).
PixelRect FloatingChildRect(int64_t parentWidth, int64_t parentHeight, int32_t originX, int32_t originY,
                            int32_t width, int32_t height, const FloatFractions& fractions);

} // namespace DIDizozodor
