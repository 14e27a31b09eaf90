#pragma once

// A read-only ZIP reader over a file or a memory block. Needs no operating system.
//
// Archives are untrusted input: every count, length and offset read from one is checked
// against the data before use, and an entry counts as read only when it was delivered whole
// and its CRC-32 matched.

#include "framework/resources/portable/ZipByteSource.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace DIDizozodor {

// Result codes of the archive operations.
enum ZipResult : uint32_t {
    kZipOk = 0,
    kZipEntryNotFound = 0x500,
    // Bytes were delivered and the entry is still open. The whole-entry read never leaves an
    // entry open, so it answers kZipOk; callers accept both.
    kZipMoreData = 0x600,
    kZipBadLocalHeader = 0x700,
    kZipReadFailed = 0x800,
    kZipNoArchiveOrIndex = 0x10000,
    kZipNotOpenForReading = 0x80000,
    kZipUnzipFailed = 0x5000000,
};

struct ZipEntryInfo {
    static constexpr size_t kNameCapacity = 259;

    int32_t index = -1;
    // The stored name's bytes, cut to kNameCapacity; converting them to UTF-16 with the
    // system code page is the platform side's business.
    std::string name;
    uint32_t attributes = 0;
    // FILETIME values: 100-nanosecond intervals since 1 January 1601.
    uint64_t accessTime = 0;
    uint64_t creationTime = 0;
    uint64_t modificationTime = 0;
    uint32_t compressedSize = 0;
    uint32_t uncompressedSize = 0;
};

class ZipArchive {
public:
    // Names of this many bytes or more are never found.
    static constexpr size_t kMaxNameLength = 256;

    // None when the data holds no readable archive. `result`, when given, says why:
    // kZipNoArchiveOrIndex without data (no file, no block), kZipReadFailed when the data
    // holds no directory that can be read, kZipOk with an archive.
    [[nodiscard]] static std::unique_ptr<ZipArchive> Open(std::unique_ptr<IZipByteSource> source,
                                                          ZipResult* result = nullptr);
    [[nodiscard]] static std::unique_ptr<ZipArchive> OpenFromFile(const wchar_t* path, ZipResult* result = nullptr);
    // The block is read in place and must outlive the archive.
    [[nodiscard]] static std::unique_ptr<ZipArchive> OpenFromMemory(const void* bytes, size_t length,
                                                                    ZipResult* result = nullptr);

    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    int EntryCount() const { return static_cast<int>(entries_.size()); }

    // Finds the first entry whose stored name equals `name` (bytes as stored; `\` matches `/`),
    // folding a..z when ignoring case. `info` may be null; when given, the entry's local header
    // is checked too.
    [[nodiscard]] ZipResult FindEntry(const char* name, bool ignoreCase, int* index, ZipEntryInfo* info);
    // The entry's directory record without touching its data. kZipNoArchiveOrIndex for a bad index.
    [[nodiscard]] ZipResult EntryInfo(int index, ZipEntryInfo* info) const;

    // Reads the whole entry into `buffer`, from its start whatever was read before. kZipOk only
    // when the buffer holds exactly the declared size, the compressed stream ended there and the
    // CRC-32 matched; otherwise kZipUnzipFailed (or kZipNoArchiveOrIndex) and the buffer's
    // content is meaningless. A buffer smaller than the entry fails.
    [[nodiscard]] ZipResult ExtractToMemory(int index, void* buffer, size_t capacity, size_t* delivered = nullptr);

    // Drops the source; later calls answer kZipNotOpenForReading.
    void Close();

private:
    struct Entry {
        std::string name;
        uint16_t flags;
        uint16_t method;
        uint16_t dosTime;
        uint16_t dosDate;
        uint32_t crc32;
        uint32_t compressedSize;
        uint32_t uncompressedSize;
        uint32_t externalAttributes;
        uint64_t localHeaderOffset;  // with the bytes in front of the archive already added
        std::vector<uint8_t> extra;
    };
    struct LocalHeader {
        uint16_t flags = 0;
        uint64_t dataOffset = 0;
        std::vector<uint8_t> extra;
    };

    explicit ZipArchive(std::unique_ptr<IZipByteSource> source) : source_(std::move(source)) {}
    bool ReadDirectory();
    // Takes the directory the end record at `recordOffset` describes, copying it only when its
    // size fits what is left of `copyBudget`, and charging the budget for it.
    bool ReadDirectoryAt(uint64_t recordOffset, const uint8_t* record, uint64_t* copyBudget);
    ZipResult ReadLocalHeader(const Entry& entry, LocalHeader* header, bool withExtra);
    ZipResult CheckArchiveAndIndex(int index) const;
    ZipResult Inflate(const Entry& entry, uint64_t dataOffset, uint8_t* out);
    ZipResult CopyStored(const Entry& entry, uint64_t dataOffset, uint8_t* out);

    std::unique_ptr<IZipByteSource> source_;
    std::vector<Entry> entries_;
};

} // namespace DIDizozodor
