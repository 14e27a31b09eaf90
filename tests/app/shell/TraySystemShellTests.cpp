#include "app/shell/SystemTrayShell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell/TrayIds.h"
#include "tests/app/shell/TrayTestWindow.h"

// The tray against Wine's own shell and menus. Wine's notification area (explorer's
// "Shell_TrayWnd") takes, updates and removes icons and refuses a second add of one, but on a
// display without a system tray it shows them nowhere, so no real click can reach an icon:
// the click tests post the shell's callback instead. The popup menu is real here, and chosen
// from with keys the menu's own loop reads from the window's queue.

namespace {

using Log = std::vector<std::string>;

// Asks the real shell directly, beside the tray, whether it holds the icon: only an icon it
// holds can be updated. Asked while the owner exists: Wine's shell drops the icons of a window
// that is gone by itself, a little later.
bool ShellHoldsIcon(const NOTIFYICONDATAW& record)
{
    return SystemTrayShell().NotifyIcon(NIM_MODIFY, record);
}

} // namespace

TEST(TraySystemShell, WinesNotificationAreaTakesTheIconAgainAfterTaskbarCreatedAndLetsItGo)
{
    ASSERT_NE(nullptr, ::FindWindowW(L"Shell_TrayWnd", nullptr)) << "no notification area in this session";
    TrayLog log;
    SystemTrayShell shell;
    TrayTestWindow window(shell, log);
    ASSERT_NE(nullptr, window.Create());
    EXPECT_TRUE(window.tray.Icon().IsShown());
    const NOTIFYICONDATAW record = window.tray.Icon().Record();
    EXPECT_TRUE(ShellHoldsIcon(record));
    EXPECT_FALSE(SystemTrayShell().NotifyIcon(NIM_ADD, record)) << "one icon per window and id";

    // The shell still holds it, so the re-add becomes an update.
    ::PostMessageW(window.Handle(), window.tray.TaskbarCreatedMessage(), 0, 0);
    PumpPostedMessages();
    EXPECT_TRUE(window.tray.Icon().IsShown());
    EXPECT_TRUE(ShellHoldsIcon(record));

    bool heldWhileDestroyed = true;
    window.whileDestroyed = [&] { heldWhileDestroyed = ShellHoldsIcon(record); };
    ::DestroyWindow(window.Handle());
    EXPECT_FALSE(heldWhileDestroyed);
}

TEST(TraySystemShell, TheRealMenuChosenWithKeysShowsQuitsOrClosesWithoutAChoice)
{
    struct Case {
        const char* choice;
        std::vector<WPARAM> keys;
        bool shown;
        bool gone;
        Log calls;
    };
    const Case kCases[] = {
        {"Settings", {VK_DOWN, VK_RETURN}, true, false, {"command 32773", "null"}},
        {"Quit", {VK_DOWN, VK_DOWN, VK_RETURN}, false, true, {"command 32774", "null", "close 1", "destroy"}},
        {"closed with Escape", {VK_ESCAPE}, false, false, {"null"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.choice);
        TrayLog log;
        SystemTrayShell shell;
        TrayTestWindow window(shell, log);
        const HWND handle = window.Create();
        ASSERT_NE(nullptr, handle);
        const NOTIFYICONDATAW record = window.tray.Icon().Record();
        bool heldWhileDestroyed = true;
        window.whileDestroyed = [&] { heldWhileDestroyed = ShellHoldsIcon(record); };

        // Queued behind the right click, so they are there when the menu's loop starts.
        ::PostMessageW(handle, kMsgTrayIcon, kTrayIconId, WM_RBUTTONDOWN);
        for (WPARAM key : c.keys)
            ::PostMessageW(handle, WM_KEYDOWN, key, 1);
        PumpPostedMessages();

        EXPECT_EQ(c.calls, log.Entries());
        EXPECT_EQ(c.gone, !::IsWindow(handle));
        EXPECT_EQ(c.shown, ::IsWindow(handle) && ::IsWindowVisible(handle));
        if (c.gone)
            EXPECT_FALSE(heldWhileDestroyed);
        else
            EXPECT_TRUE(ShellHoldsIcon(record));
    }
}
