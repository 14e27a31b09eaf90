#pragma once

// Rectangles that never overlap, gathered in drawing order and joined wherever two of them
// together form a rectangle: the pieces of a nine-grid or a run of tiles, drawn from one
// composed copy, then take one call or a few instead of one each. Needs no operating system.

#include "framework/render/portable/PixelRect.h"

namespace DIDizozodor {

class JoinedRects {
public:
    static constexpr int kCapacity = 16;

    // Adds a rectangle that overlaps none already held. False when there is no room even
    // after joining: the caller uses what is held, clears it and adds again.
    [[nodiscard]] bool Add(const PixelRect& rect);
    // Joins pairs that form a rectangle until no pair does.
    void Join();
    void Clear() { count_ = 0; }
    int Count() const { return count_; }
    const PixelRect& At(int index) const { return rects_[index]; }

private:
    PixelRect rects_[kCapacity];
    int count_ = 0;
};

} // namespace DIDizozodor
