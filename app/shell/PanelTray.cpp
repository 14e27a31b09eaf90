#include "app/shell/PanelTray.h"

#include "app/shell/MenuHandle.h"
#include "app/shell/TrayIds.h"
#include "app/shell/WindowCommands.h"

PanelTray::PanelTray(ITrayShell& shell, HINSTANCE resources)
    : shell_(shell),
      resources_(resources),
      icon_(shell, resources),
      taskbarCreated_(::RegisterWindowMessageW(L"TaskbarCreated"))
{
}

bool PanelTray::AddTrayIcon(HWND window)
{
    window_ = window;
    return icon_.Add(window);
}

void PanelTray::RemoveTrayIcon()
{
    icon_.Remove();
}

bool PanelTray::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    if (message == kMsgTrayIcon) {
        // The message is the tray's whatever the id; only our own icon's clicks act.
        if (wParam == kTrayIconId)
            OnIconCallback(lParam);
        result = 0;
        return true;
    }
    // RegisterWindowMessageW answers 0 when it fails; no message is 0 but WM_NULL.
    if (taskbarCreated_ != 0 && message == taskbarCreated_) {
        icon_.Restore();
        result = 0;
        return true;
    }
    if (message == WM_COMMAND)
        OnCommand(wParam);
    else if (message == WM_DESTROY)
        icon_.Remove();
    return false;
}

void PanelTray::OnIconCallback(LPARAM mouseMessage)
{
    switch (LOWORD(mouseMessage)) {
    case WM_LBUTTONDOWN:
        WindowCommands::ShowAndActivate(window_);
        break;
    case WM_RBUTTONDOWN:
        ShowTrayMenu();
        break;
    default:
        break;
    }
}

void PanelTray::ShowTrayMenu()
{
    // The menu runs its own message loop, which delivers a second click on the icon here
    // again; one menu at a time.
    if (menuOpen_ || !::IsWindow(window_))
        return;
    const MenuHandle menu(::LoadMenuW(resources_, MAKEINTRESOURCEW(kTrayMenuResource)));
    const HMENU popup = menu ? ::GetSubMenu(menu.get(), 0) : nullptr;
    if (popup == nullptr)
        return;
    const POINT at = shell_.CursorPosition();
    // Without the foreground the menu would stay open when the user clicks elsewhere, and
    // without a message after it the next click on the icon would not open it again.
    shell_.BringToForeground(window_);
    menuOpen_ = true;
    shell_.TrackMenu(popup, TPM_LEFTALIGN | TPM_BOTTOMALIGN, at, window_);
    menuOpen_ = false;
    ::PostMessageW(window_, WM_NULL, 0, 0);
}

void PanelTray::OnCommand(WPARAM wParam)
{
    switch (LOWORD(wParam)) {
    case kTrayCommandSettings:
        WindowCommands::ShowAndActivate(window_);
        break;
    case kTrayCommandQuit:
        WindowCommands::Quit(window_);
        break;
    default:
        break;
    }
}
