#pragma once

// Drives the system's own keyboard, so that keys reach the window with the focus as a user's
// do: through the display server, the input queue, the message loop's translation and the
// focus. Under Wine on X the steps are handed to xdotool; elsewhere they go through
// SendInput. Tests wait for what the keys cause, never for the program that sends them.

#include <windows.h>

#include <string>
#include <vector>

#include "support/views/RealPointer.h"
#include "support/views/UnixCommand.h"

namespace HostTest {

class RealKeyboard {
public:
    // ASCII text, each character typed as its key.
    RealKeyboard& Type(const std::wstring& text)
    {
        Append(L"type --delay 20 -- '" + text + L"'");
        for (wchar_t ch : text) {
            AddUnicode(ch, 0);
            AddUnicode(ch, KEYEVENTF_KEYUP);
        }
        return *this;
    }
    // One key or chord by its X name ("Tab", "Return", "Escape", "shift+F10", "ctrl+c",
    // "Menu"), with the virtual keys SendInput presses for it.
    RealKeyboard& Key(const std::wstring& xName, std::vector<WORD> virtualKeys)
    {
        Append(L"key --delay 20 " + xName);
        for (WORD key : virtualKeys)
            AddVirtual(key, 0);
        for (auto it = virtualKeys.rbegin(); it != virtualKeys.rend(); ++it)
            AddVirtual(*it, KEYEVENTF_KEYUP);
        return *this;
    }

    // Sends the steps so far; false when they could not be sent.
    bool Send()
    {
        const bool sent = RealPointer::UsesXdotool() ? RunXdotool() : SendInputs();
        script_.clear();
        inputs_.clear();
        return sent;
    }

private:
    // Each step is one xdotool run; the shell runs them one after the other.
    void Append(const std::wstring& step)
    {
        if (!script_.empty())
            script_ += L"; ";
        script_ += L"/usr/bin/xdotool " + step;
    }
    void AddUnicode(wchar_t ch, DWORD flags)
    {
        INPUT input = {};
        input.type = INPUT_KEYBOARD;
        input.ki.wScan = ch;
        input.ki.dwFlags = KEYEVENTF_UNICODE | flags;
        inputs_.push_back(input);
    }
    void AddVirtual(WORD key, DWORD flags)
    {
        INPUT input = {};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        input.ki.dwFlags = flags;
        inputs_.push_back(input);
    }
    bool RunXdotool()
    {
        // X sends keys to the window with the X input focus. Without a window manager that
        // is whatever Wine last gave it to, or the root window (and so the window under the
        // pointer) early in a fresh session, where a test's first key could go astray: the
        // foreground window's X window gets the focus first.
        std::wstring focus;
        if (HWND foreground = ::GetForegroundWindow()) {
            const auto xWindow = reinterpret_cast<ULONG_PTR>(::GetPropW(foreground, L"__wine_x11_whole_window"));
            if (xWindow != 0)
                focus = L"/usr/bin/xdotool windowfocus " + std::to_wstring(xWindow) + L"; ";
        }
        // One shell line, so that the keys of a script arrive in order.
        return StartUnixCommand(L"Z:\\bin\\sh -c \"" + focus + script_ + L"\"");
    }
    bool SendInputs()
    {
        const UINT count = static_cast<UINT>(inputs_.size());
        return count == 0 || ::SendInput(count, inputs_.data(), sizeof(INPUT)) == count;
    }

    std::wstring script_;
    std::vector<INPUT> inputs_;
};

} // namespace HostTest
