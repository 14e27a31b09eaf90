#pragma once

// A host on a real window for tests of the clickable views: the window's client area is the
// root (0,0,300,200), a probe container the test fills before the tree is attached; every
// notification is logged. Input arrives as window messages through the host's routing, with
// the cursor, keys and clock the test sets; the real cursor is parked far from the window.

#include <windows.h>

#include <vector>

#include <gtest/gtest.h>

#include "framework/views/InputEnvironment.h"
#include "framework/views/ViewHost.h"
#include "support/views/NotificationLog.h"
#include "support/views/ProbeView.h"
#include "tests/framework/views/HostTestWindow.h"
#include "support/views/HandOver.h"

namespace HostTest {

class ControlViewTest : public ::testing::Test {
protected:
    // Creates the window and the root; the test adds its views, then calls Attach.
    void SetUp() override
    {
        ParkRealCursor();
        ASSERT_NE(nullptr, window.Create(40, 40, 300, 200));
        host.AttachWindow(window.Handle());
        root = new ProbeContainer(L"root", RECT{0, 0, 300, 200});
    }
    void TearDown() override { ParkRealCursor(); }

    template <typename View>
    View* Add(View* view, RECT bounds)
    {
        view->SetBounds(bounds, false);
        return root->Add(view);
    }

    // Attaches the tree and paints it once (which lays it out and may queue a focus move);
    // the test starts with no focus and an empty log.
    void Attach()
    {
        ASSERT_TRUE(host.AttachRoot(Owned(root)));
        PumpMessages();
        host.SetFocusView(nullptr, false);
        log.Clear();
    }

    LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam)
    {
        return ::SendMessageW(window.Handle(), message, wParam, lParam);
    }
    static LPARAM At(int x, int y) { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); }
    POINT ToScreen(POINT point) const
    {
        ::ClientToScreen(window.Handle(), &point);
        return point;
    }
    void Press(int x, int y) { Send(WM_LBUTTONDOWN, MK_LBUTTON, At(x, y)); }
    void MoveTo(int x, int y, WPARAM buttons = MK_LBUTTON) { Send(WM_MOUSEMOVE, buttons, At(x, y)); }
    void Release(int x, int y) { Send(WM_LBUTTONUP, 0, At(x, y)); }
    // One wheel notch at a client point, away from the user or towards.
    void Wheel(int x, int y, bool away)
    {
        const POINT screen = ToScreen(POINT{x, y});
        Send(WM_MOUSEWHEEL, MAKEWPARAM(0, away ? WHEEL_DELTA : -WHEEL_DELTA), At(screen.x, screen.y));
    }
    void Key(WPARAM key) { Send(WM_KEYDOWN, key, 1); }

    // A plain view event straight to the view, for states no message reaches alone.
    static void Dispatch(BaseView* view, ViewEventKind kind, uintptr_t wParam = 0, POINT point = {0, 0})
    {
        ViewEvent event;
        event.Kind = kind;
        event.Target = view;
        event.WParam = wParam;
        event.Point = point;
        view->DispatchEvent(event);
    }

    FakeInput input;
    InputEnvironmentScope inputScope{input};
    ViewHost host;
    HostTestWindow window{host};
    // Declared after the host, so it leaves the host's listeners before the host goes.
    NotificationLog log{host};
    ProbeContainer* root = nullptr;
};

} // namespace HostTest
