#pragma once

// Turns the bytes of a layout file into UTF-16 units (one per wchar_t). Written here rather
// than taken from the platform so that the reader needs no operating system.

#include <cstddef>
#include <memory>

#include "framework/markup/MarkupEncoding.h"

namespace DIDizozodor {

struct DecodedText {
    std::unique_ptr<wchar_t[]> units; // terminated, then MarkupScan::kScanPaddingUnits zeros
    size_t length = 0;                // units before the terminator
};

enum class DecodeResult {
    Decoded,
    MissingByteOrderMark, // UTF-16 without FF FE or FE FF
    OutOfMemory,
};

// UTF-8: a leading EF BB BF is dropped; malformed sequences become U+FFFD, one per maximal
// ill-formed part. UTF-16: the byte-order mark decides the byte order and is dropped; a
// trailing odd byte is ignored. ANSI: Windows-1252. In every encoding a NUL ends the text, as
// it would for any reader of the terminated result.
DecodeResult DecodeMarkupBytes(const unsigned char* bytes, size_t length, MarkupEncoding encoding,
                               DecodedText& out);

} // namespace DIDizozodor
