#pragma once

// A hidden top-level window wired to a PanelTray exactly as the main window is: the tray sees
// every message first, and what it leaves goes on to the window's own handling. The messages
// the tray's work shows up as (commands, WM_NULL, WM_CLOSE, WM_DESTROY) are written to the log.

#include <functional>
#include <string>

#include "app/shell/PanelTray.h"
#include "framework/core/CWindowWnd.h"
#include "tests/app/shell/TrayLog.h"

class TrayTestWindow : public DIDizozodor::CWindowWnd {
public:
    TrayTestWindow(ITrayShell& shell, TrayLog& log) : tray(shell, ::GetModuleHandleW(nullptr)), log_(log) {}
    ~TrayTestWindow() override
    {
        if (::IsWindow(hwnd_))
            ::DestroyWindow(hwnd_);
    }

    const wchar_t* ClassName() const override { return L"KorvelTrayTestWindow"; }

    // Created hidden, as the panel is until its modal loop shows it; the icon is added as at
    // the end of OnWindowReady, or only the window attached, as before the panel's first paint.
    HWND Create(bool addIcon = true)
    {
        if (CreateNative(nullptr, L"tray test", WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 100, 100, 240, 160) == nullptr)
            return nullptr;
        if (addIcon)
            tray.AddTrayIcon(hwnd_);
        else
            tray.AttachWindow(hwnd_);
        return hwnd_;
    }

    LRESULT HandleWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        LRESULT result = 0;
        if (tray.HandleMessage(message, wParam, lParam, result))
            return result;
        switch (message) {
        case WM_NULL:
            log_.Add("null");
            break;
        case WM_COMMAND:
            log_.Add("command " + std::to_string(LOWORD(wParam)));
            break;
        case WM_CLOSE:
            log_.Add("close " + std::to_string(wParam));
            break;
        case WM_DESTROY:
            log_.Add("destroy");
            if (whileDestroyed)
                whileDestroyed();
            break;
        default:
            break;
        }
        return CWindowWnd::HandleWindowMessage(message, wParam, lParam);
    }

    PanelTray tray;
    // Runs at WM_DESTROY after the tray had it, while the window still exists.
    std::function<void()> whileDestroyed;

private:
    TrayLog& log_;
};

// Handles everything already posted to this thread; the tray's work is all posted messages.
inline void PumpPostedMessages()
{
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}
