#pragma once

// What the main window's own buttons, keys and the tray do to the window. Each works on the
// window's handle, so the main window calls them from its handlers and the tray shares them.

#include <windows.h>

namespace WindowCommands {

// Shows the window normally (restoring it when minimised) and brings it to the front: for the
// tray icon's left click, the menu's "Settings" and a second start of the program.
void ShowAndActivate(HWND window);
// The window's close button: hides the window; the program keeps running in the tray.
void HideToTray(HWND window);
// The minimise button: the same system command the caption's button sends, so the window's
// own WM_SYSCOMMAND handling sees an ordinary minimise.
void Minimise(HWND window);
// The one way the program ends: WM_CLOSE posted with code 1, so that the window's close
// handling stops its threads before the window is destroyed (and the tray icon goes with it).
void Quit(HWND window);

// For the window's OnSystemButtonClick: "button_close" hides and "button_minimize" minimises,
// answering true; any other name (none included) answers false and is the window base's.
bool HandleSystemButton(HWND window, const wchar_t* viewName);
// For the window's OnDefaultKey: Escape quits and answers true; any other key, Return
// included, answers false and does nothing.
bool HandleDefaultKey(HWND window, WPARAM key);

} // namespace WindowCommands
