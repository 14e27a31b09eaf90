// Invalidation: dirty rectangles for the system or the layered refresh, and requests from
// other threads handed over to the window's thread.

#include "framework/views/ViewHost.h"

#include "framework/views/BaseView.h"

namespace DIDizozodor {

bool ViewHost::OnWindowThread() const
{
    return windowThread_ == 0 || ::GetCurrentThreadId() == windowThread_;
}

void ViewHost::MarkDirty(RECT rect)
{
    if (rect.left < 0)
        rect.left = 0;
    if (rect.top < 0)
        rect.top = 0;
    if (rect.right < rect.left)
        rect.right = rect.left;
    if (rect.bottom < rect.top)
        rect.bottom = rect.top;
    if (!OnWindowThread()) {
        // The dirty rectangle is the window thread's; another thread hands it over.
        crossThread_.AddRect(rect);
        ::PostMessageW(hwnd_, kHostAsyncMessage, 0, 0);
        return;
    }
    if (perPixelLayered_) {
        ::UnionRect(&layeredDirtyRect_, &layeredDirtyRect_, &rect);
        return;
    }
    if (hwnd_ != nullptr)
        ::InvalidateRect(hwnd_, &rect, FALSE);
}

void ViewHost::MarkAllDirty()
{
    if (hwnd_ == nullptr)
        return;
    RECT client = {};
    ::GetClientRect(hwnd_, &client);
    if (!OnWindowThread() || perPixelLayered_) {
        MarkDirty(client);
        return;
    }
    ::InvalidateRect(hwnd_, nullptr, FALSE);
}

void ViewHost::PostViewInvalidation(BaseView* view)
{
    if (view == nullptr || hwnd_ == nullptr)
        return;
    crossThread_.AddView(view);
    ::PostMessageW(hwnd_, kHostAsyncMessage, 0, 0);
}

void ViewHost::RunCrossThreadWork()
{
    std::vector<BaseView*> views;
    RECT dirty = {};
    crossThread_.TakeAll(&dirty, &views);
    if (!::IsRectEmpty(&dirty))
        MarkDirty(dirty);
    // Views that died since were taken out of the requests by ForgetView.
    for (BaseView* view : views)
        view->InvalidateView();
}

} // namespace DIDizozodor
