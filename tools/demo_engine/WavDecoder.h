#pragma once

// Reads a RIFF/WAVE file held in memory into mono float samples: 16-bit integer PCM or 32-bit
// IEEE float, any number of channels (averaged), plain or WAVE_FORMAT_EXTENSIBLE headers.
// Needs no operating system.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct DecodedWav {
    uint32_t sampleRate = 0;
    uint16_t channels = 0;
    std::vector<float> mono;
};

// Answers false with a one-line reason in `error` for anything it cannot read safely: a file
// that is not WAVE, a chunk that runs past the end, a missing "fmt " or "data" chunk, or a
// sample format other than the two above. A trailing partial frame is dropped; samples that
// are not finite numbers are read as silence.
bool DecodeWav(const uint8_t* bytes, std::size_t size, DecodedWav& out, std::string& error);
