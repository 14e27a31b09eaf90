/*
 * Implements the two byte sources behind the ZIP reader. MemoryByteSource reads and views a
 * caller's block, treating a null block as empty. FileByteSource opens a file and learns its size
 * once by seeking to the end; later it serves each ReadAt by seeking and reading. Every read first
 * checks its range with RangeInside against that size, so out-of-range requests fail without
 * touching the data. The helpers in the anonymous namespace hide the difference between the
 * Windows wide-path, 64-bit-offset calls and the portable C calls.
 */
#include "framework/resources/portable/ZipByteSource.h"

#include <climits>
#include <cstring>
#include <string>

namespace DIDizozodor {

// A null block gets length 0, so every nonempty range fails and View answers null.
MemoryByteSource::MemoryByteSource(const void* bytes, size_t length)
    : bytes_(static_cast<const unsigned char*>(bytes)), length_(bytes != nullptr ? length : 0)
{
}

bool MemoryByteSource::ReadAt(uint64_t offset, void* out, size_t length)
{
    if (!RangeInside(offset, length, length_))
        return false;
    // A zero-length read inside the range succeeds without touching out.
    if (length != 0)
        std::memcpy(out, bytes_ + offset, length);
    return true;
}

const uint8_t* MemoryByteSource::View(uint64_t offset, size_t length) const
{
    // A null block gives null even for length 0, so callers fall back to ReadAt.
    if (bytes_ == nullptr || !RangeInside(offset, length, length_))
        return nullptr;
    return bytes_ + offset;
}

namespace {

#ifdef _WIN32
std::FILE* OpenForReading(const wchar_t* path)
{
    // The C runtime opens without denying other readers or writers.
    return ::_wfopen(path, L"rb");
}

bool SeekTo(std::FILE* file, uint64_t offset, int origin)
{
    return ::_fseeki64(file, static_cast<long long>(offset), origin) == 0;
}

bool TellPosition(std::FILE* file, uint64_t* position)
{
    const long long at = ::_ftelli64(file);
    *position = static_cast<uint64_t>(at);
    return at >= 0;
}
#else
// Outside Windows a wide path holds UTF-16 units, one per wchar_t; file names are UTF-8.
std::string ToUtf8(const wchar_t* path)
{
    std::string utf8;
    for (size_t i = 0; path[i] != L'\0'; ++i) {
        // Only the low 16 bits of each wchar_t count. A high surrogate followed by a low one is
        // combined and the pair is consumed; a lone surrogate is encoded on its own as three
        // bytes. Example: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, written as F0
        // 9F 98 80.
        uint32_t code = static_cast<uint32_t>(path[i]) & 0xFFFFu;
        const uint32_t next = static_cast<uint32_t>(path[i + 1]) & 0xFFFFu;
        if (code >= 0xD800 && code < 0xDC00 && next >= 0xDC00 && next < 0xE000) {
            code = 0x10000 + ((code - 0xD800) << 10) + (next - 0xDC00);
            ++i;
        }
        if (code < 0x80) {
            utf8 += static_cast<char>(code);
        } else if (code < 0x800) {
            utf8 += static_cast<char>(0xC0 | (code >> 6));
            utf8 += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            utf8 += static_cast<char>(0xE0 | (code >> 12));
            utf8 += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            utf8 += static_cast<char>(0xF0 | (code >> 18));
            utf8 += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            utf8 += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return utf8;
}

std::FILE* OpenForReading(const wchar_t* path)
{
    return std::fopen(ToUtf8(path).c_str(), "rb");
}

bool SeekTo(std::FILE* file, uint64_t offset, int origin)
{
    // fseek takes a long, so offsets past LONG_MAX fail here; with a 32-bit long, this holds reads
    // below 2 GiB.
    if (offset > static_cast<uint64_t>(LONG_MAX))
        return false;
    return std::fseek(file, static_cast<long>(offset), origin) == 0;
}

bool TellPosition(std::FILE* file, uint64_t* position)
{
    const long at = std::ftell(file);
    *position = static_cast<uint64_t>(at);
    return at >= 0;
}
#endif

} // namespace

std::unique_ptr<FileByteSource> FileByteSource::Open(const wchar_t* path)
{
    if (path == nullptr || path[0] == L'\0')
        return nullptr;
    std::FILE* file = OpenForReading(path);
    if (file == nullptr)
        return nullptr;
    uint64_t size = 0;
    // The size is learnt once here, and ReadAt checks every range against it, so a file that grows
    // later is read only up to this size.
    if (!SeekTo(file, 0, SEEK_END) || !TellPosition(file, &size)) {
        std::fclose(file);
        return nullptr;
    }
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<FileByteSource>(new FileByteSource(file, size));
}

FileByteSource::~FileByteSource()
{
    std::fclose(file_);
}

bool FileByteSource::ReadAt(uint64_t offset, void* out, size_t length)
{
    if (!RangeInside(offset, length, size_))
        return false;
    if (length == 0)
        return true;
    // Every read seeks first, because the position left by an earlier read, or by Open's seek to
    // the end, is not relied on.
    return SeekTo(file_, offset, SEEK_SET) && std::fread(out, 1, length, file_) == length;
}

} // namespace DIDizozodor
