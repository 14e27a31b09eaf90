#pragma once

// The level meter drawn the plain way, every cell filled with GDI+: how the meter looks, by
// definition. The chart window does not paint this way each frame (see MeterCanvas), but it
// builds its images with these calls, and the tests and the benchmark compare against them.
// GDI+ must be running (GdiplusSession). Window thread or any one thread at a time.

#include <windows.h>

#include <cstdint>

#include "framework/views/GdiplusObjects.h"
#include "app/views/portable/MeterGeometry.h"
#include "app/views/portable/MeterScale.h"

// Over (0, 0, width, height) of `geometry`: black, the frame rectangle (0, 0, width - 1,
// height - 1) drawn with a one-pixel pen, then every cell in its lit or unlit colour, the
// translucent ones blended over the black. A meter without cells is only black. False when
// GDI+ refused a step; what was drawn until then stays.
bool DrawMeter(Gdiplus::GpGraphics* graphics, const MeterGeometry& geometry, const MeterColumns& columns);

// DrawMeter into caller memory: `geometry.Height()` rows, top-down, `stride` pixels apart,
// each pixel 0xAARRGGBB. False, possibly with nothing drawn, when GDI+ refused.
bool DrawMeterIntoPixels(uint32_t* pixels, int stride, const MeterGeometry& geometry, const MeterColumns& columns);

// One whole paint the plain way: a bitmap of the meter's size filled white, DrawMeter on
// it, and the bitmap drawn onto `dc` at its origin.
bool PaintMeterLiteral(HDC dc, const MeterGeometry& geometry, const MeterColumns& columns);
