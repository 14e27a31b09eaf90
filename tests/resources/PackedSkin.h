#pragma once

// The skin archive as the build packed it, read whole with the framework's ZIP reader, and the
// facts about a PNG file that its header states.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace SkinTest {

struct PackedSkin {
    bool opened = false;
    // Entry names in archive order, and every entry's bytes by name.
    std::vector<std::string> names;
    std::map<std::string, std::vector<uint8_t>> entries;
};

// Reads every entry of the archive at `bytes`; `opened` stays false when it cannot be read.
PackedSkin ReadPackedSkin(const std::vector<uint8_t>& bytes);
// The bytes of the archive the build packed from resources/skin.
std::vector<uint8_t> BuiltSkinBytes();
// That archive, read once per process.
const PackedSkin& BuiltSkin();

struct PngHeader {
    bool valid = false;  // signature and IHDR chunk in place
    uint32_t width = 0;
    uint32_t height = 0;
    int bitDepth = 0;
    int colorType = 0;   // 6: red, green, blue and alpha
    int interlace = 0;
};

PngHeader ReadPngHeader(const std::vector<uint8_t>& file);

} // namespace SkinTest
