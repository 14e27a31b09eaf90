#include "framework/resources/portable/StbInputGuard.h"

#include <cstring>

namespace DIDizozodor {

namespace {

constexpr uint8_t kMarkerSoi = 0xD8;
constexpr uint8_t kMarkerEoi = 0xD9;
constexpr uint8_t kMarkerSos = 0xDA;
constexpr uint8_t kMarkerDht = 0xC4;
constexpr uint8_t kMarkerTem = 0x01;

bool IsRestart(uint8_t marker)
{
    return marker >= 0xD0 && marker <= 0xD7;
}

// The decoder reads past the end of its input as zeros; so does this.
class Bytes {
public:
    Bytes(const uint8_t* bytes, size_t length) : bytes_(bytes), length_(length) {}
    uint8_t At(size_t at) const { return at < length_ ? bytes_[at] : 0; }
    size_t Length() const { return length_; }

private:
    const uint8_t* bytes_;
    size_t length_;
};

// Reads the tables of a DHT segment the way the decoder does: one table after another while
// the segment's length is not used up, even where a table's own counts run past it.
bool TablesFit(const Bytes& data, size_t at, long remaining)
{
    while (remaining > 0) {
        if (at >= data.Length())
            return true;
        long codes = 0;
        for (size_t i = 1; i <= 16; ++i)
            codes += data.At(at + i);
        if (codes > 256)
            return false;
        at += 17 + static_cast<size_t>(codes);
        remaining -= 17 + codes;
    }
    return true;
}

// After a scan header: the entropy-coded data runs to the next marker that is neither a
// stuffed zero nor a restart marker.
size_t SkipEntropyData(const Bytes& data, size_t at)
{
    while (at + 1 < data.Length()) {
        if (data.At(at) == 0xFF) {
            const uint8_t next = data.At(at + 1);
            if (next != 0x00 && next != 0xFF && !IsRestart(next))
                return at;
        }
        ++at;
    }
    return data.Length();
}

bool IsPnmSpace(uint8_t ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r';
}

} // namespace

bool PnmHeaderFits(const uint8_t* bytes, size_t length)
{
    if (length < 2 || bytes[0] != 'P' || (bytes[1] != '5' && bytes[1] != '6'))
        return true;
    // Width, height and maximum sample value, each after white space and '#' comment lines.
    size_t at = 2;
    for (int field = 0; field < 3; ++field) {
        for (;;) {
            while (at < length && IsPnmSpace(bytes[at]))
                ++at;
            if (at >= length || bytes[at] != '#')
                break;
            while (at < length && bytes[at] != '\n' && bytes[at] != '\r')
                ++at;
        }
        long value = 0;
        for (int digits = 0; at < length && bytes[at] >= '0' && bytes[at] <= '9'; ++at) {
            if (++digits > 9)
                return false;
            value = value * 10 + (bytes[at] - '0');
        }
        if (field == 2 && value > 255)
            return false;
    }
    return true;
}

bool PngDataStartsNonEmpty(const uint8_t* bytes, size_t length)
{
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (length < sizeof kSignature || std::memcmp(bytes, kSignature, sizeof kSignature) != 0)
        return true;
    // Chunks: 4-byte big-endian length, 4-byte type, data, 4-byte CRC.
    size_t at = sizeof kSignature;
    while (length - at >= 8) {
        const uint64_t dataLength = (uint64_t{bytes[at]} << 24) | (uint64_t{bytes[at + 1]} << 16) |
                                    (uint64_t{bytes[at + 2]} << 8) | bytes[at + 3];
        if (std::memcmp(bytes + at + 4, "IDAT", 4) == 0)
            return dataLength != 0;
        if (std::memcmp(bytes + at + 4, "IEND", 4) == 0 || dataLength + 12 > length - at)
            return true;
        at += static_cast<size_t>(dataLength) + 12;
    }
    return true;
}

bool DecoderMayTake(const uint8_t* bytes, size_t length)
{
    return JpegHuffmanTablesFit(bytes, length) && PnmHeaderFits(bytes, length) &&
           PngDataStartsNonEmpty(bytes, length);
}

bool JpegHuffmanTablesFit(const uint8_t* bytes, size_t length)
{
    const Bytes data(bytes, length);
    // The decoder takes a file as JPEG when it starts with a start-of-image marker, after any
    // fill bytes.
    size_t at = 0;
    if (data.At(at) != 0xFF)
        return true;
    while (at < length && data.At(at) == 0xFF)
        ++at;
    if (data.At(at) != kMarkerSoi)
        return true;
    ++at;

    // Every segment the decoder may act on is visited; bytes between segments are skipped one
    // at a time, as the decoder does.
    while (at < length) {
        if (data.At(at) != 0xFF) {
            ++at;
            continue;
        }
        while (at < length && data.At(at) == 0xFF)
            ++at;
        if (at >= length)
            break;
        const uint8_t marker = data.At(at++);
        if (marker == 0x00 || marker == kMarkerSoi || marker == kMarkerEoi || marker == kMarkerTem ||
            IsRestart(marker))
            continue;
        const size_t segmentLength = (static_cast<size_t>(data.At(at)) << 8) | data.At(at + 1);
        if (marker == kMarkerDht && !TablesFit(data, at + 2, static_cast<long>(segmentLength) - 2))
            return false;
        at += segmentLength < 2 ? 2 : segmentLength;
        if (marker == kMarkerSos)
            at = SkipEntropyData(data, at);
    }
    return true;
}

} // namespace DIDizozodor
