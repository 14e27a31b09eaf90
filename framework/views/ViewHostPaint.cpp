// The host's painting: lazy layout, "windowinit", and the tree painted through a
// client-sized off-screen surface, or into the DC WM_PRINTCLIENT gives.

#include "framework/views/ViewHost.h"

#include <algorithm>
#include <vector>

#include "framework/render/DirectSurface.h"
#include "framework/render/Renderer.h"
#include "framework/views/BaseView.h"
#include "framework/views/NotificationKinds.h"

namespace DIDizozodor {

namespace {

// Answers nothing, so the whole tree is searched; with the update test the search asks
// about each view twice, and a view is listed once.
BaseView* CollectPendingLayout(BaseView* view, void* data)
{
    auto& pending = *static_cast<std::vector<BaseView*>*>(data);
    if (view->IsLayoutPending() && std::find(pending.begin(), pending.end(), view) == pending.end())
        pending.push_back(view);
    return nullptr;
}

SIZE SizeOf(const RECT& rect)
{
    return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

} // namespace

bool ViewHost::LayOutPendingViews(const RECT& client)
{
    layoutPending_ = false;
    if (::IsRectEmpty(&client) || root_ == nullptr)
        return true;
    if (root_->IsLayoutPending()) {
        // The whole tree is laid out again; the surfaces follow the new size.
        offscreen_.Reset();
        background_.Reset();
        root_->SetBounds(client, true);
    } else {
        std::vector<BaseView*> pending;
        root_->LocateView(&CollectPendingLayout, &pending, FindVisibleOnly | FindUpdateTest | FindSelfFirst);
        for (BaseView* view : pending) {
            if (view->IsFloating())
                view->SetBounds(view->GetBoundsInParent(), true);
            else
                view->SetBounds(view->GetBounds(), true);
        }
    }
    if (firstLayoutPending_) {
        firstLayoutPending_ = false;
        RaiseNotification(root_.get(), NotificationKind::kWindowInit);
        // The tree may be gone after the notification's listeners ran.
        if (root_ == nullptr)
            return false;
        if (perPixelLayered_ && layeredChanged_) {
            // The next refresh paints the layered window with everything in place.
            MarkAllDirty();
            return false;
        }
    } else if (perPixelLayered_ && layeredChanged_) {
        offscreen_.ClearPixels(client);
        root_->SetBounds(client, true);
    }
    return true;
}

void ViewHost::Paint(HDC dc, const RECT& paint)
{
    if (root_ == nullptr || dc == nullptr)
        return;
    const int saved = ::SaveDC(dc);
    root_->PaintView(dc, paint, nullptr);
    if (perPixelLayered_)
        CompositeChildWindows(dc, paint);
    // A view may leave the overlay list while it paints.
    const std::vector<BaseView*> overlays = overlayViews_;
    for (BaseView* view : overlays) {
        if (std::find(overlayViews_.begin(), overlayViews_.end(), view) != overlayViews_.end())
            view->AfterPaint(dc, paint);
    }
    ::RestoreDC(dc, saved);
}

void ViewHost::OnPaintMessage()
{
    if (root_ == nullptr) {
        const PaintScope scope(hwnd_);
        Renderer::FillColor(scope.get(), scope.Area(), 0xFF000000);
        return;
    }
    RECT client = {};
    ::GetClientRect(hwnd_, &client);
    RECT paint = {};
    if (perPixelLayered_) {
        paint = layeredDirtyRect_;
        layeredDirtyRect_ = RECT{};
        ::IntersectRect(&paint, &paint, &client);
        if (::IsRectEmpty(&paint)) {
            // Whatever the system asked for is validated, so WM_PAINT cannot repeat forever.
            const PaintScope validated(hwnd_);
            return;
        }
    } else if (!::GetUpdateRect(hwnd_, &paint, FALSE)) {
        return;
    }

    painting_ = true;
    if (layoutPending_ && !LayOutPendingViews(client)) {
        painting_ = false;
        const PaintScope validated(hwnd_);
        return;
    }
    if (focusPending_)
        MoveFocus(true);

    {
        const PaintScope scope(hwnd_);
        // The layout and the focus move may have invalidated more, which BeginPaint has just
        // validated: it is painted now too.
        if (perPixelLayered_) {
            ::UnionRect(&paint, &paint, &layeredDirtyRect_);
            ::IntersectRect(&paint, &paint, &client);
            layeredDirtyRect_ = RECT{};
        } else {
            ::UnionRect(&paint, &paint, &scope.Area());
        }
        // Made again whenever the client size differs from the surface's. A DIB section in
        // either mode: the renderer fills, copies and blends a DIB's pixels itself, far cheaper
        // than through GDI call by call.
        if (root_ != nullptr && offscreen_.Ensure(windowDC_.get(), SizeOf(client), true)) {
            SelectedObject selected(offscreen_.Dc(), offscreen_.Bitmap());
            if (selected.IsSelected()) {
                // Layered pixels keep their alpha between paints; the painted rectangle starts
                // transparent, so the background's alpha below is applied to fresh pixels only.
                if (perPixelLayered_)
                    offscreen_.ClearPixels(paint);
                const DirectSurfaceBinding direct(offscreen_.Dc(), offscreen_.Bitmap(), offscreen_.Bits(),
                                                  offscreen_.Size().cx, offscreen_.Size().cy, false);
                Paint(offscreen_.Dc(), paint);
                if (perPixelLayered_)
                    PresentLayered(paint, client);
                else
                    ::BitBlt(windowDC_.get(), paint.left, paint.top, paint.right - paint.left,
                             paint.bottom - paint.top, offscreen_.Dc(), paint.left, paint.top, SRCCOPY);
            }
            if (debugUpdateFrame_ && !perPixelLayered_)
                FrameUpdateRect(paint);
        }
    }
    painting_ = false;
    layeredChanged_ = false;
    if (layoutPending_)
        MarkAllDirty();
}

void ViewHost::FrameUpdateRect(const RECT& paint)
{
    GdiObject<HPEN> pen(::CreatePen(PS_SOLID, 1, RGB(220, 0, 0)));
    SelectedObject selectedPen(windowDC_.get(), pen.get());
    SelectedObject selectedBrush(windowDC_.get(), ::GetStockObject(NULL_BRUSH));
    ::Rectangle(windowDC_.get(), paint.left, paint.top, paint.right, paint.bottom);
}

void ViewHost::OnPrintClient(HDC dc, LPARAM flags)
{
    if (root_ == nullptr || dc == nullptr)
        return;
    RECT client = {};
    ::GetClientRect(hwnd_, &client);
    Paint(dc, client);
    if ((flags & PRF_CHILDREN) == 0)
        return;
    for (HWND child = ::GetWindow(hwnd_, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
        RECT rect = {};
        ::GetWindowRect(child, &rect);
        POINT origin = {rect.left, rect.top};
        ::ScreenToClient(hwnd_, &origin);
        // Wine's edit control leaves its own clip region on the DC it printed into; saved and
        // restored, the caller's DC comes back as it was, origin included.
        const int saved = ::SaveDC(dc);
        ::SetWindowOrgEx(dc, -origin.x, -origin.y, nullptr);
        ::SendMessageW(child, WM_PRINT, reinterpret_cast<WPARAM>(dc), flags | PRF_NONCLIENT);
        if (saved != 0)
            ::RestoreDC(dc, saved);
    }
}

} // namespace DIDizozodor
