#include "app/shell/SystemTrayShell.h"

namespace {

using ShellNotifyIconFunction = BOOL(WINAPI*)(DWORD, NOTIFYICONDATAW*);

// The shell library, with the libraries it needs in turn, is loaded when the first icon is
// added (after the window's first paint) rather than with the program: the icon is all the
// panel asks of it. Looked up once; the library stays loaded for the life of the process.
ShellNotifyIconFunction ShellNotifyIcon()
{
    static const ShellNotifyIconFunction function = []() -> ShellNotifyIconFunction {
        HMODULE module = ::LoadLibraryExW(L"shell32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        if (module == nullptr)
            module = ::LoadLibraryW(L"shell32.dll");
        if (module == nullptr)
            return nullptr;
        return reinterpret_cast<ShellNotifyIconFunction>(
            reinterpret_cast<void*>(::GetProcAddress(module, "Shell_NotifyIconW")));
    }();
    return function;
}

} // namespace

bool SystemTrayShell::NotifyIcon(DWORD operation, const NOTIFYICONDATAW& record)
{
    const ShellNotifyIconFunction notify = ShellNotifyIcon();
    // The shell only reads the record; the declaration just predates const.
    return notify != nullptr && notify(operation, const_cast<NOTIFYICONDATAW*>(&record)) != FALSE;
}

POINT SystemTrayShell::CursorPosition()
{
    POINT at = {};
    ::GetCursorPos(&at);
    return at;
}

void SystemTrayShell::BringToForeground(HWND window)
{
    ::SetForegroundWindow(window);
}

bool SystemTrayShell::TrackMenu(HMENU popup, UINT flags, POINT at, HWND owner)
{
    return ::TrackPopupMenu(popup, flags, at.x, at.y, 0, owner, nullptr) != FALSE;
}
