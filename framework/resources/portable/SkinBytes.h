#pragma once

// Turns a skin file, loose on disk or inside an archive, into bytes, with a size cap applied
// before anything of that size is allocated. Needs no operating system; choosing the source
// from the skin settings is the caller's business.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace DIDizozodor {

class ZipArchive;

// Layout files, whether loose or in an archive.
constexpr size_t kMaxSkinFileBytes = 4194304;
// Encoded image files (PNG, JPEG, ...). Decoded sizes have their own cap in ImagePixels.h.
constexpr size_t kMaxImageFileBytes = 33554432;

enum class SkinReadResult {
    kOk,
    kOpenFailed,       // "Error opening file"
    kEmpty,            // "File is empty"
    kTooLarge,         // "File too large"
    kReadShort,        // "Could not read file"
    kArchiveOpenFailed,// "Error opening zip file"
    kNotFound,         // "Could not find ziped file"
    kUnzipFailed,      // "Could not unzip file"
};

// The message a failed skin load records for the layout author; empty for kOk.
const wchar_t* SkinReadMessage(SkinReadResult result);

// Reads the whole file. `out` is filled only on kOk.
[[nodiscard]] SkinReadResult ReadWholeFile(const wchar_t* path, size_t maxBytes, std::vector<uint8_t>* out);

// Finds `name` ignoring case and reads it whole. `out` is filled only on kOk, so a failed read
// never hands on a partly written buffer.
[[nodiscard]]
SkinReadResult ReadArchiveEntry(ZipArchive& archive, const char* name, size_t maxBytes,
                                std::vector<uint8_t>* out);

} // namespace DIDizozodor
