#pragma once

// Starts a Linux program (xdotool, a shell) from a test running under Wine, without waiting
// for it: a Unix process has no Windows process to wait for, so callers wait for what it does.

#include <windows.h>

#include <string>

namespace HostTest {

inline bool StartUnixCommand(std::wstring command)
{
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    if (!::CreateProcessW(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return false;
    // Wine fills in no handles for a Unix process but leaves whatever its own code had in the
    // record, and closing those closed handles of this process (its standard error among
    // them): only a handle that is the started process's own is closed.
    if (process.dwProcessId != 0 && process.hProcess != nullptr &&
        ::GetProcessId(process.hProcess) == process.dwProcessId) {
        ::CloseHandle(process.hProcess);
        if (process.hThread != nullptr && ::GetThreadId(process.hThread) == process.dwThreadId)
            ::CloseHandle(process.hThread);
    }
    return true;
}

} // namespace HostTest
