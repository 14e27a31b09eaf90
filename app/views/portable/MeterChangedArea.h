#pragma once

// The part of the meter's window a new frame changes: the box around every cell that turns on
// or off between two frames, so that a frame repaints (and the system copies to the screen)
// that box rather than the whole meter. Needs no operating system.

#include "app/views/portable/MeterGeometry.h"
#include "app/views/portable/MeterScale.h"

// Pixels from (left, top) up to, not including, (right, bottom); empty when left >= right.
struct MeterPixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool IsEmpty() const { return left >= right || top >= bottom; }
};

// Lit counts are held to 0..MeterScale::kMostLitCells, as the canvas holds them. Empty when
// the frames light the same cells or the geometry has none.
MeterPixelBox MeterChangedArea(const MeterGeometry& geometry, const MeterColumns& before, const MeterColumns& after);
