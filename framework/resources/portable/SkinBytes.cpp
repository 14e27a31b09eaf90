/*
 * Maps each read result to the message recorded for the layout author, and reads a loose file or a
 * case-insensitive archive entry into a byte vector, refusing empty and oversized sources before
 * allocating.
 */
#include "framework/resources/portable/SkinBytes.h"

#include "framework/resources/portable/ZipArchive.h"
#include "framework/resources/portable/ZipByteSource.h"

namespace DIDizozodor {

// Every enumerator has a case; the final return covers values outside the enumeration.
const wchar_t* SkinReadMessage(SkinReadResult result)
{
    switch (result) {
    case SkinReadResult::kOk: return L"";
    case SkinReadResult::kOpenFailed: return L"Error opening file";
    case SkinReadResult::kEmpty: return L"File is empty";
    case SkinReadResult::kTooLarge: return L"File too large";
    case SkinReadResult::kReadShort: return L"Could not read file";
    case SkinReadResult::kArchiveOpenFailed: return L"Error opening zip file";
    case SkinReadResult::kNotFound: return L"Could not find ziped file";
    case SkinReadResult::kUnzipFailed: return L"Could not unzip file";
    }
    return L"";
}

SkinReadResult ReadWholeFile(const wchar_t* path, size_t maxBytes, std::vector<uint8_t>* out)
{
    std::unique_ptr<FileByteSource> file = FileByteSource::Open(path);
    if (!file)
        return SkinReadResult::kOpenFailed;
    const uint64_t size = file->Size();
    if (size == 0)
        return SkinReadResult::kEmpty;
    // The 64-bit size is compared before the narrowing cast below; with kMaxSkinFileBytes as the
    // cap, a 4194305-byte file gets kTooLarge without any allocation.
    if (size > maxBytes)
        return SkinReadResult::kTooLarge;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (!file->ReadAt(0, bytes.data(), bytes.size()))
        return SkinReadResult::kReadShort;
    *out = std::move(bytes);
    return SkinReadResult::kOk;
}

SkinReadResult ReadArchiveEntry(ZipArchive& archive, const char* name, size_t maxBytes,
                                std::vector<uint8_t>* out)
{
    int index = -1;
    ZipEntryInfo info;
    // Passing `info` makes FindEntry read the entry's local header too; any failure other than
    // not-found is reported as kUnzipFailed.
    const ZipResult found = archive.FindEntry(name, true, &index, &info);
    if (found == kZipEntryNotFound)
        return SkinReadResult::kNotFound;
    if (found != kZipOk)
        return SkinReadResult::kUnzipFailed;
    if (info.uncompressedSize == 0)
        return SkinReadResult::kEmpty;
    // The declared size is checked here, before allocating; the reader then holds the
    // actual size to it, so neither can exceed the cap.
    if (info.uncompressedSize > maxBytes)
        return SkinReadResult::kTooLarge;
    std::vector<uint8_t> bytes(info.uncompressedSize);
    const ZipResult read = archive.ExtractToMemory(index, bytes.data(), bytes.size());
    // kZipMoreData counts as a read along with kZipOk; any other code leaves `out` untouched.
    if (read != kZipOk && read != kZipMoreData)
        return SkinReadResult::kUnzipFailed;
    *out = std::move(bytes);
    return SkinReadResult::kOk;
}

} // namespace DIDizozodor
