#pragma once

// The frames of a multi-frame image decoded by GDI+, with how long each one shows. GDI+ must
// be running while an object holds an image. Window thread only.

#include <windows.h>

#include <cstdint>
#include <vector>

#include "framework/views/GdiplusObjects.h"

namespace DIDizozodor {

class GifFrames {
public:
    // The stored delay (hundredths of a second, as the file's frame-delay property gives it)
    // in milliseconds. GDI+ hands the 16-bit field back sign-extended, so only the low 16
    // bits count; 0 and 1 are what editors write for "as fast as possible", which browsers
    // and the system's own viewer show at 100 ms.
    static UINT DelayFromStored(uint32_t stored);

    // Decodes a copy of the bytes; false, with nothing held, when GDI+ cannot read them.
    [[nodiscard]] bool Load(const std::vector<uint8_t>& bytes);
    void Clear();

    bool IsLoaded() const { return static_cast<bool>(image_); }
    uint32_t FrameCount() const { return frameCount_; }
    // Only an image with more than one frame and a delay for every frame animates; a PNG or
    // a one-frame GIF has no delays at all.
    bool IsAnimated() const { return frameCount_ > 1 && delaysMs_.size() >= frameCount_; }
    // 0 for a frame the image does not have or an image that does not animate.
    UINT DelayMs(uint32_t frame) const;
    SIZE ImageSize() const;

    // Makes `frame` the one Draw shows; false when there is no such frame.
    bool SelectFrame(uint32_t frame);
    // Stretches the selected frame into `target`; false when nothing could be drawn.
    bool Draw(HDC dc, const RECT& target) const;

private:
    GdiplusImage image_;
    GUID dimension_ = {};
    uint32_t frameCount_ = 0;
    std::vector<UINT> delaysMs_;
};

} // namespace DIDizozodor
