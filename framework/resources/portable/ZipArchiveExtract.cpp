/*
 * Extracts one archive entry into a caller's buffer and checks that it came out whole.
 * ExtractToMemory checks the index and re-reads the entry's local header, which must agree with
 * the directory record. It refuses encrypted entries and data that runs past the source, then
 * hands the data to CopyStored or Inflate by method. Last, it compares the CRC-32 of the delivered
 * bytes with the directory's. Both readers take bytes in place through View when the source is a
 * memory block, and otherwise in kReadBlockSize pieces through ReadAt; RawInflater ties zlib's
 * init and end to scope so that every early return releases the stream.
 */
#include "framework/resources/portable/ZipArchive.h"

#include "framework/resources/portable/ZipFormat.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace DIDizozodor {

using namespace ZipFormat;

namespace {

// Ends the inflater on every way out.
class RawInflater {
public:
    // Negative window bits ask zlib for a raw deflate stream with no zlib header or trailer, the
    // form ZIP stores. A failed init leaves ready_ false, so the destructor skips inflateEnd.
    RawInflater() { ready_ = inflateInit2(&stream_, -MAX_WBITS) == Z_OK; }
    ~RawInflater()
    {
        if (ready_)
            inflateEnd(&stream_);
    }
    RawInflater(const RawInflater&) = delete;
    RawInflater& operator=(const RawInflater&) = delete;

    bool Ready() const { return ready_; }
    z_stream& Stream() { return stream_; }

private:
    // Zero-initialised, so zalloc, zfree and opaque are null and zlib uses its default allocator.
    z_stream stream_{};
    bool ready_ = false;
};

} // namespace

// Reads the 30-byte fixed local header and requires it to agree with the directory record: the
// same method (stored or deflated only), the same name length, and the same CRC and sizes unless
// flag bit 3 defers them to a data descriptor. The extra bytes are copied only when withExtra is
// set; otherwise header->extra stays empty.
ZipResult ZipArchive::ReadLocalHeader(const Entry& entry, LocalHeader* header, bool withExtra)
{
    uint8_t fixed[kLocalHeaderSize];
    if (!source_->ReadAt(entry.localHeaderOffset, fixed, sizeof fixed))
        return kZipReadFailed;
    if (U32(fixed) != kLocalHeaderSignature)
        return kZipBadLocalHeader;
    const uint16_t flags = U16(fixed + 6);
    const uint16_t method = U16(fixed + 8);
    if (method != entry.method || (method != kMethodStored && method != kMethodDeflated))
        return kZipBadLocalHeader;
    if ((entry.flags & kFlagSizesInDescriptor) == 0 &&
        (U32(fixed + 14) != entry.crc32 || U32(fixed + 18) != entry.compressedSize ||
         U32(fixed + 22) != entry.uncompressedSize))
        return kZipBadLocalHeader;
    const uint16_t nameLength = U16(fixed + 26);
    const uint16_t extraLength = U16(fixed + 28);
    if (nameLength != entry.name.size())
        return kZipBadLocalHeader;

    header->flags = flags;
    // Example: a header at 1000 with an 8-byte name and a 12-byte extra field puts the extra field
    // at 1038 and the data at 1050; 64-bit offsets keep these sums from wrapping.
    const uint64_t extraOffset = entry.localHeaderOffset + kLocalHeaderSize + nameLength;
    header->dataOffset = extraOffset + extraLength;
    header->extra.clear();
    if (withExtra) {
        header->extra.resize(extraLength);
        if (!source_->ReadAt(extraOffset, header->extra.data(), extraLength))
            return kZipReadFailed;
    }
    return kZipOk;
}

// A stored entry must have equal sizes, since it is copied byte for byte. A zero-byte entry never
// reaches memcpy, so a null out is never touched.
ZipResult ZipArchive::CopyStored(const Entry& entry, uint64_t dataOffset, uint8_t* out)
{
    if (entry.compressedSize != entry.uncompressedSize)
        return kZipUnzipFailed;
    if (const uint8_t* in = source_->View(dataOffset, entry.compressedSize)) {
        if (entry.compressedSize != 0)
            std::memcpy(out, in, entry.compressedSize);
        return kZipOk;
    }
    for (uint32_t done = 0; done < entry.uncompressedSize;) {
        // Example: 40000 bytes with 16384-byte blocks are read as 16384, 16384 and 7232; the copy
        // stops at the first failed read.
        const uint32_t block = std::min<uint32_t>(entry.uncompressedSize - done, kReadBlockSize);
        if (!source_->ReadAt(dataOffset + done, out + done, block))
            return kZipUnzipFailed;
        done += block;
    }
    return kZipOk;
}

// Streams the compressed bytes through zlib in blocks. Succeeds only when the stream ends
// exactly at the declared size: a longer stream is caught by a one-byte spill after the
// buffer is full, and a call that neither reads nor writes is an error, never a loop.
ZipResult ZipArchive::Inflate(const Entry& entry, uint64_t dataOffset, uint8_t* out)
{
    RawInflater inflater;
    if (!inflater.Ready())
        return kZipUnzipFailed;
    z_stream& stream = inflater.Stream();
    uint8_t input[kReadBlockSize];
    // Once the caller's buffer is full, inflate may still need a call to reach the end marker, so
    // output goes to this one-byte sink; any byte landing in it means the stream is longer than
    // declared.
    uint8_t spill = 0;
    bool spilling = false;
    uint64_t readOffset = dataOffset;
    uint32_t inputLeft = entry.compressedSize;
    stream.next_out = out;
    stream.avail_out = entry.uncompressedSize;
    // An archive in memory (the embedded skin) is inflated in place, without a copy.
    if (const uint8_t* in = source_->View(dataOffset, entry.compressedSize)) {
        stream.next_in = const_cast<Bytef*>(in);
        stream.avail_in = entry.compressedSize;
        inputLeft = 0;
    }

    // Example with a declared size of 100: once 100 bytes are out, avail_out is 0, so the next
    // round points output at spill. If inflate then reports Z_STREAM_END with spill untouched, the
    // loop ends and the entry is whole; a byte in spill fails it. A zero-size entry uses spill
    // from the first round.
    for (;;) {
        // Refills only when zlib has consumed all its input; on the in-place path inputLeft is 0,
        // so this never runs.
        if (stream.avail_in == 0 && inputLeft > 0) {
            const uint32_t block = std::min<uint32_t>(inputLeft, kReadBlockSize);
            if (!source_->ReadAt(readOffset, input, block))
                return kZipUnzipFailed;
            readOffset += block;
            inputLeft -= block;
            stream.next_in = input;
            stream.avail_in = block;
        }
        if (stream.avail_out == 0) {
            if (spilling)
                return kZipUnzipFailed;
            spilling = true;
            stream.next_out = &spill;
            stream.avail_out = 1;
        }
        // Z_BUF_ERROR only means no progress was possible on this call; the before-and-after
        // comparison below turns a real stall into a failure instead of an endless loop.
        const uInt inputBefore = stream.avail_in;
        const uInt outputBefore = stream.avail_out;
        const int status = inflate(&stream, Z_NO_FLUSH);
        if (spilling && stream.avail_out == 0)
            return kZipUnzipFailed;
        if (status == Z_STREAM_END)
            break;
        if (status != Z_OK && status != Z_BUF_ERROR)
            return kZipUnzipFailed;
        if (stream.avail_in == inputBefore && stream.avail_out == outputBefore)
            return kZipUnzipFailed;
    }
    // Without the spill the buffer was not filled: the stream ended short.
    if (!spilling && stream.avail_out != 0)
        return kZipUnzipFailed;
    return kZipOk;
}

ZipResult ZipArchive::ExtractToMemory(int index, void* buffer, size_t capacity, size_t* delivered)
{
    // Zeroed first, so it reads 0 after every failure.
    if (delivered != nullptr)
        *delivered = 0;
    const ZipResult check = CheckArchiveAndIndex(index);
    if (check != kZipOk)
        return check;
    const Entry& entry = entries_[index];
    // The buffer must hold the declared size; a null buffer is accepted only for an empty entry.
    if (capacity < entry.uncompressedSize || (buffer == nullptr && entry.uncompressedSize != 0))
        return kZipUnzipFailed;
    LocalHeader header;
    // The extra field is not read, since only the flags and the data offset are needed here.
    if (ReadLocalHeader(entry, &header, false) != kZipOk)
        return kZipUnzipFailed;
    // Encrypted data would inflate to noise or fail half way; it is refused outright.
    if (((entry.flags | header.flags) & kFlagEncrypted) != 0)
        return kZipUnzipFailed;
    // Checks the whole data range against the source size before any read, so a huge
    // compressedSize fails here rather than part way through.
    if (!RangeInside(header.dataOffset, entry.compressedSize, source_->Size()))
        return kZipUnzipFailed;

    uint8_t* out = static_cast<uint8_t*>(buffer);
    const ZipResult read = entry.method == kMethodStored ? CopyStored(entry, header.dataOffset, out)
                                                         : Inflate(entry, header.dataOffset, out);
    if (read != kZipOk)
        return read;
    // crc32(0, Z_NULL, 0) yields zlib's initial CRC value; the sum covers exactly the declared
    // size.
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), out, entry.uncompressedSize);
    if (crc != entry.crc32)
        return kZipUnzipFailed;
    if (delivered != nullptr)
        *delivered = entry.uncompressedSize;
    return kZipOk;
}

} // namespace DIDizozodor
