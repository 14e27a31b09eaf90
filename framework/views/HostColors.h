#pragma once

// The colors a host gives its views (0xAARRGGBB), its own and the process's shared set.

#include <cstdint>

namespace DIDizozodor {

struct HostColors {
    uint32_t disabled = 0xFFA7A6AA;
    uint32_t text = 0xFF000000;
    uint32_t link = 0xFF0000FF;
    uint32_t linkHover = 0xFFD3215F;
    uint32_t selectedBk = 0xFFBAE4FF;
};

} // namespace DIDizozodor
