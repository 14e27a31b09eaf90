#pragma once

// Images drawn at a size other than their own (stretched, nine-grid or tiled), kept composed
// at each such size: the next draw at that size copies or blends from one bitmap instead of
// stretching or tiling every piece again. Copies are found by the image's generation, so a
// record refilled with other pixels is never drawn from an old copy. One cache per thread;
// UI threads only.

#include "framework/core/OwnedHandle.h"
#include "framework/render/portable/ImageDescriptorText.h"
#include "framework/render/portable/UniformCore.h"

#include <cstddef>
#include <cstdint>

#include <windows.h>

namespace DIDizozodor {

struct ScaledImageKey {
    uint64_t generation = 0;
    PixelRect source;
    PixelRect corner;
    int32_t width = 0;
    int32_t height = 0;
    bool hole = false;
    bool tileX = false;
    bool tileY = false;

    bool operator==(const ScaledImageKey& other) const
    {
        return generation == other.generation && source == other.source && corner == other.corner &&
               width == other.width && height == other.height && hole == other.hole && tileX == other.tileX &&
               tileY == other.tileY;
    }
};

class ScaledImageCache {
public:
    // All copies together hold at most this many pixels (16 MB); the least recently drawn
    // go first.
    static constexpr size_t kPixelBudget = size_t{4} << 20;
    static constexpr int kSlots = 96;

    ScaledImageCache() = default;
    ScaledImageCache(const ScaledImageCache&) = delete;
    ScaledImageCache& operator=(const ScaledImageCache&) = delete;
    ~ScaledImageCache();

    // Whether a copy of width x height may be kept at all.
    static bool Fits(int32_t width, int32_t height);
    // Selects the copy made for `key` into Dc(); false when there is none.
    [[nodiscard]] bool SelectFound(const ScaledImageKey& key);
    // Makes a copy for `key` (pixels undefined until drawn), making room first, and selects
    // it into Dc(); false when the memory cannot be had.
    [[nodiscard]] bool SelectNew(const ScaledImageKey& key);
    // Forgets the copy selected last: it could not be drawn whole.
    void DropSelected();
    // Once the selected copy is drawn whole: finds its opaque or clear middle.
    void FindSelectedCore();
    // The middle of the selected copy, in its own coordinates.
    UniformCore SelectedCore() const { return selected_ != nullptr ? selected_->core : UniformCore(); }
    // The selected copy's pixels, rows top-down and key.width pixels long; null when none is
    // selected. Read them only after GDI has finished drawing the copy.
    const uint32_t* SelectedBits() const { return selected_ != nullptr ? selected_->bits : nullptr; }
    int32_t SelectedWidth() const { return selected_ != nullptr ? selected_->key.width : 0; }
    // A memory DC with COLORONCOLOR stretching, as AlphaBlend stretches.
    HDC Dc() const { return dc_.get(); }

private:
    struct Slot {
        ScaledImageKey key;
        GdiObject<HBITMAP> bitmap;
        uint32_t* bits = nullptr;
        UniformCore core;
        uint64_t lastUse = 0;
    };

    bool Select(Slot& slot);
    void Release(Slot& slot);
    Slot* MakeRoom(size_t pixels);

    Slot slots_[kSlots];
    Slot* selected_ = nullptr;
    MemoryDC dc_;
    HGDIOBJ originalBitmap_ = nullptr;
    size_t pixels_ = 0;
    uint64_t clock_ = 0;
};

} // namespace DIDizozodor
