/*
 * Checks RealFft and ComplexFft against a direct O(n^2) DFT computed in double precision. A table
 * of real test signals is run through RealFft, and every packed output slot is compared with the
 * bin it stands for. ComplexFft gets random interleaved complex data in both directions, plus a
 * round trip. Noise comes from a fixed-seed generator, so every run sees the same samples.
 */
#include "app/spectrum/RealFft.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr std::size_t kN = kFrameSamples;

// Straightforward O(n^2) transform with the same +i exponent as the FFT.
std::vector<std::complex<double>> ReferenceDft(const std::vector<std::complex<double>>& in, int sign)
{
    // Passing sign as +1 or -1 gives the forward or backward transform, matching what ComplexFft
    // takes.
    const std::size_t n = in.size();
    std::vector<std::complex<double>> out(n);
    for (std::size_t k = 0; k < n; ++k) {
        std::complex<double> sum;
        for (std::size_t t = 0; t < n; ++t)
            sum += in[t] * std::polar(1.0, sign * 2.0 * kPi * double((t * k) % n) / double(n));
        out[k] = sum;
    }
    return out;
}

// Deterministic noise in -1..1.
float NextNoise(uint32_t& state)
{
    // The linear congruential step wraps modulo 2^32. The same seed always yields the same
    // sequence.
    state = state * 1664525u + 1013904223u;
    // The top 24 bits give 0..2^24-1, and dividing by 2^23 maps them to 0..2. For example,
    // state>>8 = 2^23 gives 1.0 - 1 = 0.
    return float(state >> 8) / float(1u << 23) - 1.0f;
}

struct SignalCase {
    const char* name;
    std::function<float(std::size_t)> sample;
};

std::vector<SignalCase> SignalTable()
{
    auto cosAt = [](double bin, double amplitude) {
        return [=](std::size_t n) { return float(amplitude * std::cos(2 * kPi * bin * double(n) / kN)); };
    };
    // The noise is held through a shared pointer, so both noise cases copy the pointer into their
    // std::function and read one shared set of samples.
    auto noise = std::make_shared<std::vector<float>>();
    uint32_t state = 12345;
    for (std::size_t n = 0; n < kN; ++n)
        noise->push_back(NextNoise(state));
    return {
        {"cos bin 1", cosAt(1, 1.0)},
        {"cos bin 8", cosAt(8, 1.0)},
        {"cos bin 37", cosAt(37, 0.25)},
        {"cos bin 64", cosAt(64, 1.0)},
        {"cos bin 127", cosAt(127, 1.0)},
        {"cos between bins", cosAt(20.5, 1.0)},
        {"sin bin 8", [](std::size_t n) { return float(std::sin(2 * kPi * 8.0 * double(n) / kN)); }},
        {"alternating (Nyquist)", [](std::size_t n) { return n % 2 ? -1.0f : 1.0f; }},
        {"constant", [](std::size_t) { return 0.75f; }},
        {"impulse at 0", [](std::size_t n) { return n == 0 ? 1.0f : 0.0f; }},
        {"impulse at 100", [](std::size_t n) { return n == 100 ? 3.0f : 0.0f; }},
        {"noise", [noise](std::size_t n) { return (*noise)[n]; }},
        {"large noise", [noise](std::size_t n) { return 30000.0f * (*noise)[n]; }},
    };
}

} // namespace

TEST(RealFft, MatchesReferenceTransformOnSignalTable)
{
    for (const SignalCase& c : SignalTable()) {
        SCOPED_TRACE(c.name);
        float packed[kN];
        std::vector<std::complex<double>> input(kN);
        double magnitudeSum = 0;
        for (std::size_t n = 0; n < kN; ++n) {
            packed[n] = c.sample(n);
            // The reference gets the float-rounded samples, so both transforms see exactly the
            // same input.
            input[n] = packed[n];
            magnitudeSum += std::fabs(packed[n]);
        }
        const std::vector<std::complex<double>> expected = ReferenceDft(input, +1);

        RealFft(packed);

        // A float FFT of this size keeps its error within a few units of float rounding of
        // the input's total magnitude.
        const double tolerance = 1e-5 * magnitudeSum + 1e-6;
        // For real input, the DC and Nyquist bins have zero imaginary parts. RealFft packs their
        // real parts into slots 0 and 1, and pair k holds bin k.
        EXPECT_NEAR(expected[0].real(), packed[0], tolerance);
        EXPECT_NEAR(expected[kN / 2].real(), packed[1], tolerance);
        for (std::size_t k = 1; k < kN / 2; ++k) {
            SCOPED_TRACE(k);
            EXPECT_NEAR(expected[k].real(), packed[2 * k], tolerance);
            EXPECT_NEAR(expected[k].imag(), packed[2 * k + 1], tolerance);
        }
    }
}

TEST(ComplexFft, MatchesReferenceInBothDirections)
{
    uint32_t state = 777;
    float data[kN];
    // The kN floats hold kN/2 complex values as interleaved real and imaginary parts.
    std::vector<std::complex<double>> input(kN / 2);
    for (std::size_t n = 0; n < kN / 2; ++n) {
        data[2 * n] = NextNoise(state);
        data[2 * n + 1] = NextNoise(state);
        input[n] = {data[2 * n], data[2 * n + 1]};
    }

    for (int sign : {+1, -1}) {
        SCOPED_TRACE(sign);
        float z[kN];
        std::copy(data, data + kN, z);
        const std::vector<std::complex<double>> expected = ReferenceDft(input, sign);

        ComplexFft(z, sign);

        for (std::size_t k = 0; k < kN / 2; ++k) {
            SCOPED_TRACE(k);
            EXPECT_NEAR(expected[k].real(), z[2 * k], 1e-4);
            EXPECT_NEAR(expected[k].imag(), z[2 * k + 1], 1e-4);
        }
    }
}

TEST(ComplexFft, ForwardThenBackwardRestoresTheInputScaledByLength)
{
    uint32_t state = 99;
    float original[kN];
    for (float& value : original)
        value = NextNoise(state);
    float z[kN];
    std::copy(original, original + kN, z);

    // Neither direction normalises, so a round trip multiplies each value by the number of complex
    // points, 128 here.
    ComplexFft(z, +1);
    ComplexFft(z, -1);

    for (std::size_t n = 0; n < kN; ++n)
        EXPECT_NEAR(original[n], z[n] / 128.0f, 1e-5) << n;
}
