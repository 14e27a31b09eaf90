// The frame the window base draws without: the caption band and resize borders by hit
// testing, the whole window as client area, the rounded region, the maximised size held to
// the monitor's work area, and the system commands with the maximise and restore buttons.

#include "framework/views/WindowBase.h"

#include <windowsx.h>

#include "framework/core/OwnedHandle.h"
#include "framework/views/BaseView.h"
#include "framework/views/ViewNames.h"

namespace DIDizozodor {

namespace {

// Views the caption band leaves to the user's clicks instead of dragging the window by them.
bool TakesCaptionClicks(const BaseView& view)
{
    const wchar_t* type = view.GetTypeName();
    if (type == nullptr)
        return false;
    const UIString typeName(type);
    return typeName.CompareIgnoringCase(ViewTypeName::kButtonView) == 0
           || typeName.CompareIgnoringCase(ViewTypeName::kOptionView) == 0
           || typeName.CompareIgnoringCase(ViewTypeName::kTextView) == 0;
}

MONITORINFO NearestMonitor(HWND window)
{
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    ::GetMonitorInfoW(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor;
}

} // namespace

LRESULT WindowBase::HandleNcHitTest(LPARAM lParam)
{
    POINT point = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ::ScreenToClient(hwnd_, &point);
    RECT client = {};
    ::GetClientRect(hwnd_, &client);

    if (!::IsZoomed(hwnd_)) {
        const RECT border = host_.ResizeBorders();
        // Each border is as many pixels wide on the right and bottom as on the left and top.
        const bool left = point.x < client.left + border.left;
        const bool right = point.x >= client.right - border.right;
        if (point.y < client.top + border.top)
            return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
        if (point.y >= client.bottom - border.bottom)
            return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
        if (left)
            return HTLEFT;
        if (right)
            return HTRIGHT;
    }

    const RECT caption = host_.CaptionInsets();
    if (point.x >= client.left + caption.left && point.x < client.right - caption.right && point.y >= caption.top
        && point.y < caption.bottom) {
        const BaseView* view = host_.FindViewAt(point);
        if (view != nullptr && !TakesCaptionClicks(*view))
            return HTCAPTION;
    }
    return HTCLIENT;
}

void WindowBase::HandleSize()
{
    const SIZE corner = host_.CornerEllipse();
    if (::IsIconic(hwnd_) || (corner.cx == 0 && corner.cy == 0))
        return;
    RECT window = {};
    ::GetWindowRect(hwnd_, &window);
    ::OffsetRect(&window, -window.left, -window.top);
    GdiObject<HRGN> region(::CreateRoundRectRgn(0, 0, window.right + 1, window.bottom + 1, corner.cx, corner.cy));
    // The system owns a region it accepted; one it refused is still ours to delete.
    if (region && ::SetWindowRgn(hwnd_, region.get(), TRUE) != 0)
        (void)region.release();
}

LRESULT WindowBase::HandleNcCalcSize(LPARAM lParam)
{
    if (!::IsZoomed(hwnd_) || lParam == 0)
        return 0;
    // Both forms of the message begin with the proposed window rectangle.
    RECT& proposed = *reinterpret_cast<RECT*>(lParam);
    const RECT work = NearestMonitor(hwnd_).rcWork;
    proposed.right = proposed.left + (work.right - work.left);
    proposed.bottom = proposed.top + (work.bottom - work.top);
    return WVR_HREDRAW | WVR_VREDRAW;
}

bool WindowBase::HandleNcActivate(WPARAM wParam, LRESULT& result)
{
    if (::IsIconic(hwnd_))
        return false;
    // No caption to repaint in its active or inactive look.
    result = wParam == 0 ? 1 : 0;
    return true;
}

void WindowBase::HandleGetMinMaxInfo(LPARAM lParam)
{
    // The host then applies the layout's own minimum and maximum track sizes.
    if (lParam == 0)
        return;
    MINMAXINFO& info = *reinterpret_cast<MINMAXINFO*>(lParam);
    const MONITORINFO monitor = NearestMonitor(hwnd_);
    const RECT& work = monitor.rcWork;
    info.ptMaxPosition = POINT{work.left - monitor.rcMonitor.left, work.top - monitor.rcMonitor.top};
    info.ptMaxTrackSize = POINT{work.right - work.left, work.bottom - work.top};
    // Without a frame the system's maximised size is the whole monitor, over the taskbar.
    info.ptMaxSize = info.ptMaxTrackSize;
    const SIZE minimum = host_.MinTrackSize();
    info.ptMinTrackSize = POINT{minimum.cx, minimum.cy};
}

LRESULT WindowBase::HandleSysCommand(WPARAM wParam, LPARAM lParam)
{
    if (wParam == SC_CLOSE) {
        Send(WM_CLOSE);
        return 0;
    }
    const bool wasMaximized = ::IsZoomed(hwnd_) != FALSE;
    const LRESULT result = CWindowWnd::HandleWindowMessage(WM_SYSCOMMAND, wParam, lParam);
    if (hwnd_ != nullptr && (::IsZoomed(hwnd_) != FALSE) != wasMaximized)
        SwapMaximizeButtons(wasMaximized);
    return result;
}

void WindowBase::SwapMaximizeButtons(bool wasMaximized)
{
    BaseView* maximize = host_.FindViewByName(L"maxbtn");
    BaseView* restore = host_.FindViewByName(L"restorebtn");
    if (maximize == nullptr || restore == nullptr)
        return;
    maximize->SetShown(wasMaximized);
    restore->SetShown(!wasMaximized);
}

uint32_t WindowBase::WindowStyleFilter() const
{
    return static_cast<uint32_t>(::GetWindowLongPtrW(hwnd_, GWL_STYLE)) & ~static_cast<uint32_t>(WS_CAPTION);
}

} // namespace DIDizozodor
