/*
 * Checks each signal source by its output alone. A sine must have the right RMS and loudest bin,
 * and a sweep its start and end bins and its restart. Pink noise must have the right level and
 * even power per octave, and a sample loop the right scaling and repetition. Loudest bins come
 * from ComputeFrameLevels over one frame of kFrameSamples samples.
 */
#include "tools/demo_engine/SignalSources.h"

#include "app/spectrum/SpectrumLevels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kRate = 48000.0;
// Width of one spectrum bin, so a frequency of bin * kBinHz falls exactly on that bin.
constexpr double kBinHz = kRate / kFrameSamples;

std::vector<float> Render(SignalSource& source, std::size_t count)
{
    std::vector<float> out(count);
    source.Render(out.data(), count);
    return out;
}

double Rms(const std::vector<float>& samples)
{
    double sum = 0;
    for (float s : samples)
        sum += double(s) * s;
    return std::sqrt(sum / samples.size());
}

// Reads one full frame starting at block, so the caller must leave kFrameSamples samples after it.
std::size_t LoudestBin(const float* block)
{
    float levels[kLevelCount];
    ComputeFrameLevels(block, levels);
    return std::size_t(std::max_element(levels, levels + kLevelCount) - levels);
}

} // namespace

TEST(SineSource, HasTheRequestedFrequencyAndLevel)
{
    const double bins[] = {5, 20, 64, 100};
    for (double bin : bins) {
        SCOPED_TRACE(bin);
        // -20 dBFS is the amplitude 0.1 the test expects, and a sine of that amplitude has RMS 0.1
        // / √2 ≈ 0.0707.
        SineSource sine(bin * kBinHz, kRate, AmplitudeFromDbfs(-20));
        const std::vector<float> samples = Render(sine, 48000);
        EXPECT_NEAR(0.1 / std::sqrt(2.0), Rms(samples), 1e-4);
        EXPECT_EQ(std::size_t(bin), LoudestBin(samples.data() + 1000));
    }
}

TEST(SweepSource, RisesFromTheStartToTheEndFrequencyAndRepeats)
{
    // A one-second sweep from 1 kHz to 10 kHz at 48 kHz, so sample 48000 begins the second pass.
    SweepSource sweep(1000, 10000, 1.0, kRate, 0.5);
    const std::vector<float> samples = Render(sweep, 96000);
    const double firstBin = 1000 / kBinHz;
    const double lastBin = 10000 / kBinHz;
    EXPECT_NEAR(firstBin, double(LoudestBin(samples.data())), 1.5);
    // The last frame before the restart must sit near the end frequency. It is allowed 2.5 bins
    // where the start frames get 1.5.
    EXPECT_NEAR(lastBin, double(LoudestBin(samples.data() + 48000 - 256)), 2.5);
    EXPECT_NEAR(firstBin, double(LoudestBin(samples.data() + 48000)), 1.5);
}

TEST(PinkNoiseSource, HasTheRequestedLevelAndEqualPowerPerOctave)
{
    PinkNoiseSource noise(0.1);
    const std::vector<float> samples = Render(noise, 256 * 800);
    EXPECT_NEAR(0.1, Rms(samples), 0.02);

    // Octaves of bins [4, 8), [8, 16), ... [64, 128): white noise would give 16 times more
    // power in the last than in the first.
    double octavePower[5] = {};
    // For each of the 800 frames, spectrum[2k] and spectrum[2k+1] are read as bin k's two parts,
    // and their squares are summed per octave.
    for (std::size_t block = 0; block < 800; ++block) {
        float spectrum[kFrameSamples];
        std::copy(samples.begin() + block * 256, samples.begin() + block * 256 + 256, spectrum);
        RealFft(spectrum);
        for (int octave = 0; octave < 5; ++octave) {
            for (std::size_t k = std::size_t(4) << octave; k < (std::size_t(8) << octave); ++k)
                octavePower[octave] += double(spectrum[2 * k]) * spectrum[2 * k] + double(spectrum[2 * k + 1]) * spectrum[2 * k + 1];
        }
    }
    // Every octave must lie within 1.5 dB of the first. A 16-fold ratio, as white noise would
    // give, reads about 12 dB.
    for (int octave = 1; octave < 5; ++octave) {
        SCOPED_TRACE(octave);
        const double ratioDb = 10 * std::log10(octavePower[octave] / octavePower[0]);
        EXPECT_NEAR(0.0, ratioDb, 1.5);
    }
}

TEST(SampleLoopSource, LoopsTheRecordingAndIsSilentWhenEmpty)
{
    // The gain of 2.0 doubles each sample, and the three-sample recording restarts after its last
    // sample. An empty recording renders zeros.
    SampleLoopSource loop({0.5f, -0.25f, 1.0f}, 2.0);
    const std::vector<float> expected = {1.0f, -0.5f, 2.0f, 1.0f, -0.5f, 2.0f, 1.0f};
    EXPECT_EQ(expected, Render(loop, 7));

    SampleLoopSource empty({}, 1.0);
    EXPECT_EQ(std::vector<float>(4, 0.0f), Render(empty, 4));
}
