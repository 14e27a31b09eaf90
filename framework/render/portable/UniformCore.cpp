/*
 * Takes the centre pixel's kind and widens a span along the centre row while pixels keep that
 * kind. It then adds whole rows above and below while every pixel across that same span matches.
 * Because the span is fixed by the centre row, a wider uniform area above or below is not found.
 */
#include "framework/render/portable/UniformCore.h"

namespace DIDizozodor {

namespace {

// Below this many pixels the extra copy costs more than blending them does.
constexpr int64_t kSmallestCore = 256;

bool IsOfKind(uint32_t pixel, CoreKind kind)
{
    // Opaque looks at the alpha byte alone. Clear needs all four bytes to be zero, which in
    // premultiplied pixels means fully transparent.
    return kind == CoreKind::Opaque ? (pixel >> 24) == 255 : pixel == 0;
}

bool RowIsOfKind(const uint32_t* row, int32_t left, int32_t right, CoreKind kind)
{
    for (int32_t x = left; x < right; ++x)
        if (!IsOfKind(row[x], kind))
            return false;
    return true;
}

} // namespace

UniformCore FindUniformCore(const uint32_t* pixels, int32_t width, int32_t height, int32_t stride)
{
    UniformCore core;
    if (pixels == nullptr || width <= 0 || height <= 0 || stride < width)
        return core;
    const int32_t cx = width / 2;
    const int32_t cy = height / 2;
    const uint32_t* centreRow = pixels + static_cast<int64_t>(cy) * stride;
    const CoreKind kind =
        IsOfKind(centreRow[cx], CoreKind::Opaque) ? CoreKind::Opaque
        : IsOfKind(centreRow[cx], CoreKind::Clear) ? CoreKind::Clear
                                                   : CoreKind::None;
    if (kind == CoreKind::None)
        return core;
    int32_t left = cx;
    int32_t right = cx + 1;
    while (left > 0 && IsOfKind(centreRow[left - 1], kind))
        --left;
    while (right < width && IsOfKind(centreRow[right], kind))
        ++right;
    int32_t top = cy;
    int32_t bottom = cy + 1;
    while (top > 0 && RowIsOfKind(pixels + static_cast<int64_t>(top - 1) * stride, left, right, kind))
        --top;
    while (bottom < height && RowIsOfKind(pixels + static_cast<int64_t>(bottom) * stride, left, right, kind))
        ++bottom;
    // The area is taken in 64 bits. For example, a 20 by 12 core (240) is dropped, while a 16 by
    // 16 one (256) is kept.
    if (int64_t{right - left} * (bottom - top) < kSmallestCore)
        return core;
    core.kind = kind;
    core.rect = PixelRect{left, top, right, bottom};
    return core;
}

} // namespace DIDizozodor
