#pragma once

// The real KorvelAudioPanel.exe (or a patched copy of it) in a process of its own, for tests
// that set up a bad environment around it: what it shows on the screen, real clicks on it,
// and its end.

#include <windows.h>

#include <cstdlib>
#include <string>

#include "app/shell/PanelMessages.h"
#include "app/shell/TrayIds.h"
#include "support/app/ChildProcess.h"
#include "support/app/ProcessFigures.h"
#include "support/views/RealPointer.h"

namespace PanelTest {

constexpr DWORD kWindowWaitMs = 20000;

// The selected mode tile's colour (the left pane's own is close to black), at a point of the
// tile that no picture covers.
constexpr COLORREF kSelectedModeColor = RGB(6, 52, 76);
inline POINT ModeTilePoint(int mode)
{
    return POINT{20, 250 + 86 * mode};
}

class RunningPanel {
public:
    // Starts the program; `window()` is none when its window did not show.
    explicit RunningPanel(const std::wstring& commandLine = SiblingProgram(L"KorvelAudioPanel.exe"))
        : process_(StartProcess(commandLine))
    {
        if (process_)
            window_ = WaitForVisibleWindow(kMainWindowClassName, process_.get(), kWindowWaitMs);
    }
    ~RunningPanel()
    {
        if (process_ && IsRunning()) {
            ::TerminateProcess(process_.get(), 99);
            ::WaitForSingleObject(process_.get(), 5000);
        }
    }
    RunningPanel(const RunningPanel&) = delete;
    RunningPanel& operator=(const RunningPanel&) = delete;

    HWND window() const { return window_; }
    HANDLE process() const { return process_.get(); }
    bool IsRunning() const { return ::WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT; }

    // Quits through the tray menu's command; answers the exit code, or -1 when the process
    // did not end within `waitMs`.
    int QuitFromTray(DWORD waitMs = 10000)
    {
        ::PostMessageW(window_, WM_COMMAND, kTrayCommandQuit, 0);
        return WaitForEnd(waitMs);
    }
    int WaitForEnd(DWORD waitMs)
    {
        if (::WaitForSingleObject(process_.get(), waitMs) != WAIT_OBJECT_0)
            return -1;
        DWORD code = 0;
        ::GetExitCodeProcess(process_.get(), &code);
        return static_cast<int>(code);
    }

    // A left click of the real pointer at a point of the client area; answers once the window
    // has handled what the click sent.
    bool Click(POINT client)
    {
        ::ClientToScreen(window_, &client);
        // The click travels through the display server; a move away afterwards, in the same
        // script so that it cannot overtake the click, shows it has been delivered once the
        // window reports the pointer there.
        const POINT away = {client.x + 3, client.y + 3};
        HostTest::RealPointer pointer;
        if (!pointer.MoveTo(client).Press().Release().MoveTo(away).Send())
            return false;
        const ULONGLONG deadline = ::GetTickCount64() + 5000;
        POINT now = {};
        while (::GetCursorPos(&now) && (now.x != away.x || now.y != away.y)) {
            if (::GetTickCount64() >= deadline)
                return false;
            ::Sleep(10);
        }
        return ::SendMessageTimeoutW(window_, WM_NULL, 0, 0, SMTO_BLOCK, 5000, nullptr) != 0;
    }

    // Waits up to `waitMs` for the screen to show `color` at a point of the client area.
    bool WaitForColorAt(POINT client, COLORREF color, DWORD waitMs = 10000) const
    {
        ::ClientToScreen(window_, &client);
        const ULONGLONG deadline = ::GetTickCount64() + waitMs;
        for (;;) {
            HDC screen = ::GetDC(nullptr);
            const COLORREF shown = ::GetPixel(screen, client.x, client.y);
            ::ReleaseDC(nullptr, screen);
            if (std::abs(int(GetRValue(shown)) - int(GetRValue(color))) < 12 &&
                std::abs(int(GetGValue(shown)) - int(GetGValue(color))) < 12 &&
                std::abs(int(GetBValue(shown)) - int(GetBValue(color))) < 12)
                return true;
            if (::GetTickCount64() >= deadline || !IsRunning())
                return false;
            ::Sleep(20);
        }
    }

private:
    DIDizozodor::KernelHandle process_;
    HWND window_ = nullptr;
};

} // namespace PanelTest
