/*
 * Keeps up to kSlots scaled copies of images as top-down 32-bit DIB sections that share one memory
 * DC, evicting the least recently used copy to stay within kPixelBudget. A draw calls FindCurrent
 * first. On a miss, SelectNew makes and selects a slot; the caller then draws into it and calls
 * FindCurrentCore once the copy is whole, or DropCurrent when it is not. current_ is the copy
 * drawn from and selected_ the one in the DC. Release clears whichever of them points at its slot,
 * and clock_ stamps each use.
 */
#include "framework/render/ScaledImageCache.h"

#include "framework/render/ScratchSurface.h"

#include <utility>

namespace DIDizozodor {

namespace {

size_t PixelCount(const ScaledImageKey& key)
{
    return static_cast<size_t>(key.width) * static_cast<size_t>(key.height);
}

} // namespace

ScaledImageCache::~ScaledImageCache() = default;

// With a budget of 4,194,304 pixels the limit is 1,048,576, so a height of 1024 allows widths up
// to 1024. Dividing by height, rather than multiplying width by height, cannot overflow.
bool ScaledImageCache::Fits(int32_t width, int32_t height)
{
    // A copy larger than a quarter of the budget would push out most others each time.
    return width > 0 && height > 0 &&
           static_cast<size_t>(width) <= kPixelBudget / 4 / static_cast<size_t>(height);
}

bool ScaledImageCache::FindCurrent(const ScaledImageKey& key)
{
    // After a miss there is no current copy, so CurrentBits gives null and CurrentWidth gives 0.
    current_ = nullptr;
    for (Slot& slot : slots_) {
        if (slot.bitmap && slot.key == key) {
            slot.lastUse = ++clock_;
            current_ = &slot;
            return true;
        }
    }
    return false;
}

bool ScaledImageCache::SelectCurrent()
{
    return current_ != nullptr && Select(*current_);
}

bool ScaledImageCache::SelectNew(const ScaledImageKey& key)
{
    if (!Fits(key.width, key.height))
        return false;
    // The DC is made on the first new copy, and its stretch mode is set once.
    if (!dc_) {
        dc_.reset(::CreateCompatibleDC(nullptr));
        if (!dc_)
            return false;
        ::SetStretchBltMode(dc_.get(), COLORONCOLOR);
    }
    Slot* slot = MakeRoom(PixelCount(key));
    if (slot == nullptr)
        return false;
    // A negative height makes the rows top-down, as CurrentBits promises.
    slot->bitmap.reset(CreateDibSection32(dc_.get(), key.width, -key.height, &slot->bits));
    if (!slot->bitmap)
        return false;
    slot->key = key;
    slot->core = UniformCore();
    // The pixels are counted before Select, so the Release that follows a failed Select subtracts
    // exactly what was added.
    pixels_ += PixelCount(key);
    if (!Select(*slot)) {
        Release(*slot);
        return false;
    }
    current_ = slot;
    return true;
}

void ScaledImageCache::DropCurrent()
{
    if (current_ != nullptr)
        Release(*current_);
}

void ScaledImageCache::FindCurrentCore()
{
    if (current_ == nullptr)
        return;
    // GDI may still be drawing the copy.
    ::GdiFlush();
    current_->core = FindUniformCore(current_->bits, current_->key.width, current_->key.height, current_->key.width);
}

bool ScaledImageCache::Select(Slot& slot)
{
    slot.lastUse = ++clock_;
    // A slot that is already selected costs no GDI call but still gets a fresh use stamp.
    if (selected_ == &slot)
        return true;
    if (!selection_.Select(dc_.get(), slot.bitmap.get()))
        return false;
    selected_ = &slot;
    return true;
}

void ScaledImageCache::Release(Slot& slot)
{
    if (current_ == &slot)
        current_ = nullptr;
    if (selected_ == &slot) {
        selection_.Restore();
        selected_ = nullptr;
    }
    // Only slots that hold a bitmap were counted in pixels_.
    if (slot.bitmap)
        pixels_ -= PixelCount(slot.key);
    slot.bitmap.reset();
    slot.bits = nullptr;
    slot.core = UniformCore();
    slot.key = ScaledImageKey();
}

ScaledImageCache::Slot* ScaledImageCache::MakeRoom(size_t pixels)
{
    // Each pass releases the oldest occupied slot until there is a free slot and the new pixels
    // fit in the budget. For example, with 4,194,304 pixels in use, a 1024x1024 request evicts
    // copies until 1,048,576 pixels are free. The result is null once nothing is left to evict.
    for (;;) {
        Slot* free = nullptr;
        Slot* oldest = nullptr;
        for (Slot& slot : slots_) {
            if (!slot.bitmap) {
                if (free == nullptr)
                    free = &slot;
            } else if (oldest == nullptr || slot.lastUse < oldest->lastUse) {
                oldest = &slot;
            }
        }
        if (free != nullptr && pixels_ + pixels <= kPixelBudget)
            return free;
        if (oldest == nullptr)
            return nullptr;
        Release(*oldest);
    }
}

} // namespace DIDizozodor
