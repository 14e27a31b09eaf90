#pragma once

// What the meter tests paint into and read back: a 32-bit top-down DIB with its own DC, the
// pixels of a window as the screen shows them, and the check of every cell, gap and frame
// pixel against the meter's colours.

#include <windows.h>

#include <cstdint>
#include <functional>

#include "app/views/portable/MeterGeometry.h"
#include "app/views/portable/MeterScale.h"
#include "framework/core/OwnedHandle.h"

namespace MeterTest {

class PixelCanvas {
public:
    // Filled with `fill` (0xAARRGGBB).
    PixelCanvas(int width, int height, uint32_t fill);
    PixelCanvas(const PixelCanvas&) = delete;
    PixelCanvas& operator=(const PixelCanvas&) = delete;
    ~PixelCanvas();

    bool IsValid() const { return bits_ != nullptr; }
    HDC Dc() const { return dc_.get(); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Row-major, Width() pixels a row; call after GdiFlush.
    uint32_t* Bits() const { return bits_; }
    uint32_t At(int x, int y) const;

private:
    DIDizozodor::MemoryDC dc_;
    DIDizozodor::GdiObject<HBITMAP> bitmap_;
    HGDIOBJ previous_ = nullptr;
    uint32_t* bits_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

// Copies what the screen shows of `window`'s client area into `into`.
bool ReadWindowPixels(HWND window, PixelCanvas& into);

// `color` blended over opaque black, as the meter shows a translucent cell.
uint32_t OverBlack(uint32_t color);

// The colour the meter shows at a cell of `row` in a column lighting `lit` cells.
uint32_t ShownCellColor(int row, int lit);

// Checks the centre of every cell, a point in the middle of every gap beside it, the margin
// and the four sides of the frame against the meter's colours. Only the colour channels are
// compared (a window surface may keep no alpha); translucent cells may differ by one step
// per channel from the exact blend. `pixel` answers 0xAARRGGBB at (x, y).
void ExpectMeterColors(const std::function<uint32_t(int, int)>& pixel, const MeterGeometry& geometry,
                       const MeterColumns& columns);

// Columns lighting 0, 1, 2, ..., 24 cells, left to right, and the same turned around.
MeterColumns RisingColumns();
MeterColumns FallingColumns();

} // namespace MeterTest
