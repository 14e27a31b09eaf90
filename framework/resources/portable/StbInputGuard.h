#pragma once

// Guards run before stb_image sees a file: the decoder in use (2.27) mishandles a few kinds of
// input, even while only reading a header, so those are refused here. Needs no operating system.

#include <cstddef>
#include <cstdint>

namespace DIDizozodor {

// False when the bytes are a JPEG file with a Huffman table of more than 256 codes: the
// decoder builds such a table without checking and writes past the table's arrays.
bool JpegHuffmanTablesFit(const uint8_t* bytes, size_t length);

// False when the bytes are a binary PNM file whose header holds a number of ten digits or more
// (the decoder overflows a signed int reading it) or a maximum sample value above 255 (the
// decoder converts 16-bit samples with its 8-bit routine, reads past the converted buffer and
// takes the low byte of each big-endian sample).
bool PnmHeaderFits(const uint8_t* bytes, size_t length);

// False when the bytes are a PNG file whose image data starts with an empty IDAT chunk: the
// decoder then copies zero bytes to a null pointer, which is undefined behaviour. No encoder
// writes such a file.
bool PngDataStartsNonEmpty(const uint8_t* bytes, size_t length);

// All of the above: true when the bytes may be handed to the decoder.
bool DecoderMayTake(const uint8_t* bytes, size_t length);

} // namespace DIDizozodor
