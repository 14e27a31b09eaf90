#pragma once

namespace DIDizozodor {

// How the bytes handed to MarkupDocument::LoadBytes are encoded. The numbers are part of the
// interface: callers store and pass them as integers.
enum class MarkupEncoding : int {
    Utf8 = 0,
    Utf16 = 1, // needs a byte-order mark, either byte order
    Ansi = 2,  // Windows-1252
};

} // namespace DIDizozodor
