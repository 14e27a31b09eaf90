#include "app/shell/SystemTrayShell.h"

bool SystemTrayShell::NotifyIcon(DWORD operation, const NOTIFYICONDATAW& record)
{
    // The shell only reads the record; the declaration just predates const.
    return ::Shell_NotifyIconW(operation, const_cast<NOTIFYICONDATAW*>(&record)) != FALSE;
}

POINT SystemTrayShell::CursorPosition()
{
    POINT at = {};
    ::GetCursorPos(&at);
    return at;
}

void SystemTrayShell::BringToForeground(HWND window)
{
    ::SetForegroundWindow(window);
}

bool SystemTrayShell::TrackMenu(HMENU popup, UINT flags, POINT at, HWND owner)
{
    return ::TrackPopupMenu(popup, flags, at.x, at.y, 0, owner, nullptr) != FALSE;
}
