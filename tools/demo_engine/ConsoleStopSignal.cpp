#include "tools/demo_engine/ConsoleStopSignal.h"

#include <atomic>

namespace {

// The handler runs on a thread the system creates and receives no context, so the one live
// signal is reached through this pointer.
std::atomic<HANDLE> g_stopEvent{nullptr};

} // namespace

ConsoleStopSignal::ConsoleStopSignal() : event_(::CreateEventW(nullptr, TRUE, FALSE, nullptr))
{
    if (!event_)
        return;
    g_stopEvent.store(event_.get());
    installed_ = ::SetConsoleCtrlHandler(&ConsoleStopSignal::HandleControl, TRUE) != FALSE;
}

ConsoleStopSignal::~ConsoleStopSignal()
{
    if (installed_)
        ::SetConsoleCtrlHandler(&ConsoleStopSignal::HandleControl, FALSE);
    g_stopEvent.store(nullptr);
}

BOOL WINAPI ConsoleStopSignal::HandleControl(DWORD controlType)
{
    switch (controlType) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT: {
        const HANDLE event = g_stopEvent.load();
        if (!event)
            return FALSE;
        ::SetEvent(event);
        // For a closing console the system ends the process when the handler returns; a
        // short grace lets the main loop finish its frame and release the block first.
        if (controlType == CTRL_CLOSE_EVENT)
            ::Sleep(500);
        return TRUE;
    }
    default:
        return FALSE;
    }
}
