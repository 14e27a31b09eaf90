#include "app/shell/TrayIcon.h"

#include <cstring>

#include "app/shell/TrayIds.h"

// The shell reads as much of the record as cbSize says; the full record of today's shell is
// what the icon is registered with, and on x64 that is 976 bytes.
#if defined(_WIN64)
static_assert(sizeof(NOTIFYICONDATAW) == 976, "the notification record must be the full x64 record");
#endif

namespace {

const wchar_t kTrayTip[] = L"Audio by Korvel";

} // namespace

TrayIcon::TrayIcon(ITrayShell& shell, HINSTANCE resources) : shell_(shell), resources_(resources)
{
    std::memset(&record_, 0, sizeof(record_));
}

TrayIcon::~TrayIcon()
{
    Remove();
}

bool TrayIcon::Add(HWND window)
{
    Remove();
    // Every byte the flags do not name, padding included, goes to the shell as zero.
    std::memset(&record_, 0, sizeof(record_));
    record_.cbSize = sizeof(record_);
    record_.hWnd = window;
    record_.uID = kTrayIconId;
    record_.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    record_.uCallbackMessage = kMsgTrayIcon;
    // A shared icon from LoadIconW: the system owns it, nothing to destroy.
    record_.hIcon = ::LoadIconW(resources_, MAKEINTRESOURCEW(kPanelIconResource));
    ::lstrcpynW(record_.szTip, kTrayTip, static_cast<int>(sizeof(record_.szTip) / sizeof(record_.szTip[0])));
    wanted_ = true;
    shown_ = shell_.NotifyIcon(NIM_ADD, record_);
    return shown_;
}

bool TrayIcon::Restore()
{
    if (!wanted_)
        return false;
    shown_ = shell_.NotifyIcon(NIM_ADD, record_) || shell_.NotifyIcon(NIM_MODIFY, record_);
    return shown_;
}

void TrayIcon::Remove()
{
    if (!wanted_)
        return;
    shell_.NotifyIcon(NIM_DELETE, record_);
    wanted_ = false;
    shown_ = false;
}
