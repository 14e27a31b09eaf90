#pragma once

// Builds a ZIP archive in memory: stored or raw-deflated entries, a central directory and the
// end record. Used by the skin packer and by tests that need archives of their own.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace SkinPacker {

class ZipWriter {
public:
    enum class Method { kStored, kDeflated, kSmallest };

    // False when the name or data do not fit the format or compression fails.
    bool Add(const std::string& name, const void* data, size_t size, Method method = Method::kSmallest);
    // The finished archive; the writer is empty again afterwards.
    std::vector<uint8_t> Finish(const std::string& comment = std::string());

private:
    struct CentralRecord {
        std::string name;
        uint16_t method;
        uint32_t crc32;
        uint32_t compressedSize;
        uint32_t uncompressedSize;
        uint32_t localHeaderOffset;
    };

    std::vector<uint8_t> bytes_;
    std::vector<CentralRecord> records_;
};

} // namespace SkinPacker
