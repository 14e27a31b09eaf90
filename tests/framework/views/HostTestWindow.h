#pragma once

// A real popup window that feeds its messages to a ViewHost, as the window base does, a pump
// that waits for what a test expects, and an input environment the test sets.

#include <windows.h>

#include <ostream>

#include "framework/core/CWindowWnd.h"
#include "framework/views/InputEnvironment.h"
#include "framework/views/ViewHost.h"

namespace DIDizozodor {

// Event kinds by name in failure messages.
inline void PrintTo(ViewEventKind kind, std::ostream* out)
{
    struct Named {
        ViewEventKind kind;
        const char* name;
    };
    static const Named kNames[] = {
        {ViewEventKind::None, "None"},
        {ViewEventKind::KeyPressed, "KeyPressed"},
        {ViewEventKind::KeyReleased, "KeyReleased"},
        {ViewEventKind::CharTyped, "CharTyped"},
        {ViewEventKind::SysKeyPressed, "SysKeyPressed"},
        {ViewEventKind::PointerMoved, "PointerMoved"},
        {ViewEventKind::PointerLeft, "PointerLeft"},
        {ViewEventKind::PointerEntered, "PointerEntered"},
        {ViewEventKind::PointerHovered, "PointerHovered"},
        {ViewEventKind::PrimaryPressed, "PrimaryPressed"},
        {ViewEventKind::PrimaryReleased, "PrimaryReleased"},
        {ViewEventKind::SecondaryPressed, "SecondaryPressed"},
        {ViewEventKind::PrimaryDoubleClicked, "PrimaryDoubleClicked"},
        {ViewEventKind::MenuRequested, "MenuRequested"},
        {ViewEventKind::WheelRotated, "WheelRotated"},
        {ViewEventKind::FocusLost, "FocusLost"},
        {ViewEventKind::FocusGained, "FocusGained"},
        {ViewEventKind::HostResized, "HostResized"},
        {ViewEventKind::CursorQuery, "CursorQuery"},
        {ViewEventKind::TimerTick, "TimerTick"},
    };
    for (const Named& named : kNames) {
        if (named.kind == kind) {
            *out << named.name;
            return;
        }
    }
    *out << "kind " << static_cast<int>(kind);
}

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

    HWND Create(int x = 40, int y = 40, int cx = 320, int cy = 240, HWND owner = nullptr)
    {
        return CreateNative(owner, L"host test", WS_POPUP | WS_VISIBLE, 0, x, y, cx, cy);
    }

    // The host's window as a child of another window.
    HWND CreateChild(HWND parent, int x, int y, int cx, int cy)
    {
        return CreateNative(parent, L"host test child", WS_CHILD | WS_VISIBLE, 0, x, y, cx, cy);
    }

    // A hidden window is never painted, for tests of the host's bookkeeping that a paint
    // (its layout, "windowinit", a queued focus move) would disturb.
    HWND CreateHidden(int x = 40, int y = 40, int cx = 320, int cy = 240)
    {
        return CreateNative(nullptr, L"host test", WS_POPUP, 0, x, y, cx, cy);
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

// Moves the real cursor far from every test window, so that it moves no view of its own
// accord.
inline void ParkRealCursor()
{
    ::SetCursorPos(1900, 1060);
}

// Handles messages as they come until `done` answers true; false when it still does not
// after a bounded number of waits for new messages.
template <typename Done>
bool PumpUntil(Done done)
{
    constexpr int kWaits = 50;
    constexpr DWORD kWaitBoundMs = 200;
    for (int i = 0; i < kWaits; ++i) {
        PumpMessages();
        if (done())
            return true;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, kWaitBoundMs, QS_ALLINPUT);
    }
    PumpMessages();
    return done();
}

// The cursor, keys and clock the host reads while a test holds this environment in an
// InputEnvironmentScope.
class FakeInput : public DIDizozodor::InputEnvironment {
public:
    bool GetCursorPos(POINT& point) const override
    {
        point = cursor;
        return true;
    }
    SHORT GetKeyState(int virtualKey) const override
    {
        return virtualKey >= 0 && virtualKey < 256 && held[virtualKey] ? static_cast<SHORT>(-0x8000) : 0;
    }
    DWORD GetTickCount() const override { return now; }
    UINT GetWheelScrollLines() const override { return wheelLines; }

    POINT cursor = {0, 0};
    UINT wheelLines = 1;
    bool held[256] = {};
    DWORD now = 1000;
};

} // namespace HostTest
