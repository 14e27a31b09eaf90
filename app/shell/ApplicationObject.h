#pragma once

// The process's application object, as the program needs it and no more: one per process,
// started by wWinMain, with an initialisation, the program's own run and an exit. An
// initialisation that answers false skips the shared message loop and goes straight to the
// exit, which answers the process's exit code.

#include <windows.h>

// The restart manager may restart the program after an update or a crash; no recovery.
constexpr DWORD kRestartManagerRestartOnly = 1;

class ApplicationObject {
public:
    explicit ApplicationObject(DWORD restartManagerFlags = 0);
    virtual ~ApplicationObject() = default;
    ApplicationObject(const ApplicationObject&) = delete;
    ApplicationObject& operator=(const ApplicationObject&) = delete;

    // Initialises, pumps messages until WM_QUIT when initialisation answered true, then exits.
    int Run(HINSTANCE instance);

    HINSTANCE Instance() const { return instance_; }

protected:
    // Registers with the restart manager when asked to at construction.
    virtual bool InitInstance();
    // Answers the exit code: 0, or the WM_QUIT code when the shared loop ran.
    virtual int ExitInstance();

private:
    DWORD restartManagerFlags_;
    HINSTANCE instance_ = nullptr;
    int exitCode_ = 0;
};
