/*
 * Blends and gradient-fills device contexts through msimg32's AlphaBlend and GradientFill,
 * resolved once per process, with a software blend as a fallback. Blend tries the platform
 * function first, then SoftwareAlphaBlend, which copies the source (stretched to the destination
 * size) and the destination into this thread's 32-bit scratch surfaces. It then blends each row
 * there with BlendRowOver and copies the result back. A process-wide atomic flag set by
 * ForceSoftwareDrawing makes Blend and PlatformGradientFill act as if msimg32 were absent.
 */
#include "framework/render/AlphaCompositor.h"

#include "framework/render/ScratchSurface.h"
#include "framework/render/portable/ColorMath.h"

#include <atomic>

namespace DIDizozodor {

namespace {

using AlphaBlendFunction = BOOL(WINAPI*)(HDC, int, int, int, int, HDC, int, int, int, int, BLENDFUNCTION);
using GradientFillFunction = BOOL(WINAPI*)(HDC, PTRIVERTEX, ULONG, PVOID, ULONG, ULONG);

struct Msimg32Functions {
    AlphaBlendFunction alphaBlend = nullptr;
    GradientFillFunction gradientFill = nullptr;
};

// The static local is initialised once, on first call, even when several threads call at the same
// time, so every caller sees the same lookup result.
const Msimg32Functions& Functions()
{
    // Looked up once; the module stays loaded for the life of the process.
    static const Msimg32Functions functions = [] {
        Msimg32Functions found;
        // An already loaded copy is reused; otherwise loading searches only the system directory.
        HMODULE module = ::GetModuleHandleW(L"msimg32.dll");
        if (module == nullptr)
            module = ::LoadLibraryExW(L"msimg32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        if (module != nullptr) {
            found.alphaBlend = reinterpret_cast<AlphaBlendFunction>(
                reinterpret_cast<void*>(::GetProcAddress(module, "AlphaBlend")));
            found.gradientFill = reinterpret_cast<GradientFillFunction>(
                reinterpret_cast<void*>(::GetProcAddress(module, "GradientFill")));
        }
        return found;
    }();
    return functions;
}

// Read on every Blend and PlatformGradientFill call, so a change takes effect on the next call
// from any thread.
std::atomic<bool> g_forceSoftware{false};

} // namespace

void AlphaCompositor::ForceSoftwareDrawing(bool on)
{
    g_forceSoftware.store(on);
}

bool AlphaCompositor::HasPlatformAlphaBlend()
{
    return Functions().alphaBlend != nullptr;
}

bool AlphaCompositor::HasPlatformGradientFill()
{
    return Functions().gradientFill != nullptr;
}

void AlphaCompositor::Blend(HDC destDc, const PixelRect& dest, HDC sourceDc, const PixelRect& source,
                            uint32_t constantAlpha, bool perPixelAlpha)
{
    // Only the low byte counts, so 0x1FF acts as 0xFF; at zero nothing would show, so nothing is
    // drawn.
    constantAlpha &= 0xFF;
    if (dest.IsEmpty() || source.IsEmpty() || constantAlpha == 0)
        return;
    // With the flag set, the platform function is skipped and the software path runs.
    const AlphaBlendFunction alphaBlend = g_forceSoftware.load() ? nullptr : Functions().alphaBlend;
    if (alphaBlend != nullptr) {
        BLENDFUNCTION blend = {};
        blend.BlendOp = AC_SRC_OVER;
        blend.SourceConstantAlpha = static_cast<BYTE>(constantAlpha);
        blend.AlphaFormat = perPixelAlpha ? AC_SRC_ALPHA : 0;
        // AlphaBlend can return FALSE, for example for areas it does not accept; the software path
        // is then tried, and its result is ignored.
        if (alphaBlend(destDc, dest.left, dest.top, dest.Width(), dest.Height(), sourceDc, source.left, source.top,
                       source.Width(), source.Height(), blend))
            return;
    }
    (void)SoftwareAlphaBlend(destDc, dest, sourceDc, source, constantAlpha, perPixelAlpha);
}

bool AlphaCompositor::SoftwareAlphaBlend(HDC destDc, const PixelRect& dest, HDC sourceDc, const PixelRect& source,
                                         uint32_t constantAlpha, bool perPixelAlpha)
{
    if (dest.IsEmpty() || source.IsEmpty())
        return false;
    // Scratch surfaces belong to the calling thread, so concurrent blends on other threads do not
    // share them.
    RenderScratch* scratch = RenderScratch::ForThisThread();
    if (scratch == nullptr)
        return false;
    const int width = dest.Width();
    const int height = dest.Height();
    // Both copies are sized by the destination; the source is scaled to fit it below.
    if (!scratch->blendSource.Reserve(width, height) || !scratch->blendDestination.Reserve(width, height))
        return false;
    HDC sourceCopy = scratch->blendSource.Dc();
    HDC destinationCopy = scratch->blendDestination.Dc();
    ::SetStretchBltMode(sourceCopy, COLORONCOLOR);
    // Equal sizes use a straight copy; otherwise StretchBlt in COLORONCOLOR mode drops or repeats
    // pixels rather than averaging them.
    if (source.Width() == width && source.Height() == height) {
        if (!::BitBlt(sourceCopy, 0, 0, width, height, sourceDc, source.left, source.top, SRCCOPY))
            return false;
    } else if (!::StretchBlt(sourceCopy, 0, 0, width, height, sourceDc, source.left, source.top, source.Width(),
                             source.Height(), SRCCOPY)) {
        return false;
    }
    if (!::BitBlt(destinationCopy, 0, 0, width, height, destDc, dest.left, dest.top, SRCCOPY))
        return false;
    // GDI may still be writing the copies; their bits are read only after it has finished.
    ::GdiFlush();
    // The destination copy is blended in place, then written back over the destination area in one
    // BitBlt.
    for (int y = 0; y < height; ++y)
        BlendRowOver(scratch->blendDestination.Row(y), scratch->blendSource.Row(y), static_cast<size_t>(width),
                     constantAlpha, perPixelAlpha);
    return ::BitBlt(destDc, dest.left, dest.top, width, height, destinationCopy, 0, 0, SRCCOPY) != FALSE;
}

bool AlphaCompositor::PlatformGradientFill(HDC dc, const PixelRect& rect, uint32_t colorFrom, uint32_t colorTo,
                                           bool vertical)
{
    // False here lets the caller draw the gradient another way.
    const GradientFillFunction gradientFill = g_forceSoftware.load() ? nullptr : Functions().gradientFill;
    if (gradientFill == nullptr)
        return false;
    TRIVERTEX vertices[2] = {};
    vertices[0].x = rect.left;
    vertices[0].y = rect.top;
    // TRIVERTEX channels are 16-bit, so an 8-bit channel moves to the high byte, e.g. 0xFF becomes
    // 0xFF00.
    vertices[0].Red = static_cast<COLOR16>(ColorRed(colorFrom) << 8);
    vertices[0].Green = static_cast<COLOR16>(ColorGreen(colorFrom) << 8);
    vertices[0].Blue = static_cast<COLOR16>(ColorBlue(colorFrom) << 8);
    vertices[0].Alpha = 0xFF00;
    vertices[1].x = rect.right;
    vertices[1].y = rect.bottom;
    vertices[1].Red = static_cast<COLOR16>(ColorRed(colorTo) << 8);
    vertices[1].Green = static_cast<COLOR16>(ColorGreen(colorTo) << 8);
    vertices[1].Blue = static_cast<COLOR16>(ColorBlue(colorTo) << 8);
    vertices[1].Alpha = 0xFF00;
    // The two indices name the upper-left and lower-right vertices of the single rectangle.
    GRADIENT_RECT gradientRect = {0, 1};
    return gradientFill(dc, vertices, 2, &gradientRect, 1, vertical ? GRADIENT_FILL_RECT_V : GRADIENT_FILL_RECT_H) !=
           FALSE;
}

} // namespace DIDizozodor
