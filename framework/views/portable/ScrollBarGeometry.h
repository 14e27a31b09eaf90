#pragma once

// The arithmetic of a scroll bar: where its two arrow buttons and its thumb lie, how far a
// thumb drag moves the position and which side of the thumb a rail press is on. A vertical
// bar is described; a horizontal one is the same along x. Products are formed in 64 bits
// and the results held within the bar, so ranges in the millions neither overflow nor put
// the thumb outside its track. Needs no operating system.

#include "framework/render/portable/PixelRect.h"

#include <cstdint>

namespace DIDizozodor {

struct ScrollBarShape {
    PixelRect bounds;
    // Across the bar: its preset width when vertical, its preset height when horizontal.
    int32_t thickness = 16;
    bool horizontal = false;
    bool showButton1 = true;
    bool showButton2 = true;
    int32_t limit = 100;
    int32_t value = 0;
};

struct ScrollBarParts {
    // A hidden button is an empty rectangle at its end of the bar.
    PixelRect button1;
    PixelRect button2;
    // Empty when the bar is too short for a track.
    PixelRect thumb;
};

ScrollBarParts LayOutScrollBarParts(const ScrollBarShape& shape);

// How far the thumb can travel: the room between the shown buttons less the thumb. 0 when
// the thumb fills its room or there is none.
int32_t ThumbTravel(const ScrollBarShape& shape, const ScrollBarParts& parts);

// The change of position a thumb dragged `pointerDelta` pixels along the bar asks for; 0 when
// the thumb cannot travel.
int32_t DragPositionDelta(int64_t pointerDelta, int32_t limit, int32_t travel);

// -1 for a point along the bar before the thumb, 1 after it, 0 level with it (or no thumb).
int32_t SideOfThumb(const PixelRect& thumb, bool horizontal, int32_t x, int32_t y);

} // namespace DIDizozodor
