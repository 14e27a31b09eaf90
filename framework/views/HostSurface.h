#pragma once

// A client-sized bitmap with its own memory DC that lives on between paints: the off-screen
// surface a host paints its tree into, or the layered window's background. Made again only
// when the size or the kind changes. UI thread only.

#include <windows.h>

#include <cstdint>

#include "framework/core/OwnedHandle.h"

namespace DIDizozodor {

class HostSurface {
public:
    // A 32-bit bottom-up DIB section (pixels reachable through Bits) or a bitmap compatible
    // with the window. False, and no surface, when it cannot be made.
    [[nodiscard]] bool Ensure(HDC windowDc, SIZE size, bool dibSection);
    void Reset();

    bool Exists() const { return static_cast<bool>(bitmap_); }
    HDC Dc() const { return dc_.get(); }
    HBITMAP Bitmap() const { return bitmap_.get(); }
    // Rows bottom-up, Size().cx pixels each; null unless a DIB section.
    uint32_t* Bits() const { return bits_; }
    SIZE Size() const { return size_; }

    // Zeroes the pixels of `rect` (client coordinates), clipped to the surface.
    void ClearPixels(const RECT& rect);

private:
    MemoryDC dc_;
    GdiObject<HBITMAP> bitmap_;
    uint32_t* bits_ = nullptr;
    SIZE size_ = {0, 0};
    bool dibSection_ = false;
};

// The part of `rect` that lies on a surface of `size`; empty when none does.
RECT ClipToSurface(const RECT& rect, SIZE size);

} // namespace DIDizozodor
