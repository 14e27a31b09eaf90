/*
 * Connects the host-agnostic Renderer to a ViewHost's tables. Image lookups go through a callback
 * whose opaque context is cast back to the host. Plain text is token-expanded in a copy and drawn
 * in the host's font. A view tree is painted into a window-sized scratch surface, and its rect is
 * copied into a new bitmap that the caller owns.
 */
#include "framework/views/HostRenderer.h"

#include "framework/core/OwnedHandle.h"
#include "framework/core/portable/UIString.h"
#include "framework/render/ImageDescriptor.h"
#include "framework/render/Renderer.h"
#include "framework/render/ScratchSurface.h"
#include "framework/render/portable/ColorMath.h"
#include "framework/views/BaseView.h"
#include "framework/views/ViewHost.h"

namespace DIDizozodor {

namespace {

// This is the lookup Renderer calls back; context is the ViewHost, because PaintImageDescriptor
// passes this function only together with a non-null host.
ImageEntry* HostImageLookup(void* context, const wchar_t* name, const wchar_t* resType, uint32_t maskColor,
                            bool hslAdjustable)
{
    return static_cast<ViewHost*>(context)->ImageByNameOrLoad(name, resType, maskColor, hslAdjustable);
}

} // namespace

bool HostRenderer::PaintImageDescriptor(HDC dc, ViewHost* host, const RECT& viewRect, const RECT& paint,
                                        ImageDescriptor& descriptor)
{
    // A null host yields a null lookup too, so Renderer receives no way to load and no bogus
    // context.
    return Renderer::PaintImageDescriptorFrom(dc, host != nullptr ? &HostImageLookup : nullptr, host, viewRect,
                                              paint, descriptor);
}

void HostRenderer::PaintPlainText(HDC dc, ViewHost* host, const RECT& rect, const wchar_t* text, uint32_t color,
                                  int fontId, UINT styleFlags)
{
    // A colour with alpha 0 would draw nothing, so token expansion and the font lookup are skipped
    // too.
    if (dc == nullptr || host == nullptr || text == nullptr || text[0] == L'\0' || ColorAlpha(color) == 0)
        return;
    // Tokens are expanded in a copy, so the caller's string is never altered.
    UIString expanded(text);
    ViewHost::ExpandLanguageTokens(expanded);
    Renderer::PaintPlainText(dc, host->FontById(fontId), rect, expanded.Text(), color, styleFlags);
}

HBITMAP HostRenderer::RenderViewToBitmap(ViewHost* host, const RECT& rect, BaseView* stop, uint32_t overlayColor)
{
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (host == nullptr || width <= 0 || height <= 0 || rect.left < 0 || rect.top < 0)
        return nullptr;
    // One DC holds the surface the tree paints into; the other holds the result that is handed
    // out.
    MemoryDC paintDc(::CreateCompatibleDC(host->WindowDC()));
    MemoryDC copyDc(::CreateCompatibleDC(host->WindowDC()));
    if (!paintDc || !copyDc)
        return nullptr;
    // The tree paints at window coordinates, so the surface reaches from the origin.
    uint32_t* paintBits = nullptr;
    // The surface reaches from the window origin to rect's far corner. For example, rect
    // {10,20,110,70} gives a 110 by 70 surface and a 100 by 50 result.
    GdiObject<HBITMAP> surface(CreateDibSection32(paintDc.get(), rect.right, -rect.bottom, &paintBits));
    uint32_t* bits = nullptr;
    GdiObject<HBITMAP> result(Renderer::CreateDib32(copyDc.get(), width, height, &bits));
    if (!surface || !result)
        return nullptr;
    {
        // These selections live in this inner block, so they end before release() hands the bitmap
        // out.
        SelectedObject selectedSurface(paintDc.get(), surface.get());
        SelectedObject selectedResult(copyDc.get(), result.get());
        if (!selectedSurface.IsSelected() || !selectedResult.IsSelected())
            return nullptr;
        if (BaseView* root = host->RootView())
            root->PaintView(paintDc.get(), rect, stop);
        ::BitBlt(copyDc.get(), 0, 0, width, height, paintDc.get(), rect.left, rect.top, SRCCOPY);
        if (ColorAlpha(overlayColor) != 0)
            Renderer::FillColor(copyDc.get(), RECT{0, 0, width, height}, overlayColor);
    }
    // release() takes the bitmap out of its wrapper so the wrapper no longer owns it.
    return result.release();
}

} // namespace DIDizozodor
