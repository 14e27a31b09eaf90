// The host's painting: lazy layout, the tree painted through a client-sized off-screen
// surface, the per-pixel layered mode and its refresh timer, invalidation (also asked from
// other threads).

#include "framework/views/ViewHost.h"

#include <algorithm>
#include <vector>

#include "framework/render/Renderer.h"
#include "framework/resources/ImageEntry.h"
#include "framework/views/BaseView.h"
#include "framework/views/HostRenderer.h"

namespace DIDizozodor {

namespace {

using UpdateLayeredWindowFn = BOOL(WINAPI*)(HWND, HDC, POINT*, SIZE*, HDC, POINT*, COLORREF, BLENDFUNCTION*,
                                            DWORD);
using SetLayeredWindowAttributesFn = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);

// Looked up once: the layered calls may be missing, and then the window stays unlayered.
UpdateLayeredWindowFn UpdateLayeredWindowEntry()
{
    static const auto entry = reinterpret_cast<UpdateLayeredWindowFn>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "UpdateLayeredWindow")));
    return entry;
}

SetLayeredWindowAttributesFn SetLayeredWindowAttributesEntry()
{
    static const auto entry = reinterpret_cast<SetLayeredWindowAttributesFn>(reinterpret_cast<void*>(
        ::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "SetLayeredWindowAttributes")));
    return entry;
}

constexpr UINT kLayeredRefreshMs = 10;

// Answers nothing, so the whole tree is searched; with the update test the search asks
// about each view twice, and a view is listed once.
BaseView* CollectPendingLayout(BaseView* view, void* data)
{
    auto& pending = *static_cast<std::vector<BaseView*>*>(data);
    if (view->IsLayoutPending() && std::find(pending.begin(), pending.end(), view) == pending.end())
        pending.push_back(view);
    return nullptr;
}

ImageEntry* HostImageLookup(void* context, const wchar_t* name, const wchar_t* resType, uint32_t maskColor,
                            bool hslAdjustable)
{
    return static_cast<ViewHost*>(context)->ImageByNameOrLoad(name, resType, maskColor, hslAdjustable);
}

void SetExtendedStyleBit(HWND window, LONG_PTR bit, bool on)
{
    const LONG_PTR style = ::GetWindowLongPtrW(window, GWL_EXSTYLE);
    const LONG_PTR wanted = on ? (style | bit) : (style & ~bit);
    if (wanted != style)
        ::SetWindowLongPtrW(window, GWL_EXSTYLE, wanted);
}

SIZE SizeOf(const RECT& rect)
{
    return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

} // namespace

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
        {
            std::lock_guard<std::mutex> lock(crossThreadLock_);
            ::UnionRect(&crossThreadDirty_, &crossThreadDirty_, &rect);
        }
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
    {
        std::lock_guard<std::mutex> lock(crossThreadLock_);
        crossThreadViews_.push_back(view);
    }
    ::PostMessageW(hwnd_, kHostAsyncMessage, 0, 0);
}

void ViewHost::RunCrossThreadWork()
{
    std::vector<BaseView*> views;
    RECT dirty = {};
    {
        std::lock_guard<std::mutex> lock(crossThreadLock_);
        views.swap(crossThreadViews_);
        dirty = crossThreadDirty_;
        crossThreadDirty_ = RECT{};
    }
    if (!::IsRectEmpty(&dirty))
        MarkDirty(dirty);
    // Views that died since were taken out of the list by ForgetView, under the lock.
    for (BaseView* view : views)
        view->InvalidateView();
}

void ViewHost::ForgetCrossThreadView(BaseView* view)
{
    std::lock_guard<std::mutex> lock(crossThreadLock_);
    crossThreadViews_.erase(std::remove(crossThreadViews_.begin(), crossThreadViews_.end(), view),
                            crossThreadViews_.end());
}

void ViewHost::SetPerPixelLayered(bool on)
{
    if (hwnd_ == nullptr || on == perPixelLayered_ || (::GetWindowLongPtrW(hwnd_, GWL_STYLE) & WS_CHILD) != 0)
        return;
    if (UpdateLayeredWindowEntry() == nullptr)
        return;
    if (on)
        ::SetTimer(hwnd_, kLayeredRefreshTimer, kLayeredRefreshMs, nullptr);
    else
        ::KillTimer(hwnd_, kLayeredRefreshTimer);
    SetExtendedStyleBit(hwnd_, WS_EX_LAYERED, on);
    perPixelLayered_ = on;
    // The surface changes kind; it is made again at the next paint.
    offscreen_.Reset();
    layeredDirtyRect_ = RECT{};
    if (root_ != nullptr)
        root_->RequestLayout();
    MarkAllDirty();
}

void ViewHost::SetWindowAlpha(uint8_t alpha)
{
    layeredAlpha_ = alpha;
    const SetLayeredWindowAttributesFn setAttributes = SetLayeredWindowAttributesEntry();
    if (hwnd_ == nullptr || setAttributes == nullptr)
        return;
    if (perPixelLayered_) {
        ::KillTimer(hwnd_, kLayeredRefreshTimer);
        offscreen_.Reset();
    }
    SetExtendedStyleBit(hwnd_, WS_EX_LAYERED, true);
    setAttributes(hwnd_, 0, alpha, LWA_ALPHA);
    perPixelLayered_ = false;
    MarkAllDirty();
}

void ViewHost::SetLayeredAlpha(uint8_t alpha)
{
    layeredAlpha_ = alpha;
    layeredChanged_ = true;
    MarkAllDirty();
}

void ViewHost::SetLayeredBackground(const wchar_t* descriptor)
{
    layeredBackground_.Assign(descriptor);
    layeredChanged_ = true;
    // Loaded at once, so that the first layered paint already has it.
    (void)Renderer::PaintImageDescriptorFrom(nullptr, &HostImageLookup, this, RECT{}, RECT{}, layeredBackground_);
    MarkAllDirty();
}

bool ViewHost::RouteLayeredFrameMessage(UINT message, WPARAM wParam, LRESULT& result)
{
    switch (message) {
    case WM_NCCALCSIZE:
    case WM_NCPAINT:
        result = 0;
        return true;
    case WM_NCACTIVATE:
        if (::IsIconic(hwnd_))
            return false;
        result = wParam == 0 ? 1 : 0;
        return true;
    default:
        return false;
    }
}

void ViewHost::OnLayeredRefreshTimer()
{
    if (!::IsRectEmpty(&layeredDirtyRect_) && !::IsIconic(hwnd_))
        OnPaintMessage();
}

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
        RaiseNotification(root_, L"windowinit");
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

void ViewHost::CompositeChildWindows(HDC dc, const RECT& paint)
{
    for (size_t i = 0; i < childWindows_.size();) {
        const HWND child = childWindows_[i].window;
        // A child destroyed without being unregistered leaves the list here.
        if (!::IsWindow(child)) {
            childWindows_.erase(childWindows_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
        if (!::IsWindowVisible(child))
            continue;
        const RECT rect = ChildWindowRect(child);
        RECT overlap = {};
        if (!::IntersectRect(&overlap, &rect, &paint))
            continue;
        HostSurface scratch;
        if (!scratch.Ensure(dc, SizeOf(rect), true))
            continue;
        {
            SelectedObject selected(scratch.Dc(), scratch.Bitmap());
            if (!selected.IsSelected())
                continue;
            ::SendMessageW(child, WM_PRINT, reinterpret_cast<WPARAM>(scratch.Dc()),
                           PRF_CHECKVISIBLE | PRF_CLIENT | PRF_CHILDREN | PRF_OWNED);
            ::GdiFlush();
            // Native controls draw without alpha: whatever they drew becomes opaque.
            const size_t count = static_cast<size_t>(scratch.Size().cx) * static_cast<size_t>(scratch.Size().cy);
            uint32_t* bits = scratch.Bits();
            for (size_t p = 0; p < count; ++p) {
                if (bits[p] != 0)
                    bits[p] |= 0xFF000000u;
            }
            ::BitBlt(dc, rect.left, rect.top, scratch.Size().cx, scratch.Size().cy, scratch.Dc(), 0, 0, SRCCOPY);
        }
    }
}

void ViewHost::PaintLayeredBackground(const RECT& client)
{
    if (layeredBackground_.entry == nullptr || layeredBackground_.entry->bits == nullptr)
        return;
    const bool fresh = !background_.Exists();
    if (!background_.Ensure(windowDC_.get(), SizeOf(client), true))
        return;
    if (!fresh && !layeredChanged_)
        return;
    background_.ClearPixels(client);
    SelectedObject selected(background_.Dc(), background_.Bitmap());
    if (!selected.IsSelected())
        return;
    ClipScope clip;
    Renderer::BeginRectClip(background_.Dc(), client, clip);
    (void)HostRenderer::PaintImageDescriptor(background_.Dc(), this, client, client, layeredBackground_);
}

void ViewHost::PresentLayered(const RECT& paint, const RECT& client)
{
    PaintLayeredBackground(client);
    if (background_.Exists() && layeredBackground_.entry != nullptr && layeredBackground_.entry->hasAlpha) {
        ::GdiFlush();
        // Both surfaces are client-sized; the loop stays within the smaller of them.
        const SIZE size = {std::min(offscreen_.Size().cx, background_.Size().cx),
                           std::min(offscreen_.Size().cy, background_.Size().cy)};
        const RECT masked = ClipToSurface(paint, size);
        for (int y = masked.top; y < masked.bottom; ++y) {
            uint32_t* row =
                offscreen_.Bits() + static_cast<size_t>(offscreen_.Size().cy - 1 - y) * offscreen_.Size().cx;
            const uint32_t* mask =
                background_.Bits() + static_cast<size_t>(background_.Size().cy - 1 - y) * background_.Size().cx;
            for (int x = masked.left; x < masked.right; ++x) {
                const uint32_t alpha = mask[x] >> 24;
                const uint32_t pixel = row[x];
                const uint32_t b = (pixel & 0xFF) * alpha / 255;
                const uint32_t g = ((pixel >> 8) & 0xFF) * alpha / 255;
                const uint32_t r = ((pixel >> 16) & 0xFF) * alpha / 255;
                row[x] = (alpha << 24) | (r << 16) | (g << 8) | b;
            }
        }
    }
    RECT window = {};
    ::GetWindowRect(hwnd_, &window);
    POINT position = {window.left, window.top};
    SIZE size = offscreen_.Size();
    POINT source = {0, 0};
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, layeredAlpha_, AC_SRC_ALPHA};
    UpdateLayeredWindowEntry()(hwnd_, windowDC_.get(), &position, &size, offscreen_.Dc(), &source, 0, &blend,
                               ULW_ALPHA);
}

void ViewHost::OnPaintMessage()
{
    PAINTSTRUCT ps = {};
    if (root_ == nullptr) {
        HDC dc = ::BeginPaint(hwnd_, &ps);
        Renderer::FillColor(dc, ps.rcPaint, 0xFF000000);
        ::EndPaint(hwnd_, &ps);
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
            ::BeginPaint(hwnd_, &ps);
            ::EndPaint(hwnd_, &ps);
            return;
        }
    } else if (!::GetUpdateRect(hwnd_, &paint, FALSE)) {
        return;
    }

    painting_ = true;
    if (layoutPending_ && !LayOutPendingViews(client)) {
        painting_ = false;
        ::BeginPaint(hwnd_, &ps);
        ::EndPaint(hwnd_, &ps);
        return;
    }
    if (focusPending_)
        MoveFocus(true);

    ::BeginPaint(hwnd_, &ps);
    // Made again whenever the client size differs from the surface's.
    if (root_ != nullptr && offscreen_.Ensure(windowDC_.get(), SizeOf(client), perPixelLayered_)) {
        SelectedObject selected(offscreen_.Dc(), offscreen_.Bitmap());
        if (selected.IsSelected()) {
            // Layered pixels keep their alpha between paints; the painted rectangle starts
            // transparent, so the background's alpha below is applied to fresh pixels only.
            if (perPixelLayered_)
                offscreen_.ClearPixels(paint);
            Paint(offscreen_.Dc(), paint);
            if (perPixelLayered_)
                PresentLayered(paint, client);
            else
                ::BitBlt(windowDC_.get(), paint.left, paint.top, paint.right - paint.left, paint.bottom - paint.top,
                         offscreen_.Dc(), paint.left, paint.top, SRCCOPY);
        }
        if (debugUpdateFrame_ && !perPixelLayered_)
            FrameUpdateRect(paint);
    }
    ::EndPaint(hwnd_, &ps);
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
        POINT previous = {};
        ::SetWindowOrgEx(dc, -origin.x, -origin.y, &previous);
        ::SendMessageW(child, WM_PRINT, reinterpret_cast<WPARAM>(dc), flags | PRF_NONCLIENT);
        ::SetWindowOrgEx(dc, previous.x, previous.y, nullptr);
    }
}

} // namespace DIDizozodor
