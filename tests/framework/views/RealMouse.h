#pragma once

// Mouse input made by the system, as a user's hand makes it: under Wine by the X server
// itself through xdotool, so that it travels every layer a real mouse does; elsewhere by
// SendInput. The input arrives asynchronously: tests wait for what it causes.

#include <windows.h>

#include <cwchar>
#include <string>

namespace HostTest {

// xdotool as the Windows side of Wine reaches it; empty when not under Wine or not installed.
inline std::wstring XdotoolPath()
{
    HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    if (ntdll == nullptr || ::GetProcAddress(ntdll, "wine_get_version") == nullptr)
        return std::wstring();
    const wchar_t kPath[] = L"Z:\\usr\\bin\\xdotool";
    return ::GetFileAttributesW(kPath) != INVALID_FILE_ATTRIBUTES ? std::wstring(kPath) : std::wstring();
}

// Wine runs a Unix program without giving its process a handle; the commands run in order.
inline bool RunXdotool(const std::wstring& xdotool, const std::wstring& commands)
{
    std::wstring commandLine = xdotool + L" " + commands;
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    if (!::CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return false;
    if (process.hThread != nullptr)
        ::CloseHandle(process.hThread);
    if (process.hProcess != nullptr)
        ::CloseHandle(process.hProcess);
    return true;
}

inline INPUT MouseInput(DWORD flags, POINT screen = {})
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    if ((flags & MOUSEEVENTF_ABSOLUTE) != 0) {
        const int width = ::GetSystemMetrics(SM_CXSCREEN);
        const int height = ::GetSystemMetrics(SM_CYSCREEN);
        // Absolute positions are in 1/65536 of the screen; rounded up so they land on the pixel.
        input.mi.dx = static_cast<LONG>((screen.x * 65536LL + width - 1) / width);
        input.mi.dy = static_cast<LONG>((screen.y * 65536LL + height - 1) / height);
    }
    return input;
}

// Presses the left button at `from`, moves to `to` in two steps and releases it there.
inline bool RealMouseDrag(POINT from, POINT to)
{
    const POINT halfway = {(from.x + to.x) / 2, (from.y + to.y) / 2};
    const std::wstring xdotool = XdotoolPath();
    if (!xdotool.empty()) {
        // Paced as a hand moves, so each step reaches the window as a move of its own.
        wchar_t commands[256];
        std::swprintf(commands, 256,
                      L"mousemove %ld %ld sleep 0.1 mousedown 1 sleep 0.1 mousemove %ld %ld sleep 0.1 "
                      L"mousemove %ld %ld sleep 0.1 mouseup 1",
                      from.x, from.y, halfway.x, halfway.y, to.x, to.y);
        return RunXdotool(xdotool, commands);
    }
    INPUT inputs[] = {
        MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, from),
        MouseInput(MOUSEEVENTF_LEFTDOWN),
        MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, halfway),
        MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, to),
        MouseInput(MOUSEEVENTF_LEFTUP),
    };
    return ::SendInput(5, inputs, sizeof(INPUT)) == 5;
}

// A left click at `at`.
inline bool RealMouseClick(POINT at)
{
    const std::wstring xdotool = XdotoolPath();
    if (!xdotool.empty()) {
        wchar_t commands[128];
        std::swprintf(commands, 128, L"mousemove %ld %ld sleep 0.1 click 1", at.x, at.y);
        return RunXdotool(xdotool, commands);
    }
    INPUT inputs[] = {
        MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, at),
        MouseInput(MOUSEEVENTF_LEFTDOWN),
        MouseInput(MOUSEEVENTF_LEFTUP),
    };
    return ::SendInput(3, inputs, sizeof(INPUT)) == 3;
}

} // namespace HostTest
