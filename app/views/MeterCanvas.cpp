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
    unlitPicture_.clear();
    litPicture_.clear();
    if (!geometry.HasCells() || !surface_.Reserve(geometry.Width(), geometry.Height()))
        return false;

    const size_t pixels = static_cast<size_t>(geometry.Width()) * static_cast<size_t>(geometry.Height());
    unlitPicture_.assign(pixels, 0);
    litPicture_.assign(pixels, 0);
    if (!DrawMeterIntoPixels(unlitPicture_.data(), geometry.Width(), geometry, MeterColumns())
        || !DrawMeterIntoPixels(litPicture_.data(), geometry.Width(), geometry,
                                EveryColumnLit(MeterScale::kMostLitCells))) {
        unlitPicture_.clear();
        litPicture_.clear();
        return false;
    }
    // GDI may still be writing to the surface from an earlier blit.
    ::GdiFlush();
    const size_t rowBytes = static_cast<size_t>(geometry.Width()) * sizeof(uint32_t);
    for (int y = 0; y < geometry.Height(); ++y)
        std::memcpy(surface_.Row(y), &unlitPicture_[static_cast<size_t>(y) * geometry.Width()], rowBytes);
    shown_ = MeterColumns();
    ready_ = true;
    return true;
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
            CopyCell(column, row, IsCellLit(row, now) ? litPicture_ : unlitPicture_);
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
