#pragma once

// A real popup window that feeds its messages to a ViewHost, as the window base does, and
// the test-only access to host state no public operation reaches.

#include <windows.h>

#include "framework/core/CWindowWnd.h"
#include "framework/views/ViewHost.h"

namespace DIDizozodor {

struct ViewHostTestAccess {
    // What the paint pass does after laying the tree out, so a test can run the focus move
    // that waits for it.
    static void FinishLayout(ViewHost& host) { host.layoutPending_ = false; }
    // What a left press on the view does, short of the message.
    static void Press(ViewHost& host, BaseView* view)
    {
        host.pressedView_ = view;
        host.CaptureMouse();
    }
    // The off-screen surface the host paints into between paints.
    static const HostSurface& Offscreen(const ViewHost& host) { return host.offscreen_; }
    static RECT LayeredDirtyRect(const ViewHost& host) { return host.layeredDirtyRect_; }
};

} // namespace DIDizozodor

namespace HostTest {

class HostTestWindow : public DIDizozodor::CWindowWnd {
public:
    explicit HostTestWindow(DIDizozodor::ViewHost& host) : host_(host) {}

    const wchar_t* ClassName() const override { return L"KorvelViewHostTestWindow"; }

    LRESULT HandleWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        LRESULT result = 0;
        if (host_.RouteWindowMessage(message, wParam, lParam, result))
            return result;
        return CWindowWnd::HandleWindowMessage(message, wParam, lParam);
    }

    // A hidden window is never painted, for tests of the host's bookkeeping that a paint
    // (its layout, "windowinit", a queued focus move) would disturb.
    HWND Create(int x = 40, int y = 40, int cx = 320, int cy = 240, bool visible = true)
    {
        return CreateNative(nullptr, L"host test", WS_POPUP | (visible ? WS_VISIBLE : 0), 0, x, y, cx, cy);
    }

    void Destroy()
    {
        if (hwnd_ != nullptr)
            ::DestroyWindow(hwnd_);
    }

    ~HostTestWindow() override { Destroy(); }

private:
    DIDizozodor::ViewHost& host_;
};

// Handles whatever is queued for this thread, the host's async message included.
inline void PumpMessages()
{
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

} // namespace HostTest
