#pragma once

// The few shell and menu calls behind the tray, so that what the tray asks of the notification
// area and of the popup menu can be watched in tests: a real notification area may not exist
// or may not deliver clicks, and a real popup menu waits for the user.

#include <windows.h>
#include <shellapi.h>

class ITrayShell {
public:
    virtual ~ITrayShell() = default;

    // Shell_NotifyIconW: NIM_ADD, NIM_MODIFY or NIM_DELETE; answers whether the shell took it.
    virtual bool NotifyIcon(DWORD operation, const NOTIFYICONDATAW& record) = 0;
    // The pointer's position in screen coordinates, where the menu opens.
    virtual POINT CursorPosition() = 0;
    // Makes `window` the foreground window, so that the menu it owns closes when the user
    // clicks anywhere else.
    virtual void BringToForeground(HWND window) = 0;
    // TrackPopupMenu without TPM_RETURNCMD: returns when the menu closes, and a chosen item
    // arrives at `owner` as a posted WM_COMMAND.
    virtual bool TrackMenu(HMENU popup, UINT flags, POINT at, HWND owner) = 0;
};
