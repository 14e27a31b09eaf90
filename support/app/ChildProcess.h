#pragma once

// The helper programs a test builds beside itself (a registry writer, a stand-in engine), started
// as processes of their own.

#include <windows.h>

#include <string>
#include <utility>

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

// A started helper program that ends with the scope, however the scope ends: a stand-in engine
// left playing would feed the next test.
class ChildProcessScope {
public:
    explicit ChildProcessScope(DIDizozodor::KernelHandle started) : process_(std::move(started)) {}
    ~ChildProcessScope()
    {
        if (process_ && ::WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT) {
            ::TerminateProcess(process_.get(), 0);
            ::WaitForSingleObject(process_.get(), 10000);
        }
    }
    ChildProcessScope(const ChildProcessScope&) = delete;
    ChildProcessScope& operator=(const ChildProcessScope&) = delete;

    bool IsRunning() const { return process_ && ::WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT; }

private:
    DIDizozodor::KernelHandle process_;
};
