// Time of one spectrum frame as the worker thread does it: copy the 256 published samples,
// transform them and compute the 128 levels. Prints the median of many timed batches.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "app/spectrum/SpectrumLevels.h"

namespace {

constexpr int kBatches = 201;
constexpr int kFramesPerBatch = 2000;

template <typename Work>
std::vector<double> TimeBatches(Work work)
{
    std::vector<double> microsecondsPerFrame;
    for (int batch = 0; batch < kBatches; ++batch) {
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < kFramesPerBatch; ++frame)
            work(frame);
        const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
        microsecondsPerFrame.push_back(elapsed.count() / kFramesPerBatch);
    }
    std::sort(microsecondsPerFrame.begin(), microsecondsPerFrame.end());
    return microsecondsPerFrame;
}

void Print(const char* what, const std::vector<double>& sorted)
{
    std::printf("%-34s median %7.3f us   min %7.3f us   90th percentile %7.3f us\n", what, sorted[sorted.size() / 2],
                sorted.front(), sorted[sorted.size() * 9 / 10]);
}

} // namespace

int main()
{
    // A few published blocks of noise-like audio, cycled so that no run sees a cached answer.
    std::vector<float> blocks(8 * kFrameSamples);
    uint32_t state = 2463534242u;
    for (float& sample : blocks) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        sample = 0.01f * (float(state >> 8) / float(1u << 23) - 1.0f);
    }

    float levels[kLevelCount];
    volatile float sink = 0;
    const std::vector<double> frame = TimeBatches([&](int n) {
        ComputeFrameLevels(&blocks[(n % 8) * kFrameSamples], levels);
        sink = sink + levels[n % kLevelCount];
    });

    float spectrum[kFrameSamples];
    const std::vector<double> fftOnly = TimeBatches([&](int n) {
        std::copy(&blocks[(n % 8) * kFrameSamples], &blocks[(n % 8) * kFrameSamples] + kFrameSamples, spectrum);
        RealFft(spectrum);
        sink = sink + spectrum[n % kFrameSamples];
    });

    std::printf("spectrum frame: %d batches of %d frames\n", kBatches, kFramesPerBatch);
    Print("frame (copy + FFT + 128 levels)", frame);
    Print("copy + real FFT only", fftOnly);
    return 0;
}
