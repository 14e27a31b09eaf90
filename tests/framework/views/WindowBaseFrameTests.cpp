// The frame a window base provides in place of the system's: hit testing of the resize
// borders and the caption band, a drag and a click by the real mouse, the rounded region,
// maximising within the work area, the system buttons by name and the default keys.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/OwnedHandle.h"
#include "framework/views/BaseView.h"
#include "framework/views/ViewHost.h"
#include "tests/framework/views/HostTestWindow.h"
#include "tests/framework/views/RealMouse.h"
#include "tests/framework/views/SkinnedTestWindow.h"

using namespace DIDizozodor;
using namespace HostTest;

namespace {

// The system buttons under their other names, and no "maxbtn" or "restorebtn".
constexpr wchar_t kOtherNamesLayout[] =
    L"<Window size=\"200,100\"><HorizontalLayout bkcolor=\"#FF303030\">"
    L"<ProbeButton name=\"button_minimize\" width=\"20\" /><ProbeButton name=\"button_maximize\" width=\"20\" />"
    L"<ProbeButton name=\"button_restore\" width=\"20\" /><ProbeButton name=\"button_close\" width=\"20\" />"
    L"<ProbeLabel name=\"title\" /></HorizontalLayout></Window>";

// A layout with no roundcorner attribute, used to check that such a window gets no region.
constexpr wchar_t kSquareLayout[] = L"<Window size=\"200,100\"><Control bkcolor=\"#FF303030\" /></Window>";

// Each test gets a skinned window at (100,100), 240 by 160. The skin folder is set before the
// window is created, and the window is painted so its views have bounds.
class WindowBaseFrameTest : public testing::Test {
protected:
    void SetUp() override
    {
        ViewHost::SetSkinFolder(WindowSkinFolder().c_str());
        ASSERT_NE(nullptr, window.CreateAt(100, 100, 240, 160));
        Settle();
    }

    // Painted, and so laid out, at its current size.
    void Settle()
    {
        ::UpdateWindow(window.Handle());
        PumpMessages();
    }

    // WM_NCHITTEST takes screen coordinates packed into lParam, so the client point is converted
    // first. The answer is the window's own hit code.
    LRESULT HitTest(POINT client)
    {
        ::ClientToScreen(window.Handle(), &client);
        return ::SendMessageW(window.Handle(), WM_NCHITTEST, 0, MAKELPARAM(client.x, client.y));
    }

    // The centre of a view's bounds, which the tests pass to HitTest as a client point.
    POINT ClientCentreOf(const wchar_t* name)
    {
        const RECT bounds = window.View(name)->GetBounds();
        return POINT{(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
    }

    SkinnedTestWindow window;
};

// With a width of 240 the right border starts at 236 = 240 - 4, so x 235 is still top or client;
// likewise the bottom border starts at 156. Views that take clicks (a text, an option, a button)
// stay HTCLIENT inside the band, while a label there answers HTCAPTION, so the window can be
// dragged by it.
TEST_F(WindowBaseFrameTest, BordersAndTheCaptionBandAreHitTestedAndClickableViewsStayClickable)
{
    const POINT title = ClientCentreOf(L"title");
    struct Case {
        const char* what;
        POINT point;
        LRESULT hit;
    };
    // 240 x 160, resize borders 4 on every side, a caption band 30 high.
    const Case kCases[] = {
        {"top left corner", {2, 2}, HTTOPLEFT},
        {"top", {100, 2}, HTTOP},
        {"top, last pixel before the right border", {235, 2}, HTTOP},
        {"top right corner, border's first pixel", {236, 2}, HTTOPRIGHT},
        {"top right corner", {239, 2}, HTTOPRIGHT},
        {"left", {2, 80}, HTLEFT},
        {"left border's last pixel", {3, 80}, HTLEFT},
        {"right border's first pixel", {236, 80}, HTRIGHT},
        {"inside the right border", {235, 80}, HTCLIENT},
        {"bottom left corner", {2, 157}, HTBOTTOMLEFT},
        {"bottom border's first pixel", {100, 156}, HTBOTTOM},
        {"above the bottom border", {100, 155}, HTCLIENT},
        {"bottom right corner", {237, 157}, HTBOTTOMRIGHT},
        {"a label in the caption band", title, HTCAPTION},
        {"the band's last row", {title.x, 29}, HTCAPTION},
        {"below the band", {title.x, 30}, HTCLIENT},
        {"a text in the band", ClientCentreOf(L"link"), HTCLIENT},
        {"an option in the band", ClientCentreOf(L"pin"), HTCLIENT},
        {"a button in the band", ClientCentreOf(L"minbtn"), HTCLIENT},
        {"the body", ClientCentreOf(L"body"), HTCLIENT},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.what << " at " << c.point.x << "," << c.point.y);
        EXPECT_EQ(c.hit, HitTest(c.point));
    }

    // Maximised, there are no borders to resize by: only the caption band counts.
    ::ShowWindow(window.Handle(), SW_MAXIMIZE);
    Settle();
    RECT client = {};
    ::GetClientRect(window.Handle(), &client);
    const Case kMaximized[] = {
        {"top left corner", {2, 2}, HTCAPTION},
        {"top", {100, 2}, HTCAPTION},
        {"left", {2, 80}, HTCLIENT},
        {"bottom right corner", {client.right - 2, client.bottom - 2}, HTCLIENT},
    };
    for (const Case& c : kMaximized) {
        SCOPED_TRACE(testing::Message() << "maximised, " << c.what);
        EXPECT_EQ(c.hit, HitTest(c.point));
    }
}

// A drag of 60,40 by the real mouse must move the whole window rect by the same amount. PumpUntil
// allows for the move taking effect later. The press must not reach the title view.
TEST_F(WindowBaseFrameTest, TheRealMouseDragsTheWindowByItsCaption)
{
    ::SetForegroundWindow(window.Handle());
    const RECT before = WindowRect(window.Handle());
    const POINT from = window.ScreenCentreOf(L"title");
    const POINT to = {from.x + 60, from.y + 40};
    ASSERT_TRUE(RealMouseDrag(from, to));
    const RECT expected = {before.left + 60, before.top + 40, before.right + 60, before.bottom + 40};
    EXPECT_TRUE(PumpUntil([&] { return SameRect(expected, WindowRect(window.Handle())); }))
        << WindowRect(window.Handle());
    // Nothing in the band saw the press: the system had it for the drag.
    EXPECT_EQ(0, static_cast<ProbeView*>(window.View(L"title"))->CountOf(ViewEventKind::PrimaryPressed));
    ParkRealCursor();
}

TEST_F(WindowBaseFrameTest, AClickOfTheRealMouseOnTheCloseButtonClosesTheWindowWithCodeOne)
{
    ::SetForegroundWindow(window.Handle());
    // The handle is copied first, because after the close window.Handle() is null, as the last key
    // test shows.
    const HWND handle = window.Handle();
    ASSERT_TRUE(RealMouseClick(window.ScreenCentreOf(L"closebtn")));
    EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(handle); }));
    EXPECT_EQ(std::vector<WPARAM>{1}, window.closeCodes);
    ParkRealCursor();
}

// For each size, the region must equal a rounded rectangle with 16 by 16 corners. It is one pixel
// wider and taller than the window because CreateRoundRectRgn leaves out its right and bottom
// edges. (0,0) is cut off by the corner, and (8,0) is where the curve reaches the top edge.
TEST_F(WindowBaseFrameTest, TheWindowIsCutToARoundedRectangleAtEverySize)
{
    struct Case {
        int width;
        int height;
    };
    const Case kCases[] = {{240, 160}, {300, 200}, {180, 120}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        ::SetWindowPos(window.Handle(), nullptr, 0, 0, c.width, c.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        GdiObject<HRGN> region(::CreateRectRgn(0, 0, 0, 0));
        // COMPLEXREGION means a region is set and it is not a plain rectangle.
        ASSERT_EQ(COMPLEXREGION, ::GetWindowRgn(window.Handle(), region.get()));
        GdiObject<HRGN> expected(::CreateRoundRectRgn(0, 0, c.width + 1, c.height + 1, 16, 16));
        // Compared pixel by pixel: the system may store the same region as other rectangles.
        GdiObject<HRGN> difference(::CreateRectRgn(0, 0, 0, 0));
        // The XOR is empty only if both regions cover the same pixels.
        EXPECT_EQ(NULLREGION, ::CombineRgn(difference.get(), region.get(), expected.get(), RGN_XOR));
        EXPECT_FALSE(::PtInRegion(region.get(), 0, 0));
        EXPECT_TRUE(::PtInRegion(region.get(), 8, 0));
    }

    // A skin without "roundcorner" leaves the window square.
    SkinnedTestWindow square;
    square.layout = kSquareLayout;
    ASSERT_NE(nullptr, square.CreateAt(60, 60, 200, 100));
    GdiObject<HRGN> region(::CreateRectRgn(0, 0, 0, 0));
    // GetWindowRgn answers ERROR when the window has no region.
    EXPECT_EQ(ERROR, ::GetWindowRgn(square.Handle(), region.get()));
}

// WM_GETMINMAXINFO must give the work area as both the maximised size and the largest track size.
// The position is relative to the monitor's origin: a taskbar 40 high along the top edge would
// give ptMaxPosition.y = 40.
TEST_F(WindowBaseFrameTest, MaximiseAndRestoreByTheirButtonsStayWithinTheWorkArea)
{
    const RECT before = WindowRect(window.Handle());
    const RECT work = WorkAreaOf(window.Handle());
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    ::GetMonitorInfoW(::MonitorFromWindow(window.Handle(), MONITOR_DEFAULTTONEAREST), &monitor);

    MINMAXINFO info = {};
    ::SendMessageW(window.Handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(work.left - monitor.rcMonitor.left, info.ptMaxPosition.x);
    EXPECT_EQ(work.top - monitor.rcMonitor.top, info.ptMaxPosition.y);
    EXPECT_EQ(work.right - work.left, info.ptMaxSize.x);
    EXPECT_EQ(work.bottom - work.top, info.ptMaxSize.y);
    EXPECT_EQ(work.right - work.left, info.ptMaxTrackSize.x);
    EXPECT_EQ(work.bottom - work.top, info.ptMaxTrackSize.y);
    // The layout's "mininfo".
    EXPECT_EQ(120, info.ptMinTrackSize.x);
    EXPECT_EQ(80, info.ptMinTrackSize.y);

    // maxbtn maximises to the work area and hides itself in favour of restorebtn. restorebtn
    // brings back the earlier rect and swaps the two buttons back.
    window.Click(L"maxbtn");
    EXPECT_TRUE(::IsZoomed(window.Handle()));
    EXPECT_TRUE(SameRect(work, WindowRect(window.Handle()))) << WindowRect(window.Handle()) << " in " << work;
    RECT client = {};
    ::GetClientRect(window.Handle(), &client);
    EXPECT_EQ(work.right - work.left, client.right);
    EXPECT_EQ(work.bottom - work.top, client.bottom);
    EXPECT_FALSE(window.View(L"maxbtn")->IsShown());
    EXPECT_TRUE(window.View(L"restorebtn")->IsShown());

    window.Click(L"restorebtn");
    EXPECT_FALSE(::IsZoomed(window.Handle()));
    EXPECT_TRUE(SameRect(before, WindowRect(window.Handle()))) << WindowRect(window.Handle());
    EXPECT_TRUE(window.View(L"maxbtn")->IsShown());
    EXPECT_FALSE(window.View(L"restorebtn")->IsShown());

    // A command that changes nothing swaps nothing.
    ::SendMessageW(window.Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_TRUE(window.View(L"maxbtn")->IsShown());
    EXPECT_FALSE(window.View(L"restorebtn")->IsShown());
}

TEST(WindowBaseButtons, TheSystemButtonsAreKnownByEitherName)
{
    enum class After { Minimized, Maximized, Restored, Closed, Unchanged };
    struct Case {
        const wchar_t* layout;
        std::vector<const wchar_t*> clicks;
        After after;
    };
    // Each case builds a fresh window from the given layout, clicks the named views in order and
    // checks the resulting state. Clicking title, a label, must change nothing.
    const Case kCases[] = {
        {kWindowLayout, {L"minbtn"}, After::Minimized},
        {kWindowLayout, {L"minbtn", L"restorebtn"}, After::Restored},
        {kWindowLayout, {L"closebtn"}, After::Closed},
        {kWindowLayout, {L"title"}, After::Unchanged},
        {kOtherNamesLayout, {L"button_minimize"}, After::Minimized},
        {kOtherNamesLayout, {L"button_maximize"}, After::Maximized},
        {kOtherNamesLayout, {L"button_maximize", L"button_restore"}, After::Restored},
        {kOtherNamesLayout, {L"button_close"}, After::Closed},
    };
    ViewHost::SetSkinFolder(WindowSkinFolder().c_str());
    for (const Case& c : kCases) {
        // The trace names the expected state by its enum number.
        SCOPED_TRACE(testing::Message() << (c.layout == kOtherNamesLayout ? "other names, " : "")
                                        << static_cast<int>(c.after));
        SkinnedTestWindow window;
        window.layout = c.layout;
        ASSERT_NE(nullptr, window.CreateAt(80, 80, 200, 100));
        const HWND handle = window.Handle();
        const RECT before = WindowRect(handle);
        for (const wchar_t* name : c.clicks)
            window.Click(name);
        // Pumped so that any minimise, maximise or close has taken effect before the checks.
        PumpMessages();
        switch (c.after) {
        case After::Minimized:
            EXPECT_TRUE(::IsIconic(handle));
            break;
        case After::Maximized:
            EXPECT_TRUE(::IsZoomed(handle));
            // Without "maxbtn" and "restorebtn" no button is shown or hidden.
            EXPECT_TRUE(window.View(L"button_maximize")->IsShown());
            EXPECT_TRUE(window.View(L"button_restore")->IsShown());
            break;
        case After::Restored:
        case After::Unchanged:
            EXPECT_FALSE(::IsIconic(handle));
            EXPECT_FALSE(::IsZoomed(handle));
            EXPECT_TRUE(SameRect(before, WindowRect(handle))) << WindowRect(handle);
            EXPECT_TRUE(window.closeCodes.empty());
            break;
        case After::Closed:
            EXPECT_FALSE(::IsWindow(handle));
            EXPECT_EQ(std::vector<WPARAM>{1}, window.closeCodes);
            break;
        }
    }
}

TEST(WindowBaseKeys, EscapeClosesWithCodeOneAndReturnAsksForNothing)
{
    ViewHost::SetSkinFolder(WindowSkinFolder().c_str());
    struct Case {
        const char* what;
        std::vector<WPARAM> keys;
        bool closeWithSeven;
        uint32_t code;
    };
    // The keys are posted before RunModal, so the modal loop handles them in order. Escape ends it
    // with code 1, while Return asks for nothing and leaves the later Escape, or the WM_CLOSE with
    // wParam 7, to end it.
    const Case kCases[] = {
        {"Escape", {VK_ESCAPE}, false, 1},
        {"Return, then Escape", {VK_RETURN, VK_ESCAPE}, false, 1},
        {"Return, then a close with its own code", {VK_RETURN}, true, 7},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        SkinnedTestWindow window;
        ASSERT_NE(nullptr, window.CreateAt(80, 80, 200, 100));
        for (WPARAM key : c.keys)
            window.Post(WM_KEYDOWN, key, 1);
        if (c.closeWithSeven)
            window.Post(WM_CLOSE, 7, 0);
        EXPECT_EQ(c.code, window.RunModal());
        EXPECT_EQ(std::vector<WPARAM>{c.code}, window.closeCodes);
    }

    // The system menu's close comes as WM_CLOSE with no code.
    SkinnedTestWindow window;
    ASSERT_NE(nullptr, window.CreateAt(80, 80, 200, 100));
    // Sent, so the close completes before Send returns. The recorded code is 0, and the window
    // drops its handle afterwards.
    window.Send(WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(std::vector<WPARAM>{0}, window.closeCodes);
    EXPECT_EQ(nullptr, window.Handle());
}

} // namespace
