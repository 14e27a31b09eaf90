#include "app/shell/WindowCommands.h"

#include <cwchar>

namespace WindowCommands {

void ShowAndActivate(HWND window)
{
    if (!::IsWindow(window))
        return;
    ::ShowWindow(window, SW_SHOWNORMAL);
    // ShowWindow activates, but leaves a window shown from the tray behind the application
    // the user was in; the shell lets the icon's owner take the foreground after a click.
    ::SetForegroundWindow(window);
}

void HideToTray(HWND window)
{
    if (::IsWindow(window))
        ::ShowWindow(window, SW_HIDE);
}

void Minimise(HWND window)
{
    if (::IsWindow(window))
        ::SendMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
}

void Quit(HWND window)
{
    // Posted, not sent: the caller may be a menu or a view still on the stack, and the close
    // handling joins threads and ends in the window's destruction.
    if (::IsWindow(window))
        ::PostMessageW(window, WM_CLOSE, 1, 0);
}

bool HandleSystemButton(HWND window, const wchar_t* viewName)
{
    if (viewName == nullptr)
        return false;
    if (std::wcscmp(viewName, L"button_close") == 0) {
        HideToTray(window);
        return true;
    }
    if (std::wcscmp(viewName, L"button_minimize") == 0) {
        Minimise(window);
        return true;
    }
    return false;
}

bool HandleDefaultKey(HWND window, WPARAM key)
{
    if (key != VK_ESCAPE)
        return false;
    Quit(window);
    return true;
}

} // namespace WindowCommands
