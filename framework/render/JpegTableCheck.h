#pragma once

// A guard run before stb_image sees a JPEG file. Needs no operating system.

#include <cstddef>
#include <cstdint>

namespace DIDizozodor {

// False when the bytes are a JPEG file with a Huffman table of more than 256 codes. stb_image
// 2.27 builds such a table without checking and writes past the table's arrays, so these
// files must never reach it. Anything that is not a JPEG file answers true.
bool JpegHuffmanTablesFit(const uint8_t* bytes, size_t length);

} // namespace DIDizozodor
