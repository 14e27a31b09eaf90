#pragma once

// The tray's calls made on the real shell and menus.

#include "app/shell/ITrayShell.h"

class SystemTrayShell : public ITrayShell {
public:
    bool NotifyIcon(DWORD operation, const NOTIFYICONDATAW& record) override;
    POINT CursorPosition() override;
    void BringToForeground(HWND window) override;
    bool TrackMenu(HMENU popup, UINT flags, POINT at, HWND owner) override;
};
