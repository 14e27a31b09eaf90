#pragma once

// Images drawn at a size other than their own (stretched, nine-grid or tiled), kept composed
// at each such size: the next draw at that size copies or blends from one bitmap instead of
// stretching or tiling every piece again. Copies are found by the image's generation, so a
// record refilled with other pixels is never drawn from an old copy. One cache per thread;
// UI threads only.

#include "framework/core/OwnedHandle.h"
#include "framework/render/portable/PixelRect.h"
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
    // Makes the copy made for `key` the current one, without selecting it into Dc(); false
    // when there is none.
    [[nodiscard]] bool FindCurrent(const ScaledImageKey& key);
    // Selects the current copy into Dc(), for drawing from it through GDI.
    [[nodiscard]] bool SelectCurrent();
    // Makes a copy for `key` (pixels undefined until drawn), making room first, and selects
    // it into Dc() as the current one; false when the memory cannot be had.
    [[nodiscard]] bool SelectNew(const ScaledImageKey& key);
    // Forgets the current copy: it could not be drawn whole.
    void DropCurrent();
    // Once the current copy is drawn whole: finds its opaque or clear middle.
    void FindCurrentCore();
    // The middle of the current copy, in its own coordinates.
    UniformCore CurrentCore() const { return current_ != nullptr ? current_->core : UniformCore(); }
    // The current copy's pixels, rows top-down and key.width pixels long; null when there is
    // none. Read them only after GDI has finished drawing the copy.
    const uint32_t* CurrentBits() const { return current_ != nullptr ? current_->bits : nullptr; }
    int32_t CurrentWidth() const { return current_ != nullptr ? current_->key.width : 0; }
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
    // The copy in Dc(), and the one drawn from, which a draw straight into memory never
    // selects: a selection is a GDI call of its own.
    Slot* selected_ = nullptr;
    Slot* current_ = nullptr;
    MemoryDC dc_;
    size_t pixels_ = 0;
    uint64_t clock_ = 0;
    // Bitmaps cannot be deleted while one of them is selected: after the slots and the DC, so
    // it puts the DC's own bitmap back before either goes.
    KeptOriginalObject selection_;
};

} // namespace DIDizozodor
