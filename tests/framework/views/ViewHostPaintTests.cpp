// The host's painting on real windows: lazy layout, the off-screen surface, the per-pixel
// layered mode and invalidations from other threads, with the pixels read back.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "framework/render/TextPixelCache.h"
#include "framework/views/HostRenderer.h"
#include "framework/views/INotifyUI.h"
#include "framework/views/LayeredPresenter.h"
#include "framework/views/Notification.h"
#include "framework/views/ViewHost.h"
#include "support/views/ProbeView.h"
#include "tests/framework/render/support/DibCanvas.h"
#include "tests/framework/views/HostTestWindow.h"
#include "support/views/HandOver.h"

using namespace DIDizozodor;
using HostTest::HostTestWindow;
using HostTest::PumpMessages;
using HostTest::ProbeContainer;
using HostTest::ProbeView;

namespace {

constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kBlue = 0xFF0000FF;
constexpr uint32_t kGreen = 0xFF00FF00;

// A plain view filled with its color, placed at moveTo during a layout when that is set, and
// counting the threads other than its own that ask whether it is shown.
class PaintedView : public ProbeView {
public:
    PaintedView(const wchar_t* name, RECT bounds, uint32_t color) : ProbeView(name, bounds)
    {
        UpdateBackgroundColor(color);
    }
    void SetBounds(RECT bounds, bool needInvalidate) override
    {
        ProbeView::SetBounds(::IsRectEmpty(&moveTo) ? bounds : moveTo, needInvalidate);
    }
    RECT moveTo = {};
    bool IsShown() const override
    {
        if (::GetCurrentThreadId() != owner_)
            ++foreignReads;
        return ProbeView::IsShown();
    }
    mutable std::atomic<int> foreignReads{0};

private:
    DWORD owner_ = ::GetCurrentThreadId();
};

// Its color, then its children.
class PaintedContainer : public ProbeContainer {
public:
    PaintedContainer(const wchar_t* name, RECT bounds, uint32_t color) : ProbeContainer(name, bounds)
    {
        UpdateBackgroundColor(color);
    }
};

class WindowInitCounter : public INotifyUI {
public:
    void OnNotification(Notification& notification) override
    {
        if (notification.Kind.SameAs(L"windowinit"))
            ++count;
    }
    int count = 0;
};

// The window's pixels as the screen has them.
uint32_t ScreenPixel(HWND window, int x, int y)
{
    HDC dc = ::GetDC(window);
    const COLORREF color = ::GetPixel(dc, x, y);
    ::ReleaseDC(window, dc);
    return 0xFF000000u | (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
}

// Keeps a copy of each frame the host hands its per-pixel layered window, and passes the
// frame on: no window DC reads a layered window's pixels back under Wine.
class FrameRecorder : public LayeredPresenter {
public:
    bool IsAvailable() const override { return SystemLayeredPresenter().IsAvailable(); }
    bool Present(HWND window, HDC windowDc, POINT position, SIZE size, HDC source, BYTE alpha) override
    {
        ++count_;
        DIBSECTION section = {};
        const HGDIOBJ bitmap = ::GetCurrentObject(source, OBJ_BITMAP);
        ::GdiFlush();
        if (::GetObjectW(bitmap, sizeof(section), &section) == sizeof(section) && section.dsBm.bmBits != nullptr
            && section.dsBm.bmBitsPixel == 32) {
            width_ = section.dsBm.bmWidth;
            height_ = section.dsBm.bmHeight;
            bottomUp_ = section.dsBmih.biHeight > 0;
            const auto* bits = static_cast<const uint32_t*>(section.dsBm.bmBits);
            pixels_.assign(bits, bits + static_cast<size_t>(width_) * static_cast<size_t>(height_));
        }
        return SystemLayeredPresenter().Present(window, windowDc, position, size, source, alpha);
    }

    int Count() const { return count_; }
    // The last frame's pixel at client (x, y); 0 outside it.
    uint32_t Pixel(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width_ || y >= height_)
            return 0;
        const int row = bottomUp_ ? height_ - 1 - y : y;
        return pixels_[static_cast<size_t>(row) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
    }

private:
    int count_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool bottomUp_ = false;
    std::vector<uint32_t> pixels_;
};

// Counts the layered refresh timer's ticks, so a test can wait for refreshes that paint
// nothing.
class RefreshCountingWindow : public HostTestWindow {
public:
    using HostTestWindow::HostTestWindow;
    LRESULT HandleWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_TIMER && wParam == kLayeredRefreshTimer)
            ++refreshTicks;
        return HostTestWindow::HandleWindowMessage(message, wParam, lParam);
    }
    int refreshTicks = 0;
};

// Pumps until `done` holds, waking on messages and timers; false after many rounds without.
template <typename Done>
bool PumpUntil(Done done)
{
    for (int round = 0; round < 500 && !done(); ++round) {
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        PumpMessages();
    }
    return done();
}

class HostPaintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(nullptr, window.Create(60, 60, 200, 120));
        host.AttachWindow(window.Handle());
        host.AddListener(&inits);
        root = new PaintedContainer(L"root", RECT{}, kBlue);
        left = root->Add(new PaintedView(L"left", RECT{10, 10, 60, 60}, kRed));
        ASSERT_TRUE(host.AttachRoot(Owned(root)));
    }
    void TearDown() override { host.RemoveListener(&inits); }

    void PaintNow()
    {
        ::InvalidateRect(window.Handle(), nullptr, FALSE);
        ::UpdateWindow(window.Handle());
    }

    ViewHost host;
    RefreshCountingWindow window{host};
    WindowInitCounter inits;
    PaintedContainer* root = nullptr;
    PaintedView* left = nullptr;
};

} // namespace

TEST_F(HostPaintTest, TheFirstPaintLaysTheRootOutToTheClientAndSaysWindowInitOnce)
{
    PaintNow();
    RECT client = {};
    ::GetClientRect(window.Handle(), &client);
    EXPECT_TRUE(::EqualRect(&client, &root->GetBounds()));
    EXPECT_EQ(1, root->layouts);
    EXPECT_EQ(1, inits.count);
    EXPECT_EQ(kRed, ScreenPixel(window.Handle(), 20, 20));
    EXPECT_EQ(kBlue, ScreenPixel(window.Handle(), 100, 80));

    PaintNow();
    EXPECT_EQ(1, root->layouts);
    EXPECT_EQ(1, inits.count);
}

// Texts come from the text cache on later paints, until the system says fonts or their
// smoothing may have changed: then the window is painted again with text drawn afresh.
TEST_F(HostPaintTest, ASettingOrFontChangeRepaintsWithTextDrawnAfresh)
{
    left->onDrawText = [](ProbeView& self, HDC dc) {
        HostRenderer::PaintPlainText(dc, self.GetHost(), self.GetBounds(), L"Bass", 0xFFFFFFFF, -1,
                                     DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    };
    PaintNow();
    const size_t hits = TextPixelCache::Hits();
    PaintNow();
    EXPECT_EQ(hits + 1, TextPixelCache::Hits());
    for (UINT message : {static_cast<UINT>(WM_SETTINGCHANGE), static_cast<UINT>(WM_FONTCHANGE)}) {
        ::SendMessageW(window.Handle(), message, message == WM_SETTINGCHANGE ? SPI_SETFONTSMOOTHING : 0, 0);
        RECT update = {};
        EXPECT_TRUE(::GetUpdateRect(window.Handle(), &update, FALSE)) << message;
        const size_t before = TextPixelCache::Hits();
        ::UpdateWindow(window.Handle());
        EXPECT_EQ(before, TextPixelCache::Hits()) << message;
    }
}

TEST_F(HostPaintTest, OnlyTheUpdateRectangleIsPaintedAndNothingWhenNothingIsDirty)
{
    PaintNow();
    const int rootPaints = root->paints;
    const int leftPaints = left->paints;
    // Nothing to update: the views are not touched.
    EXPECT_TRUE(::SendMessageW(window.Handle(), WM_PAINT, 0, 0) == 0);
    EXPECT_EQ(rootPaints, root->paints);

    // A rectangle away from the left view repaints the root only.
    RECT away = {120, 70, 150, 100};
    host.MarkDirty(away);
    ::UpdateWindow(window.Handle());
    EXPECT_EQ(rootPaints + 1, root->paints);
    EXPECT_EQ(leftPaints, left->paints);
}

TEST_F(HostPaintTest, ANewClientSizeLaysTheRootOutAgainAndPaintsItWhole)
{
    PaintNow();
    ::SetWindowPos(window.Handle(), nullptr, 0, 0, 260, 150, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    PaintNow();
    RECT client = {};
    ::GetClientRect(window.Handle(), &client);
    EXPECT_TRUE(::EqualRect(&client, &root->GetBounds()));
    EXPECT_EQ(kBlue, ScreenPixel(window.Handle(), client.right - 5, client.bottom - 5));
}

// The surface a host paints through lives on between paints and is made again only for
// another size or kind.
TEST(HostSurface, IsMadeAgainOnlyForAnotherSizeOrKind)
{
    const MemoryDC dc(::CreateCompatibleDC(nullptr));
    ASSERT_TRUE(dc);
    HostSurface surface;
    ASSERT_TRUE(surface.Ensure(dc.get(), SIZE{40, 30}, true));
    const HBITMAP first = surface.Bitmap();
    ASSERT_NE(nullptr, surface.Bits());
    ASSERT_TRUE(surface.Ensure(dc.get(), SIZE{40, 30}, true));
    EXPECT_EQ(first, surface.Bitmap());
    ASSERT_TRUE(surface.Ensure(dc.get(), SIZE{60, 35}, true));
    EXPECT_EQ(60, surface.Size().cx);
    EXPECT_EQ(35, surface.Size().cy);
    ASSERT_TRUE(surface.Ensure(dc.get(), SIZE{60, 35}, false));
    EXPECT_EQ(nullptr, surface.Bits());
    EXPECT_FALSE(surface.Ensure(dc.get(), SIZE{0, 35}, true));
    EXPECT_FALSE(surface.Exists());
}

TEST_F(HostPaintTest, OnlyViewsThatAskedAreLaidOutAgain)
{
    PaintNow();
    EXPECT_EQ(1, root->layouts);
    const int leftLayouts = left->layouts;
    left->RequestLayout();
    EXPECT_TRUE(host.IsLayoutPending());
    PaintNow();
    EXPECT_EQ(1, root->layouts);
    EXPECT_EQ(leftLayouts + 1, left->layouts);
    EXPECT_FALSE(host.IsLayoutPending());
}

TEST_F(HostPaintTest, WhatTheLayoutInvalidatesIsPaintedInTheSamePass)
{
    PaintNow();
    // The view moves during the next layout: its new place was never in the update region
    // the paint started from, yet it is on the screen once the paint is done.
    left->moveTo = RECT{120, 60, 170, 110};
    left->RequestLayout();
    RECT small = {0, 0, 5, 5};
    ::InvalidateRect(window.Handle(), &small, FALSE);
    ::UpdateWindow(window.Handle());
    EXPECT_EQ(kRed, ScreenPixel(window.Handle(), 140, 80));
}

TEST_F(HostPaintTest, PrintClientPaintsTheWholeTreeIntoTheGivenDc)
{
    PaintNow();
    RenderTest::DibCanvas canvas(200, 120);
    canvas.Fill(kGreen);
    ::SendMessageW(window.Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
    // GDI leaves the alpha of what it draws into a DIB alone; the colours are what counts.
    EXPECT_EQ(kRed & 0xFFFFFF, canvas.Pixel(20, 20) & 0xFFFFFF);
    EXPECT_EQ(kBlue & 0xFFFFFF, canvas.Pixel(100, 80) & 0xFFFFFF);
}

TEST(HostPaint, WithoutARootTheWindowIsBlackAndNotRepaintedForever)
{
    ViewHost host;
    HostTestWindow window{host};
    ASSERT_NE(nullptr, window.Create(60, 60, 100, 80));
    host.AttachWindow(window.Handle());
    ::InvalidateRect(window.Handle(), nullptr, FALSE);
    ::UpdateWindow(window.Handle());
    EXPECT_EQ(0xFF000000u, ScreenPixel(window.Handle(), 10, 10));
    RECT update = {};
    EXPECT_FALSE(::GetUpdateRect(window.Handle(), &update, FALSE));
}

TEST_F(HostPaintTest, PerPixelLayeredPaintsOnItsTimerWithTheViewsAlpha)
{
    FrameRecorder frames;
    const LayeredPresenterScope presenting(frames);
    host.SetPerPixelLayered(true);
    ASSERT_TRUE(host.IsPerPixelLayered());
    EXPECT_NE(0, ::GetWindowLongPtrW(window.Handle(), GWL_EXSTYLE) & WS_EX_LAYERED);
    ASSERT_TRUE(PumpUntil([&] { return frames.Count() > 0 && left->paints > 0; }));
    EXPECT_EQ(kRed, frames.Pixel(20, 20));
    EXPECT_EQ(kBlue, frames.Pixel(100, 80));

    // Invalidating gives the system nothing to paint; the refresh timer paints what the host
    // kept of it.
    const int before = left->paints;
    left->InvalidateView();
    RECT update = {};
    EXPECT_FALSE(::GetUpdateRect(window.Handle(), &update, FALSE));
    ASSERT_TRUE(PumpUntil([&] { return left->paints > before; }));
    // Painted, nothing is kept: the refreshes that follow present no frame.
    const int presented = frames.Count();
    const int ticks = window.refreshTicks;
    ASSERT_TRUE(PumpUntil([&] { return window.refreshTicks >= ticks + 3; }));
    EXPECT_EQ(presented, frames.Count());

    host.SetPerPixelLayered(false);
    EXPECT_EQ(0, ::GetWindowLongPtrW(window.Handle(), GWL_EXSTYLE) & WS_EX_LAYERED);
}

TEST_F(HostPaintTest, TheLayeredBackgroundMasksFreshPixelsOnlyOnce)
{
    FrameRecorder frames;
    const LayeredPresenterScope presenting(frames);
    // A half-transparent white background: every painted pixel takes its alpha.
    ASSERT_NE(nullptr, host.AddImageEntry(L"mask.png", RenderTest::MakeImage(4, 4, std::vector<uint32_t>(16, 0x80808080u), true)));
    host.SetPerPixelLayered(true);
    host.SetLayeredBackground(L"mask.png");
    ASSERT_TRUE(PumpUntil([&] { return frames.Count() > 0 && left->paints > 0; }));
    const uint32_t masked = frames.Pixel(20, 20);
    EXPECT_EQ(0x80u, masked >> 24);
    EXPECT_EQ(0xFFu * 0x80u / 255u, (masked >> 16) & 0xFF);

    // Repainting a part leaves the pixels masked once, not twice.
    const int before = left->paints;
    left->InvalidateView();
    ASSERT_TRUE(PumpUntil([&] { return left->paints > before && frames.Count() > 1; }));
    EXPECT_EQ(masked, frames.Pixel(20, 20));
    EXPECT_EQ(masked, frames.Pixel(59, 59));
}

TEST_F(HostPaintTest, AnotherThreadsInvalidationIsRepaintedWithoutItReadingTheTree)
{
    PaintNow();
    const int before = left->paints;
    std::thread worker([&] { left->InvalidateView(); });
    worker.join();
    EXPECT_EQ(0, left->foreignReads.load());
    ASSERT_TRUE(PumpUntil([&] { return left->paints > before; }));

    // A view that dies before its request is handled is forgotten with it.
    std::thread again([&] { left->InvalidateView(); });
    again.join();
    auto* children = static_cast<IViewContainer*>(root->QueryViewInterface(L"IContainer"));
    ASSERT_TRUE(children->RemoveChild(left));
    left = nullptr;
    PumpMessages();
    SUCCEED();
}
