// The meter as the chart window paints it each frame equals, pixel for pixel, the meter
// drawn the plain way, through a run of frames that raise and drop every column and through
// changes of size.

#include "app/views/MeterCanvas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "framework/views/GdiplusSession.h"
#include "app/views/MeterDrawing.h"
#include "tests/app/views/MeterPixels.h"

using namespace MeterTest;

namespace {

// A reproducible run of frames: columns jump anywhere in 0..25 between frames, with the
// extremes and a repeated frame among them.
std::vector<MeterColumns> FrameRun()
{
    std::vector<MeterColumns> frames = {MeterColumns(), RisingColumns(), FallingColumns(), FallingColumns()};
    uint32_t state = 12345;
    for (int frame = 0; frame < 8; ++frame) {
        MeterColumns columns;
        for (int& lit : columns.lit) {
            state = state * 1664525u + 1013904223u;
            lit = static_cast<int>((state >> 16) % 26);
        }
        frames.push_back(columns);
    }
    MeterColumns full;
    for (int& lit : full.lit)
        lit = MeterScale::kMostLitCells;
    frames.push_back(full);
    frames.push_back(MeterColumns());
    return frames;
}

// Pixels that differ between the canvas and the plain drawing of the same frame.
int DifferingPixels(const MeterCanvas& canvas, const MeterGeometry& geometry, const MeterColumns& columns)
{
    const int w = geometry.Width();
    std::vector<uint32_t> plain(static_cast<size_t>(w) * geometry.Height());
    if (!DrawMeterIntoPixels(plain.data(), w, geometry, columns))
        return -1;
    ::GdiFlush();
    int different = 0;
    for (int y = 0; y < geometry.Height(); ++y) {
        for (int x = 0; x < w; ++x)
            different += canvas.Row(y)[x] != plain[static_cast<size_t>(y) * w + x] ? 1 : 0;
    }
    return different;
}

} // namespace

TEST(MeterCanvas, EveryFrameEqualsThePlainDrawing)
{
    DIDizozodor::GdiplusSession gdiplus;
    ASSERT_TRUE(gdiplus.IsStarted());
    const std::vector<MeterColumns> frames = FrameRun();
    // The two panel sizes and odd ones whose cells round differently, growing and shrinking.
    const int kSizes[][2] = {{1366, 370}, {683, 185}, {127, 103}, {401, 257}, {1001, 133}};
    MeterCanvas canvas;
    for (const auto& size : kSizes) {
        const MeterGeometry geometry(size[0], size[1]);
        ASSERT_TRUE(canvas.Prepare(size[0], size[1]));
        // Every cell is one rectangle of one colour: the pictures are let go.
        EXPECT_EQ(0u, canvas.PictureBytes());
        for (size_t frame = 0; frame < frames.size(); ++frame) {
            SCOPED_TRACE(testing::Message() << size[0] << "x" << size[1] << ", frame " << frame);
            canvas.Compose(frames[frame]);
            ASSERT_EQ(0, DifferingPixels(canvas, geometry, frames[frame]));
        }
    }
}

TEST(MeterCanvas, CopiesOnlyWhatIsAskedOntoTheDc)
{
    DIDizozodor::GdiplusSession gdiplus;
    ASSERT_TRUE(gdiplus.IsStarted());
    MeterCanvas canvas;
    ASSERT_TRUE(canvas.Prepare(683, 185));
    canvas.Compose(RisingColumns());
    PixelCanvas target(683, 185, 0xFF00FF00);
    ASSERT_TRUE(canvas.CopyTo(target.Dc(), RECT{100, 50, 300, 120}));
    EXPECT_EQ(0xFF00FF00u, target.At(99, 60));
    EXPECT_EQ(0xFF00FF00u, target.At(150, 49));
    EXPECT_EQ(0xFF00FF00u, target.At(300, 60));
    EXPECT_EQ(canvas.Row(60)[150] & 0xFFFFFF, target.At(150, 60) & 0xFFFFFF);
    // An area beyond the picture copies nothing and is no failure.
    EXPECT_TRUE(canvas.CopyTo(target.Dc(), RECT{700, 0, 800, 50}));
}

TEST(MeterCanvas, RefusesSizesWithoutCells)
{
    DIDizozodor::GdiplusSession gdiplus;
    MeterCanvas canvas;
    ASSERT_TRUE(canvas.Prepare(683, 185));
    const int kSizes[][2] = {{0, 0}, {126, 185}, {683, 102}, {-1, 185}};
    for (const auto& size : kSizes) {
        SCOPED_TRACE(testing::Message() << size[0] << "x" << size[1]);
        EXPECT_FALSE(canvas.Prepare(size[0], size[1]));
        EXPECT_FALSE(canvas.IsReady());
        canvas.Compose(RisingColumns());
        PixelCanvas target(10, 10, 0xFF00FF00);
        EXPECT_FALSE(canvas.CopyTo(target.Dc(), RECT{0, 0, 10, 10}));
    }
}
