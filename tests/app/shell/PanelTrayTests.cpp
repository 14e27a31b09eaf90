/*
 * Drives PanelTray through a hidden TrayTestWindow and a FakeTrayShell that share one TrayLog, so
 * each test checks the whole order of shell calls and window messages at once. TrayFixture builds
 * the window with its icon already added, then clears the log. Click posts the shell's callback
 * and pumps the queue, because the tray's work arrives as posted messages. The cases cover which
 * mouse messages act, showing the window from each state, the menu's items and placement, what
 * each choice does, commands before the icon exists, a right click while the menu is open,
 * TaskbarCreated and removal on destroy.
 */
#include "app/shell/PanelTray.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/shell/TrayIds.h"
#include "framework/core/OwnedHandle.h"
#include "tests/app/shell/FakeTrayShell.h"
#include "tests/app/shell/TrayTestWindow.h"

// Wine's notification area delivers no clicks (see TraySystemShellTests), so the shell's
// callback is posted the way the shell would post it: wParam the icon id, lParam the mouse
// message.

namespace {

using Log = std::vector<std::string>;

// Members are built in declaration order, so the log exists before the shell and window that take
// it by reference. The window is destroyed first, so its teardown still logs into a live log.
struct TrayFixture {
    TrayFixture() : shell(log), window(shell, log)
    {
        EXPECT_NE(nullptr, window.Create());
        // Drops the entries from creating the window and adding the icon, so each test's log holds
        // only what its own actions caused.
        log.Clear();
    }
    HWND Handle() const { return window.Handle(); }
    void Click(LPARAM mouseMessage, WPARAM iconId = kTrayIconId)
    {
        ::PostMessageW(Handle(), kMsgTrayIcon, iconId, mouseMessage);
        // Pumping at once handles the callback and whatever the tray posts in reply, such as the
        // WM_NULL after a menu.
        PumpPostedMessages();
    }

    TrayLog log;
    FakeTrayShell shell;
    TrayTestWindow window;
};

bool IsShownAndActive(HWND window)
{
    // A minimised window still counts as visible, so IsIconic is checked on its own. The
    // foreground check makes "active" part of the answer, not just "shown".
    return ::IsWindowVisible(window) && !::IsIconic(window) && ::GetForegroundWindow() == window;
}

} // namespace

TEST(PanelTray, TheIconsCallbackActsOnlyOnItsButtonDowns)
{
    struct Case {
        const char* what;
        WPARAM iconId;
        LPARAM mouse;
        bool shown;
        Log calls;
    };
    // Only the two button-down messages with the tray's icon id act. The second case sets the high
    // word of lParam and still shows the window, so only the low word is read. Up, double click,
    // move and a foreign id change nothing and log nothing.
    const Case kCases[] = {
        {"left button down", kTrayIconId, WM_LBUTTONDOWN, true, {}},
        {"left button down, high word set", kTrayIconId, MAKELPARAM(WM_LBUTTONDOWN, 7), true, {}},
        {"right button down", kTrayIconId, WM_RBUTTONDOWN, false, {"foreground", "track", "null"}},
        {"left button up", kTrayIconId, WM_LBUTTONUP, false, {}},
        {"left double click", kTrayIconId, WM_LBUTTONDBLCLK, false, {}},
        {"right button up", kTrayIconId, WM_RBUTTONUP, false, {}},
        {"pointer over the icon", kTrayIconId, WM_MOUSEMOVE, false, {}},
        {"another icon's id", 7, WM_LBUTTONDOWN, false, {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // A fresh fixture per case, so each one starts hidden with an empty log.
        TrayFixture tray;
        tray.Click(c.mouse, c.iconId);
        EXPECT_EQ(c.shown, ::IsWindowVisible(tray.Handle()) != FALSE);
        EXPECT_EQ(c.calls, tray.log.Entries());
    }
}

TEST(PanelTray, LeftClickShowsAndActivatesTheWindowFromEveryState)
{
    struct Case {
        const char* state;
        int show;  // how the window is before the click; -1: shown behind another window
    };
    const Case kCases[] = {{"hidden", SW_HIDE}, {"minimised", SW_MINIMIZE}, {"shown behind another", -1}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.state);
        TrayFixture tray;
        // A visible popup that can hold the foreground, for the case where the panel is shown but
        // not active.
        const DIDizozodor::WindowHandle other(::CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE,
                                                                400, 400, 50, 50, nullptr, nullptr, nullptr, nullptr));
        if (c.show < 0) {
            ::ShowWindow(tray.Handle(), SW_SHOWNORMAL);
            ::SetForegroundWindow(other.get());
        } else {
            ::ShowWindow(tray.Handle(), c.show);
        }
        // Asserted so that each state really starts from a window that is not both shown and
        // active.
        ASSERT_FALSE(IsShownAndActive(tray.Handle()));

        tray.Click(WM_LBUTTONDOWN);

        EXPECT_TRUE(IsShownAndActive(tray.Handle()));
        EXPECT_TRUE(tray.log.Entries().empty()) << "a left click opens no menu";
    }
}

TEST(PanelTray, RightClickOpensMenu130AtThePointerWithTheWindowInFront)
{
    TrayFixture tray;
    // The fake reports this as the pointer position, and the menu must open there unchanged.
    tray.shell.cursor = {1500, 1040};

    tray.Click(WM_RBUTTONDOWN);

    // Foreground before the menu, WM_NULL after it, or the menu would not close on a click
    // elsewhere; the window itself stays hidden.
    EXPECT_EQ((Log{"foreground", "track", "null"}), tray.log.Entries());
    EXPECT_EQ(std::vector<HWND>{tray.Handle()}, tray.shell.foregroundRequests);
    ASSERT_EQ(1u, tray.shell.tracks.size());
    const TrackCall& menu = tray.shell.tracks[0];
    ASSERT_EQ(2u, menu.items.size());
    EXPECT_EQ(kTrayCommandSettings, menu.items[0].id);
    EXPECT_EQ(L"Settings", menu.items[0].text);
    EXPECT_EQ(kTrayCommandQuit, menu.items[1].id);
    EXPECT_EQ(L"Quit", menu.items[1].text);
    // TPM_LEFTALIGN is zero in the Windows headers, so the flags are TPM_BOTTOMALIGN alone, and
    // the next line pins its value of 0x20.
    EXPECT_EQ(static_cast<UINT>(TPM_LEFTALIGN | TPM_BOTTOMALIGN), menu.flags);
    EXPECT_EQ(0x20u, menu.flags);
    EXPECT_EQ(1500, menu.at.x);
    EXPECT_EQ(1040, menu.at.y);
    EXPECT_EQ(tray.Handle(), menu.owner);
    // The fake notes whether WM_NULL was already waiting when the menu was tracked. False means it
    // comes only after the menu.
    EXPECT_FALSE(menu.nullAlreadyPosted);
    EXPECT_FALSE(::IsWindowVisible(tray.Handle()));
}

TEST(PanelTray, MenuChoicesShowTheWindowOrQuitAndRemoveTheIcon)
{
    struct Case {
        const char* choice;
        UINT command;
        bool shown;
        bool gone;
        Log calls;
    };
    // Settings shows the window. Quit goes through WM_CLOSE with wParam 1, then the icon's delete,
    // before the window logs destroy. A choice of 0 sends no command. A command that is not the
    // tray's only reaches the window's own WM_COMMAND logging.
    const Case kCases[] = {
        {"Settings", kTrayCommandSettings, true, false, {"foreground", "track", "command 32773", "null"}},
        {"Quit", kTrayCommandQuit, false, true,
         {"foreground", "track", "command 32774", "null", "close 1", "delete", "destroy"}},
        {"nothing", 0, false, false, {"foreground", "track", "null"}},
        {"a command that is not the tray's", 40001, false, false, {"foreground", "track", "command 40001", "null"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.choice);
        TrayFixture tray;
        const HWND handle = tray.Handle();
        tray.shell.choice = c.command;

        tray.Click(WM_RBUTTONDOWN);

        EXPECT_EQ(c.calls, tray.log.Entries());
        EXPECT_EQ(c.gone, !::IsWindow(handle));
        EXPECT_EQ(c.shown, ::IsWindow(handle) && IsShownAndActive(handle));
        if (c.gone) {
            // Removed at WM_DESTROY, while the shell could still match the window.
            ASSERT_EQ(2u, tray.shell.records.size());
            // Entry 1 is the delete after the fixture's add, and the fake saw the window still
            // existing at that call.
            EXPECT_TRUE(tray.shell.windowAliveAtCall[1]);
            // No longer wanted, so the tray's own destruction has nothing left to remove.
            EXPECT_FALSE(tray.window.tray.Icon().IsWanted());
        }
    }
}

// The panel adds its icon only after its first paint; a quit or "Settings" sent before then
// (the installer asks a starting panel to quit) still acts, and no icon is added or removed.
TEST(PanelTray, CommandsActBeforeTheIconIsAdded)
{
    for (UINT command : {kTrayCommandSettings, kTrayCommandQuit}) {
        SCOPED_TRACE(command);
        TrayLog log;
        FakeTrayShell shell(log);
        TrayTestWindow window(shell, log);
        // Create(false) only attaches the window, as before the first paint, so no add reaches the
        // fake.
        const HWND handle = window.Create(false);
        ASSERT_NE(nullptr, handle);
        ::PostMessageW(handle, WM_COMMAND, command, 0);
        PumpPostedMessages();
        if (command == kTrayCommandQuit) {
            EXPECT_FALSE(::IsWindow(handle));
        } else {
            EXPECT_TRUE(IsShownAndActive(handle));
        }
        // No add, and for Quit no delete either, since an icon that was never added is never
        // removed.
        EXPECT_TRUE(shell.records.empty());
    }
}

TEST(PanelTray, ASecondRightClickWhileTheMenuIsOpenOpensNoSecondMenu)
{
    TrayFixture tray;
    // A real menu's loop dispatches the shell's next callback while the menu is still open.
    tray.shell.whileOpen = [&tray] {
        ::SendMessageW(tray.Handle(), kMsgTrayIcon, kTrayIconId, WM_RBUTTONDOWN);
    };
    tray.Click(WM_RBUTTONDOWN);
    // The nested send runs inside the first track, and the count staying at one shows that no
    // second menu opens while one is open.
    EXPECT_EQ(1u, tray.shell.tracks.size());

    tray.shell.whileOpen = nullptr;
    // With the hook cleared, this click shows the guard was released once the first menu returned.
    tray.Click(WM_RBUTTONDOWN);
    EXPECT_EQ(2u, tray.shell.tracks.size()) << "the next click after the menu closed opens it again";
}

TEST(PanelTray, TaskbarCreatedAddsTheSameIconAgain)
{
    TrayFixture tray;
    const UINT taskbarCreated = tray.window.tray.TaskbarCreatedMessage();
    EXPECT_NE(0u, taskbarCreated);
    // Must equal the registered name, the message broadcast when the notification area is
    // recreated.
    EXPECT_EQ(::RegisterWindowMessageW(L"TaskbarCreated"), taskbarCreated);

    ::PostMessageW(tray.Handle(), taskbarCreated, 0, 0);
    PumpPostedMessages();

    // Only "add" is logged, so the re-add succeeded and no modify followed.
    EXPECT_EQ(Log{"add"}, tray.log.Entries());
    ASSERT_EQ(2u, tray.shell.records.size());
    // Byte-for-byte equal to the first add, padding included.
    EXPECT_EQ(0, std::memcmp(&tray.shell.records[0], &tray.shell.records[1], sizeof(NOTIFYICONDATAW)));
}

TEST(PanelTray, DestroyingTheWindowRemovesTheIconOnceWhileTheWindowExists)
{
    TrayFixture tray;
    ::DestroyWindow(tray.Handle());
    // "delete" comes before "destroy" because the tray sees WM_DESTROY before the window's own
    // handling logs it.
    EXPECT_EQ((Log{"delete", "destroy"}), tray.log.Entries());
    // Two calls: the fixture's add and this delete.
    ASSERT_EQ(2u, tray.shell.windowAliveAtCall.size());
    EXPECT_TRUE(tray.shell.windowAliveAtCall[1]);
    EXPECT_FALSE(tray.window.tray.Icon().IsWanted()) << "nothing left for the tray's own destruction";
}
