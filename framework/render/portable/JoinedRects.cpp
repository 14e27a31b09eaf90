#include "framework/render/portable/JoinedRects.h"

namespace DIDizozodor {

namespace {

// The rectangle covered by a and b together, when it is one; a and b never overlap.
bool JoinPair(const PixelRect& a, const PixelRect& b, PixelRect* joined)
{
    if (a.top == b.top && a.bottom == b.bottom && (a.right == b.left || b.right == a.left)) {
        *joined = PixelRect{a.right == b.left ? a.left : b.left, a.top, a.right == b.left ? b.right : a.right, a.bottom};
        return true;
    }
    if (a.left == b.left && a.right == b.right && (a.bottom == b.top || b.bottom == a.top)) {
        *joined = PixelRect{a.left, a.bottom == b.top ? a.top : b.top, a.right, a.bottom == b.top ? b.bottom : a.bottom};
        return true;
    }
    return false;
}

} // namespace

bool JoinedRects::Add(const PixelRect& rect)
{
    // Tiles arrive along rows: most of them only lengthen the last rectangle.
    if (count_ > 0 && JoinPair(rects_[count_ - 1], rect, &rects_[count_ - 1]))
        return true;
    if (count_ == kCapacity)
        Join();
    if (count_ == kCapacity)
        return false;
    rects_[count_++] = rect;
    return true;
}

void JoinedRects::Join()
{
    bool joinedAny = true;
    while (joinedAny) {
        joinedAny = false;
        for (int i = 0; i < count_; ++i)
            for (int j = i + 1; j < count_; ++j) {
                PixelRect joined;
                if (!JoinPair(rects_[i], rects_[j], &joined))
                    continue;
                rects_[i] = joined;
                rects_[j] = rects_[--count_];
                joinedAny = true;
                --j;
            }
    }
}

} // namespace DIDizozodor
