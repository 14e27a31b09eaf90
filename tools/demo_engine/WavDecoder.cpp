/*
 * Walks the RIFF chunk list of a WAVE image held in memory. It reads the format from the "fmt "
 * chunk, then turns the first "data" chunk into mono floats. ParseFormat checks and fills a
 * Format, and DecodeWav must have one before the data chunk arrives. ReadU16 and ReadU32 read
 * little-endian fields, and ReadSample converts one sample according to the format tag. Every
 * failure sets a one-line reason in error and returns false.
 */
#include "tools/demo_engine/WavDecoder.h"

#include <cmath>
#include <cstring>

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

// Little-endian: the bytes 0x34, 0x12 give 0x1234.
uint16_t ReadU16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t ReadU32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

float ReadSample(const uint8_t* p, uint16_t format)
{
    // Dividing by 32768 maps 16-bit PCM into [-1, 1): 0x8000 gives -1.0 and 0x7FFF about 0.99997.
    // Any other tag is read as a 32-bit float, the only other format ParseFormat lets through.
    if (format == kFormatPcm)
        return static_cast<float>(static_cast<int16_t>(ReadU16(p))) / 32768.0f;
    const uint32_t bits = ReadU32(p);
    float value = 0.0f;
    // memcpy reinterprets the four bytes as a float without breaking aliasing rules; NaN and
    // infinities then become 0.
    std::memcpy(&value, &bits, sizeof value);
    return std::isfinite(value) ? value : 0.0f;
}

struct Format {
    uint16_t tag = 0;
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
};

bool ParseFormat(const uint8_t* body, uint32_t size, Format& format, std::string& error)
{
    if (size < 16) {
        error = "the \"fmt \" chunk is too short";
        return false;
    }
    // The offsets are those of the WAVE format fields; the byte rate at offset 8 is not read.
    format.tag = ReadU16(body);
    format.channels = ReadU16(body + 2);
    format.sampleRate = ReadU32(body + 4);
    format.blockAlign = ReadU16(body + 12);
    format.bitsPerSample = ReadU16(body + 14);
    if (format.tag == kFormatExtensible) {
        // The real format is the first two bytes of the sub-format GUID.
        if (size < 40) {
            error = "the extensible \"fmt \" chunk is too short";
            return false;
        }
        format.tag = ReadU16(body + 24);
    }
    const bool pcm16 = format.tag == kFormatPcm && format.bitsPerSample == 16;
    const bool float32 = format.tag == kFormatFloat && format.bitsPerSample == 32;
    if (!pcm16 && !float32) {
        error = "unsupported sample format (only 16-bit PCM and 32-bit float are read)";
        return false;
    }
    if (format.channels == 0 || format.sampleRate == 0) {
        error = "the file declares no channels or no sample rate";
        return false;
    }
    // This check also keeps blockAlign above zero, which DecodeWav divides by. Stereo 16-bit must
    // declare 2 * 2 = 4.
    if (format.blockAlign != format.channels * (format.bitsPerSample / 8)) {
        error = "the block alignment does not match the channel count and sample size";
        return false;
    }
    return true;
}

} // namespace

bool DecodeWav(const uint8_t* bytes, std::size_t size, DecodedWav& out, std::string& error)
{
    // The RIFF size at offset 4 is not checked; the walk is bounded by the real buffer size.
    if (size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return false;
    }

    Format format;
    bool haveFormat = false;
    std::size_t offset = 12;
    // The walk stops once fewer than 8 bytes remain for a chunk header, including when a padding
    // byte has pushed offset past the end.
    while (offset + 8 <= size) {
        const uint8_t* header = bytes + offset;
        const uint32_t chunkSize = ReadU32(header + 4);
        const uint8_t* body = header + 8;
        const std::size_t available = size - offset - 8;
        const bool isData = std::memcmp(header, "data", 4) == 0;
        // Writers that stream often leave the data size too large or 0xFFFFFFFF: the data chunk
        // takes what is there. Any other chunk must fit.
        if (chunkSize > available && !isData) {
            error = "a chunk runs past the end of the file";
            return false;
        }
        // A second "fmt " chunk overwrites what the first one set.
        if (std::memcmp(header, "fmt ", 4) == 0) {
            if (!ParseFormat(body, chunkSize, format, error))
                return false;
            haveFormat = true;
        } else if (isData) {
            if (!haveFormat) {
                error = "the \"data\" chunk comes before the \"fmt \" chunk";
                return false;
            }
            // Only whole frames are read: 1001 bytes of stereo 16-bit data give 1001 / 4 = 250
            // frames, and the last byte is dropped.
            const std::size_t dataBytes = chunkSize < available ? chunkSize : available;
            const std::size_t frames = dataBytes / format.blockAlign;
            const std::size_t sampleBytes = format.bitsPerSample / 8;
            out.sampleRate = format.sampleRate;
            out.channels = format.channels;
            out.mono.assign(frames, 0.0f);
            for (std::size_t frame = 0; frame < frames; ++frame) {
                const uint8_t* p = body + frame * format.blockAlign;
                double sum = 0.0;
                for (uint16_t channel = 0; channel < format.channels; ++channel)
                    sum += ReadSample(p + channel * sampleBytes, format.tag);
                // The channels are averaged, so a left of 1.0 with a right of 0.0 gives 0.5.
                out.mono[frame] = static_cast<float>(sum / format.channels);
            }
            // Only the first "data" chunk is read; any chunks after it are ignored.
            return true;
        }
        // Chunks are padded to an even length.
        offset += 8 + static_cast<std::size_t>(chunkSize) + (chunkSize & 1u);
    }
    error = haveFormat ? "the file has no \"data\" chunk" : "the file has no \"fmt \" chunk";
    return false;
}
