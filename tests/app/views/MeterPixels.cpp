/*
 * Helpers give the meter tests somewhere to paint and a way to check the result. PixelCanvas owns
 * a memory DC with a top-down 32-bit DIB selected into it, whose bits are read directly after
 * GdiFlush, and ReadWindowPixels fills one by BitBlt from a window's DC. ExpectMeterColors samples
 * cells, gaps, margin and frame through a caller-supplied pixel function, so one check serves
 * memory drawings, screen reads and WM_PRINTCLIENT output. Expected cell colours come from
 * ShownCellColor, which blends translucent unlit colours over black.
 */
#include "tests/app/views/MeterPixels.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/render/ScratchSurface.h"

namespace MeterTest {

PixelCanvas::PixelCanvas(int width, int height, uint32_t fill) : width_(width), height_(height)
{
    dc_.reset(::CreateCompatibleDC(nullptr));
    uint32_t* bits = nullptr;
    // The negative height makes the DIB top-down, so row 0 is the top row, as At and Bits index
    // it.
    bitmap_.reset(DIDizozodor::CreateDibSection32(dc_.get(), width, -height, &bits));
    // On failure bits_ stays null, so IsValid is false, and previous_ stays null, so the
    // destructor selects nothing back.
    if (!dc_ || !bitmap_)
        return;
    // The DC's original bitmap is kept so the destructor can select it back before bitmap_ is
    // deleted; GDI cannot delete a bitmap still selected into a DC.
    previous_ = ::SelectObject(dc_.get(), bitmap_.get());
    bits_ = bits;
    for (int i = 0; i < width * height; ++i)
        bits_[i] = fill;
}

PixelCanvas::~PixelCanvas()
{
    if (previous_ != nullptr)
        ::SelectObject(dc_.get(), previous_);
}

uint32_t PixelCanvas::At(int x, int y) const
{
    ::GdiFlush();
    // x and y must lie inside the canvas; the index is computed in size_t.
    return bits_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

bool ReadWindowPixels(HWND window, PixelCanvas& into)
{
    const DIDizozodor::WindowDeviceContext screen(window);
    // This returns false if the window's DC is unavailable or the copy fails.
    return screen && ::BitBlt(into.Dc(), 0, 0, into.Width(), into.Height(), screen.get(), 0, 0, SRCCOPY) != FALSE;
}

uint32_t OverBlack(uint32_t color)
{
    const uint32_t alpha = color >> 24;
    uint32_t blended = 0xFF000000;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t channel = (color >> shift) & 0xFF;
        // Each channel is scaled by alpha / 255 and rounded to nearest, with alpha forced opaque.
        // For example, 0x80FF0000 gives red (255 * 128 + 127) / 255 = 128, so the result is
        // 0xFF800000.
        blended |= ((channel * alpha + 127) / 255) << shift;
    }
    return blended;
}

uint32_t ShownCellColor(int row, int lit)
{
    return IsCellLit(row, lit) ? MeterScale::kLitColor : OverBlack(UnlitCellColor(row));
}

namespace {

bool CloseColors(uint32_t expected, uint32_t actual, int tolerance)
{
    for (int shift = 0; shift < 24; shift += 8) {
        const int difference = static_cast<int>((expected >> shift) & 0xFF) - static_cast<int>((actual >> shift) & 0xFF);
        // Alpha is never compared, and each colour channel may differ by at most `tolerance`.
        if (std::abs(difference) > tolerance)
            return false;
    }
    return true;
}

::testing::AssertionResult PixelIs(const std::function<uint32_t(int, int)>& pixel, int x, int y, uint32_t expected,
                                   int tolerance, const char* what)
{
    const uint32_t actual = pixel(x, y);
    if (CloseColors(expected, actual, tolerance))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << " at (" << x << ", " << y << "): expected " << std::hex
                                         << (expected & 0xFFFFFF) << ", got " << (actual & 0xFFFFFF);
}

} // namespace

void ExpectMeterColors(const std::function<uint32_t(int, int)>& pixel, const MeterGeometry& geometry,
                       const MeterColumns& columns)
{
    const int w = geometry.Width();
    const int h = geometry.Height();
    int failures = 0;
    // One failing size tends to fail everywhere; a few messages say enough.
    auto expect = [&](int x, int y, uint32_t color, int tolerance, const char* what) {
        const ::testing::AssertionResult result = PixelIs(pixel, x, y, color, tolerance, what);
        // Failures past the fifth are counted but not reported; the final EXPECT_EQ still fails on
        // them.
        if (!result && ++failures <= 5)
            ADD_FAILURE() << result.message();
    };
    for (int column = 0; column < MeterLayout::kColumns; ++column) {
        for (int row = 0; row < MeterLayout::kRows; ++row) {
            const MeterCellRect cell = geometry.Cell(column, row);
            const int x = static_cast<int>(cell.x + cell.width / 2);
            const int y = static_cast<int>(cell.y + cell.height / 2);
            const uint32_t color = ShownCellColor(row, columns.lit[column]);
            // The tolerance is 1 when the row's unlit colour is translucent, allowing for rounding
            // in the blend, and 0 when it is opaque.
            expect(x, y, color, (UnlitCellColor(row) >> 24) == 0xFF ? 0 : 1, "cell");
            // The middle of the gaps to the right and below lies on no cell.
            if (column + 1 < MeterLayout::kColumns)
                expect(static_cast<int>(cell.x + cell.width + 2), y, MeterScale::kBackgroundColor, 0, "column gap");
            if (row + 1 < MeterLayout::kRows)
                expect(x, static_cast<int>(cell.y + cell.height + 1), MeterScale::kBackgroundColor, 0, "row gap");
        }
    }
    // These two points lie just inside the frame at opposite corners, so they must be margin
    // background.
    expect(1, 1, MeterScale::kBackgroundColor, 0, "margin");
    expect(w - 2, h - 2, MeterScale::kBackgroundColor, 0, "margin");
    // The midpoint of each side must carry the frame colour.
    expect(w / 2, 0, MeterScale::kFrameColor, 0, "top of the frame");
    expect(w / 2, h - 1, MeterScale::kFrameColor, 0, "bottom of the frame");
    expect(0, h / 2, MeterScale::kFrameColor, 0, "left of the frame");
    expect(w - 1, h / 2, MeterScale::kFrameColor, 0, "right of the frame");
    EXPECT_EQ(0, failures) << "pixels off the meter's colours";
}

MeterColumns RisingColumns()
{
    MeterColumns columns;
    for (int j = 0; j < MeterLayout::kColumns; ++j)
        columns.lit[j] = j;
    return columns;
}

MeterColumns FallingColumns()
{
    MeterColumns columns;
    for (int j = 0; j < MeterLayout::kColumns; ++j)
        columns.lit[j] = MeterScale::kMostLitCells - j;
    return columns;
}

} // namespace MeterTest
