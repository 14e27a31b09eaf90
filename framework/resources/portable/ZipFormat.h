#pragma once

// Little-endian field access and the fixed sizes of the ZIP structures the reader walks.

#include <cstddef>
#include <cstdint>

namespace DIDizozodor {
namespace ZipFormat {

constexpr uint32_t kEndRecordSignature = 0x06054B50;
constexpr uint32_t kCentralHeaderSignature = 0x02014B50;
constexpr uint32_t kLocalHeaderSignature = 0x04034B50;
constexpr size_t kEndRecordSize = 22;
constexpr size_t kCentralHeaderSize = 46;
constexpr size_t kLocalHeaderSize = 30;
// The end record's comment is at most this long, so the record is never further from the end.
constexpr uint64_t kEndRecordSearchSpan = 65535;
constexpr size_t kReadBlockSize = 16384;

constexpr uint16_t kMethodStored = 0;
constexpr uint16_t kMethodDeflated = 8;
constexpr uint16_t kFlagEncrypted = 0x0001;
constexpr uint16_t kFlagSizesInDescriptor = 0x0008;
constexpr uint16_t kExtraTimestampId = 0x5455;

inline uint16_t U16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

inline uint32_t U32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

} // namespace ZipFormat
} // namespace DIDizozodor
