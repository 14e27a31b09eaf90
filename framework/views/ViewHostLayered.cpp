// The per-pixel layered mode: the window's pixels with their own alpha handed to
// UpdateLayeredWindow on a refresh timer, its background mask, native children composited
// in, and the whole-window alpha.

#include "framework/views/ViewHost.h"

#include <algorithm>

#include "framework/render/Renderer.h"
#include "framework/resources/ImageEntry.h"
#include "framework/views/BaseView.h"
#include "framework/views/HostRenderer.h"
#include "framework/views/LayeredPresenter.h"

namespace DIDizozodor {

namespace {

using SetLayeredWindowAttributesFn = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);

// Looked up once: the layered calls may be missing, and then the window stays unlayered.
SetLayeredWindowAttributesFn SetLayeredWindowAttributesEntry()
{
    static const auto entry = reinterpret_cast<SetLayeredWindowAttributesFn>(reinterpret_cast<void*>(
        ::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "SetLayeredWindowAttributes")));
    return entry;
}

constexpr UINT kLayeredRefreshMs = 10;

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

void ViewHost::SetPerPixelLayered(bool on)
{
    if (hwnd_ == nullptr || on == perPixelLayered_ || (::GetWindowLongPtrW(hwnd_, GWL_STYLE) & WS_CHILD) != 0)
        return;
    if (!ActiveLayeredPresenter().IsAvailable())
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
            const int saved = ::SaveDC(scratch.Dc());
            ::SendMessageW(child, WM_PRINT, reinterpret_cast<WPARAM>(scratch.Dc()),
                           PRF_CHECKVISIBLE | PRF_CLIENT | PRF_CHILDREN | PRF_OWNED);
            // Wine's edit control leaves its clip region on the DC it printed into.
            if (saved != 0)
                ::RestoreDC(scratch.Dc(), saved);
            ::GdiFlush();
            // Native controls draw without alpha, and the window covers its whole rectangle:
            // every pixel becomes opaque. Keeping black pixels at alpha 0 punched holes where
            // the text and the caret are.
            const size_t count = static_cast<size_t>(scratch.Size().cx) * static_cast<size_t>(scratch.Size().cy);
            uint32_t* bits = scratch.Bits();
            for (size_t p = 0; p < count; ++p)
                bits[p] |= 0xFF000000u;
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
    // A frame the system refuses is not repeated: the next change brings a new one.
    (void)ActiveLayeredPresenter().Present(hwnd_, windowDC_.get(), POINT{window.left, window.top}, offscreen_.Size(),
                                           offscreen_.Dc(), layeredAlpha_);
}

} // namespace DIDizozodor
