#pragma once

// A native window wrapper that deletes itself once its window is gone: right after
// WM_NCDESTROY, or, when the window went inside one of its own messages, once the outermost
// of them is done, so no message's code goes on with freed state. Made with new and never
// deleted by anyone else; whoever keeps a pointer to it learns of the end from the derived
// class's OnOwnWindowGone or through a DeathWatch on Lifeline(). Window thread only.

#include <windows.h>

#include "framework/core/CWindowWnd.h"
#include "framework/core/portable/DeathWatch.h"

namespace DIDizozodor {

class CSelfDeletingWnd : public CWindowWnd {
public:
    LRESULT HandleWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) final;
    void OnWindowGone(HWND window) final;

    // Watched across a call that may end the window, and with it the wrapper.
    DeathWatchAnchor& Lifeline() { return lifeline_; }

protected:
    CSelfDeletingWnd() = default;
    ~CSelfDeletingWnd() override = default;

    // Creates the window. None when it cannot be made, and the wrapper is then gone either
    // way: creation that failed after the window was bound took the wrapper with the window,
    // and one that never came to be is deleted here.
    [[nodiscard]] HWND CreateOrDelete(HWND parent, const wchar_t* title, DWORD style, DWORD exStyle, const RECT& rect);
    // Each message of the window, counted, so the wrapper outlives the outermost one.
    virtual LRESULT HandleOwnMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    // Once, after WM_NCDESTROY, before the wrapper goes.
    virtual void OnOwnWindowGone(HWND window);
    // The window's own procedure, for messages the derived class does not finish.
    LRESULT DefaultHandling(UINT message, WPARAM wParam, LPARAM lParam);
    // Code of one of the window's messages is running: destroying the window now would
    // pull its state from under that code.
    bool InsideOwnMessage() const { return depth_ > 0; }

private:
    int depth_ = 0;
    bool gone_ = false;
    DeathWatchAnchor lifeline_;
};

} // namespace DIDizozodor
