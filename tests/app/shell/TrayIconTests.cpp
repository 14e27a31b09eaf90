/*
 * Checks TrayIcon against a FakeTrayShell that logs each call and keeps every NOTIFYICONDATAW it
 * is given. The stored records are compared byte for byte with one built from zeroed memory, so
 * any stray field or uncleared padding fails. The cases cover the single add, a delete that
 * happens at most once whether through Remove or destruction, and Restore. Restore re-adds the
 * wanted icon and tries a modify when the shell refuses the add.
 */
#include "app/shell/TrayIcon.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/shell/TrayIds.h"
#include "framework/core/OwnedHandle.h"
#include "tests/app/shell/FakeTrayShell.h"

namespace {

// The record the shell must see: every byte zero but the ones the icon names.
NOTIFYICONDATAW ExpectedRecord(HWND window)
{
    NOTIFYICONDATAW record;
    // Zeroed whole, padding included, because the tests compare records with memcmp.
    std::memset(&record, 0, sizeof(record));
    record.cbSize = sizeof(record);
    record.hWnd = window;
    record.uID = 1024;
    record.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    record.uCallbackMessage = 51028;
    // Resource 128 of the test executable, the same module handle the icon is given.
    record.hIcon = ::LoadIconW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(128));
    std::wcscpy(record.szTip, L"Audio by Korvel");
    return record;
}

// A plain hidden window to own the icon; these tests hand the icon nothing but its handle.
DIDizozodor::WindowHandle OwnerWindow()
{
    return DIDizozodor::WindowHandle(
        ::CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr));
}

} // namespace

TEST(TrayIcon, AddsTheFullRecordWithIdMessageIconAndTipAndNothingElse)
{
    TrayLog log;
    FakeTrayShell shell(log);
    const DIDizozodor::WindowHandle owner = OwnerWindow();
    TrayIcon icon(shell, ::GetModuleHandleW(nullptr));

    EXPECT_TRUE(icon.Add(owner.get()));

    ASSERT_EQ(std::vector<std::string>{"add"}, log.Entries());
    const NOTIFYICONDATAW expected = ExpectedRecord(owner.get());
    EXPECT_EQ(976u, shell.records[0].cbSize);
    EXPECT_NE(nullptr, expected.hIcon) << "icon resource 128 is linked into the test";
    // A whole-record compare: matching fields are not enough, every other byte must be zero too.
    EXPECT_EQ(0, std::memcmp(&expected, &shell.records[0], sizeof(expected)));
    EXPECT_TRUE(icon.IsWanted());
    EXPECT_TRUE(icon.IsShown());
    // The numbers the main window's message table uses for the callback.
    EXPECT_EQ(kTrayIconId, shell.records[0].uID);
    EXPECT_EQ(kMsgTrayIcon, shell.records[0].uCallbackMessage);
}

TEST(TrayIcon, IsRemovedOnceWhetherByRemoveOrByDestruction)
{
    struct Case {
        const char* how;
        bool add;
        int removes;
        std::vector<std::string> calls;
    };
    // One delete at most after an add: a repeated Remove, or destruction after a Remove, asks the
    // shell nothing more. An icon never added is never deleted.
    const Case kCases[] = {
        {"destroyed while added", true, 0, {"add", "delete"}},
        {"removed, then destroyed", true, 1, {"add", "delete"}},
        {"removed twice", true, 2, {"add", "delete"}},
        {"never added", false, 1, {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.how);
        TrayLog log;
        FakeTrayShell shell(log);
        const DIDizozodor::WindowHandle owner = OwnerWindow();
        {
            TrayIcon icon(shell, ::GetModuleHandleW(nullptr));
            if (c.add)
                icon.Add(owner.get());
            for (int i = 0; i < c.removes; ++i)
                icon.Remove();
            // After any Remove the icon is no longer wanted; with no Remove this check is left
            // out.
            EXPECT_FALSE(c.removes > 0 && icon.IsWanted());
        }
        EXPECT_EQ(c.calls, log.Entries());
        if (c.add) {
            ASSERT_EQ(2u, shell.records.size());
            // The delete names the same window and id as the add.
            EXPECT_EQ(owner.get(), shell.records[1].hWnd);
            EXPECT_EQ(1024u, shell.records[1].uID);
        }
    }
}

TEST(TrayIcon, RestoreAddsTheWantedIconAgainWhenTheNotificationAreaComesBack)
{
    struct Case {
        const char* when;
        std::vector<bool> answers;  // of the shell, in call order
        bool removedBefore;
        std::vector<std::string> calls;
        bool restored;
    };
    // The answers are used in call order: the first goes to the initial add, the next to Restore's
    // add, and a third only when that add fails and Restore tries a modify. Restore succeeds if
    // either the add or the modify does. An icon removed earlier is not restored, and nothing is
    // asked.
    const Case kCases[] = {
        {"the icon went with the old area", {true, true}, false, {"add", "add"}, true},
        {"the shell still has it (scale change)", {true, false, true}, false, {"add", "add", "modify"}, true},
        {"no area when the panel started", {false, true}, false, {"add", "add"}, true},
        {"the area is still not there", {false, false, false}, false, {"add", "add", "modify"}, false},
        {"removed on the way out", {}, true, {"add", "delete"}, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.when);
        TrayLog log;
        FakeTrayShell shell(log);
        const DIDizozodor::WindowHandle owner = OwnerWindow();
        TrayIcon icon(shell, ::GetModuleHandleW(nullptr));
        shell.answers = c.answers;
        icon.Add(owner.get());
        if (c.removedBefore)
            icon.Remove();

        EXPECT_EQ(c.restored, icon.Restore());

        EXPECT_EQ(c.calls, log.Entries());
        // IsShown follows whatever Restore reported.
        EXPECT_EQ(c.restored, icon.IsShown());
        // Whatever was asked, it was asked about the same icon as the first add.
        for (const NOTIFYICONDATAW& record : shell.records)
            EXPECT_EQ(0, std::memcmp(&shell.records[0], &record, sizeof(record)));
    }
}
