#include "app/views/MeterCanvas.h"

#include <algorithm>
#include <cstring>

#include "app/views/MeterDrawing.h"

namespace {

MeterColumns EveryColumnLit(int cells)
{
    MeterColumns columns;
    std::fill(std::begin(columns.lit), std::end(columns.lit), cells);
    return columns;
}

} // namespace

bool MeterCanvas::Prepare(int width, int height)
{
    const MeterGeometry geometry(width, height);
    if (ready_ && geometry.Width() == geometry_.Width() && geometry.Height() == geometry_.Height())
        return true;
    ready_ = false;
    geometry_ = geometry;
    std::vector<uint32_t>().swap(unlitPicture_);
    std::vector<uint32_t>().swap(litPicture_);
    solidCells_.clear();
    if (!geometry.HasCells() || !surface_.Reserve(geometry.Width(), geometry.Height()))
        return false;

    // The unlit picture is drawn straight into the surface, which shows it first anyway, and
    // the lit one into a bitmap whose memory goes back to the system with it: kept in the
    // heap, the pictures' megabytes stayed with the process after they were let go.
    DIDizozodor::ScratchSurface lit;
    // GDI may still be writing to the surface from an earlier blit.
    ::GdiFlush();
    if (!lit.Reserve(geometry.Width(), geometry.Height())
        || !DrawMeterIntoPixels(surface_.Row(0), surface_.Stride(), geometry, MeterColumns())
        || !DrawMeterIntoPixels(lit.Row(0), lit.Stride(), geometry, EveryColumnLit(MeterScale::kMostLitCells)))
        return false;
    shown_ = MeterColumns();
    ready_ = true;
    if (LearnSolidCells(lit))
        return true;
    // Cells the drawing did not make plain rectangles are copied from whole pictures.
    const size_t rowPixels = static_cast<size_t>(geometry.Width());
    unlitPicture_.resize(rowPixels * static_cast<size_t>(geometry.Height()));
    litPicture_.resize(unlitPicture_.size());
    for (int y = 0; y < geometry.Height(); ++y) {
        std::memcpy(&unlitPicture_[static_cast<size_t>(y) * rowPixels], surface_.Row(y), rowPixels * sizeof(uint32_t));
        std::memcpy(&litPicture_[static_cast<size_t>(y) * rowPixels], lit.Row(y), rowPixels * sizeof(uint32_t));
    }
    return true;
}

bool MeterCanvas::LearnSolidCells(const DIDizozodor::ScratchSurface& lit)
{
    std::vector<SolidCell> cells;
    cells.reserve(static_cast<size_t>(MeterLayout::kColumns) * MeterLayout::kRows);
    for (int column = 0; column < MeterLayout::kColumns; ++column) {
        const PixelSpan across = geometry_.ColumnPixels(column);
        for (int row = 0; row < MeterLayout::kRows; ++row) {
            const PixelSpan down = geometry_.RowPixels(row);
            // Outside the box of differing pixels both pictures agree, so those pixels of the
            // surface never change; inside it each picture must be one colour.
            SolidCell cell{across.end, down.end, across.begin, down.begin, 0, 0};
            for (int y = down.begin; y < down.end; ++y) {
                for (int x = across.begin; x < across.end; ++x) {
                    if (lit.Row(y)[x] != surface_.Row(y)[x]) {
                        cell.left = std::min(cell.left, x);
                        cell.right = std::max(cell.right, x + 1);
                        cell.top = std::min(cell.top, y);
                        cell.bottom = std::max(cell.bottom, y + 1);
                    }
                }
            }
            if (cell.left >= cell.right) {
                cells.push_back(SolidCell{});
                continue;
            }
            cell.lit = lit.Row(cell.top)[cell.left];
            cell.unlit = surface_.Row(cell.top)[cell.left];
            for (int y = cell.top; y < cell.bottom; ++y) {
                for (int x = cell.left; x < cell.right; ++x) {
                    if (lit.Row(y)[x] != cell.lit || surface_.Row(y)[x] != cell.unlit)
                        return false;
                }
            }
            cells.push_back(cell);
        }
    }
    solidCells_ = std::move(cells);
    return true;
}

void MeterCanvas::PaintCell(int column, int row, bool lit)
{
    if (solidCells_.empty()) {
        CopyCell(column, row, lit ? litPicture_ : unlitPicture_);
        return;
    }
    const SolidCell& cell = solidCells_[static_cast<size_t>(column) * MeterLayout::kRows + static_cast<size_t>(row)];
    const uint32_t color = lit ? cell.lit : cell.unlit;
    for (int y = cell.top; y < cell.bottom; ++y)
        std::fill(surface_.Row(y) + cell.left, surface_.Row(y) + cell.right, color);
}

void MeterCanvas::CopyCell(int column, int row, const std::vector<uint32_t>& from)
{
    const PixelSpan across = geometry_.ColumnPixels(column);
    const PixelSpan down = geometry_.RowPixels(row);
    if (across.end <= across.begin)
        return;
    const size_t rowBytes = static_cast<size_t>(across.end - across.begin) * sizeof(uint32_t);
    for (int y = down.begin; y < down.end; ++y) {
        const size_t start = static_cast<size_t>(y) * geometry_.Width() + across.begin;
        std::memcpy(surface_.Row(y) + across.begin, &from[start], rowBytes);
    }
}

void MeterCanvas::Compose(const MeterColumns& columns)
{
    if (!ready_ || columns == shown_)
        return;
    ::GdiFlush();
    for (int column = 0; column < MeterLayout::kColumns; ++column) {
        const int before = shown_.lit[column];
        const int now = std::min(std::max(columns.lit[column], 0), MeterScale::kMostLitCells);
        // Only the rows between the old and the new top of the column change state.
        const int firstChanged = MeterLayout::kRows - std::max(before, now);
        const int pastChanged = MeterLayout::kRows - std::min(before, now);
        for (int row = firstChanged; row < pastChanged; ++row)
            PaintCell(column, row, IsCellLit(row, now));
        shown_.lit[column] = now;
    }
}

bool MeterCanvas::CopyTo(HDC dc, const RECT& area) const
{
    if (!ready_ || dc == nullptr)
        return false;
    const RECT picture = {0, 0, geometry_.Width(), geometry_.Height()};
    RECT copied;
    if (!::IntersectRect(&copied, &area, &picture))
        return true;
    return ::BitBlt(dc, copied.left, copied.top, copied.right - copied.left, copied.bottom - copied.top,
                    surface_.Dc(), copied.left, copied.top, SRCCOPY) != FALSE;
}
