/*
 * Runs the initialise, message-loop and exit sequence, and keeps the WM_QUIT code for the exit to
 * answer.
 */
#include "app/shell/ApplicationObject.h"

ApplicationObject::ApplicationObject(DWORD restartManagerFlags)
    : restartManagerFlags_(restartManagerFlags)
{
}

int ApplicationObject::Run(HINSTANCE instance)
{
    instance_ = instance;
    if (InitInstance()) {
        MSG message;
        // GetMessageW answers -1 on error, so the test for > 0 ends the loop on an error as well
        // as on WM_QUIT.
        while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
        // After an error exitCode_ keeps its 0.
        if (message.message == WM_QUIT)
            exitCode_ = static_cast<int>(message.wParam);
    }
    return ExitInstance();
}

bool ApplicationObject::InitInstance()
{
    if (restartManagerFlags_ & kRestartManagerRestartOnly) {
        // Restarted without arguments: the program takes none.
        (void)::RegisterApplicationRestart(nullptr, 0);
    }
    return true;
}

int ApplicationObject::ExitInstance()
{
    return exitCode_;
}
