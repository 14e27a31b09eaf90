/*
 * Checks the WindowCommands helpers on a shown TrayTestWindow whose tray icon is added, with the
 * log recording the window's messages and the fake shell's calls. Two exact button names map to
 * hiding and minimising, and other names are left to the caller. Escape quits by posting WM_CLOSE
 * with wParam 1, which the tray turns into the icon's removal before destroy. Every helper does
 * nothing on a destroyed window or a null handle.
 */
#include "app/shell/WindowCommands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/shell/FakeTrayShell.h"
#include "tests/app/shell/TrayTestWindow.h"

namespace {

using Log = std::vector<std::string>;

// Shown normally so that hiding and minimising have a visible start, with the creation's add
// cleared from the log.
struct ShownWindow {
    ShownWindow() : shell(log), window(shell, log)
    {
        EXPECT_NE(nullptr, window.Create());
        ::ShowWindow(window.Handle(), SW_SHOWNORMAL);
        log.Clear();
    }
    HWND Handle() const { return window.Handle(); }

    TrayLog log;
    FakeTrayShell shell;
    TrayTestWindow window;
};

} // namespace

TEST(WindowCommands, SystemButtonsHideOrMinimiseAndLeaveOtherNamesToTheWindowBase)
{
    struct Case {
        const wchar_t* name;
        bool handled;
        bool visible;
        bool iconic;
    };
    // Names match exactly and case-sensitively, so only lowercase button_close and button_minimize
    // are handled. A minimised window stays visible, which is why that case expects both visible
    // and iconic.
    const Case kCases[] = {
        {L"button_close", true, false, false},
        {L"button_minimize", true, true, true},
        {L"closebtn", false, true, false},
        {L"button_maximize", false, true, false},
        {L"Button_Close", false, true, false},
        {L"", false, true, false},
        {nullptr, false, true, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name != nullptr ? c.name : L"(none)");
        ShownWindow shown;

        EXPECT_EQ(c.handled, WindowCommands::HandleSystemButton(shown.Handle(), c.name));
        // Pumped so that anything the helper posted would reach the log before the checks.
        PumpPostedMessages();

        EXPECT_TRUE(::IsWindow(shown.Handle()));
        EXPECT_EQ(c.visible, ::IsWindowVisible(shown.Handle()) != FALSE);
        EXPECT_EQ(c.iconic, ::IsIconic(shown.Handle()) != FALSE);
        EXPECT_TRUE(shown.log.Entries().empty()) << "no button closes the window or touches the icon";
    }
}

TEST(WindowCommands, TheCloseButtonHidesToTheTrayWhoseIconBringsTheWindowBack)
{
    ShownWindow shown;
    ASSERT_TRUE(WindowCommands::HandleSystemButton(shown.Handle(), L"button_close"));
    EXPECT_FALSE(::IsWindowVisible(shown.Handle()));
    // Hiding keeps the icon wanted, so the window can come back through it.
    EXPECT_TRUE(shown.window.tray.Icon().IsWanted());

    ::PostMessageW(shown.Handle(), 51028, 1024, WM_LBUTTONDOWN);
    // 51028 and 1024 are the callback message and icon id that TrayIconTests pins, so this is the
    // tray's left click.
    PumpPostedMessages();

    EXPECT_TRUE(::IsWindowVisible(shown.Handle()));
    EXPECT_EQ(shown.Handle(), ::GetForegroundWindow());
    EXPECT_TRUE(shown.log.Entries().empty());
}

TEST(WindowCommands, EscapeQuitsThroughCloseCodeOneAndOtherKeysDoNothing)
{
    struct Case {
        const char* key;
        WPARAM code;
        bool handled;
        Log calls;
    };
    const Case kCases[] = {
        {"Escape", VK_ESCAPE, true, {"close 1", "delete", "destroy"}},
        {"Return", VK_RETURN, false, {}},
        {"Space", VK_SPACE, false, {}},
        {"Q", 'Q', false, {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.key);
        ShownWindow shown;
        const HWND handle = shown.Handle();

        EXPECT_EQ(c.handled, WindowCommands::HandleDefaultKey(handle, c.code));
        // Posted, so the key's handler has returned before the window goes.
        EXPECT_TRUE(::IsWindow(handle));
        // Only now does the posted WM_CLOSE with 1 run, logging the icon's delete before the
        // window's destroy.
        PumpPostedMessages();

        EXPECT_EQ(c.calls, shown.log.Entries());
        EXPECT_EQ(c.handled, !::IsWindow(handle));
    }
}

TEST(WindowCommands, ShowAndActivateRestoresAMinimisedWindowToTheFront)
{
    ShownWindow shown;
    WindowCommands::Minimise(shown.Handle());
    ASSERT_TRUE(::IsIconic(shown.Handle()));

    WindowCommands::ShowAndActivate(shown.Handle());

    EXPECT_FALSE(::IsIconic(shown.Handle()));
    EXPECT_TRUE(::IsWindowVisible(shown.Handle()));
    EXPECT_EQ(shown.Handle(), ::GetForegroundWindow());
}

TEST(WindowCommands, CommandsOnAWindowThatIsGoneDoNothing)
{
    HWND gone = nullptr;
    {
        ShownWindow shown;
        gone = shown.Handle();
    }
    ASSERT_FALSE(::IsWindow(gone));
    // A destroyed handle and null both take every command without effect, yet HandleDefaultKey
    // still reports Escape as handled.
    for (HWND window : {gone, static_cast<HWND>(nullptr)}) {
        WindowCommands::ShowAndActivate(window);
        WindowCommands::HideToTray(window);
        WindowCommands::Minimise(window);
        WindowCommands::Quit(window);
        EXPECT_TRUE(WindowCommands::HandleDefaultKey(window, VK_ESCAPE));
    }
    MSG message;
    // The filter looks only at WM_CLOSE, the message Escape posts on a live window.
    EXPECT_FALSE(::PeekMessageW(&message, nullptr, WM_CLOSE, WM_CLOSE, PM_NOREMOVE)) << "nothing posted to the thread";
}
