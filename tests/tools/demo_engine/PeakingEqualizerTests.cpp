/*
 * Measures PeakingEqualizer on steady sines from SineSource. It checks each band's gain at its
 * centre, the small effect far from a band, clamping of out-of-range gains, and bit-exact
 * pass-through when disabled or flat. It also checks flatness near half the sample rate and
 * recovery from huge alternating input. GainAtDb compares the power of the processed and
 * unprocessed second halves of a two-second render.
 */
#include "tools/demo_engine/PeakingEqualizer.h"

#include "tools/demo_engine/SignalSources.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Level change in dB that the equaliser applies to a steady sine: one second to settle, then
// one second (a whole number of periods of every band centre) measured.
double GainAtDb(const EqualizerSettings& settings, double frequency, double rate = 48000)
{
    // One second of samples, truncated from rate, marks where measuring starts and how long it
    // runs.
    const std::size_t second = std::size_t(rate);
    SineSource sine(frequency, rate, 0.1);
    std::vector<float> dry(2 * second);
    sine.Render(dry.data(), dry.size());
    // wet starts as a copy of dry, so the two differ only by what the equaliser does.
    std::vector<float> wet = dry;
    PeakingEqualizer equalizer(rate);
    equalizer.Apply(settings);
    equalizer.Process(wet.data(), wet.size());

    double dryPower = 0;
    double wetPower = 0;
    // Only the second second is summed, which leaves the filter's start-up out. For example, wet
    // power four times dry power gives 10 * log10(4) ≈ 6.02 dB.
    for (std::size_t n = second; n < 2 * second; ++n) {
        dryPower += double(dry[n]) * dry[n];
        wetPower += double(wet[n]) * wet[n];
    }
    return 10 * std::log10(wetPower / dryPower);
}

// Only the named band gets a gain. The others keep EqualizerSettings' defaults, which the flat
// case shows pass audio unchanged.
EqualizerSettings OneBand(int band, int gainDb)
{
    EqualizerSettings settings;
    settings.enabled = true;
    settings.gainsDb[band] = gainDb;
    return settings;
}

} // namespace

TEST(PeakingEqualizer, EachBandMovesASineAtItsCentreByItsGain)
{
    const int gains[] = {6, -6, 3};
    for (int band = 0; band < kEqualizerBands; ++band) {
        for (int gain : gains) {
            SCOPED_TRACE(testing::Message() << "band " << band << ", " << gain << " dB");
            // Each band centre is checked at +6, -6 and +3 dB, to within 0.2 dB.
            EXPECT_NEAR(double(gain), GainAtDb(OneBand(band, gain), kEqualizerCentresHz[band]), 0.2);
        }
    }
}

TEST(PeakingEqualizer, ABandLeavesFrequenciesFarFromItAlone)
{
    // +6 dB at 1 kHz: four octaves away the sine is within a tenth of a dB.
    EXPECT_NEAR(0.0, GainAtDb(OneBand(5, 6), 62.5), 0.1);
    // 16 kHz is four octaves above 1 kHz, just as 62.5 Hz is four below it.
    EXPECT_NEAR(0.0, GainAtDb(OneBand(5, 6), 16000), 0.1);
}

TEST(PeakingEqualizer, GainsBeyondTheRangeAreClamped)
{
    // 40 dB and a value near the int minimum must land on the +6 and -6 dB limits.
    EXPECT_NEAR(6.0, GainAtDb(OneBand(5, 40), 1000), 0.2);
    EXPECT_NEAR(-6.0, GainAtDb(OneBand(5, -2000000000), 1000), 0.2);
}

TEST(PeakingEqualizer, DisabledOrFlatPassesTheSignalUnchanged)
{
    EqualizerSettings disabled = OneBand(5, 6);
    disabled.enabled = false;
    EqualizerSettings flat;
    flat.enabled = true;
    // EXPECT_EQ on the vectors demands bit-identical samples, not merely close ones.
    for (const EqualizerSettings& settings : {disabled, flat}) {
        SineSource sine(1000, 48000, 0.5);
        std::vector<float> samples(4800);
        sine.Render(samples.data(), samples.size());
        const std::vector<float> original = samples;
        PeakingEqualizer equalizer(48000);
        equalizer.Apply(settings);
        equalizer.Process(samples.data(), samples.size());
        EXPECT_EQ(original, samples);
    }
}

TEST(PeakingEqualizer, BandsNearHalfTheSampleRateStayFlat)
{
    // At a 22050 Hz rate, band 9 at +6 dB must leave a 10 kHz sine within 1e-6 dB of unchanged.
    EXPECT_NEAR(0.0, GainAtDb(OneBand(9, 6), 10000, 22050), 1e-6);
}

TEST(PeakingEqualizer, RecoversFromAWildInput)
{
    PeakingEqualizer equalizer(48000);
    equalizer.Apply(OneBand(5, 6));
    // Alternating samples of ±3e38, close to the float limit. No output sample may come out NaN.
    std::vector<float> wild(64, 3e38f);
    for (std::size_t n = 1; n < wild.size(); n += 2)
        wild[n] = -3e38f;
    equalizer.Process(wild.data(), wild.size());
    for (float s : wild)
        EXPECT_FALSE(std::isnan(s));

    // 4800 zeros, a tenth of a second at 48 kHz, must bring the last output under 1e-6, so the
    // filter cannot stay stuck after the wild input.
    std::vector<float> quiet(4800, 0.0f);
    equalizer.Process(quiet.data(), quiet.size());
    EXPECT_LT(std::fabs(quiet.back()), 1e-6f);
}
