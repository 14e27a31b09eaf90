#pragma once

// What the tests can ask the shell of a running panel's tray icon.

#include <windows.h>
#include <shellapi.h>

namespace PanelTest {

// Whether the shell holds an icon of `window` with `id`: it lets only an icon it holds be
// updated, and an update naming no field changes nothing.
inline bool ShellHoldsIcon(HWND window, UINT id)
{
    NOTIFYICONDATAW record = {};
    record.cbSize = sizeof(record);
    record.hWnd = window;
    record.uID = id;
    return ::Shell_NotifyIconW(NIM_MODIFY, &record) != FALSE;
}

} // namespace PanelTest
