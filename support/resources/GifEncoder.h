#pragma once

// Encodes solid-colour frames as a GIF, so tests can make exactly the animations they need:
// any delays (including ones no real editor writes), none at all, one frame, or a file cut
// short.

#include <cstdint>
#include <vector>

namespace RenderTest {

struct GifFrame {
    uint32_t rgb;       // 0xRRGGBB, filling the whole frame
    uint16_t delayCs;   // hundredths of a second, as stored
};

// `withDelays` false writes no graphic control blocks, so the file carries no delays at all.
std::vector<uint8_t> EncodeSolidGif(int width, int height, const std::vector<GifFrame>& frames, bool withDelays = true);

} // namespace RenderTest
