#pragma once

// The panel's tray: its icon in the notification area, the icon's clicks, the popup menu with
// "Settings" and "Quit", and the icon's return when the shell restarts. The main window owns
// one and hands it its messages; everything else the tray does goes through the shell seam and
// the window commands.
//
//   constructed with the window (before its native window exists): PanelTray(shell, module);
//   end of OnWindowReady:      AddTrayIcon(hwnd), or AttachWindow(hwnd) there and
//                              AddTrayIcon(hwnd) once the window has painted;
//   first in HandleWindowMessage:
//       LRESULT result;
//       if (tray.HandleMessage(message, wParam, lParam, result)) return result;
//       ... then the window's own and the window base's handling, as for any other message.

#include <windows.h>

#include "app/shell/ITrayShell.h"
#include "app/shell/TrayIcon.h"

class PanelTray {
public:
    // `resources` is the module carrying icon 128 and menu 130.
    PanelTray(ITrayShell& shell, HINSTANCE resources);
    PanelTray(const PanelTray&) = delete;
    PanelTray& operator=(const PanelTray&) = delete;

    // The window the commands act on, before its icon is added.
    void AttachWindow(HWND window) { window_ = window; }
    // Attaches `window` and adds the icon with it as its owner; answers whether the shell took it (when not,
    // the icon comes when the notification area does).
    bool AddTrayIcon(HWND window);
    // Takes the icon away now; WM_DESTROY does this too.
    void RemoveTrayIcon();

    // Answers true for a message that is the tray's alone, with `result` to return for it:
    // the icon's callback 51028 and the shell's "TaskbarCreated". For WM_COMMAND "Settings"
    // (32773, shows the window) and "Quit" (32774, posts WM_CLOSE 1) and for WM_DESTROY
    // (removes the icon) it acts and answers false, so the window's handling still runs.
    // Everything else answers false untouched.
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    const TrayIcon& Icon() const { return icon_; }
    // The message number the shell broadcasts when its notification area is (re)created.
    UINT TaskbarCreatedMessage() const { return taskbarCreated_; }

private:
    void OnIconCallback(LPARAM mouseMessage);
    void ShowTrayMenu();
    void OnCommand(WPARAM wParam);

    ITrayShell& shell_;
    HINSTANCE resources_;
    HWND window_ = nullptr;
    TrayIcon icon_;
    UINT taskbarCreated_;
    bool menuOpen_ = false;
};
