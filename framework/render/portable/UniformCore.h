#pragma once

// The middle of most skin images is all opaque (a button's face) or all clear (a frame's
// inside); only their rims need blending. This finds such a middle in premultiplied pixels,
// so that it can be copied or left alone instead. Needs no operating system.

#include "framework/render/portable/PixelRect.h"

#include <cstdint>

namespace DIDizozodor {

enum class CoreKind { None, Opaque, Clear };

struct UniformCore {
    CoreKind kind = CoreKind::None;
    PixelRect rect;
};

// A rectangle around the centre pixel whose pixels are all opaque (alpha 255) or all clear
// (every byte 0), as the centre pixel is; grown along the centre row and then up and down
// while the rows stay alike. Kind None when the centre is neither, or the rectangle would
// be too small to be worth its own call. Rows are `stride` pixels apart.
UniformCore FindUniformCore(const uint32_t* pixels, int32_t width, int32_t height, int32_t stride);

} // namespace DIDizozodor
