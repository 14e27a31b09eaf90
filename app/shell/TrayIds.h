#pragma once

// The numbers the notification area, the tray menu's resource and the main window agree on.
// resources/PanelShell.rc.in repeats the resource ids and menu commands (a resource script
// cannot read C++ constants); the tray tests load the resources back and hold both to these.

// Icon resource of the window and of the notification area.
constexpr unsigned int kPanelIconResource = 128;
// Menu resource whose first popup is the notification area's menu.
constexpr unsigned int kTrayMenuResource = 130;
constexpr unsigned int kTrayIconId = 1024;
// `MsgTrayIcon`: the shell's callback for the icon, wParam the icon id, lParam the mouse message.
constexpr unsigned int kMsgTrayIcon = 51028;
// The menu's "Settings" and "Quit", arriving as WM_COMMAND.
constexpr unsigned int kTrayCommandSettings = 32773;
constexpr unsigned int kTrayCommandQuit = 32774;
