#include "tools/demo_engine/PeakingEqualizer.h"

#include <algorithm>
#include <cmath>

const double kEqualizerCentresHz[kEqualizerBands] = {32, 64, 125, 250, 500, 1000, 2000, 4000, 8000, 16000};

namespace {

constexpr double kPi = 3.14159265358979323846;
// One octave wide between the -3 dB points of a full boost.
constexpr double kBandQ = 1.41;
// A band this close to half the sample rate cannot be built as a peaking filter; it is left
// flat (a recording at 22.05 kHz has no 16 kHz content to shape anyway).
constexpr double kHighestCentreRatio = 0.45;

// Out-of-range doubles have no float value; they saturate, and NaN becomes silence.
float ToSample(double value)
{
    if (std::isnan(value))
        return 0.0f;
    constexpr double kLargest = 3.4028234663852886e38;
    return static_cast<float>(std::clamp(value, -kLargest, kLargest));
}

} // namespace

PeakingEqualizer::PeakingEqualizer(double sampleRate) : sampleRate_(sampleRate)
{
}

void PeakingEqualizer::Apply(const EqualizerSettings& settings)
{
    enabled_ = settings.enabled;
    for (int band = 0; band < kEqualizerBands; ++band) {
        Biquad& filter = bands_[band];
        const int gainDb = std::clamp(settings.gainsDb[band], -kEqualizerMaxGainDb, kEqualizerMaxGainDb);
        const double centre = kEqualizerCentresHz[band];
        filter.active = gainDb != 0 && centre < kHighestCentreRatio * sampleRate_;
        if (!filter.active) {
            filter.z1 = filter.z2 = 0;
            continue;
        }
        // The peaking filter of the well-known audio equaliser cookbook.
        const double a = std::pow(10.0, gainDb / 40.0);
        const double w0 = 2 * kPi * centre / sampleRate_;
        const double alpha = std::sin(w0) / (2 * kBandQ);
        const double cosW0 = std::cos(w0);
        const double a0 = 1 + alpha / a;
        filter.b0 = (1 + alpha * a) / a0;
        filter.b1 = -2 * cosW0 / a0;
        filter.b2 = (1 - alpha * a) / a0;
        filter.a1 = -2 * cosW0 / a0;
        filter.a2 = (1 - alpha / a) / a0;
    }
}

void PeakingEqualizer::Process(float* samples, std::size_t count)
{
    if (!enabled_)
        return;
    for (Biquad& filter : bands_) {
        if (!filter.active)
            continue;
        for (std::size_t n = 0; n < count; ++n) {
            const double in = samples[n];
            const double out = filter.b0 * in + filter.z1;
            filter.z1 = filter.b1 * in - filter.a1 * out + filter.z2;
            filter.z2 = filter.b2 * in - filter.a2 * out;
            samples[n] = ToSample(out);
        }
        // A wild input (a recording with huge values) must not leave the filter ringing with
        // infinities for the rest of the run.
        if (!std::isfinite(filter.z1) || !std::isfinite(filter.z2))
            filter.z1 = filter.z2 = 0;
    }
}
