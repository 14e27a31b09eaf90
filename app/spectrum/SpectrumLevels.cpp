/*
 * Copies one frame and sets non-finite samples to zero. It transforms the frame in place with
 * RealFft, then turns each packed re/im pair into a level.
 */
#include "app/spectrum/SpectrumLevels.h"

#include <cmath>
#include <cstring>
#include <limits>

void ComputeLevels(const float* spectrum, float* levels)
{
    for (std::size_t k = 0; k < kLevelCount; ++k) {
        // Bin k sits at floats 2k and 2k+1, so k up to kLevelCount - 1 reads the whole frame.
        const float re = spectrum[2 * k];
        const float im = spectrum[2 * k + 1];
        const float level = 10.0f * std::log(re * re + im * im);
        levels[k] = std::isnan(level) ? -std::numeric_limits<float>::infinity() : level;
    }
}

void ComputeFrameLevels(const float* block, float* levels)
{
    float samples[kFrameSamples];
    // The checks and the transform run on this private copy, so writes to the block during the
    // work cannot reach them.
    std::memcpy(samples, block, sizeof samples);
    for (float& sample : samples) {
        if (!std::isfinite(sample))
            sample = 0.0f;
    }
    RealFft(samples);
    ComputeLevels(samples, levels);
}
