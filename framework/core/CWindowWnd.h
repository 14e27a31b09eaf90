#pragma once

// Thin object wrapper around one Win32 window: registers the class on first use, creates the
// window with the wrapper as creation parameter and routes every message to
// HandleWindowMessage. It knows nothing about views.

#include <windows.h>

#include <cstdint>

#include "framework/core/OwnedHandle.h"

namespace DIDizozodor {

class CWindowWnd {
public:
    CWindowWnd() = default;
    CWindowWnd(const CWindowWnd&) = delete;
    CWindowWnd& operator=(const CWindowWnd&) = delete;

    // Name under which the class is registered and created.
    virtual const wchar_t* ClassName() const = 0;
    // An existing class to derive from (a system control, say); none registers a class of our own.
    virtual const wchar_t* BaseClassName() const;
    virtual uint32_t ClassStyle() const;
    virtual LRESULT HandleWindowMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // Runs once after WM_NCDESTROY was handled; a derived class may delete itself here.
    virtual void OnWindowGone(HWND window);
    // The wrapper must not be destroyed while its window exists.
    virtual ~CWindowWnd() = default;

    HWND Handle() const { return hwnd_; }

    // Answers the new window, or none when registration or creation failed. A wrapper that
    // deletes itself in OnWindowGone may already be gone when this answers none.
    [[nodiscard]] HWND CreateNative(HWND parent, const wchar_t* title, DWORD style, DWORD exStyle,
                                    int x, int y, int cx, int cy, HMENU menu = nullptr);
    [[nodiscard]] HWND CreateNative(HWND parent, const wchar_t* title, DWORD style, DWORD exStyle,
                                    const RECT& rect, HMENU menu = nullptr);

    void ShowNative(bool show = true, bool takeFocus = true);
    // Shows the window with its owner disabled and pumps messages until the window is gone.
    // Answers the code of the last WM_CLOSE posted to the window.
    uint32_t RunModal();
    // Safe from any thread.
    void RequestClose(uint32_t code = 0);
    void CenterOnOwner();
    void SetWindowIcons(UINT resourceId);

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Safe from any thread.
    BOOL Post(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void RestoreSavedProc();

protected:
    using MessageFetch = BOOL(WINAPI*)(LPMSG, HWND, UINT, UINT);
    // RunModal with another message source, so that loop errors can be exercised.
    uint32_t RunModalWith(MessageFetch fetch);

    HWND hwnd_ = nullptr;
    WNDPROC savedProc_ = ::DefWindowProcW;
    bool procReplaced_ = false;

private:
    bool RegisterOwnClass();
    bool RegisterDerivedClass();
    static LRESULT CALLBACK OwnClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK DerivedClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    struct WrapperSlot;
    static LRESULT RouteMessage(const WrapperSlot& slot, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    // The window shows these until it is gone, so the wrapper keeps them alive.
    IconHandle bigIcon_;
    IconHandle smallIcon_;
};

} // namespace DIDizozodor
