/*
 * Starts helper programs through CreateProcessW and waits on them. RunProcess is StartProcess
 * followed by WaitForExit, and SiblingProgram builds a quoted path beside the running executable.
 */
#include "support/app/ChildProcess.h"

#include <vector>

DIDizozodor::KernelHandle StartProcess(const std::wstring& commandLine)
{
    // CreateProcessW may write into the command line it is given.
    std::vector<wchar_t> line(commandLine.begin(), commandLine.end());
    line.push_back(L'\0');
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION info = {};
    if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                          nullptr, &startup, &info))
        return DIDizozodor::KernelHandle();
    // Only the process handle is answered. The thread handle is held only within this function's
    // scope.
    DIDizozodor::KernelHandle thread(info.hThread);
    return DIDizozodor::KernelHandle(info.hProcess);
}

int WaitForExit(const DIDizozodor::KernelHandle& process)
{
    // An empty handle, a wait longer than 60 seconds or a failed wait all give -1.
    if (!process || ::WaitForSingleObject(process.get(), 60000) != WAIT_OBJECT_0)
        return -1;
    DWORD code = 0;
    ::GetExitCodeProcess(process.get(), &code);
    return static_cast<int>(code);
}

int RunProcess(const std::wstring& commandLine)
{
    return WaitForExit(StartProcess(commandLine));
}

std::wstring SiblingProgram(const wchar_t* fileName)
{
    wchar_t path[MAX_PATH] = {};
    const DWORD length = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    // For C:\tests\run.exe the folder kept is C:\tests\, and fileName is appended to it.
    folder.erase(folder.find_last_of(L"\\/") + 1);
    return L"\"" + folder + fileName + L"\"";
}
