#pragma once

// The one crossing between the system's RECT and the OS-free geometry's PixelRect.

#include <windows.h>

#include "framework/render/portable/PixelRect.h"

namespace DIDizozodor {

inline PixelRect ToPixelRect(const RECT& rect)
{
    return PixelRect{rect.left, rect.top, rect.right, rect.bottom};
}

inline RECT ToRect(const PixelRect& rect)
{
    return RECT{rect.left, rect.top, rect.right, rect.bottom};
}

} // namespace DIDizozodor
