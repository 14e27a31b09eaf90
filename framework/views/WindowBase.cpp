// The window base's message dispatcher, its default handlers and its sub-objects: the notify
// map with the system buttons, the default keys, and the host's listener and filter.
// Creation is in WindowBaseCreate.cpp, the frame it replaces in WindowBaseFrame.cpp.

#include "framework/views/WindowBase.h"

#include "framework/views/BaseView.h"
#include "framework/views/Notification.h"
#include "framework/views/NotificationKinds.h"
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
    LRESULT result = 0;
    switch (message) {
    case WM_CREATE: return HandleCreate(lParam);
    case WM_NCCALCSIZE: return HandleNcCalcSize(lParam);
    case WM_NCHITTEST: return HandleNcHitTest(lParam);
    // There is no frame left to paint.
    case WM_NCPAINT: return 0;
    case WM_SYSCOMMAND: return HandleSysCommand(wParam, lParam);
    case WM_NCACTIVATE:
        if (HandleNcActivate(wParam, result))
            return result;
        break;
    case WM_SIZE: HandleSize(); break;
    case WM_GETMINMAXINFO: HandleGetMinMaxInfo(lParam); break;
    default: break;
    }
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

const NotifyMap* WindowBase::GetNotifyMap() const
{
    static const NotifyMapEntry kEntries[] = {
        NotifyOn<&WindowBase::OnSystemButtonClick>(NotificationKind::kClick),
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
