/*
 * Writes a GIF89a of solid frames that each cover the whole screen. The header and screen
 * descriptor carry no global table, and a looping block follows when there is more than one frame.
 * Each frame gets an optional graphic control block, an image descriptor with a four-colour local
 * table whose entry 0 is the frame colour, and image data. BitWriter builds that data from a fixed
 * code pattern, and the loop cuts it into length-prefixed sub-blocks.
 */
#include "support/resources/GifEncoder.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace RenderTest {

namespace {

// Two-bit codes with a clear code before every pixel: the code table never grows, so the
// encoder needs no dictionary and every decoder reads it the same way.
constexpr int kMinCodeSize = 2;
// With minimum code size 2, clear is 1 << 2 = 4 and end is 5, and codes are 3 bits wide.
constexpr uint32_t kClearCode = 4;
constexpr uint32_t kEndCode = 5;
constexpr int kCodeBits = 3;

class BitWriter {
public:
    void Put(uint32_t code)
    {
        // Codes are packed least significant bit first, as GIF requires, and a byte goes out as
        // soon as eight bits wait. Codes 4, 0, 4 leave 9 bits, 4 | 0<<3 | 4<<6 = 260, so byte 0x04
        // goes out and 1 bit stays.
        pending_ |= code << pendingBits_;
        pendingBits_ += kCodeBits;
        while (pendingBits_ >= 8) {
            bytes_.push_back(static_cast<uint8_t>(pending_ & 0xFF));
            pending_ >>= 8;
            pendingBits_ -= 8;
        }
    }
    std::vector<uint8_t> Finish()
    {
        // The last partial byte goes out with its unused high bits zero.
        if (pendingBits_ > 0)
            bytes_.push_back(static_cast<uint8_t>(pending_ & 0xFF));
        return bytes_;
    }

private:
    std::vector<uint8_t> bytes_;
    uint32_t pending_ = 0;
    int pendingBits_ = 0;
};

// GIF stores 16-bit words little-endian.
void PutWord(std::vector<uint8_t>& out, uint16_t value)
{
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

} // namespace

std::vector<uint8_t> EncodeSolidGif(int width, int height, const std::vector<GifFrame>& frames, bool withDelays)
{
    std::vector<uint8_t> out = {'G', 'I', 'F', '8', '9', 'a'};
    PutWord(out, static_cast<uint16_t>(width));
    PutWord(out, static_cast<uint16_t>(height));
    // No global table: each frame brings its own four colours.
    out.push_back(0x00);
    out.push_back(0);
    out.push_back(0);
    if (frames.size() > 1) {
        // NETSCAPE2.0 application block with loop count 0, which readers take as repeat forever.
        const uint8_t loop[] = {0x21, 0xFF, 0x0B, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 0x03, 0x01, 0x00, 0x00, 0x00};
        out.insert(out.end(), std::begin(loop), std::end(loop));
    }
    for (const GifFrame& frame : frames) {
        if (withDelays) {
            // Graphic control block: size 4, packed field 0x04, then the delay, transparent index
            // 0 and the block terminator.
            out.insert(out.end(), {0x21, 0xF9, 0x04, 0x04});
            PutWord(out, frame.delayCs);
            out.insert(out.end(), {0x00, 0x00});
        }
        out.push_back(0x2C);
        PutWord(out, 0);
        PutWord(out, 0);
        PutWord(out, static_cast<uint16_t>(width));
        PutWord(out, static_cast<uint16_t>(height));
        out.push_back(0x81); // a local table of 4 colours
        for (int i = 0; i < 4; ++i) {
            const uint32_t rgb = i == 0 ? frame.rgb : 0;
            out.push_back(static_cast<uint8_t>(rgb >> 16));
            out.push_back(static_cast<uint8_t>(rgb >> 8));
            out.push_back(static_cast<uint8_t>(rgb));
        }
        out.push_back(kMinCodeSize);
        BitWriter bits;
        // Each pixel costs two codes, 6 bits: a 2 x 2 frame writes 8 codes plus the end code, 27
        // bits, which Finish pads to 4 bytes.
        for (int i = 0; i < width * height; ++i) {
            bits.Put(kClearCode);
            bits.Put(0);
        }
        bits.Put(kEndCode);
        const std::vector<uint8_t> data = bits.Finish();
        // A sub-block holds at most 255 bytes, so 600 bytes of data go out as blocks of 255, 255
        // and 90.
        for (size_t at = 0; at < data.size(); at += 255) {
            const size_t block = std::min<size_t>(255, data.size() - at);
            out.push_back(static_cast<uint8_t>(block));
            out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
                       data.begin() + static_cast<std::ptrdiff_t>(at + block));
        }
        // A zero-length block ends the frame's data, and 0x3B after the last frame ends the file.
        out.push_back(0x00);
    }
    out.push_back(0x3B);
    return out;
}

} // namespace RenderTest
