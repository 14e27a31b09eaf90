/*
 * Builds WAVE files byte by byte in little-endian order and feeds them to DecodeWav. Supported PCM
 * and float formats, plain or extensible, must come back as mono floats with their sample rate.
 * Malformed or unsupported files must fail with an error containing a given phrase. Chunk, Format
 * and Wave build the nested RIFF layers, while Pcm16 and Floats fill data bodies.
 */
#include "tools/demo_engine/WavDecoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Low byte first. Put32 writes its low 16 bits and then its high 16 bits, so 0x12345678 becomes 78
// 56 34 12.
void Put16(Bytes& b, uint32_t v)
{
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}

void Put32(Bytes& b, uint32_t v)
{
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

void PutTag(Bytes& b, const char* tag)
{
    b.insert(b.end(), tag, tag + 4);
}

// Copies the float's bit pattern as it is, so NaN and the infinities reach the file unchanged.
void PutFloat(Bytes& b, float f)
{
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    Put32(b, bits);
}

// declaredSize may differ from the body, which models a lying header. An odd body gets one pad
// byte that the size does not count, so a 3-byte body gives 8 + 3 + 1 = 12 bytes.
Bytes Chunk(const char* tag, const Bytes& body, uint32_t declaredSize)
{
    Bytes b;
    PutTag(b, tag);
    Put32(b, declaredSize);
    b.insert(b.end(), body.begin(), body.end());
    if (body.size() % 2)
        b.push_back(0);
    return b;
}

Bytes Chunk(const char* tag, const Bytes& body)
{
    return Chunk(tag, body, uint32_t(body.size()));
}

// Byte rate and block alignment are derived from channels and bits. For example, 2 channels of 16
// bits at 44100 Hz give 176400 bytes per second and an alignment of 4. The extensible form writes
// tag 0xFFFE and places the real tag at the start of the sub-format.
Bytes Format(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, bool extensible = false)
{
    Bytes b;
    Put16(b, extensible ? 0xFFFE : tag);
    Put16(b, channels);
    Put32(b, rate);
    Put32(b, rate * channels * bits / 8);
    Put16(b, uint16_t(channels * bits / 8));
    Put16(b, bits);
    if (extensible) {
        Put16(b, 22);
        Put16(b, bits);
        Put32(b, 0);
        Put16(b, tag); // sub-format GUID starts with the format tag
        const uint8_t rest[14] = {0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
        b.insert(b.end(), rest, rest + 14);
    }
    return b;
}

// The RIFF size counts the WAVE tag and all the chunks, but not its own eight-byte header.
Bytes Wave(const std::vector<Bytes>& chunks)
{
    Bytes body;
    PutTag(body, "WAVE");
    for (const Bytes& c : chunks)
        body.insert(body.end(), c.begin(), c.end());
    Bytes file;
    PutTag(file, "RIFF");
    Put32(file, uint32_t(body.size()));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

// Going through int16_t stores negative values as their two's-complement bit pattern.
Bytes Pcm16(std::initializer_list<int> values)
{
    Bytes b;
    for (int v : values)
        Put16(b, uint16_t(int16_t(v)));
    return b;
}

Bytes Floats(std::initializer_list<float> values)
{
    Bytes b;
    for (float v : values)
        PutFloat(b, v);
    return b;
}

} // namespace

TEST(WavDecoder, ReadsSupportedFilesAsMono)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The data chunk declares 0xFFFFFFFF bytes while only 4 follow.
    Bytes streaming = Wave({Chunk("fmt ", Format(1, 1, 8000, 16)), Chunk("data", Pcm16({16384, -8192}), 0xFFFFFFFF)});
    // Three 16-bit values in stereo make one whole frame plus one lone sample.
    Bytes partialFrame = Wave({Chunk("fmt ", Format(1, 2, 44100, 16)), Chunk("data", Pcm16({100, 300, 5}))});
    struct Case {
        const char* name;
        Bytes file;
        uint32_t rate;
        std::vector<float> mono;
    };
    // The expected values divide 16-bit samples by 32768 and average the channels, and the lone
    // sample of partialFrame is dropped. For example, (32767 + 32767) / 2 / 32768 and (-32768 + 0)
    // / 2 / 32768 = -0.5, and (100 + 300) / 2 gives 200 / 32768. Float samples pass through even
    // beyond ±1, as -1.5 shows, and only non-finite ones become 0.
    const Case cases[] = {
        {"16-bit stereo is averaged",
         Wave({Chunk("fmt ", Format(1, 2, 44100, 16)), Chunk("data", Pcm16({16384, -16384, 32767, 32767, -32768, 0}))}),
         44100, {0.0f, 32767.0f / 32768.0f, -0.5f}},
        {"float mono", Wave({Chunk("fmt ", Format(3, 1, 48000, 32)), Chunk("data", Floats({0.25f, -1.5f}))}), 48000,
         {0.25f, -1.5f}},
        {"extensible float stereo",
         Wave({Chunk("fmt ", Format(3, 2, 96000, 32, true)), Chunk("data", Floats({0.5f, 0.25f}))}), 96000, {0.375f}},
        {"extensible PCM", Wave({Chunk("fmt ", Format(1, 1, 22050, 16, true)), Chunk("data", Pcm16({-16384}))}), 22050,
         {-0.5f}},
        {"odd-sized chunk before the data is skipped with its pad byte",
         Wave({Chunk("fmt ", Format(1, 1, 8000, 16)), Chunk("LIST", Bytes{1, 2, 3}), Chunk("data", Pcm16({8192}))}),
         8000, {0.25f}},
        {"non-finite floats read as silence",
         Wave({Chunk("fmt ", Format(3, 1, 48000, 32)), Chunk("data", Floats({nan, inf, -inf, 0.5f}))}), 48000,
         {0.0f, 0.0f, 0.0f, 0.5f}},
        {"a streaming writer's oversized data length takes what is there", streaming, 8000, {0.5f, -0.25f}},
        {"a trailing partial frame is dropped", partialFrame, 44100, {200.0f / 32768.0f}},
        {"an empty data chunk is an empty recording",
         Wave({Chunk("fmt ", Format(1, 1, 8000, 16)), Chunk("data", Bytes{})}), 8000, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecodedWav wav;
        std::string error;
        // ASSERT ends the case on a refusal and prints the decoder's reason.
        ASSERT_TRUE(DecodeWav(c.file.data(), c.file.size(), wav, error)) << error;
        EXPECT_EQ(c.rate, wav.sampleRate);
        EXPECT_EQ(c.mono, wav.mono);
    }
}

TEST(WavDecoder, RefusesWhatItCannotReadWithAReason)
{
    // Overwrites bytes 8 to 11, the form type after "RIFF" and its size, so the file is RIFF but
    // not WAVE.
    Bytes notWave = Wave({Chunk("fmt ", Format(1, 1, 8000, 16)), Chunk("data", Pcm16({1}))});
    std::memcpy(notWave.data() + 8, "AVI ", 4);
    // LIST declares 1000 bytes while only 2 follow it.
    Bytes chunkPastEnd = Wave({Chunk("fmt ", Format(1, 1, 8000, 16)), Chunk("LIST", Bytes{1, 2}, 1000)});
    // Byte 12 of the fmt body comes after the tag (2), channels (2), rate (4) and byte rate (4),
    // so it is the low byte of block alignment. It is set to 3 where 2 channels of 16 bits need 4.
    Bytes badAlign = Format(1, 2, 8000, 16);
    badAlign[12] = 3;
    struct Case {
        const char* name;
        Bytes file;
        const char* reason;
    };
    // Beyond the header checks, 8- and 24-bit PCM, 64-bit float and other tags are refused as
    // unsupported. A 10-byte fmt body and a cut-short extensible fmt are too short. Data before
    // fmt, or a missing data or fmt chunk, each fail with their own phrase.
    const Case cases[] = {
        {"empty", Bytes{}, "not a RIFF/WAVE"},
        {"header only", Bytes{'R', 'I', 'F', 'F'}, "not a RIFF/WAVE"},
        {"other RIFF form", notWave, "not a RIFF/WAVE"},
        {"24-bit PCM", Wave({Chunk("fmt ", Format(1, 1, 8000, 24)), Chunk("data", Bytes(6))}), "unsupported"},
        {"8-bit PCM", Wave({Chunk("fmt ", Format(1, 1, 8000, 8)), Chunk("data", Bytes(6))}), "unsupported"},
        {"64-bit float", Wave({Chunk("fmt ", Format(3, 1, 8000, 64)), Chunk("data", Bytes(16))}), "unsupported"},
        {"compressed", Wave({Chunk("fmt ", Format(2, 1, 8000, 16)), Chunk("data", Bytes(4))}), "unsupported"},
        {"no channels", Wave({Chunk("fmt ", Format(1, 0, 8000, 16)), Chunk("data", Bytes(4))}), "no channels"},
        {"no sample rate", Wave({Chunk("fmt ", Format(1, 1, 0, 16)), Chunk("data", Bytes(4))}), "no sample rate"},
        {"block alignment", Wave({Chunk("fmt ", badAlign), Chunk("data", Bytes(4))}), "alignment"},
        {"short fmt", Wave({Chunk("fmt ", Bytes(10)), Chunk("data", Bytes(4))}), "too short"},
        {"short extensible fmt", Wave({Chunk("fmt ", Bytes{0xFE, 0xFF, 1, 0, 0x40, 0x1F, 0, 0, 0, 0, 0, 0, 2, 0, 16, 0})}),
         "too short"},
        {"data before fmt", Wave({Chunk("data", Bytes(4)), Chunk("fmt ", Format(1, 1, 8000, 16))}), "before"},
        {"no data", Wave({Chunk("fmt ", Format(1, 1, 8000, 16))}), "no \"data\""},
        {"no fmt", Wave({Chunk("LIST", Bytes(4))}), "no \"fmt \""},
        {"chunk past the end", chunkPastEnd, "past the end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecodedWav wav;
        std::string error;
        // Only the reason is checked; what wav holds after a refusal is not.
        EXPECT_FALSE(DecodeWav(c.file.data(), c.file.size(), wav, error));
        EXPECT_NE(std::string::npos, error.find(c.reason)) << error;
    }
}
