/*
 * Counts nested message handling so the wrapper deletes itself only when its window is gone and
 * none of its messages is still running; whichever of the two ends last does the delete.
 */
#include "framework/core/CSelfDeletingWnd.h"

namespace DIDizozodor {

LRESULT CSelfDeletingWnd::HandleWindowMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    ++depth_;
    const LRESULT result = HandleOwnMessage(message, wParam, lParam);
    // The window may have gone inside the message (its owner destroyed by a listener).
    if (--depth_ == 0 && gone_)
        delete this;
    return result;
}

void CSelfDeletingWnd::OnWindowGone(HWND window)
{
    OnOwnWindowGone(window);
    gone_ = true;
    // Gone outside any message, with no code of the wrapper's still running, so it goes now.
    if (depth_ == 0)
        delete this;
}

void CSelfDeletingWnd::OnOwnWindowGone(HWND)
{
}

LRESULT CSelfDeletingWnd::DefaultHandling(UINT message, WPARAM wParam, LPARAM lParam)
{
    return CWindowWnd::HandleWindowMessage(message, wParam, lParam);
}

HWND CSelfDeletingWnd::CreateOrDelete(HWND parent, const wchar_t* title, DWORD style, DWORD exStyle,
                                      const RECT& rect)
{
    const DeathWatch watch(lifeline_);
    const HWND made = CreateNative(parent, title, style, exStyle, rect);
    // If creation failed after binding, the window's end has already deleted the wrapper and the
    // watch saw it; only a failure that never bound is deleted here.
    if (made == nullptr && !watch.ObjectDied())
        delete this;
    return made;
}

} // namespace DIDizozodor
