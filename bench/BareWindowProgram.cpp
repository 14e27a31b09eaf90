// The yardstick of the panel's start-up: one window class, one window, one WM_PAINT that
// fills the client area, closed by WM_CLOSE. Started the same way as the panel.
// With "--threads N" it also runs N threads that only wait, and with "--back-buffer" it holds
// a painted 32-bit bitmap of its client area: the yardstick of the panel's memory, which
// shows what the system charges any program with those threads and that bitmap.

#include <windows.h>

#include <cwchar>

namespace {

LRESULT CALLBACK BareWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = ::BeginPaint(window, &paint);
        HBRUSH brush = ::CreateSolidBrush(RGB(0, 200, 0));
        ::FillRect(dc, &paint.rcPaint, brush);
        ::DeleteObject(brush);
        ::EndPaint(window, &paint);
        return 0;
    }
    case WM_DESTROY:
        ::PostQuitMessage(0);
        return 0;
    default:
        return ::DefWindowProcW(window, message, wParam, lParam);
    }
}

DWORD WINAPI WaitForever(void* event)
{
    ::WaitForSingleObject(static_cast<HANDLE>(event), INFINITE);
    return 0;
}

// The number after "--threads" in the command line, 0 without one.
int ThreadsAsked(const wchar_t* commandLine)
{
    const wchar_t* option = std::wcsstr(commandLine, L"--threads");
    return option != nullptr ? static_cast<int>(std::wcstol(option + 9, nullptr, 10)) : 0;
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR commandLine, int)
{
    // Never set: the threads end with the process.
    HANDLE never = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    for (int i = ThreadsAsked(commandLine); i > 0 && i <= 64; --i) {
        HANDLE thread = ::CreateThread(nullptr, 0, WaitForever, never, 0, nullptr);
        if (thread)
            ::CloseHandle(thread);
    }
    void* backBufferBits = nullptr;
    HBITMAP backBuffer = nullptr;
    if (std::wcsstr(commandLine, L"--back-buffer") != nullptr) {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = 1000;
        info.bmiHeader.biHeight = -750;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        backBuffer = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &backBufferBits, nullptr, 0);
        if (backBufferBits)
            std::wmemset(static_cast<wchar_t*>(backBufferBits), 0x00C8, 1000 * 750 * 2);
    }

    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = BareWindowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = L"KorvelBareWindow";
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    ::RegisterClassW(&windowClass);
    HWND window = ::CreateWindowExW(0, L"KorvelBareWindow", L"", WS_POPUP | WS_VISIBLE, 460, 145, 1000, 750,
                                    nullptr, nullptr, instance, nullptr);
    if (!window)
        return 1;
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0)
        ::DispatchMessageW(&message);
    if (backBuffer)
        ::DeleteObject(backBuffer);
    return 0;
}
