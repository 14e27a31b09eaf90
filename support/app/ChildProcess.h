#pragma once

// The helper programs a test builds beside itself (a registry writer, a stand-in engine), started
// as processes of their own.

#include <windows.h>

#include <string>

#include "framework/core/OwnedHandle.h"

// Starts a program without waiting and without a console window; answers its process handle,
// none on failure.
DIDizozodor::KernelHandle StartProcess(const std::wstring& commandLine);
// Waits for a started program and answers its exit code (or -1).
int WaitForExit(const DIDizozodor::KernelHandle& process);
// Runs a program to its end with the given command line and answers its exit code (or -1).
int RunProcess(const std::wstring& commandLine);

// Quoted full path of a program built beside the running test.
std::wstring SiblingProgram(const wchar_t* fileName);

// Sets an event when the scope ends, however it ends: a helper process waiting on it is let
// go even when an assertion leaves the test early.
class SetEventOnExit {
public:
    explicit SetEventOnExit(HANDLE event) : event_(event) {}
    ~SetEventOnExit() { ::SetEvent(event_); }
    SetEventOnExit(const SetEventOnExit&) = delete;
    SetEventOnExit& operator=(const SetEventOnExit&) = delete;

private:
    HANDLE event_;
};
