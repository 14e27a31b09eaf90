#pragma once

// Turns Ctrl+C, Ctrl+Break and closing the console into one event the main loop waits on, so
// the program stops between two frames and releases the shared block and the registry key
// cleanly instead of being torn down by the default handler.

#include <windows.h>

#include "framework/core/OwnedHandle.h"

class ConsoleStopSignal {
public:
    ConsoleStopSignal();
    // Removes the handler.
    ~ConsoleStopSignal();
    ConsoleStopSignal(const ConsoleStopSignal&) = delete;
    ConsoleStopSignal& operator=(const ConsoleStopSignal&) = delete;

    // Answers whether the handler is installed and the event exists.
    bool IsReady() const { return installed_ && static_cast<bool>(event_); }
    // Manual-reset; signalled once a stop was asked for.
    HANDLE Event() const { return event_.get(); }

    // What the console handler does with one control event: answers TRUE (handled) for the
    // events that mean "stop", after signalling the event.
    static BOOL WINAPI HandleControl(DWORD controlType);

private:
    DIDizozodor::KernelHandle event_;
    bool installed_ = false;
};
