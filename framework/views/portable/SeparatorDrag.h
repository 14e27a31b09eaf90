#pragma once

// The draggable separator of the vertical and horizontal layouts: the strip along one edge
// where a press starts a drag, and what each pointer move during the drag makes of the
// rectangle the layout will have. Needs no operating system.

#include "framework/views/portable/ContainerGeometry.h"
#include "framework/views/portable/StackArrangement.h"

#include <cstdint>

namespace DIDizozodor {

// The strip of a layout in `rect`. A negative size puts it along the top (left) edge, a
// positive one along the bottom (right) edge; 0 means no separator. The vertical strip
// stays within the rectangle; the horizontal one is not cut to it.
PixelRect SeparatorStrip(StackAxis axis, const PixelRect& rect, int32_t separatorSize);

struct SeparatorLimits {
    // Along the axis: height for the vertical layout, width for the horizontal one.
    int32_t minimum = 0;
    int32_t maximum = 0;
};

// One pointer move of `delta` along the axis, ending at `pointer` (the coordinate along the
// axis). The moving edge follows only once the pointer has passed it: the vertical layout
// waits for the edge plus the strip, the horizontal one only for the start of the strip.
// True with the new rectangle in `moved`; false when the move changes nothing.
bool DragSeparator(StackAxis axis, int32_t separatorSize, const PixelRect& dragRect, int32_t delta, int32_t pointer,
                   const SeparatorLimits& limits, PixelRect* moved);

} // namespace DIDizozodor
