#include "app/views/MeterDrawing.h"

#include <vector>

using namespace Gdiplus;
using namespace Gdiplus::DllExports;
using DIDizozodor::GdiplusBrush;
using DIDizozodor::GdiplusGraphics;
using DIDizozodor::GdiplusImage;
using DIDizozodor::GdiplusPen;

namespace {

GdiplusBrush MakeSolidBrush(uint32_t color)
{
    GpSolidFill* fill = nullptr;
    if (GdipCreateSolidFill(color, &fill) != Ok)
        return GdiplusBrush();
    return GdiplusBrush(fill);
}

bool FillArea(GpGraphics* graphics, uint32_t color, const MeterGeometry& geometry)
{
    const GdiplusBrush brush = MakeSolidBrush(color);
    return brush && GdipFillRectangle(graphics, brush.get(), 0.0f, 0.0f, static_cast<REAL>(geometry.Width()),
                                      static_cast<REAL>(geometry.Height())) == Ok;
}

// Every cell of one colour in one call: under some GDI+ implementations each fill builds and
// rasterises a region of its own, which made the meter's 825 fills take tens of milliseconds
// at start-up. Cells lie whole pixels apart, so the pixels are those of one fill per cell.
bool FillCells(GpGraphics* graphics, uint32_t color, const std::vector<GpRectF>& cells)
{
    if (cells.empty())
        return true;
    const GdiplusBrush brush = MakeSolidBrush(color);
    return brush && GdipFillRectangles(graphics, brush.get(), cells.data(), static_cast<INT>(cells.size())) == Ok;
}

} // namespace

bool DrawMeter(GpGraphics* graphics, const MeterGeometry& geometry, const MeterColumns& columns)
{
    if (graphics == nullptr)
        return false;
    if (!FillArea(graphics, MeterScale::kBackgroundColor, geometry))
        return false;
    // Cells of less than a pixel would be drawn inside out or not at all; black is the honest
    // picture of a meter with no room.
    if (!geometry.HasCells())
        return true;

    GpPen* madePen = nullptr;
    if (GdipCreatePen1(MeterScale::kFrameColor, 1.0f, UnitPixel, &madePen) != Ok)
        return false;
    const GdiplusPen pen(madePen);
    if (GdipDrawRectangle(graphics, pen.get(), 0.0f, 0.0f, static_cast<REAL>(geometry.Width() - 1),
                          static_cast<REAL>(geometry.Height() - 1)) != Ok)
        return false;

    // The cells grouped by colour: the lit ones, then the unlit ones of each row (their
    // colour depends on the row only).
    std::vector<GpRectF> lit;
    std::vector<GpRectF> unlit[MeterLayout::kRows];
    lit.reserve(static_cast<size_t>(MeterLayout::kColumns) * MeterLayout::kRows);
    for (int column = 0; column < MeterLayout::kColumns; ++column) {
        for (int row = 0; row < MeterLayout::kRows; ++row) {
            const MeterCellRect cell = geometry.Cell(column, row);
            const GpRectF rect(cell.x, cell.y, cell.width, cell.height);
            (IsCellLit(row, columns.lit[column]) ? lit : unlit[row]).push_back(rect);
        }
    }
    if (!FillCells(graphics, MeterScale::kLitColor, lit))
        return false;
    for (int row = 0; row < MeterLayout::kRows; ++row) {
        if (!FillCells(graphics, UnlitCellColor(row), unlit[row]))
            return false;
    }
    return true;
}

bool DrawMeterIntoPixels(uint32_t* pixels, int stride, const MeterGeometry& geometry, const MeterColumns& columns)
{
    if (pixels == nullptr || geometry.Width() <= 0 || geometry.Height() <= 0 || stride < geometry.Width())
        return false;
    GpBitmap* madeBitmap = nullptr;
    if (GdipCreateBitmapFromScan0(geometry.Width(), geometry.Height(), stride * 4, PixelFormat32bppARGB,
                                  reinterpret_cast<BYTE*>(pixels), &madeBitmap) != Ok)
        return false;
    const GdiplusImage bitmap(madeBitmap);
    GpGraphics* madeGraphics = nullptr;
    if (GdipGetImageGraphicsContext(bitmap.get(), &madeGraphics) != Ok)
        return false;
    // The graphics goes first: deleting it finishes its drawing into the pixels.
    GdiplusGraphics graphics(madeGraphics);
    const bool drawn = DrawMeter(graphics.get(), geometry, columns);
    graphics.reset();
    return drawn;
}

bool PaintMeterLiteral(HDC dc, const MeterGeometry& geometry, const MeterColumns& columns)
{
    if (dc == nullptr || geometry.Width() <= 0 || geometry.Height() <= 0)
        return false;
    GpBitmap* madeBitmap = nullptr;
    if (GdipCreateBitmapFromScan0(geometry.Width(), geometry.Height(), 0, PixelFormat32bppARGB, nullptr,
                                  &madeBitmap) != Ok)
        return false;
    const GdiplusImage bitmap(madeBitmap);
    GpGraphics* madeGraphics = nullptr;
    if (GdipGetImageGraphicsContext(bitmap.get(), &madeGraphics) != Ok)
        return false;
    GdiplusGraphics graphics(madeGraphics);
    if (!FillArea(graphics.get(), MeterScale::kFirstFillColor, geometry)
        || !DrawMeter(graphics.get(), geometry, columns))
        return false;
    graphics.reset();

    GpGraphics* madeScreen = nullptr;
    if (GdipCreateFromHDC(dc, &madeScreen) != Ok)
        return false;
    const GdiplusGraphics screen(madeScreen);
    return GdipDrawImageRect(screen.get(), bitmap.get(), 0.0f, 0.0f, static_cast<REAL>(geometry.Width()),
                             static_cast<REAL>(geometry.Height())) == Ok;
}
