#pragma once

// The panel's icon in the notification area, held for as long as the window wants it: added
// by Add, put back by Restore when the shell's notification area is recreated, and taken away
// by Remove or at the latest by destruction, so that no icon outlives the program.

#include <windows.h>
#include <shellapi.h>

#include "app/shell/ITrayShell.h"

class TrayIcon {
public:
    // `resources` is the module carrying icon resource 128.
    TrayIcon(ITrayShell& shell, HINSTANCE resources);
    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;
    ~TrayIcon();

    // Adds the icon for `window` (id 1024, callback message 51028, icon 128, tip "Audio by
    // Korvel"); answers whether the shell took it. An icon the shell refused (no notification
    // area yet) is still wanted: Restore adds it once the area is there.
    bool Add(HWND window);
    // For the shell's "TaskbarCreated": adds the wanted icon again. When the shell still has it
    // (Windows also sends the message when the screen's scale changes), it is updated instead.
    bool Restore();
    // Takes the icon away; nothing when none is wanted.
    void Remove();

    bool IsWanted() const { return wanted_; }
    // Whether the shell took the last add.
    bool IsShown() const { return shown_; }
    const NOTIFYICONDATAW& Record() const { return record_; }

private:
    ITrayShell& shell_;
    HINSTANCE resources_;
    NOTIFYICONDATAW record_;
    bool wanted_ = false;
    bool shown_ = false;
};
