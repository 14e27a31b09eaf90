#pragma once

// Where a ZIP archive's bytes come from: a block of memory or a file. The archive reader only
// ever asks for whole ranges at known offsets, so a source is two operations.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace DIDizozodor {

class IZipByteSource {
public:
    virtual ~IZipByteSource() = default;
    virtual uint64_t Size() const = 0;
    // Copies exactly `length` bytes from `offset`; false (and nothing promised about `out`)
    // when the range does not lie wholly inside the source or the read fails.
    [[nodiscard]] virtual bool ReadAt(uint64_t offset, void* out, size_t length) = 0;
    // The range's bytes in place when the source holds them in memory, so extraction can
    // inflate straight from them; null when they must be copied out with ReadAt.
    virtual const uint8_t* View(uint64_t /*offset*/, size_t /*length*/) const { return nullptr; }
};

// Reads a caller's block in place: the block must outlive the source.
class MemoryByteSource final : public IZipByteSource {
public:
    MemoryByteSource(const void* bytes, size_t length);
    uint64_t Size() const override { return length_; }
    [[nodiscard]] bool ReadAt(uint64_t offset, void* out, size_t length) override;
    const uint8_t* View(uint64_t offset, size_t length) const override;

private:
    const unsigned char* bytes_;
    size_t length_;
};

// Reads a file opened for reading; other readers may have it open at the same time.
class FileByteSource final : public IZipByteSource {
public:
    // None when the file cannot be opened or its size cannot be learnt.
    [[nodiscard]] static std::unique_ptr<FileByteSource> Open(const wchar_t* path);
    ~FileByteSource() override;
    FileByteSource(const FileByteSource&) = delete;
    FileByteSource& operator=(const FileByteSource&) = delete;

    uint64_t Size() const override { return size_; }
    [[nodiscard]] bool ReadAt(uint64_t offset, void* out, size_t length) override;

private:
    FileByteSource(std::FILE* file, uint64_t size) : file_(file), size_(size) {}

    std::FILE* file_;
    uint64_t size_;
};

// True when [offset, offset + length) lies inside [0, size), computed without wrapping.
inline bool RangeInside(uint64_t offset, uint64_t length, uint64_t size)
{
    return offset <= size && length <= size - offset;
}

} // namespace DIDizozodor
