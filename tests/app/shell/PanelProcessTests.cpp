// The real KorvelAudioPanel.exe started beside the test: its window, a second start, show and
// hide cycles without growing handles or GDI objects, a clean exit that releases the mutex, and
// starts and quits in a row.

#include <gtest/gtest.h>

#include <string>

#include "app/shell/PanelMessages.h"
#include "app/shell/TrayIds.h"
#include "support/app/ChildProcess.h"
#include "support/app/PanelStartQuit.h"
#include "support/app/ProcessFigures.h"

using DIDizozodor::KernelHandle;

namespace {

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

class PanelProcessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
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
