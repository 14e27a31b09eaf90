#pragma once

// Drives the system's own keyboard, so that keys reach the window with the focus as a user's
// do: through the display server, the input queue, the message loop's translation and the
// focus. Under Wine on X the steps are handed to xdotool; elsewhere they go through
// SendInput. Tests wait for what the keys cause, never for the program that sends them.

#include <windows.h>

#include <string>
#include <vector>

#include "support/views/RealPointer.h"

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
        // One shell line, so that the keys of a script arrive in order.
        std::wstring command = L"Z:\\bin\\sh -c \"" + script_ + L"\"";
        STARTUPINFOW startup = {};
        startup.cb = sizeof(startup);
        PROCESS_INFORMATION process = {};
        if (!::CreateProcessW(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                              &process))
            return false;
        // As for the pointer: Wine may leave handles of this process in the record of a Unix
        // process (standard output among them), so only the started process's own are closed.
        if (process.dwProcessId != 0 && process.hProcess != nullptr
            && ::GetProcessId(process.hProcess) == process.dwProcessId) {
            ::CloseHandle(process.hProcess);
            if (process.hThread != nullptr && ::GetThreadId(process.hThread) == process.dwThreadId)
                ::CloseHandle(process.hThread);
        }
        return true;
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
