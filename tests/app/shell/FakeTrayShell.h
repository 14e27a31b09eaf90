#pragma once

// The shell seam as the tests drive it: every icon call and menu step is written to a log the
// test window shares, the shell's answers are set per call, and the "user" picks a menu item
// by naming it before the menu opens.

#include <functional>
#include <string>
#include <vector>

#include "app/shell/ITrayShell.h"
#include "tests/app/shell/TrayLog.h"

struct MenuItem {
    UINT id;
    std::wstring text;
};

struct TrackCall {
    std::vector<MenuItem> items;
    UINT flags;
    POINT at;
    HWND owner;
    // Whether the WM_NULL that follows a menu was already waiting: it must come after.
    bool nullAlreadyPosted;
};

class FakeTrayShell : public ITrayShell {
public:
    explicit FakeTrayShell(TrayLog& log) : log_(log) {}

    bool NotifyIcon(DWORD operation, const NOTIFYICONDATAW& record) override
    {
        records.push_back(record);
        windowAliveAtCall.push_back(::IsWindow(record.hWnd) != FALSE);
        log_.Add(operation == NIM_ADD      ? "add"
                 : operation == NIM_MODIFY ? "modify"
                 : operation == NIM_DELETE ? "delete"
                                           : "?");
        if (answers.empty())
            return true;
        const bool answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }

    POINT CursorPosition() override { return cursor; }

    void BringToForeground(HWND window) override
    {
        foregroundRequests.push_back(window);
        log_.Add("foreground");
    }

    bool TrackMenu(HMENU popup, UINT flags, POINT at, HWND owner) override
    {
        log_.Add("track");
        TrackCall call = {{}, flags, at, owner, false};
        for (int i = 0; i < ::GetMenuItemCount(popup); ++i) {
            wchar_t text[64] = {};
            ::GetMenuStringW(popup, static_cast<UINT>(i), text, 64, MF_BYPOSITION);
            call.items.push_back({::GetMenuItemID(popup, i), text});
        }
        MSG waiting;
        call.nullAlreadyPosted = ::PeekMessageW(&waiting, owner, WM_NULL, WM_NULL, PM_NOREMOVE) != FALSE;
        tracks.push_back(call);
        if (whileOpen)
            whileOpen();
        // What a real menu does with the chosen item before it returns.
        if (choice != 0)
            ::PostMessageW(owner, WM_COMMAND, choice, 0);
        return true;
    }

    // Answers of the next icon calls, in order; true once they run out.
    std::vector<bool> answers;
    POINT cursor = {321, 654};
    // The item the user chooses from the next menus; 0 closes them without a choice.
    UINT choice = 0;
    // Runs inside the menu, as messages delivered by a real menu's own loop would.
    std::function<void()> whileOpen;

    std::vector<NOTIFYICONDATAW> records;
    std::vector<bool> windowAliveAtCall;
    std::vector<HWND> foregroundRequests;
    std::vector<TrackCall> tracks;

private:
    TrayLog& log_;
};
