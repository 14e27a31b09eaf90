#include "app/spectrum/RealFft.h"

#include <cmath>
#include <utility>

namespace {

// The recurrences below are written 1-based over the floats, the way they are usually
// stated; this keeps them checkable line by line against the textbook form.
struct OneBased {
    float* base;
    float& operator[](std::size_t index) const { return base[index - 1]; }
};

constexpr std::size_t kFloats = kFrameSamples;

// Steps the twiddle factor (wr, wi) by the angle whose (cos - 1, sin) are (wpr, wpi). Both
// lines use the old wr.
void AdvanceTwiddle(double& wr, double& wi, double wpr, double wpi)
{
    const double oldWr = wr;
    wr = wr + (wr * wpr - wi * wpi);
    wi = wi + (wi * wpr + oldWr * wpi);
}

} // namespace

void ComplexFft(float* data, int sign)
{
    const OneBased z{data};

    std::size_t j = 1;
    for (std::size_t i = 1; i < kFloats; i += 2) {
        if (j > i) {
            std::swap(z[j], z[i]);
            std::swap(z[j + 1], z[i + 1]);
        }
        std::size_t m = kFloats / 2;
        while (m >= 2 && j > m) {
            j -= m;
            m /= 2;
        }
        j += m;
    }

    std::size_t mmax = 2;
    while (mmax < kFloats) {
        const std::size_t istep = 2 * mmax;
        const double theta = sign * 6.28318530717959 / static_cast<double>(mmax);
        const double wtemp = std::sin(theta / 2);
        const double wpr = -2.0 * wtemp * wtemp;
        const double wpi = std::sin(theta);
        double wr = 1.0;
        double wi = 0.0;
        for (std::size_t m = 1; m < mmax; m += 2) {
            for (std::size_t i = m; i <= kFloats; i += istep) {
                const std::size_t k = i + mmax;
                const float tempr = static_cast<float>(wr * z[k] - wi * z[k + 1]);
                const float tempi = static_cast<float>(wr * z[k + 1] + wi * z[k]);
                z[k] = z[i] - tempr;
                z[k + 1] = z[i + 1] - tempi;
                z[i] += tempr;
                z[i + 1] += tempi;
            }
            AdvanceTwiddle(wr, wi, wpr, wpi);
        }
        mmax = istep;
    }
}

void RealFft(float* x)
{
    ComplexFft(x, +1);

    const double halfStepSin = std::sin(0.01227184630308513);
    const double wpr = -2.0 * halfStepSin * halfStepSin;
    const double wpi = std::sin(0.02454369260617026);
    double wr = 1.0 + wpr;
    double wi = wpi;
    for (std::size_t k = 1; k <= 63; ++k) {
        const std::size_t a = 2 * k;
        const std::size_t b = 2 * k + 1;
        const std::size_t c = kFloats - 2 * k;
        const std::size_t d = kFloats + 1 - 2 * k;
        const float h1r = 0.5f * (x[a] + x[c]);
        const float h1i = 0.5f * (x[b] - x[d]);
        const float h2r = 0.5f * (x[b] + x[d]);
        const float h2i = -0.5f * (x[a] - x[c]);
        x[a] = static_cast<float>(h1r + wr * h2r - wi * h2i);
        x[b] = static_cast<float>(h1i + wr * h2i + wi * h2r);
        x[c] = static_cast<float>(h1r - wr * h2r + wi * h2i);
        x[d] = static_cast<float>(-h1i + wr * h2i + wi * h2r);
        AdvanceTwiddle(wr, wi, wpr, wpi);
    }

    const float h = x[0];
    x[0] = h + x[1];
    x[1] = h - x[1];
}
