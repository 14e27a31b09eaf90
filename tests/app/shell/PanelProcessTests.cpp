// The real KorvelAudioPanel.exe started beside the test: its window, a second start, show and
// hide cycles without growing handles or GDI objects, a clean exit that releases the mutex,
// starts and quits in a row, and its tray icon, menu and window commands. Wine's notification
// area takes the icon but shows it nowhere on a display without a system tray, so no real click
// can reach it: the shell's callback is posted as the shell would post it, and the icon is seen
// through the shell, which lets only an icon it holds be updated.

#include <gtest/gtest.h>

#include <windows.h>
#include <shellapi.h>

#include <functional>
#include <string>
#include <vector>

#include "app/audio/AudioSettingsRegistry.h"
#include "app/shell/PanelMessages.h"
#include "app/shell/TrayIds.h"
#include "support/app/ChildProcess.h"
#include "support/app/PanelStartQuit.h"
#include "support/app/ProcessFigures.h"
#include "support/views/RealPointer.h"
#include "tests/app/shell/PanelTestWindow.h"
#include "tests/app/shell/ShellIconProbe.h"
#include "tests/app/views/MeterPixels.h"

using DIDizozodor::KernelHandle;

namespace {

using PanelTest::ShellHoldsIcon;

constexpr DWORD kStartTimeoutMs = 20000;

HWND WaitForPanelWindow(HANDLE process)
{
    return WaitForVisibleWindow(kMainWindowClassName, process, kStartTimeoutMs);
}

bool WaitUntilVisible(HWND window)
{
    const DWORD deadline = ::GetTickCount() + kStartTimeoutMs;
    while (!(::IsWindowVisible(window) && !::IsIconic(window))) {
        if (static_cast<LONG>(::GetTickCount() - deadline) >= 0)
            return false;
        // A message to the window returns once the window's thread has handled what came first.
        ::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_BLOCK, 1000, nullptr);
        ::Sleep(10);
    }
    return true;
}

bool IsShownAndActive(HWND window)
{
    return ::IsWindowVisible(window) && !::IsIconic(window) && ::GetForegroundWindow() == window;
}

// Asks again, each time the other process has handled what came before, until `done` holds or
// the start timeout has passed.
bool WaitForPanel(HWND window, const std::function<bool()>& done)
{
    const DWORD deadline = ::GetTickCount() + kStartTimeoutMs;
    while (!done()) {
        if (static_cast<LONG>(::GetTickCount() - deadline) >= 0)
            return false;
        // A message to the window returns once the window's thread has handled what came first;
        // what it then paints reaches the screen a little later.
        ::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_BLOCK, 1000, nullptr);
        ::Sleep(10);
    }
    return true;
}

// What the screen shows of a view's rectangle in the panel, by the view's place in a panel of
// the same layout in this process.
class PanelScreenArea {
public:
    PanelScreenArea(HWND panel, const RECT& inClient) : panel_(panel), area_(inClient) {}

    std::vector<uint32_t> Read() const
    {
        POINT origin = {area_.left, area_.top};
        ::ClientToScreen(panel_, &origin);
        const int width = area_.right - area_.left;
        const int height = area_.bottom - area_.top;
        MeterTest::PixelCanvas canvas(width, height, 0);
        const DIDizozodor::WindowDeviceContext screen(::GetDesktopWindow());
        std::vector<uint32_t> pixels;
        if (!canvas.IsValid() || !screen ||
            !::BitBlt(canvas.Dc(), 0, 0, width, height, screen.get(), origin.x, origin.y, SRCCOPY))
            return pixels;
        ::GdiFlush();
        for (int i = 0; i < width * height; ++i)
            pixels.push_back(canvas.Bits()[i] & 0xFFFFFF);
        return pixels;
    }

private:
    HWND panel_;
    RECT area_;
};

// Where the panel's layout puts `name`, in client coordinates: read from a panel of the same
// layout made in this process.
RECT ViewPlace(const wchar_t* name)
{
    TestRegistryKey settings(L"PanelProcessLayoutSettings");
    TestRegistryKey posture(L"PanelProcessLayoutPosture");
    settings.Create();
    posture.Create();
    DIDizozodor::ViewHost::SetModuleInstance(::GetModuleHandleW(nullptr));
    PanelTestWindow layout(settings, posture);
    RECT place = {};
    if (OpenPanel(layout, settings, EverythingOnRecord())) {
        // Laid out at its first paint, which needs a place on the screen: behind everything.
        ::SetWindowPos(layout.Handle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        ::UpdateWindow(layout.Handle());
        if (DIDizozodor::BaseView* view = layout.Host().FindViewByName(name))
            place = view->GetBounds();
        ::SendMessageW(layout.Handle(), WM_CLOSE, 0, 0);
    }
    return place;
}

// The engine's own key as the panel reads it, put back as it was when the test ends.
class EngineKeyState {
public:
    EngineKeyState()
    {
        saved_ = ReadSettingsRecord(EngineSettingsLocation(), record_);
    }
    ~EngineKeyState()
    {
        if (saved_)
            (void)WriteSettingsRecord(EngineSettingsLocation(), record_);
    }
    EngineKeyState(const EngineKeyState&) = delete;
    EngineKeyState& operator=(const EngineKeyState&) = delete;

private:
    AudioProcessSettingRecord record_ = StartSettingsRecord();
    bool saved_ = false;
};

class PanelProcessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every section on, so that a change of any value shows.
        ASSERT_TRUE(SeedMissingSettingValues());
        ASSERT_TRUE(WriteSettingsRecord(EngineSettingsLocation(), EverythingOnRecord()));
        panel_ = StartProcess(SiblingProgram(L"KorvelAudioPanel.exe"));
        ASSERT_TRUE(panel_);
        window_ = WaitForPanelWindow(panel_.get());
        ASSERT_NE(nullptr, window_);
    }

    void TearDown() override
    {
        if (panel_ && ::WaitForSingleObject(panel_.get(), 0) == WAIT_TIMEOUT) {
            ::PostMessageW(window_, WM_CLOSE, 0, 0);
            if (::WaitForSingleObject(panel_.get(), 10000) != WAIT_OBJECT_0)
                ::TerminateProcess(panel_.get(), 99);
        }
    }

    // Ended within the time the meter's worker may take to notice, with code 0, and the
    // single-instance mutex gone with it.
    void ExpectCleanExit()
    {
        ASSERT_EQ(static_cast<DWORD>(WAIT_OBJECT_0), ::WaitForSingleObject(panel_.get(), 10000));
        DWORD exitCode = 1234;
        ::GetExitCodeProcess(panel_.get(), &exitCode);
        EXPECT_EQ(0u, exitCode);
        HANDLE mutex = ::OpenMutexW(SYNCHRONIZE, FALSE, kSingleInstanceMutexName);
        EXPECT_EQ(nullptr, mutex) << "the single-instance mutex outlived the panel";
        if (mutex)
            ::CloseHandle(mutex);
    }

    // Ended with code 0 and its icon gone from the notification area.
    void ExpectCleanExitWithoutIcon()
    {
        ExpectCleanExit();
        EXPECT_FALSE(ShellHoldsIcon(window_, kTrayIconId)) << "the icon outlived the panel";
    }

    // The shell's callback for the icon, as the shell posts it.
    void PostTrayClick(LPARAM mouseMessage) { ::PostMessageW(window_, kMsgTrayIcon, kTrayIconId, mouseMessage); }

    EngineKeyState engineKey_;
    KernelHandle panel_;
    HWND window_ = nullptr;
};

} // namespace

TEST_F(PanelProcessTest, StartsWithItsWindowAndQuitsCleanly)
{
    wchar_t className[64] = {};
    ::GetClassNameW(window_, className, 64);
    EXPECT_STREQ(kMainWindowClassName, className);
    RECT rect = {};
    ::GetWindowRect(window_, &rect);
    // The test display is 1920 pixels wide.
    EXPECT_EQ(1000, rect.right - rect.left);
    EXPECT_EQ(750, rect.bottom - rect.top);
    DWORD windowProcess = 0;
    ::GetWindowThreadProcessId(window_, &windowProcess);
    EXPECT_EQ(::GetProcessId(panel_.get()), windowProcess);

    ASSERT_TRUE(::PostMessageW(window_, WM_CLOSE, 0, 0));
    ExpectCleanExit();
}

TEST_F(PanelProcessTest, TrayQuitEndsItCleanlyAlsoWhileHidden)
{
    ::ShowWindow(window_, SW_HIDE);
    ASSERT_TRUE(::PostMessageW(window_, WM_COMMAND, kTrayCommandQuit, 0));
    ExpectCleanExit();
}

TEST_F(PanelProcessTest, SecondStartShowsTheFirstWindowAndEnds)
{
    const struct {
        const char* what;
        int hideAs;
    } cases[] = {{"hidden", SW_HIDE}, {"minimised", SW_MINIMIZE}};
    for (const auto& c : cases) {
        ::ShowWindow(window_, c.hideAs);
        ASSERT_TRUE(!::IsWindowVisible(window_) || ::IsIconic(window_)) << c.what;
        KernelHandle second = StartProcess(SiblingProgram(L"KorvelAudioPanel.exe"));
        ASSERT_TRUE(second);
        ASSERT_EQ(static_cast<DWORD>(WAIT_OBJECT_0), ::WaitForSingleObject(second.get(), 10000)) << c.what;
        DWORD exitCode = 1234;
        ::GetExitCodeProcess(second.get(), &exitCode);
        EXPECT_EQ(0u, exitCode) << c.what;
        EXPECT_TRUE(WaitUntilVisible(window_)) << c.what;
        EXPECT_EQ(window_, ::FindWindowW(kMainWindowClassName, nullptr)) << c.what;
    }
    EXPECT_EQ(static_cast<DWORD>(WAIT_TIMEOUT), ::WaitForSingleObject(panel_.get(), 0));
}

TEST_F(PanelProcessTest, HandlesAndGdiObjectsStayFlatOverShowHideCycles)
{
    // One cycle first, so that whatever the first showing creates once is counted at the start.
    ::ShowWindow(window_, SW_HIDE);
    ::SendMessageW(window_, kMsgShowExisting, 0, 0);
    const DWORD handlesBefore = ProcessHandleCount(panel_.get());
    ASSERT_GT(handlesBefore, 0u) << "the process's handles cannot be counted";
    const DWORD gdiBefore = ::GetGuiResources(panel_.get(), GR_GDIOBJECTS);
    const DWORD userBefore = ::GetGuiResources(panel_.get(), GR_USEROBJECTS);
    for (int cycle = 0; cycle < 100; ++cycle) {
        ::ShowWindow(window_, SW_HIDE);
        ::SendMessageW(window_, kMsgShowExisting, 0, 0);
        ::RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    ASSERT_TRUE(WaitUntilVisible(window_));
    RecordProperty("handles", std::to_string(handlesBefore) + " -> " + std::to_string(ProcessHandleCount(panel_.get())));
    RecordProperty("gdi", std::to_string(gdiBefore) + " -> " +
                              std::to_string(::GetGuiResources(panel_.get(), GR_GDIOBJECTS)));
    // The meter's worker and the watchers hold what they hold from the start; a few handles of
    // Wine's own come and go with the system's threads.
    EXPECT_LE(ProcessHandleCount(panel_.get()), handlesBefore + 4);
    // Wine answers 0 for GDI and USER objects; on Windows these hold for real.
    EXPECT_LE(::GetGuiResources(panel_.get(), GR_GDIOBJECTS), gdiBefore);
    EXPECT_LE(::GetGuiResources(panel_.get(), GR_USEROBJECTS), userBefore);
}

// Starts and quits in a row, by the tray menu's Quit and by Escape in turn: every one ends
// with code 0 and leaves no process, no window and no mutex behind for the next start. The
// 200-cycle run with its times is bench_panel_start_quit.
TEST(PanelStartQuit, RepeatedStartsAndQuitsLeaveNothingBehind)
{
    const PanelQuitBy kWays[] = {PanelQuitBy::TrayCommand, PanelQuitBy::Escape};
    for (int cycle = 0; cycle < 6; ++cycle) {
        const PanelQuitBy how = kWays[cycle % 2];
        SCOPED_TRACE(std::string("cycle ") + std::to_string(cycle) +
                     (how == PanelQuitBy::TrayCommand ? " (tray Quit)" : " (Escape)"));
        const PanelCycleOutcome outcome = StartAndQuitPanel(SiblingProgram(L"KorvelAudioPanel.exe"), how, 10000);
        ASSERT_TRUE(outcome.windowShown);
        ASSERT_TRUE(outcome.ended);
        EXPECT_EQ(0u, outcome.exitCode);
        EXPECT_EQ(0, outcome.panelProcessesLeft);
        EXPECT_FALSE(outcome.windowLeft);
        EXPECT_FALSE(outcome.mutexLeft);
    }
}

TEST_F(PanelProcessTest, TrayIconIsAddedAndALeftClickShowsAndActivates)
{
    EXPECT_TRUE(WaitForPanel(window_, [&] { return ShellHoldsIcon(window_, kTrayIconId); }));
    EXPECT_FALSE(ShellHoldsIcon(window_, kTrayIconId + 1));

    // A window of the test's own in front, so that activation is seen to move.
    const DIDizozodor::WindowHandle front(::CreateWindowExW(0, L"STATIC", L"in front", WS_POPUP | WS_VISIBLE, 0, 0, 200,
                                                           100, nullptr, nullptr, nullptr, nullptr));
    ASSERT_TRUE(front);
    const HWND other = front.get();
    const struct {
        const char* what;
        int showAs;
    } cases[] = {{"hidden", SW_HIDE}, {"visible behind another window", SW_SHOWNOACTIVATE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ::ShowWindow(window_, c.showAs);
        ::SetForegroundWindow(other);
        ASSERT_TRUE(WaitForPanel(window_, [&] { return ::GetForegroundWindow() == other; }));
        PostTrayClick(WM_LBUTTONDOWN);
        EXPECT_TRUE(WaitForPanel(window_, [&] { return IsShownAndActive(window_); }));
    }

    // A right click opens the menu and never shows the window; Escape closes the menu only.
    ::ShowWindow(window_, SW_HIDE);
    PostTrayClick(WM_RBUTTONDOWN);
    ::PostMessageW(window_, WM_KEYDOWN, VK_ESCAPE, 1);
    ::SendMessageTimeoutW(window_, WM_NULL, 0, 0, SMTO_BLOCK, kStartTimeoutMs, nullptr);
    EXPECT_FALSE(::IsWindowVisible(window_));
    EXPECT_EQ(static_cast<DWORD>(WAIT_TIMEOUT), ::WaitForSingleObject(panel_.get(), 0));
    EXPECT_TRUE(ShellHoldsIcon(window_, kTrayIconId));
}

TEST_F(PanelProcessTest, TrayMenuSettingsShowsTheHiddenWindow)
{
    ::ShowWindow(window_, SW_HIDE);
    // Queued behind the right click, so they are there when the menu's loop starts.
    PostTrayClick(WM_RBUTTONDOWN);
    for (WPARAM key : {VK_DOWN, VK_RETURN})
        ::PostMessageW(window_, WM_KEYDOWN, key, 1);
    EXPECT_TRUE(WaitForPanel(window_, [&] { return IsShownAndActive(window_); }));
    // The icon comes on a timer after the first paint, which the menu's keys may run ahead of.
    EXPECT_TRUE(WaitForPanel(window_, [&] { return ShellHoldsIcon(window_, kTrayIconId); }));
}

TEST_F(PanelProcessTest, TrayMenuQuitEndsTheHiddenPanelAndRemovesTheIcon)
{
    ::ShowWindow(window_, SW_HIDE);
    ASSERT_TRUE(WaitForPanel(window_, [&] { return ShellHoldsIcon(window_, kTrayIconId); }));
    PostTrayClick(WM_RBUTTONDOWN);
    for (WPARAM key : {VK_DOWN, VK_DOWN, VK_RETURN})
        ::PostMessageW(window_, WM_KEYDOWN, key, 1);
    ExpectCleanExitWithoutIcon();
}

TEST_F(PanelProcessTest, EscapeQuitsAndRemovesTheIcon)
{
    ASSERT_TRUE(WaitForPanel(window_, [&] { return ShellHoldsIcon(window_, kTrayIconId); }));
    ::SetForegroundWindow(window_);
    // Posted: a key reaches the panel through its own loop either way, and the display may
    // give the keyboard focus to another program's window.
    ::PostMessageW(window_, WM_KEYDOWN, VK_ESCAPE, 1);
    ExpectCleanExitWithoutIcon();
}

TEST_F(PanelProcessTest, CloseButtonHidesAndTheWatchersAndMeterKeepRunning)
{
    if (!HostTest::RealPointer::UsesXdotool())
        GTEST_SKIP() << "real pointer input is driven through xdotool under Wine";
    const PanelScreenArea firstBand(window_, ViewPlace(L"slider_eq_1"));
    const PanelScreenArea meter(window_, ViewPlace(L"spectrum_music"));
    const RECT close = ViewPlace(L"button_close");
    ASSERT_LT(close.left, close.right);
    ::SetForegroundWindow(window_);
    ASSERT_TRUE(WaitForPanel(window_, [&] { return IsShownAndActive(window_); }));
    const std::vector<uint32_t> bandBefore = firstBand.Read();
    const std::vector<uint32_t> meterQuiet = meter.Read();

    POINT centre = {(close.left + close.right) / 2, (close.top + close.bottom) / 2};
    ::ClientToScreen(window_, &centre);
    ASSERT_TRUE(HostTest::RealPointer().MoveTo(centre).Press().Release().Send());
    ASSERT_TRUE(WaitForPanel(window_, [&] { return !::IsWindowVisible(window_); }));
    EXPECT_EQ(static_cast<DWORD>(WAIT_TIMEOUT), ::WaitForSingleObject(panel_.get(), 0));
    EXPECT_TRUE(ShellHoldsIcon(window_, kTrayIconId));

    // While hidden: a change made elsewhere, and the engine starts playing.
    CRegistryHelper key;
    ASSERT_TRUE(key.Open(EngineSettingsLocation(), KEY_SET_VALUE));
    const DWORD loudest = 6;
    ASSERT_EQ(ERROR_SUCCESS, ::RegSetValueExW(key.get(), L"EQ_VALUE_0", 0, REG_DWORD,
                                              reinterpret_cast<const BYTE*>(&loudest), sizeof(loudest)));
    const ChildProcessScope engine(StartProcess(SiblingProgram(L"demo_engine.exe") + L" --source sine --seconds 60"));
    ASSERT_TRUE(engine.IsRunning());

    PostTrayClick(WM_LBUTTONDOWN);
    ASSERT_TRUE(WaitForPanel(window_, [&] { return IsShownAndActive(window_); }));
    EXPECT_TRUE(WaitForPanel(window_, [&] { return firstBand.Read() != bandBefore; }))
        << "the change made while hidden does not show";
    EXPECT_TRUE(WaitForPanel(window_, [&] { return meter.Read() != meterQuiet; })) << "the meter shows nothing";
}
