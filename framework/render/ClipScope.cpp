// Clip regions set for a scope and put back after it.

#include "framework/render/Renderer.h"

#include <utility>

namespace DIDizozodor {

namespace {

// Regions are selected in device coordinates; views give rectangles in logical ones.
RECT ToDevice(HDC dc, const RECT& rect)
{
    POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    ::LPtoDP(dc, corners, 2);
    return RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

// Saves the clip in force, then makes `region` (device coordinates) the scope's clip within it.
void BeginScope(HDC dc, const RECT& rect, GdiObject<HRGN> region, ClipScope& scope)
{
    scope.End();
    if (dc == nullptr || !region)
        return;
    GdiObject<HRGN> saved(::CreateRectRgn(0, 0, 0, 0));
    if (!saved)
        return;
    scope.dc = dc;
    scope.rect = rect;
    // Kept exactly as it was (a rounded parent clip stays rounded); no clip at all is kept as
    // none rather than as a rectangle of the clip box.
    if (::GetClipRgn(dc, saved.get()) == 1) {
        scope.savedRegion = std::move(saved);
        ::CombineRgn(region.get(), region.get(), scope.savedRegion.get(), RGN_AND);
    }
    scope.ownRegion = std::move(region);
    ::SelectClipRgn(dc, scope.ownRegion.get());
}

} // namespace

void ClipScope::End()
{
    if (dc != nullptr)
        ::SelectClipRgn(dc, savedRegion.get());
    dc = nullptr;
    ownRegion.reset();
    savedRegion.reset();
}

void Renderer::BeginRectClip(HDC dc, const RECT& rect, ClipScope& scope)
{
    if (dc == nullptr) {
        scope.End();
        return;
    }
    const RECT device = ToDevice(dc, rect);
    BeginScope(dc, rect, GdiObject<HRGN>(::CreateRectRgnIndirect(&device)), scope);
}

void Renderer::BeginRoundRectClip(HDC dc, const RECT& rect, const RECT& itemRect, int ellipseWidth,
                                  int ellipseHeight, ClipScope& scope)
{
    if (dc == nullptr) {
        scope.End();
        return;
    }
    const RECT device = ToDevice(dc, rect);
    const RECT item = ToDevice(dc, itemRect);
    GdiObject<HRGN> region(::CreateRectRgnIndirect(&device));
    GdiObject<HRGN> rounded(
        ::CreateRoundRectRgn(item.left, item.top, item.right + 1, item.bottom + 1, ellipseWidth, ellipseHeight));
    if (!region || !rounded) {
        scope.End();
        return;
    }
    ::CombineRgn(region.get(), region.get(), rounded.get(), RGN_AND);
    BeginScope(dc, rect, std::move(region), scope);
}

void Renderer::SelectSavedClip(HDC dc, ClipScope& scope)
{
    if (dc != nullptr && scope.dc == dc)
        ::SelectClipRgn(dc, scope.savedRegion.get());
}

void Renderer::SelectScopeClip(HDC dc, ClipScope& scope)
{
    if (dc != nullptr && scope.dc == dc && scope.ownRegion)
        ::SelectClipRgn(dc, scope.ownRegion.get());
}

} // namespace DIDizozodor
