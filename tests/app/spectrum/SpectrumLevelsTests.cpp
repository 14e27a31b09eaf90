/*
 * Checks the conversion of a sample block into per-bin levels, each level being 10 times the
 * natural logarithm of that bin's power. Exact levels are checked for silence, constants and pure
 * cosines. Non-finite or overflowing samples must never produce a NaN level. ComputeLevels is also
 * fed a hand-made packed spectrum to show how NaN and infinite power are read.
 */
#include "app/spectrum/SpectrumLevels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

std::vector<float> CosineBlock(double bin, float amplitude = 1.0f)
{
    std::vector<float> block(kFrameSamples);
    for (std::size_t n = 0; n < kFrameSamples; ++n)
        block[n] = float(amplitude * std::cos(2 * kPi * bin * double(n) / kFrameSamples));
    return block;
}

std::vector<float> FrameLevels(const std::vector<float>& block)
{
    std::vector<float> levels(kLevelCount);
    ComputeFrameLevels(block.data(), levels.data());
    return levels;
}

std::size_t LoudestBin(const std::vector<float>& levels)
{
    // On a tie, max_element returns the first maximum, so the lowest bin wins.
    return std::size_t(std::max_element(levels.begin(), levels.end()) - levels.begin());
}

} // namespace

TEST(SpectrumLevels, AllZeroBlockIsMinusInfinityEverywhere)
{
    const std::vector<float> levels = FrameLevels(std::vector<float>(kFrameSamples, 0.0f));
    for (std::size_t k = 0; k < kLevelCount; ++k)
        EXPECT_EQ(-kInf, levels[k]) << k;
}

TEST(SpectrumLevels, ConstantBlockLightsOnlyBinZero)
{
    const float c = 0.5f;
    const std::vector<float> levels = FrameLevels(std::vector<float>(kFrameSamples, c));
    // The DC bin sums all 256 samples, giving 256*c = 128 and a power of 16384.
    EXPECT_NEAR(10.0 * std::log(std::pow(256.0 * c, 2)), levels[0], 1e-3);
    for (std::size_t k = 1; k < kLevelCount; ++k)
        EXPECT_LT(levels[k], -100.0f) << k;
}

TEST(SpectrumLevels, CosineLightsItsOwnBinWithTheExpectedLevel)
{
    const std::size_t bins[] = {1, 5, 8, 60, 120, 127};
    for (std::size_t bin : bins) {
        SCOPED_TRACE(bin);
        const std::vector<float> levels = FrameLevels(CosineBlock(double(bin)));
        EXPECT_EQ(bin, LoudestBin(levels));
        // Power (256 / 2)^2 = 16384, natural logarithm.
        EXPECT_NEAR(10.0 * std::log(16384.0), levels[bin], 1e-3);
    }
    // 10 * ln(16384) = 10 * 14 * ln 2, which is about 97.04.
    EXPECT_NEAR(97.04, FrameLevels(CosineBlock(8))[8], 0.01);
}

TEST(SpectrumLevels, NonFiniteSamplesLeaveEveryLevelDefined)
{
    struct Case {
        const char* name;
        std::vector<float> block;
    };
    std::vector<Case> cases;
    cases.push_back({"all NaN", std::vector<float>(kFrameSamples, kNaN)});
    cases.push_back({"all +inf", std::vector<float>(kFrameSamples, kInf)});
    // Alternating signs make the transform subtract infinities, which yields NaN inside it.
    cases.push_back({"alternating infinities", std::vector<float>(kFrameSamples, kInf)});
    for (std::size_t n = 1; n < kFrameSamples; n += 2)
        cases.back().block[n] = -kInf;
    // Finite but so large that the transform itself overflows to inf - inf.
    cases.push_back({"overflowing", std::vector<float>(kFrameSamples, 3e38f)});
    for (std::size_t n = 1; n < kFrameSamples; n += 3)
        cases.back().block[n] = -3e38f;

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (float level : FrameLevels(c.block))
            EXPECT_FALSE(std::isnan(level));
    }
}

TEST(SpectrumLevels, OneBadSampleDoesNotBlankTheFrame)
{
    const float badSamples[] = {kNaN, kInf, -kInf};
    for (float bad : badSamples) {
        SCOPED_TRACE(bad);
        std::vector<float> block = CosineBlock(8);
        block[17] = bad;
        const std::vector<float> levels = FrameLevels(block);
        EXPECT_EQ(8u, LoudestBin(levels));
        EXPECT_NEAR(97.0f, levels[8], 0.5f);
    }
}

TEST(SpectrumLevels, NaNPowerReadsAsSilence)
{
    float spectrum[kFrameSamples] = {};
    // Bin 1 reads slots 2 and 3, so NaN there must come out as -inf. Slots 4 and 5 feed bin 2,
    // which reads +inf.
    spectrum[2] = kNaN;
    spectrum[4] = kInf;
    spectrum[5] = kInf;
    float levels[kLevelCount];
    ComputeLevels(spectrum, levels);
    EXPECT_EQ(-kInf, levels[1]);
    EXPECT_EQ(kInf, levels[2]);
}
