#include "app/spectrum/RealFft.h"

#include <cmath>
#include <cstdint>
#include <utility>

namespace {

constexpr std::size_t kFloats = kFrameSamples;
constexpr std::size_t kComplex = kFloats / 2;
// One twiddle per butterfly column of each stage: 1 + 2 + ... + 64.
constexpr std::size_t kStageTwiddles = kComplex - 1;
constexpr std::size_t kRealTwiddles = kComplex / 2 - 1;

// Steps the twiddle factor (wr, wi) by the angle whose (cos - 1, sin) are (wpr, wpi). Both
// lines use the old wr. The tables are filled by this recurrence, in double precision, so the
// factors are the ones the transform has always used; only their cost moved out of the frame.
void AdvanceTwiddle(double& wr, double& wi, double wpr, double wpi)
{
    const double oldWr = wr;
    wr = wr + (wr * wpr - wi * wpi);
    wi = wi + (wi * wpr + oldWr * wpi);
}

// Everything a frame needs that does not depend on the samples, built once per process.
struct FftTables {
    // Complex indexes to exchange for the bit-reversed order (each pair once).
    std::pair<uint8_t, uint8_t> swaps[kComplex / 2];
    std::size_t swapCount = 0;
    // The +1 direction's factors, stage after stage; the -1 direction negates the sines.
    float stageCos[kStageTwiddles];
    float stageSin[kStageTwiddles];
    float realCos[kRealTwiddles];
    float realSin[kRealTwiddles];

    FftTables()
    {
        for (std::size_t i = 0; i < kComplex; ++i) {
            std::size_t reversed = 0;
            for (std::size_t bit = 1, mirror = kComplex / 2; bit < kComplex; bit <<= 1, mirror >>= 1) {
                if ((i & bit) != 0)
                    reversed |= mirror;
            }
            if (reversed > i)
                swaps[swapCount++] = {static_cast<uint8_t>(i), static_cast<uint8_t>(reversed)};
        }

        std::size_t at = 0;
        for (std::size_t mmax = 2; mmax < kFloats; mmax *= 2) {
            const double theta = 6.28318530717959 / static_cast<double>(mmax);
            const double wtemp = std::sin(theta / 2);
            const double wpr = -2.0 * wtemp * wtemp;
            const double wpi = std::sin(theta);
            double wr = 1.0;
            double wi = 0.0;
            for (std::size_t m = 1; m < mmax; m += 2) {
                stageCos[at] = static_cast<float>(wr);
                stageSin[at] = static_cast<float>(wi);
                ++at;
                AdvanceTwiddle(wr, wi, wpr, wpi);
            }
        }

        const double halfStepSin = std::sin(0.01227184630308513);
        const double wpr = -2.0 * halfStepSin * halfStepSin;
        const double wpi = std::sin(0.02454369260617026);
        double wr = 1.0 + wpr;
        double wi = wpi;
        for (std::size_t k = 0; k < kRealTwiddles; ++k) {
            realCos[k] = static_cast<float>(wr);
            realSin[k] = static_cast<float>(wi);
            AdvanceTwiddle(wr, wi, wpr, wpi);
        }
    }
};

const FftTables& Tables()
{
    static const FftTables tables;
    return tables;
}

} // namespace

void ComplexFft(float* z, int sign)
{
    const FftTables& tables = Tables();
    for (std::size_t s = 0; s < tables.swapCount; ++s) {
        float* a = z + 2 * tables.swaps[s].first;
        float* b = z + 2 * tables.swaps[s].second;
        std::swap(a[0], b[0]);
        std::swap(a[1], b[1]);
    }

    // The first two stages' factors are 1 and +-i: done together without multiplying.
    const float direction = sign < 0 ? -1.0f : 1.0f;
    for (std::size_t i = 0; i < kFloats; i += 8) {
        float* p = z + i;
        const float ar = p[0] + p[2], ai = p[1] + p[3];
        const float br = p[0] - p[2], bi = p[1] - p[3];
        const float cr = p[4] + p[6], ci = p[5] + p[7];
        const float dr = p[4] - p[6], di = p[5] - p[7];
        // d times the +-i factor of the second stage.
        const float tr = -direction * di, ti = direction * dr;
        p[0] = ar + cr;
        p[1] = ai + ci;
        p[4] = ar - cr;
        p[5] = ai - ci;
        p[2] = br + tr;
        p[3] = bi + ti;
        p[6] = br - tr;
        p[7] = bi - ti;
    }

    const float* cosines = tables.stageCos + 3;
    const float* sines = tables.stageSin + 3;
    for (std::size_t half = 8; half < kFloats; half *= 2) {
        const std::size_t step = 2 * half;
        for (std::size_t m = 0; m < half; m += 2) {
            const float wr = *cosines++;
            const float wi = direction * *sines++;
            for (std::size_t i = m; i < kFloats; i += step) {
                float* top = z + i;
                float* bottom = top + half;
                const float tempr = wr * bottom[0] - wi * bottom[1];
                const float tempi = wr * bottom[1] + wi * bottom[0];
                bottom[0] = top[0] - tempr;
                bottom[1] = top[1] - tempi;
                top[0] += tempr;
                top[1] += tempi;
            }
        }
    }
}

void RealFft(float* x)
{
    ComplexFft(x, +1);

    const FftTables& tables = Tables();
    for (std::size_t k = 1; k < kComplex / 2; ++k) {
        const std::size_t a = 2 * k;
        const std::size_t c = kFloats - 2 * k;
        const float wr = tables.realCos[k - 1];
        const float wi = tables.realSin[k - 1];
        const float h1r = 0.5f * (x[a] + x[c]);
        const float h1i = 0.5f * (x[a + 1] - x[c + 1]);
        const float h2r = 0.5f * (x[a + 1] + x[c + 1]);
        const float h2i = -0.5f * (x[a] - x[c]);
        x[a] = h1r + wr * h2r - wi * h2i;
        x[a + 1] = h1i + wr * h2i + wi * h2r;
        x[c] = h1r - wr * h2r + wi * h2i;
        x[c + 1] = -h1i + wr * h2i + wi * h2r;
    }

    const float h = x[0];
    x[0] = h + x[1];
    x[1] = h - x[1];
}
