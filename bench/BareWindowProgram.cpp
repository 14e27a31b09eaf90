// The yardstick of the panel's start-up: one window class, one window, one WM_PAINT that
// fills the client area, closed by WM_CLOSE. Started the same way as the panel.
// With "--threads N" it also runs N threads that only wait, and with "--back-buffer" it holds
// a painted 32-bit bitmap of its client area: the yardstick of the panel's memory, which
// shows what the system charges any program with those threads and that bitmap. With
// "--meter" a child window of the meter's size is given a new band of pixels ten times a
// second by a thread of its own, the plain way (an invalidation, a WM_PAINT that blits from
// a bitmap): the yardstick of the panel's processor time while its meter plays.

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

constexpr int kMeterWidth = 683;
constexpr int kMeterHeight = 185;
HDC g_meterPicture = nullptr;

LRESULT CALLBACK MeterWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAINT)
        return ::DefWindowProcW(window, message, wParam, lParam);
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(window, &paint);
    ::BitBlt(dc, paint.rcPaint.left, paint.rcPaint.top, paint.rcPaint.right - paint.rcPaint.left,
             paint.rcPaint.bottom - paint.rcPaint.top, g_meterPicture, paint.rcPaint.left, paint.rcPaint.top, SRCCOPY);
    ::EndPaint(window, &paint);
    return 0;
}

// Ten times a second a band of the meter's rows, moving as the meter's lit cells do.
DWORD WINAPI InvalidateBands(void* window)
{
    for (int frame = 0;; ++frame) {
        ::Sleep(100);
        const int top = 20 + (frame * 7) % 100;
        const RECT band = {4, top, kMeterWidth - 4, top + 60};
        ::InvalidateRect(static_cast<HWND>(window), &band, FALSE);
    }
}

bool StartMeter(HINSTANCE instance, HWND parent)
{
    WNDCLASSW meterClass = {};
    meterClass.lpfnWndProc = MeterWindowProc;
    meterClass.hInstance = instance;
    meterClass.lpszClassName = L"KorvelBareMeter";
    ::RegisterClassW(&meterClass);
    HWND meter = ::CreateWindowExW(0, L"KorvelBareMeter", L"", WS_CHILD | WS_VISIBLE, 20, 400, kMeterWidth,
                                   kMeterHeight, parent, nullptr, instance, nullptr);
    HDC screen = ::GetDC(nullptr);
    g_meterPicture = ::CreateCompatibleDC(screen);
    HBITMAP picture = ::CreateCompatibleBitmap(screen, kMeterWidth, kMeterHeight);
    ::ReleaseDC(nullptr, screen);
    if (meter == nullptr || g_meterPicture == nullptr || picture == nullptr)
        return false;
    ::SelectObject(g_meterPicture, picture);
    const RECT all = {0, 0, kMeterWidth, kMeterHeight};
    ::FillRect(g_meterPicture, &all, static_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH)));
    HANDLE thread = ::CreateThread(nullptr, 0, InvalidateBands, meter, 0, nullptr);
    if (thread)
        ::CloseHandle(thread);
    return thread != nullptr;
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
    if (std::wcsstr(commandLine, L"--meter") != nullptr && !StartMeter(instance, window))
        return 1;
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0)
        ::DispatchMessageW(&message);
    if (backBuffer)
        ::DeleteObject(backBuffer);
    return 0;
}
