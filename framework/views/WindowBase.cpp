// The window base's message dispatcher, its default handlers and its sub-objects: the notify
// map with the system buttons, the default keys, and the host's listener and filter.
// Creation is in WindowBaseCreate.cpp, the frame it replaces in WindowBaseFrame.cpp.

#include "framework/views/WindowBase.h"

#include "framework/views/BaseView.h"
#include "framework/views/Notification.h"
#include "framework/views/NotifyMap.h"

namespace DIDizozodor {

namespace {

struct SystemButton {
    const wchar_t* name;
    const wchar_t* otherName;
    WPARAM command; // 0: close
};

const SystemButton kSystemButtons[] = {
    {L"closebtn", L"button_close", 0},
    {L"minbtn", L"button_minimize", SC_MINIMIZE},
    {L"maxbtn", L"button_maximize", SC_MAXIMIZE},
    {L"restorebtn", L"button_restore", SC_RESTORE},
};

} // namespace

WindowBase::WindowBase()
{
    // Skins name their images; every window's tables decode them the skin's way.
    InstallImageDecoder();
}

WindowBase::~WindowBase()
{
    // A wrapper must not outlive its window's messages: the window goes first, while the host
    // it routes to is still whole.
    if (hwnd_ != nullptr && ::IsWindow(hwnd_))
        ::DestroyWindow(hwnd_);
}

uint32_t WindowBase::ClassStyle() const
{
    return CS_DBLCLKS;
}

LRESULT WindowBase::HandleWindowMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    bool handled = true;
    LRESULT result = 0;
    switch (message) {
    case WM_CREATE: result = HandleCreate(message, wParam, lParam, handled); break;
    case WM_DESTROY: result = HandleDestroy(message, wParam, lParam, handled); break;
    case WM_SIZE: result = HandleSize(message, wParam, lParam, handled); break;
    case WM_SETFOCUS: result = HandleSetFocus(message, wParam, lParam, handled); break;
    case WM_KILLFOCUS: result = HandleKillFocus(message, wParam, lParam, handled); break;
    case WM_CLOSE: result = HandleClose(message, wParam, lParam, handled); break;
    case WM_GETMINMAXINFO: result = HandleGetMinMaxInfo(message, wParam, lParam, handled); break;
    case WM_NCCALCSIZE: result = HandleNcCalcSize(message, wParam, lParam, handled); break;
    case WM_NCHITTEST: result = HandleNcHitTest(message, wParam, lParam, handled); break;
    case WM_NCPAINT: result = HandleNcPaint(message, wParam, lParam, handled); break;
    case WM_NCACTIVATE: result = HandleNcActivate(message, wParam, lParam, handled); break;
    case WM_KEYDOWN: result = HandleKeyDown(message, wParam, lParam, handled); break;
    case WM_CHAR: result = HandleChar(message, wParam, lParam, handled); break;
    case WM_SYSCOMMAND: result = HandleSysCommand(message, wParam, lParam, handled); break;
    case WM_MOUSEMOVE: result = HandleMouseMove(message, wParam, lParam, handled); break;
    case WM_LBUTTONDOWN: result = HandleLButtonDown(message, wParam, lParam, handled); break;
    case WM_LBUTTONUP: result = HandleLButtonUp(message, wParam, lParam, handled); break;
    case WM_MOUSEWHEEL: result = HandleMouseWheel(message, wParam, lParam, handled); break;
    case WM_MOUSEHOVER: result = HandleMouseHover(message, wParam, lParam, handled); break;
    default: handled = false; break;
    }
    if (handled)
        return result;

    result = HandleOtherMessage(message, wParam, lParam, handled);
    if (handled)
        return result;
    if (host_.RouteWindowMessage(message, wParam, lParam, result))
        return result;
    return CWindowWnd::HandleWindowMessage(message, wParam, lParam);
}

void WindowBase::OnWindowGone(HWND)
{
    host_.RemoveLoopFilter(this);
    host_.RemoveListener(this);
    host_.ForgetView(host_.RootView());
}

void WindowBase::OnWindowReady()
{
}

void WindowBase::OnSystemButtonClick(Notification& notification)
{
    if (notification.Source == nullptr)
        return;
    const UIString name = notification.Source->GetViewName();
    for (const SystemButton& button : kSystemButtons) {
        if (!name.SameAs(button.name) && !name.SameAs(button.otherName))
            continue;
        if (button.command == 0)
            RequestClose(1);
        else
            Send(WM_SYSCOMMAND, button.command, 0);
        return;
    }
}

bool WindowBase::OnDefaultKey(WPARAM key)
{
    if (key != VK_ESCAPE)
        return false;
    RequestClose(1);
    return true;
}

SkinKind WindowBase::SkinSourceKind() const
{
    return SkinKind::Folder;
}

UIString WindowBase::SkinZipFileName() const
{
    return UIString();
}

const wchar_t* WindowBase::SkinResourceName() const
{
    return nullptr;
}

LRESULT WindowBase::HandleClose(UINT, WPARAM, LPARAM, bool& handled)
{
    handled = false;
    return 0;
}

LRESULT WindowBase::HandleDestroy(UINT, WPARAM, LPARAM, bool& handled)
{
    handled = false;
    return 0;
}

LRESULT WindowBase::HandleNcPaint(UINT, WPARAM, LPARAM, bool&)
{
    // There is no frame left to paint.
    return 0;
}

LRESULT WindowBase::HandleMouseWheel(UINT, WPARAM, LPARAM, bool& handled)
{
    handled = false;
    return 0;
}

LRESULT WindowBase::HandleMouseHover(UINT, WPARAM, LPARAM, bool& handled)
{
    handled = false;
    return 0;
}

LRESULT WindowBase::HandleChar(UINT, WPARAM, LPARAM, bool& handled)
{
    handled = false;
    return 0;
}

LRESULT WindowBase::HandleKeyDown(UINT, WPARAM, LPARAM, bool& handled)
{
    handled = false;
    return 0;
}

LRESULT WindowBase::HandleKillFocus(UINT, WPARAM, LPARAM, bool& handled)
{
    handled = false;
    return 0;
}

LRESULT WindowBase::HandleSetFocus(UINT, WPARAM, LPARAM, bool& handled)
{
    handled = false;
    return 0;
}

LRESULT WindowBase::HandleLButtonDown(UINT, WPARAM, LPARAM, bool& handled)
{
    handled = false;
    return 0;
}

LRESULT WindowBase::HandleLButtonUp(UINT, WPARAM, LPARAM, bool& handled)
{
    handled = false;
    return 0;
}

LRESULT WindowBase::HandleMouseMove(UINT, WPARAM, LPARAM, bool& handled)
{
    handled = false;
    return 0;
}

LRESULT WindowBase::HandleOtherMessage(UINT, WPARAM, LPARAM, bool& handled)
{
    handled = false;
    return 0;
}

const NotifyMap* WindowBase::GetNotifyMap() const
{
    static const NotifyMapEntry kEntries[] = {
        NotifyOn<&WindowBase::OnSystemButtonClick>(L"click"),
    };
    static const NotifyMap kMap = MakeNotifyMap(CNotifyPump::GetNotifyMap(), kEntries);
    return &kMap;
}

void WindowBase::OnNotification(Notification& notification)
{
    DispatchNotification(notification);
}

LRESULT WindowBase::FilterMessage(UINT message, WPARAM wParam, LPARAM, bool&)
{
    if (message == WM_KEYDOWN && (wParam == VK_RETURN || wParam == VK_ESCAPE))
        return OnDefaultKey(wParam) ? 1 : 0;
    return 0;
}

std::unique_ptr<BaseView> WindowBase::CreateCustomView(const wchar_t*)
{
    return nullptr;
}

} // namespace DIDizozodor
