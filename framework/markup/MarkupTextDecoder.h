#pragma once

// Turns the bytes of a layout file into UTF-16 units (one per wchar_t). Written here rather
// than taken from the platform so that the reader needs no operating system. The decoding can
// go a piece at a time, so that the parser reads units while they are still in the cache.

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

// Decodes one byte buffer into a unit buffer of at least UnitBound() + 1 +
// MarkupScan::kScanPaddingUnits units, piece by piece. The bytes must outlive it.
class MarkupTextDecoder {
public:
    MarkupTextDecoder(const unsigned char* bytes, size_t length, MarkupEncoding encoding);

    // False for UTF-16 without a byte-order mark; nothing can be decoded then.
    bool HasByteOrderMark() const { return byteOrderKnown_; }
    // The most units the whole text can give.
    size_t UnitBound() const;
    // Decodes whole characters from about `wantedUnits` more bytes (at least one character
    // unless finished) into `units` after the `written` units already there, then writes the
    // terminator and the padding zeros after them. A surrogate pair is never split.
    void Decode(wchar_t* units, size_t& written, size_t wantedUnits);
    // The end of the bytes or a NUL was reached: the terminator is the text's own.
    bool Finished() const { return finished_; }

private:
    void DecodeUtf8(wchar_t* units, size_t& written, size_t end);
    void DecodeUtf16(wchar_t* units, size_t& written, size_t end);
    void DecodeAnsi(wchar_t* units, size_t& written, size_t end);

    const unsigned char* bytes_;
    size_t length_;
    size_t start_ = 0; // after a byte-order mark
    size_t position_ = 0;
    MarkupEncoding encoding_;
    bool littleEndian_ = true;
    bool byteOrderKnown_ = true;
    bool finished_ = false;
};

// UTF-8: a leading EF BB BF is dropped; malformed sequences become U+FFFD, one per maximal
// ill-formed part. UTF-16: the byte-order mark decides the byte order and is dropped; a
// trailing odd byte is ignored. ANSI: Windows-1252. In every encoding a NUL ends the text, as
// it would for any reader of the terminated result.
DecodeResult DecodeMarkupBytes(const unsigned char* bytes, size_t length, MarkupEncoding encoding,
                               DecodedText& out);

} // namespace DIDizozodor
