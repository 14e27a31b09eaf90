#pragma once

// The names a second copy of the panel looks for, and the private messages the main window
// receives. The numbers are shared with other processes and with the engine's tools: they must
// not change. 51028, the tray icon's callback, is the tray's own (TrayIds.h).

#include <windows.h>

// No "Global\" or "Local\" prefix: one panel per user session.
constexpr wchar_t kSingleInstanceMutexName[] = L"C696B3C5-0FD3-4061-82BA-1E46F5D84C14";
constexpr wchar_t kMainWindowClassName[] = L"616435AD-8D50-406F-883C-CCBE636C5A9D";

// From a second start of the program: show and activate the window.
constexpr UINT kMsgShowExisting = 9024;
// From the settings watcher: refresh every control from the stored record.
constexpr UINT kMsgSettingsChanged = 51025;
// From the endpoint's volume callback, wParam the percentage.
constexpr UINT kMsgEndpointVolumeChanged = 51026;
// From the device client: the default playback device changed.
constexpr UINT kMsgDefaultDeviceChanged = 51027;
// From the posture watcher, wParam the posture id.
constexpr UINT kMsgPostureChanged = 51029;
