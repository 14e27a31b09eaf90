#pragma once

// Drives the system's own pointer, so that input reaches a window as a user's does: through
// the display server, the window's input queue, hit testing and capture. Under Wine on X the
// steps are handed to xdotool, which makes the X server send them; elsewhere they go through
// SendInput. Tests wait for what the steps cause, never for the program that sends them.

#include <windows.h>

#include <string>
#include <vector>

#include "support/views/UnixCommand.h"

namespace HostTest {

class RealPointer {
public:
    RealPointer& MoveTo(POINT screen)
    {
        script_ += L" mousemove --sync " + std::to_wstring(screen.x) + L" " + std::to_wstring(screen.y);
        INPUT input = {};
        input.type = INPUT_MOUSE;
        const int width = ::GetSystemMetrics(SM_CXSCREEN);
        const int height = ::GetSystemMetrics(SM_CYSCREEN);
        // Absolute positions are in 1/65536 of the screen; rounded up so they land on the pixel.
        input.mi.dx = static_cast<LONG>((screen.x * 65536LL + width - 1) / width);
        input.mi.dy = static_cast<LONG>((screen.y * 65536LL + height - 1) / height);
        input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
        inputs_.push_back(input);
        return *this;
    }
    RealPointer& Press() { return Button(L" mousedown 1", MOUSEEVENTF_LEFTDOWN, 0); }
    RealPointer& Release() { return Button(L" mouseup 1", MOUSEEVENTF_LEFTUP, 0); }
    RealPointer& PressSecondary() { return Button(L" mousedown 3", MOUSEEVENTF_RIGHTDOWN, 0); }
    RealPointer& ReleaseSecondary() { return Button(L" mouseup 3", MOUSEEVENTF_RIGHTUP, 0); }
    // X buttons 4 and 5 are the wheel's notches away from and towards the user.
    RealPointer& WheelAway() { return Button(L" click 4", MOUSEEVENTF_WHEEL, WHEEL_DELTA); }
    RealPointer& WheelTowards() { return Button(L" click 5", MOUSEEVENTF_WHEEL, static_cast<DWORD>(-WHEEL_DELTA)); }

    // Sends the steps so far; false when they could not be sent.
    bool Send()
    {
        const bool sent = UsesXdotool() ? RunXdotool() : SendInputs();
        script_.clear();
        inputs_.clear();
        return sent;
    }

    // Wine runs a Unix program handed to CreateProcess; its X input is then the X server's own.
    static bool UsesXdotool()
    {
        const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
        const bool wine = ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
        return wine && ::GetFileAttributesW(kXdotool) != INVALID_FILE_ATTRIBUTES;
    }

private:
    static constexpr wchar_t kXdotool[] = L"Z:\\usr\\bin\\xdotool";

    RealPointer& Button(const wchar_t* step, DWORD flags, DWORD wheelData)
    {
        script_ += step;
        INPUT input = {};
        input.type = INPUT_MOUSE;
        input.mi.dwFlags = flags;
        input.mi.mouseData = wheelData;
        inputs_.push_back(input);
        return *this;
    }

    bool RunXdotool() { return StartUnixCommand(std::wstring(kXdotool) + script_); }

    bool SendInputs()
    {
        const UINT count = static_cast<UINT>(inputs_.size());
        return count == 0 || ::SendInput(count, inputs_.data(), sizeof(INPUT)) == count;
    }

    std::wstring script_;
    std::vector<INPUT> inputs_;
};

} // namespace HostTest
