#pragma once

// A host on a real window for the edit field's tests: a tab stop before the field, the field
// (10,50,210,80), a tab stop after it and a password field (10,130,210,160), on a window at
// (40,40) in front; every notification is logged. The pump runs the message loop's own
// pre-translation, so Tab moves the view focus as in an application.

#include <windows.h>

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "framework/controls/EditView.h"
#include "framework/views/ViewFlags.h"
#include "framework/views/ViewHost.h"
#include "support/views/NotificationLog.h"
#include "support/views/ProbeView.h"
#include "support/views/RealKeyboard.h"
#include "support/views/RealPointer.h"
#include "tests/framework/views/HostTestWindow.h"
#include "support/views/HandOver.h"

namespace HostTest {

// Handles messages as an application's loop does until `done` answers true; false when it
// still does not after a bounded number of waits for new messages.
template <typename Done>
bool PumpLoopUntil(Done done)
{
    constexpr int kWaits = 50;
    constexpr DWORD kWaitBoundMs = 200;
    for (int i = 0; i <= kWaits; ++i) {
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (DIDizozodor::ViewHost::FilterLoopMessage(&message))
                continue;
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
        if (done())
            return true;
        if (i < kWaits)
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, kWaitBoundMs, QS_ALLINPUT);
    }
    return false;
}

// The clipboard's text, empty when it holds none.
inline std::wstring Clipboard(HWND owner)
{
    std::wstring text;
    if (!::OpenClipboard(owner))
        return text;
    if (HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(::GlobalLock(data))) {
            text = chars;
            ::GlobalUnlock(data);
        }
    }
    ::CloseClipboard();
    return text;
}

inline bool SetClipboard(HWND owner, const std::wstring& text)
{
    if (!::OpenClipboard(owner))
        return false;
    ::EmptyClipboard();
    const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, bytes);
    bool placed = false;
    if (memory != nullptr) {
        if (void* chars = ::GlobalLock(memory)) {
            std::memcpy(chars, text.c_str(), bytes);
            ::GlobalUnlock(memory);
            // The clipboard owns the memory once it took it.
            placed = ::SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
        }
        if (!placed)
            ::GlobalFree(memory);
    }
    ::CloseClipboard();
    return placed;
}

inline std::wstring NativeText(HWND window)
{
    wchar_t text[256] = {};
    ::GetWindowTextW(window, text, 256);
    return text;
}

// The selection of a native edit window as (start, end).
inline std::pair<DWORD, DWORD> NativeSelection(HWND window)
{
    DWORD start = 0;
    DWORD end = 0;
    ::SendMessageW(window, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
}

class EditFieldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ParkRealCursor();
        ASSERT_NE(nullptr, window.Create(40, 40, 300, 200));
        host.AttachWindow(window.Handle());
        root = new ProbeContainer(L"root", RECT{0, 0, 300, 200});
        before = root->Add(new ProbeView(L"before", RECT{10, 10, 60, 30}, DIDizozodor::ViewFlagTabStop));
        edit = root->Add(new DIDizozodor::EditView);
        edit->SetBounds(RECT{10, 50, 210, 80}, false);
        after = root->Add(new ProbeView(L"after", RECT{10, 100, 60, 120}, DIDizozodor::ViewFlagTabStop));
        secret = root->Add(new DIDizozodor::EditView);
        secret->SetBounds(RECT{10, 130, 210, 160}, false);
        secret->SetPassword(true);
        ASSERT_TRUE(host.AttachRoot(Owned(root)));
        ::SetForegroundWindow(window.Handle());
        PumpMessages();
        log.Clear();
    }
    void TearDown() override
    {
        ParkRealCursor();
        PumpMessages();
    }

    POINT Screen(int x, int y) const
    {
        POINT point = {x, y};
        ::ClientToScreen(window.Handle(), &point);
        return point;
    }
    // Gives the field the focus and waits until its native window has the keys.
    bool OpenField(DIDizozodor::EditView* field)
    {
        host.SetFocusView(field);
        return PumpLoopUntil([&] { return field->GetNativeHandle() != nullptr && ::GetFocus() == field->GetNativeHandle(); });
    }
    bool Keys(RealKeyboard& keys) { return keys.Send(); }
    bool Heard(const wchar_t* kind, int times = 1) const { return log.CountOf(kind) >= times; }

    DIDizozodor::ViewHost host;
    HostTestWindow window{host};
    NotificationLog log{host};
    ProbeContainer* root = nullptr;
    ProbeView* before = nullptr;
    DIDizozodor::EditView* edit = nullptr;
    ProbeView* after = nullptr;
    DIDizozodor::EditView* secret = nullptr;
};

} // namespace HostTest
