#pragma once

// One start of the real panel and one quit of it, the way a user quits it (the tray menu's
// command or Escape), with what is left behind: for the short test and the 200-cycle benchmark.

#include <windows.h>

#include <string>

enum class PanelQuitBy { TrayCommand, Escape };

struct PanelCycleOutcome {
    bool windowShown = false;
    // The process ended within the wait; the time is from the posted quit to the process's end.
    bool ended = false;
    double quitMs = 0;
    DWORD exitCode = 0;
    // After the end: another panel process still running, the window still findable, the
    // single-instance mutex still held by someone.
    int panelProcessesLeft = 0;
    bool windowLeft = false;
    bool mutexLeft = false;

    bool Clean() const
    {
        return windowShown && ended && exitCode == 0 && panelProcessesLeft == 0 && !windowLeft && !mutexLeft;
    }
};

// Starts `commandLine`, waits for the panel's window, posts the quit and waits up to
// `quitWaitMs` for the process to end. A process that does not end is terminated.
PanelCycleOutcome StartAndQuitPanel(const std::wstring& commandLine, PanelQuitBy how, DWORD quitWaitMs);

// Running processes whose executable is `exeName` (case-insensitive).
int CountProcessesNamed(const wchar_t* exeName);
