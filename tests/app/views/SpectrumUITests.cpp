// The meter view on a real host window: its chart window on the view's rectangle and shown
// only while the view and its ancestors are, the levels it is handed painted in the meter's
// colours (read back from the screen and through WM_PRINTCLIENT), black for areas too small
// for cells, and repaint requests from other threads that reach only the chart window.

#include "app/views/SpectrumUI.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>
#include <vector>

#include "app/spectrum/SharedFrameBlock.h"
#include "app/spectrum/SpectrumLevels.h"
#include "app/spectrum/SpectrumThread.h"
#include "framework/views/GdiplusSession.h"
#include "app/views/MeterDrawing.h"
#include "support/views/ProbeView.h"
#include "tests/app/views/MeterPixels.h"
#include "tests/framework/views/HostTestWindow.h"
#include "support/views/HandOver.h"

using namespace DIDizozodor;
using namespace MeterTest;
using HostTest::HostTestWindow;
using HostTest::ProbeContainer;
using HostTest::PumpMessages;

namespace {

// A level that lights exactly `lit` cells.
float LevelLighting(int lit)
{
    return -100.0f + 140.0f * static_cast<float>(lit) / 25.0f + 0.01f;
}

void FillLevels(float* levels, const MeterColumns& columns)
{
    for (size_t k = 0; k < kLevelCount; ++k)
        levels[k] = -1000.0f;
    for (int j = 0; j < MeterLayout::kColumns; ++j)
        levels[5 * j] = LevelLighting(columns.lit[j]);
}

bool IsVisibleStyle(HWND window)
{
    return (::GetWindowLongPtrW(window, GWL_STYLE) & WS_VISIBLE) != 0;
}

RECT RectInParent(HWND window)
{
    RECT rect = {};
    ::GetWindowRect(window, &rect);
    ::MapWindowPoints(nullptr, ::GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// A host window large enough for the large meter, with the tree
//   root (0,0,1420,420)
//     panel (10,10,1410,410)
//       meter, a 683 x 185 SpectrumUI at (20,30)
class SpectrumViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(gdiplus.IsStarted());
        ASSERT_NE(nullptr, window.Create(20, 20, 1420, 420));
        host.AttachWindow(window.Handle());
        root = new ProbeContainer(L"root", RECT{0, 0, 1420, 420});
        panel = root->Add(new ProbeContainer(L"panel", RECT{10, 10, 1410, 410}));
        meter = new SpectrumUI(window.Handle());
        meter->SetViewName(L"spectrum_music");
        meter->SetBounds(RECT{20, 30, 703, 215}, false);
        panel->Add(meter);
        ASSERT_TRUE(host.AttachRoot(Owned(root)));
        ASSERT_NE(nullptr, meter->GetNativeHandle());
        ::UpdateWindow(window.Handle());
        PumpMessages();
    }

    HWND Chart() const { return meter->GetNativeHandle(); }

    void Publish(const MeterColumns& columns)
    {
        float levels[kLevelCount];
        FillLevels(levels, columns);
        meter->PublishLevels(levels);
    }

    // The chart painted through WM_PRINTCLIENT, the path WM_PAINT takes too.
    void PrintChart(PixelCanvas& canvas) const
    {
        ::SendMessageW(Chart(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
        ::GdiFlush();
    }

    DIDizozodor::GdiplusSession gdiplus;
    ViewHost host;
    HostTestWindow window{host};
    ProbeContainer* root = nullptr;
    ProbeContainer* panel = nullptr;
    SpectrumUI* meter = nullptr;
};

} // namespace

TEST_F(SpectrumViewTest, TheChartWindowIsAChildOnTheViewsRectangle)
{
    EXPECT_EQ(window.Handle(), ::GetParent(Chart()));
    EXPECT_NE(0, ::GetWindowLongPtrW(Chart(), GWL_STYLE) & WS_CHILD);
    const RECT kPlaces[] = {{20, 30, 703, 215}, {0, 0, 1366, 370}, {40, 10, 140, 60}, {50, 50, 50, 50}};
    for (const RECT& place : kPlaces) {
        SCOPED_TRACE(place.left);
        meter->SetBounds(place, false);
        const RECT shown = RectInParent(Chart());
        EXPECT_TRUE(::EqualRect(&place, &shown)) << shown.left << "," << shown.top << "," << shown.right << ","
                                                 << shown.bottom;
    }
}

TEST_F(SpectrumViewTest, PaintsTheLastFrameInTheMetersColoursAtBothSizes)
{
    const RECT kPlaces[] = {{20, 30, 703, 215}, {20, 30, 1386, 400}};
    const MeterColumns kFrames[] = {RisingColumns(), FallingColumns()};
    for (const RECT& place : kPlaces) {
        meter->SetBounds(place, false);
        const MeterGeometry geometry(place.right - place.left, place.bottom - place.top);
        for (const MeterColumns& columns : kFrames) {
            SCOPED_TRACE(testing::Message() << geometry.Width() << "x" << geometry.Height() << ", column 0 lights "
                                            << columns.lit[0]);
            Publish(columns);
            meter->RequestRepaint();
            ::UpdateWindow(Chart());

            PixelCanvas screen(geometry.Width(), geometry.Height(), 0xFF00FF00);
            ASSERT_TRUE(ReadWindowPixels(Chart(), screen));
            ExpectMeterColors([&](int x, int y) { return screen.At(x, y); }, geometry, columns);

            // Through WM_PRINTCLIENT: exactly the plain drawing's pixels.
            PixelCanvas printed(geometry.Width(), geometry.Height(), 0xFF00FF00);
            PrintChart(printed);
            std::vector<uint32_t> plain(static_cast<size_t>(geometry.Width()) * geometry.Height());
            ASSERT_TRUE(DrawMeterIntoPixels(plain.data(), geometry.Width(), geometry, columns));
            int different = 0;
            for (size_t i = 0; i < plain.size(); ++i)
                different += ((plain[i] ^ printed.Bits()[i]) & 0xFFFFFF) != 0 ? 1 : 0;
            EXPECT_EQ(0, different);
        }
    }
}

TEST_F(SpectrumViewTest, ShowsEveryCellUnlitBeforeTheFirstFrame)
{
    PixelCanvas printed(683, 185, 0xFF00FF00);
    PrintChart(printed);
    ExpectMeterColors([&](int x, int y) { return printed.At(x, y); }, MeterGeometry(683, 185), MeterColumns());
}

// NaN lights nothing and plus infinity the whole column, whatever the spectrum thread hands
// over; minus infinity (silence) lights nothing.
TEST_F(SpectrumViewTest, LevelsThatAreNotNumbersLightNothingAndInfinityLightsAll)
{
    float levels[kLevelCount];
    FillLevels(levels, RisingColumns());
    const float kNaN = std::numeric_limits<float>::quiet_NaN();
    const float kInfinity = std::numeric_limits<float>::infinity();
    levels[5 * 3] = kNaN;
    levels[5 * 4] = kInfinity;
    levels[5 * 5] = -kInfinity;
    levels[5 * 20] = -kNaN;
    levels[5 * 21] = 1e38f;
    meter->PublishLevels(levels);
    MeterColumns expected = RisingColumns();
    expected.lit[3] = 0;
    expected.lit[4] = 25;
    expected.lit[5] = 0;
    expected.lit[20] = 0;
    expected.lit[21] = 25;

    PixelCanvas printed(683, 185, 0xFF00FF00);
    PrintChart(printed);
    ExpectMeterColors([&](int x, int y) { return printed.At(x, y); }, MeterGeometry(683, 185), expected);
}

// The chart window shows while the view and every ancestor are shown, whichever call came
// last and whatever it said. The probe containers pass nothing down, so the test passes
// their visibility down as containers do where a step says so.
TEST_F(SpectrumViewTest, TheChartFollowsTheViewsVisibilityAndItsAncestors)
{
    struct Step {
        const char* what;
        void (*act)(ProbeContainer& panel, SpectrumUI& meter);
        bool chartShown;
    };
    const Step kSteps[] = {
        {"hide the view", [](ProbeContainer&, SpectrumUI& m) { m.SetShown(false); }, false},
        {"show the view", [](ProbeContainer&, SpectrumUI& m) { m.SetShown(true); }, true},
        {"hide the panel, which tells the view",
         [](ProbeContainer& p, SpectrumUI& m) {
             p.SetShown(false);
             m.SetShownByParent(false);
         },
         false},
        {"hide and show the view under the hidden panel",
         [](ProbeContainer&, SpectrumUI& m) {
             m.SetShown(false);
             m.SetShown(true);
         },
         false},
        {"show the panel, which tells the view",
         [](ProbeContainer& p, SpectrumUI& m) {
             p.SetShown(true);
             m.SetShownByParent(true);
         },
         true},
        {"hide the view, then hide and show the panel",
         [](ProbeContainer& p, SpectrumUI& m) {
             m.SetShown(false);
             p.SetShown(false);
             m.SetShownByParent(false);
             p.SetShown(true);
             m.SetShownByParent(true);
         },
         false},
        {"show the view", [](ProbeContainer&, SpectrumUI& m) { m.SetShown(true); }, true},
        {"hide the panel without telling the view, then hide and show the view",
         [](ProbeContainer& p, SpectrumUI& m) {
             p.SetShown(false);
             m.SetShown(false);
             m.SetShown(true);
         },
         false},
        {"show the panel and tell the view", [](ProbeContainer& p, SpectrumUI& m) {
             p.SetShown(true);
             m.SetShownByParent(true);
         },
         true},
    };
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.what);
        step.act(*panel, *meter);
        EXPECT_EQ(step.chartShown, IsVisibleStyle(Chart()));
    }
}

// Every paint validates the update region, also when there is no room for cells, and an area
// too small for cells is black.
TEST_F(SpectrumViewTest, PaintingValidatesAndAreasTooSmallForCellsAreBlack)
{
    struct Case {
        int width;
        int height;
        bool black;
    };
    const Case kCases[] = {{683, 185, false}, {60, 30, true}, {126, 185, true}, {683, 102, true}, {1, 1, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        meter->SetBounds(RECT{20, 30, 20 + c.width, 30 + c.height}, false);
        ::InvalidateRect(Chart(), nullptr, FALSE);
        ::UpdateWindow(Chart());
        RECT left = {};
        EXPECT_FALSE(::GetUpdateRect(Chart(), &left, FALSE));

        PixelCanvas printed(c.width, c.height, 0xFF00FF00);
        PrintChart(printed);
        int black = 0;
        for (int i = 0; i < c.width * c.height; ++i)
            black += (printed.Bits()[i] & 0xFFFFFF) == 0 ? 1 : 0;
        if (c.black)
            EXPECT_EQ(c.width * c.height, black);
        else
            EXPECT_LT(black, c.width * c.height);
    }
    // No client area at all: nothing to paint, nothing left to paint.
    meter->SetBounds(RECT{20, 30, 20, 30}, false);
    PixelCanvas untouched(4, 4, 0xFF00FF00);
    PrintChart(untouched);
    EXPECT_EQ(0xFF00FF00u, untouched.At(0, 0));
}

TEST_F(SpectrumViewTest, TheChartClassHasNoBackgroundAndErasesNothing)
{
    EXPECT_EQ(0, ::GetClassLongPtrW(Chart(), GCLP_HBRBACKGROUND));
    PixelCanvas canvas(8, 8, 0xFF00FF00);
    EXPECT_NE(0, ::SendMessageW(Chart(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas.Dc()), 0));
    EXPECT_EQ(0xFF00FF00u, canvas.At(3, 3));
}

// From another thread a frame invalidates the chart window and nothing else: no paint of the
// host window and no message to it, so no view of the tree is reached.
TEST_F(SpectrumViewTest, ARepaintRequestFromAnotherThreadOnlyInvalidatesTheChart)
{
    ::ValidateRect(window.Handle(), nullptr);
    ::ValidateRect(Chart(), nullptr);
    PumpMessages();
    float levels[kLevelCount];
    FillLevels(levels, FallingColumns());
    std::thread worker([&] {
        meter->PublishLevels(levels);
        meter->RequestRepaint();
    });
    worker.join();

    RECT dirty = {};
    EXPECT_TRUE(::GetUpdateRect(Chart(), &dirty, FALSE));
    EXPECT_FALSE(::GetUpdateRect(window.Handle(), &dirty, FALSE));
    MSG message;
    EXPECT_FALSE(::PeekMessageW(&message, window.Handle(), 0, 0, PM_NOREMOVE | PM_QS_POSTMESSAGE));

    ::UpdateWindow(Chart());
    PixelCanvas screen(683, 185, 0xFF00FF00);
    ASSERT_TRUE(ReadWindowPixels(Chart(), screen));
    ExpectMeterColors([&](int x, int y) { return screen.At(x, y); }, MeterGeometry(683, 185), FallingColumns());
}

// A paint shows the latest levels, so a frame that lights the same cells as the one before
// asks for none; one that changes a single cell does.
TEST_F(SpectrumViewTest, OnlyAFrameThatChangesACellAsksForAPaint)
{
    Publish(RisingColumns());
    meter->RequestRepaint();
    ::UpdateWindow(Chart());
    RECT dirty = {};
    struct Step {
        const char* what;
        int column3;
        float column7;
        bool paintAsked;
    };
    const Step kSteps[] = {
        {"the same frame", 3, LevelLighting(7), false},
        {"other levels lighting the same cells", 3, LevelLighting(7) + 1.0f, false},
        {"one cell more in column 3", 4, LevelLighting(7), true},
        {"back to the frame before", 3, LevelLighting(7), true},
    };
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.what);
        float levels[kLevelCount];
        FillLevels(levels, RisingColumns());
        levels[5 * 3] = LevelLighting(step.column3);
        levels[5 * 7] = step.column7;
        meter->PublishLevels(levels);
        meter->RequestRepaint();
        EXPECT_EQ(step.paintAsked, ::GetUpdateRect(Chart(), &dirty, FALSE) != FALSE);
        if (step.paintAsked) {
            // Only column 3's changed cell is asked for.
            RECT client = {};
            ::GetClientRect(Chart(), &client);
            const MeterGeometry geometry(client.right, client.bottom);
            const PixelSpan column = geometry.ColumnPixels(3);
            const PixelSpan row = geometry.RowPixels(MeterLayout::kRows - 4);
            EXPECT_EQ(column.begin, dirty.left);
            EXPECT_EQ(column.end, dirty.right);
            EXPECT_EQ(row.begin, dirty.top);
            EXPECT_EQ(row.end, dirty.bottom);
        }
        ::UpdateWindow(Chart());
    }
}

// The whole road from the engine's block: the spectrum thread's frames light the column of
// the loud bin on the screen.
TEST_F(SpectrumViewTest, FramesOfTheSpectrumThreadReachTheScreen)
{
    const wchar_t kBlockName[] = L"Global\\KorvelTestSpectrumViewBlock";
    SharedFrameBlock engineSide;
    ASSERT_TRUE(OpenFrameBlock(engineSide, kBlockName));
    // A full-scale cosine in bin 10, the level of column 2: power 128^2, level 97.
    float* samples = engineSide.WritableSamples();
    for (int n = 0; n < 256; ++n)
        samples[n] = static_cast<float>(std::cos(2 * 3.14159265358979323846 * 10 * n / 256));

    SharedFrameBlock block;
    SpectrumThread thread(block, meter, kBlockName, SpectrumThread::Timing{3000, 10});
    ASSERT_TRUE(thread.Start());
    MeterColumns expected;
    expected.lit[2] = 25;
    const MeterGeometry geometry(683, 185);
    const MeterCellRect topLit = geometry.Cell(2, 8);
    PixelCanvas screen(683, 185, 0xFF00FF00);
    const bool lit = HostTest::PumpUntil([&] {
        return ReadWindowPixels(Chart(), screen)
            && (screen.At(static_cast<int>(topLit.x + topLit.width / 2), static_cast<int>(topLit.y + 1)) & 0xFFFFFF)
            == (MeterScale::kLitColor & 0xFFFFFF);
    });
    thread.Stop();
    ASSERT_TRUE(lit);
    ExpectMeterColors([&](int x, int y) { return screen.At(x, y); }, geometry, expected);
}

TEST(SpectrumView, DestroyingTheViewDestroysItsChartWindow)
{
    DIDizozodor::GdiplusSession gdiplus;
    ViewHost host;
    HostTestWindow window{host};
    ASSERT_NE(nullptr, window.Create(20, 20, 300, 200));
    auto* meter = new SpectrumUI(window.Handle());
    const HWND chart = meter->GetNativeHandle();
    ASSERT_TRUE(::IsWindow(chart));
    delete meter;
    EXPECT_FALSE(::IsWindow(chart));
}

// Without a window to be a child of there is no chart window, and placing, showing and
// feeding the view does nothing harmful; a chart window that went with its parent is no
// longer touched.
TEST(SpectrumView, WithoutAChartWindowTheViewStillWorks)
{
    SpectrumUI orphan(nullptr);
    EXPECT_EQ(nullptr, orphan.GetNativeHandle());
    orphan.SetBounds(RECT{0, 0, 683, 185}, true);
    orphan.SetShown(false);
    orphan.SetShown(true);
    float levels[kLevelCount] = {};
    orphan.PublishLevels(levels);
    orphan.RequestRepaint();
    EXPECT_TRUE(orphan.HasFrame());

    ViewHost host;
    HostTestWindow window{host};
    ASSERT_NE(nullptr, window.Create(20, 20, 300, 200));
    SpectrumUI meter(window.Handle());
    ASSERT_NE(nullptr, meter.GetNativeHandle());
    window.Destroy();
    EXPECT_EQ(nullptr, meter.GetNativeHandle());
    meter.SetBounds(RECT{0, 0, 683, 185}, true);
    meter.SetShown(false);
}
