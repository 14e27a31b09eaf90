// A stand-in for the panel, packaged by the installer tests: it owns the panel's window class
// and answers its close messages the way the panel does (code 1 ends the program, anything
// else only hides the window), so the installer's request to quit is tested against the same
// contract without the whole panel. Started with --ignore-quit it plays a copy that does not
// answer, to test what the installer does then.

#include <windows.h>

#include <cwchar>

namespace {

bool ignoreQuit = false;

const wchar_t kPanelWindowClass[] = L"616435AD-8D50-406F-883C-CCBE636C5A9D";

LRESULT CALLBACK StandInProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE:
        if (wParam == 1 && !ignoreQuit)
            ::DestroyWindow(window);
        else
            ::ShowWindow(window, SW_HIDE);
        return 0;
    case WM_DESTROY:
        ::PostQuitMessage(0);
        return 0;
    default:
        return ::DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int)
{
    ignoreQuit = commandLine && std::wcsstr(commandLine, L"--ignore-quit") != nullptr;
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = StandInProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kPanelWindowClass;
    if (!::RegisterClassExW(&windowClass))
        return 1;
    HWND window = ::CreateWindowExW(0, kPanelWindowClass, L"", WS_POPUP, 0, 0, 100, 100, nullptr,
                                    nullptr, instance, nullptr);
    if (!window)
        return 1;
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    return 0;
}
