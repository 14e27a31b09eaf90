#pragma once

// The level meter as the chart window paints it each frame. Drawing 825 cells with GDI+
// costs tens of milliseconds under some GDI+ implementations, yet for one size only the lit
// state of a cell ever changes. So the meter is drawn the plain way twice per size (every
// cell unlit, every cell that can light lit), and a frame only copies the cells whose state
// changed from one of those two pictures into a DIB section, which is then blitted. The
// pixels are those of MeterDrawing's DrawMeter, cell for cell. Where every cell comes out of
// the drawing as one rectangle of one colour in each picture (as it does without
// antialiasing), the canvas keeps only those rectangles and colours and lets the pictures go:
// at the larger panel size they were 4 MB. Window thread only; GDI+ must be running while a
// new size is prepared.

#include <windows.h>

#include <cstdint>
#include <vector>

#include "app/views/portable/MeterGeometry.h"
#include "app/views/portable/MeterScale.h"
#include "framework/render/ScratchSurface.h"

class MeterCanvas {
public:
    MeterCanvas() = default;
    MeterCanvas(const MeterCanvas&) = delete;
    MeterCanvas& operator=(const MeterCanvas&) = delete;

    // Readies the canvas for a client area of this size, showing every cell unlit; nothing to
    // do when it already is. False, with the canvas empty, when the meter has no cells at
    // this size or memory or GDI+ failed.
    [[nodiscard]] bool Prepare(int width, int height);
    bool IsReady() const { return ready_; }

    // Brings the picture to `columns`, copying only the cells whose state changed.
    void Compose(const MeterColumns& columns);

    // Copies the part `area` of the picture (clipped to it) to the same place on `dc`.
    bool CopyTo(HDC dc, const RECT& area) const;

    // The picture's pixel rows, 0xAARRGGBB, top-down; valid while ready.
    const uint32_t* Row(int y) const { return surface_.Row(y); }
    // Bytes of the unlit and lit pictures still held (none once the cells are learned).
    size_t PictureBytes() const { return (unlitPicture_.capacity() + litPicture_.capacity()) * sizeof(uint32_t); }

private:
    // One cell as the pictures show it: the pixels that differ between its lit and unlit
    // states, and its colour in each.
    struct SolidCell {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        uint32_t lit = 0;
        uint32_t unlit = 0;
    };

    void CopyCell(int column, int row, const std::vector<uint32_t>& from);
    // Fills solidCells_ from the unlit picture on the surface and `lit`; false, with it
    // empty, when a cell is not one rectangle of one colour in each.
    bool LearnSolidCells(const DIDizozodor::ScratchSurface& lit);
    void PaintCell(int column, int row, bool lit);

    MeterGeometry geometry_;
    bool ready_ = false;
    // Both pictures are geometry_.Width() pixels a row.
    std::vector<uint32_t> unlitPicture_;
    std::vector<uint32_t> litPicture_;
    // Column by column, row by row, when learned.
    std::vector<SolidCell> solidCells_;
    DIDizozodor::ScratchSurface surface_;
    MeterColumns shown_;
};
