/*
 * Builds a ZIP archive in memory in one pass. Each Add deflates or copies one entry, appends its
 * local header, name and data to bytes_, and keeps a CentralRecord with its CRC, sizes and offset.
 * Finish appends a central directory rebuilt from those records, then the end record, hands back
 * the buffer and leaves the writer empty for a new archive.
 */
#include "tools/skin_packer/ZipWriter.h"

#include <zlib.h>

#include <limits>

namespace SkinPacker {

namespace {

// A fixed stamp (2020-01-01 00:00) keeps archives identical from build to build.
constexpr uint16_t kDosTime = 0;
// Years since 1980 go in bits 9 and up, the month in bits 5 to 8 and the day in bits 0 to 4, so
// (40 << 9) | (1 << 5) | 1 gives 20513.
constexpr uint16_t kDosDate = ((2020 - 1980) << 9) | (1 << 5) | 1;
constexpr uint16_t kVersionNeeded = 20;
// Made on Unix, so the external attributes carry a file mode: rw-r--r-- plus the DOS archive bit.
constexpr uint16_t kVersionMadeBy = (3 << 8) | 20;
constexpr uint32_t kExternalAttributes = (0100644u << 16) | 0x20;

// Little-endian, low byte first, as ZIP fields are: 0x1234 is written as 0x34, 0x12; bits above 16
// are dropped.
void Put16(std::vector<uint8_t>& out, uint32_t value)
{
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

bool Deflate(const uint8_t* data, size_t size, std::vector<uint8_t>* out)
{
    z_stream stream{};
    // Negative window bits give raw deflate with no zlib header or trailer, which is what ZIP
    // method 8 stores.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    // deflateBound is the worst-case output size, so one Z_FINISH call can end the stream;
    // anything short of Z_STREAM_END is a failure.
    out->resize(deflateBound(&stream, static_cast<uLong>(size)));
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = static_cast<uInt>(size);
    stream.next_out = out->data();
    stream.avail_out = static_cast<uInt>(out->size());
    const int status = deflate(&stream, Z_FINISH);
    out->resize(stream.total_out);
    deflateEnd(&stream);
    return status == Z_STREAM_END;
}

} // namespace

bool ZipWriter::Add(const std::string& name, const void* data, size_t size, Method method)
{
    constexpr size_t kLimit = std::numeric_limits<uint32_t>::max();
    // Name length and entry count must fit 16-bit fields, and the entry size and the archive so
    // far must each stay under half the 32-bit range.
    if (name.empty() || name.size() > 0xFFFF || records_.size() >= 0xFFFF || size > kLimit / 2 ||
        bytes_.size() > kLimit / 2)
        return false;
    const uint8_t* input = static_cast<const uint8_t*>(data);
    std::vector<uint8_t> packed;
    uint16_t methodId = 0;
    if (method != Method::kStored) {
        if (!Deflate(input, size, &packed))
            return false;
        methodId = 8;
        // With kSmallest, data that deflate does not shrink is kept stored: 100 bytes deflating to
        // 105 are written as the raw 100.
        if (method == Method::kSmallest && packed.size() >= size)
            methodId = 0;
    }
    if (methodId == 0)
        packed.assign(input, input + size);

    CentralRecord record;
    record.name = name;
    record.method = methodId;
    // The CRC always covers the uncompressed input, whichever method is chosen.
    record.crc32 = static_cast<uint32_t>(crc32(crc32(0L, Z_NULL, 0), input, static_cast<uInt>(size)));
    record.compressedSize = static_cast<uint32_t>(packed.size());
    record.uncompressedSize = static_cast<uint32_t>(size);
    // Taken before the header is appended, so the offset points at this entry's signature.
    record.localHeaderOffset = static_cast<uint32_t>(bytes_.size());

    Put32(bytes_, 0x04034B50);
    Put16(bytes_, kVersionNeeded);
    Put16(bytes_, 0);  // flags
    Put16(bytes_, record.method);
    Put16(bytes_, kDosTime);
    Put16(bytes_, kDosDate);
    Put32(bytes_, record.crc32);
    Put32(bytes_, record.compressedSize);
    Put32(bytes_, record.uncompressedSize);
    Put16(bytes_, static_cast<uint32_t>(name.size()));
    Put16(bytes_, 0);  // extra length
    bytes_.insert(bytes_.end(), name.begin(), name.end());
    bytes_.insert(bytes_.end(), packed.begin(), packed.end());
    records_.push_back(record);
    return true;
}

std::vector<uint8_t> ZipWriter::Finish(const std::string& comment)
{
    // The central directory begins right after the last entry's data.
    const uint32_t directoryOffset = static_cast<uint32_t>(bytes_.size());
    for (const CentralRecord& record : records_) {
        Put32(bytes_, 0x02014B50);
        Put16(bytes_, kVersionMadeBy);
        Put16(bytes_, kVersionNeeded);
        Put16(bytes_, 0);  // flags
        Put16(bytes_, record.method);
        Put16(bytes_, kDosTime);
        Put16(bytes_, kDosDate);
        Put32(bytes_, record.crc32);
        Put32(bytes_, record.compressedSize);
        Put32(bytes_, record.uncompressedSize);
        Put16(bytes_, static_cast<uint32_t>(record.name.size()));
        Put16(bytes_, 0);  // extra length
        Put16(bytes_, 0);  // comment length
        Put16(bytes_, 0);  // starting disk
        Put16(bytes_, 0);  // internal attributes
        Put32(bytes_, kExternalAttributes);
        Put32(bytes_, record.localHeaderOffset);
        bytes_.insert(bytes_.end(), record.name.begin(), record.name.end());
    }
    const uint32_t directorySize = static_cast<uint32_t>(bytes_.size()) - directoryOffset;
    // A longer comment is cut to 65535 bytes to fit its 16-bit length field.
    const size_t commentLength = comment.size() > 0xFFFF ? 0xFFFF : comment.size();
    Put32(bytes_, 0x06054B50);
    Put16(bytes_, 0);  // this disk
    Put16(bytes_, 0);  // directory's disk
    // Entries on this disk and entries in total, equal for a single-disk archive.
    Put16(bytes_, static_cast<uint32_t>(records_.size()));
    Put16(bytes_, static_cast<uint32_t>(records_.size()));
    Put32(bytes_, directorySize);
    Put32(bytes_, directoryOffset);
    Put16(bytes_, static_cast<uint32_t>(commentLength));
    bytes_.insert(bytes_.end(), comment.begin(), comment.begin() + commentLength);

    std::vector<uint8_t> archive;
    // Swapping leaves bytes_ empty and records_ is cleared, so the next Add starts a fresh archive
    // at offset 0.
    archive.swap(bytes_);
    records_.clear();
    return archive;
}

} // namespace SkinPacker
