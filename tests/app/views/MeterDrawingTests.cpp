// The meter drawn the plain way with GDI+, on DIBs: the geometry and colours of both panel
// sizes, and black for a client area too small for cells.

#include "app/views/MeterDrawing.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/views/GdiplusSession.h"
#include "tests/app/views/MeterPixels.h"

using namespace MeterTest;

namespace {

// The fixture holds a GDI+ session for each test, and SetUp stops the test before any drawing if
// GDI+ did not start.
class MeterDrawingTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(gdiplus.IsStarted()); }

    DIDizozodor::GdiplusSession gdiplus;
};

// The two panel sizes; the large one is the small one doubled in each dimension.
const int kPanelSizes[][2] = {{683, 185}, {1366, 370}};

// The meter as one GDI+ fill per cell, the way it was first drawn: the drawing fills cells of
// one colour together and must come out the same.
std::vector<uint32_t> DrawnCellByCell(const MeterGeometry& geometry, const MeterColumns& columns)
{
    using namespace Gdiplus::DllExports;
    // GDI+ draws straight into this vector. The bitmap wraps its memory with a stride of Width() *
    // 4 bytes, so one row is Width() uint32_t values, matching PixelFormat32bppARGB.
    std::vector<uint32_t> pixels(static_cast<size_t>(geometry.Width()) * geometry.Height(), 0);
    // Background and frame exactly as the drawing makes them, with every cell left out.
    Gdiplus::GpBitmap* bitmap = nullptr;
    // If the bitmap or its graphics cannot be made, the result is an empty vector, which the test
    // rejects.
    if (GdipCreateBitmapFromScan0(geometry.Width(), geometry.Height(), geometry.Width() * 4, PixelFormat32bppARGB,
                                  reinterpret_cast<BYTE*>(pixels.data()), &bitmap) != Gdiplus::Ok)
        return {};
    const DIDizozodor::GdiplusImage image(bitmap);
    Gdiplus::GpGraphics* madeGraphics = nullptr;
    if (GdipGetImageGraphicsContext(bitmap, &madeGraphics) != Gdiplus::Ok)
        return {};
    DIDizozodor::GdiplusGraphics graphics(madeGraphics);
    Gdiplus::GpSolidFill* black = nullptr;
    Gdiplus::GpPen* pen = nullptr;
    GdipCreateSolidFill(MeterScale::kBackgroundColor, &black);
    GdipCreatePen1(MeterScale::kFrameColor, 1.0f, Gdiplus::UnitPixel, &pen);
    GdipFillRectangle(graphics.get(), black, 0, 0, static_cast<float>(geometry.Width()),
                      static_cast<float>(geometry.Height()));
    // The rectangle spans Width() - 1 by Height() - 1 so the one-pixel pen lands on the outermost
    // pixels; at 683 x 185 the frame lies on x = 0 and x = 682, y = 0 and y = 184.
    GdipDrawRectangle(graphics.get(), pen, 0, 0, static_cast<float>(geometry.Width() - 1),
                      static_cast<float>(geometry.Height() - 1));
    GdipDeleteBrush(black);
    GdipDeletePen(pen);
    for (int column = 0; column < MeterLayout::kColumns; ++column) {
        for (int row = 0; row < MeterLayout::kRows; ++row) {
            const MeterCellRect cell = geometry.Cell(column, row);
            Gdiplus::GpSolidFill* fill = nullptr;
            // A lit cell gets the opaque lit colour. Any other cell gets its row's unlit colour,
            // which may be translucent and then blends with the black already filled beneath it.
            GdipCreateSolidFill(IsCellLit(row, columns.lit[column]) ? MeterScale::kLitColor : UnlitCellColor(row),
                                &fill);
            // The cell's coordinates are passed as they are, so the same fractional edges are
            // rasterised as in the grouped drawing.
            GdipFillRectangle(graphics.get(), fill, cell.x, cell.y, cell.width, cell.height);
            GdipDeleteBrush(fill);
        }
    }
    // Releasing the graphics context here, before the pixels are returned, lets the drawing into
    // the wrapped memory finish first.
    graphics.reset();
    return pixels;
}

} // namespace

TEST_F(MeterDrawingTest, CellsFrameAndGapsOfBothPanelSizes)
{
    const MeterColumns kFrames[] = {MeterColumns(), RisingColumns(), FallingColumns()};
    for (const auto& size : kPanelSizes) {
        const MeterGeometry geometry(size[0], size[1]);
        for (const MeterColumns& columns : kFrames) {
            SCOPED_TRACE(testing::Message() << size[0] << "x" << size[1] << ", column 24 lights " << columns.lit[24]);
            // The odd prefill shows any pixel the drawing leaves untouched, because it would fail
            // the opaque-alpha check below.
            std::vector<uint32_t> pixels(static_cast<size_t>(size[0]) * size[1], 0x12345678);
            // The second argument is the row stride in pixels, here the panel width.
            ASSERT_TRUE(DrawMeterIntoPixels(pixels.data(), size[0], geometry, columns));
            ExpectMeterColors([&](int x, int y) { return pixels[static_cast<size_t>(y) * size[0] + x]; }, geometry,
                              columns);
            // Translucent cells over black leave nothing translucent behind.
            for (uint32_t pixel : pixels)
                ASSERT_EQ(0xFFu, pixel >> 24);
        }
    }
}

TEST_F(MeterDrawingTest, CellsFilledTogetherComeOutAsCellsFilledOneByOne)
{
    // The panel's sizes and sizes whose cells fall between whole pixels.
    const int kSizes[][2] = {{683, 185}, {1366, 370}, {500, 140}, {701, 203}, {999, 333}, {240, 120}};
    for (const auto& size : kSizes) {
        const MeterGeometry geometry(size[0], size[1]);
        // Every size must have cells; otherwise the comparison would cover only background and
        // frame.
        ASSERT_TRUE(geometry.HasCells());
        for (const MeterColumns& columns : {MeterColumns(), RisingColumns()}) {
            SCOPED_TRACE(testing::Message() << size[0] << "x" << size[1] << ", column 24 lights " << columns.lit[24]);
            const std::vector<uint32_t> expected = DrawnCellByCell(geometry, columns);
            ASSERT_FALSE(expected.empty());
            std::vector<uint32_t> pixels(expected.size(), 0);
            ASSERT_TRUE(DrawMeterIntoPixels(pixels.data(), size[0], geometry, columns));
            // Counting mismatches instead of asserting each pixel gives one message per case, not
            // thousands.
            int different = 0;
            for (size_t i = 0; i < pixels.size(); ++i)
                different += pixels[i] != expected[i] ? 1 : 0;
            EXPECT_EQ(0, different);
        }
    }
}

// The whole plain paint onto a DC shows the same pixels as the drawing into memory.
TEST_F(MeterDrawingTest, ThePlainPaintShowsWhatTheDrawingDrew)
{
    const MeterGeometry geometry(683, 185);
    std::vector<uint32_t> drawn(683u * 185u);
    ASSERT_TRUE(DrawMeterIntoPixels(drawn.data(), 683, geometry, RisingColumns()));
    // The green prefill makes any pixel the paint skips differ from the drawing.
    PixelCanvas canvas(683, 185, 0xFF00FF00);
    ASSERT_TRUE(canvas.IsValid());
    ASSERT_TRUE(PaintMeterLiteral(canvas.Dc(), geometry, RisingColumns()));
    ::GdiFlush();
    int different = 0;
    for (size_t i = 0; i < drawn.size(); ++i)
        different += ((drawn[i] ^ canvas.Bits()[i]) & 0xFFFFFF) != 0 ? 1 : 0;
    EXPECT_EQ(0, different);
}

TEST_F(MeterDrawingTest, TooSmallForCellsIsOnlyBlack)
{
    // Both dimensions too small, width alone too small (126 x 185), and height alone too small
    // (683 x 102).
    const int kSizes[][2] = {{1, 1}, {60, 30}, {126, 185}, {683, 102}};
    for (const auto& size : kSizes) {
        SCOPED_TRACE(testing::Message() << size[0] << "x" << size[1]);
        std::vector<uint32_t> pixels(static_cast<size_t>(size[0]) * size[1], 0x12345678);
        // Every pixel, alpha included, must become the background colour, so not even the frame is
        // drawn.
        ASSERT_TRUE(DrawMeterIntoPixels(pixels.data(), size[0], MeterGeometry(size[0], size[1]), FallingColumns()));
        for (uint32_t pixel : pixels)
            ASSERT_EQ(MeterScale::kBackgroundColor, pixel);
    }
    uint32_t pixel = 0;
    // A zero-size geometry makes the drawing report failure.
    EXPECT_FALSE(DrawMeterIntoPixels(&pixel, 1, MeterGeometry(0, 0), MeterColumns()));
}
