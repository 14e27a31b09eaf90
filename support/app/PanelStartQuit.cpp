/*
 * Runs one start-and-quit cycle of the panel. StartProcess launches it and WaitForVisibleWindow
 * finds its main window. A quit is then posted and timed with the performance counter. Afterwards
 * the process list, the window class and the single-instance mutex are checked for anything left
 * behind.
 */
#include "support/app/PanelStartQuit.h"

#include <tlhelp32.h>

#include "app/shell/PanelMessages.h"
#include "app/shell/TrayIds.h"
#include "support/app/ChildProcess.h"
#include "support/app/ProcessFigures.h"

namespace {

constexpr DWORD kWindowWaitMs = 20000;

double MillisecondsSince(const LARGE_INTEGER& from)
{
    LARGE_INTEGER now, frequency;
    ::QueryPerformanceCounter(&now);
    ::QueryPerformanceFrequency(&frequency);
    return 1000.0 * double(now.QuadPart - from.QuadPart) / double(frequency.QuadPart);
}

} // namespace

int CountProcessesNamed(const wchar_t* exeName)
{
    DIDizozodor::KernelHandle snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    // The -1 answer keeps a failed snapshot apart from a count of 0.
    if (!snapshot)
        return -1;
    PROCESSENTRY32W entry = {};
    entry.dwSize = sizeof(entry);
    int count = 0;
    for (BOOL more = ::Process32FirstW(snapshot.get(), &entry); more; more = ::Process32NextW(snapshot.get(), &entry))
        count += _wcsicmp(entry.szExeFile, exeName) == 0 ? 1 : 0;
    return count;
}

PanelCycleOutcome StartAndQuitPanel(const std::wstring& commandLine, PanelQuitBy how, DWORD quitWaitMs)
{
    PanelCycleOutcome outcome;
    DIDizozodor::KernelHandle panel = StartProcess(commandLine);
    // A failed start answers the default outcome, whose windowShown is false, so Clean() is false.
    if (!panel)
        return outcome;
    HWND window = WaitForVisibleWindow(kMainWindowClassName, panel.get(), kWindowWaitMs);
    outcome.windowShown = window != nullptr;
    if (window) {
        LARGE_INTEGER posted;
        ::QueryPerformanceCounter(&posted);
        if (how == PanelQuitBy::TrayCommand)
            ::PostMessageW(window, WM_COMMAND, kTrayCommandQuit, 0);
        else
            ::PostMessageW(window, WM_KEYDOWN, VK_ESCAPE, 1);
        outcome.ended = ::WaitForSingleObject(panel.get(), quitWaitMs) == WAIT_OBJECT_0;
        outcome.quitMs = MillisecondsSince(posted);
    }
    // This is also reached when no window appeared. The panel is then forced down with exit code
    // 99, which GetExitCodeProcess reads into exitCode.
    if (!outcome.ended) {
        ::TerminateProcess(panel.get(), 99);
        ::WaitForSingleObject(panel.get(), 5000);
    }
    ::GetExitCodeProcess(panel.get(), &outcome.exitCode);
    // This counts every process with that name, including any instance not started here.
    outcome.panelProcessesLeft = CountProcessesNamed(L"KorvelAudioPanel.exe");
    outcome.windowLeft = ::FindWindowW(kMainWindowClassName, nullptr) != nullptr;
    if (HANDLE mutex = ::OpenMutexW(SYNCHRONIZE, FALSE, kSingleInstanceMutexName)) {
        outcome.mutexLeft = true;
        ::CloseHandle(mutex);
    }
    return outcome;
}
