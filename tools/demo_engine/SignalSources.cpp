/*
 * Generates the test signals the demo engine publishes. Each source keeps its own phase or
 * position across Render calls, so consecutive chunks join without a seam. The generators share
 * the phase wrap and the decibel conversion defined here.
 */
#include "tools/demo_engine/SignalSources.h"

#include <cmath>
#include <utility>

namespace {

constexpr double kTwoPi = 6.283185307179586476925;

// Keeps the phase small so that hours of running lose no precision.
double WrapPhase(double phase)
{
    // Only phases at or above 2π are reduced; for example, 6.5 becomes about 0.217.
    return phase >= kTwoPi ? phase - kTwoPi * std::floor(phase / kTwoPi) : phase;
}

} // namespace

double AmplitudeFromDbfs(double dbfs)
{
    // For example, -40 dBFS gives 0.01 and 0 dBFS gives 1.
    return std::pow(10.0, dbfs / 20.0);
}

// For example, 1000 Hz at 48000 Hz advances the phase by 2π/48 per sample.
SineSource::SineSource(double frequencyHz, double sampleRate, double amplitude)
    : phaseStep_(kTwoPi * frequencyHz / sampleRate), amplitude_(amplitude)
{
}

void SineSource::Render(float* out, std::size_t count)
{
    for (std::size_t n = 0; n < count; ++n) {
        out[n] = static_cast<float>(amplitude_ * std::sin(phase_));
        phase_ = WrapPhase(phase_ + phaseStep_);
    }
}

// 20 to 20000 Hz spans log2(1000), about 9.97 octaves. The period is at least one sample, so the
// modulo in Render never divides by zero; 10 s at 48 kHz gives 480000 samples.
SweepSource::SweepSource(double startHz, double endHz, double periodSeconds, double sampleRate, double amplitude)
    : startHz_(startHz), octaves_(std::log2(endHz / startHz)),
      periodSamples_(static_cast<std::size_t>(periodSeconds * sampleRate) > 0
                         ? static_cast<std::size_t>(periodSeconds * sampleRate)
                         : 1),
      sampleRate_(sampleRate), amplitude_(amplitude)
{
}

void SweepSource::Render(float* out, std::size_t count)
{
    for (std::size_t n = 0; n < count; ++n) {
        const double progress = static_cast<double>(position_) / static_cast<double>(periodSamples_);
        // The frequency rises exponentially, so each octave takes equal time. When the position
        // wraps, the sweep jumps back to the start frequency.
        const double frequency = startHz_ * std::exp2(octaves_ * progress);
        out[n] = static_cast<float>(amplitude_ * std::sin(phase_));
        phase_ = WrapPhase(phase_ + kTwoPi * frequency / sampleRate_);
        position_ = (position_ + 1) % periodSamples_;
    }
}

// A zero state would keep xorshift at zero forever, so a zero seed becomes 1.
PinkNoiseSource::PinkNoiseSource(double amplitude, uint32_t seed) : state_(seed ? seed : 1u), amplitude_(amplitude)
{
}

float PinkNoiseSource::NextWhite()
{
    // xorshift32: cheap, and the same sequence on every platform.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits are scaled to the range [-1, 1); a uniform value there has an RMS of 1/√3,
    // which the caller scales back to unit RMS.
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

void PinkNoiseSource::Render(float* out, std::size_t count)
{
    // Paul Kellet's filter bank: within about 0.05 dB of -3 dB per octave above 10 Hz at 44.1 kHz
    // and close enough at 48 kHz. Fed with unit-RMS white noise, its sum has an RMS near 1.
    for (std::size_t n = 0; n < count; ++n) {
        const double white = NextWhite() * 0.5773502691896258; // unit RMS
        b_[0] = 0.99886 * b_[0] + white * 0.0555179;
        b_[1] = 0.99332 * b_[1] + white * 0.0750759;
        b_[2] = 0.96900 * b_[2] + white * 0.1538520;
        b_[3] = 0.86650 * b_[3] + white * 0.3104856;
        b_[4] = 0.55000 * b_[4] + white * 0.5329522;
        b_[5] = -0.7616 * b_[5] - white * 0.0168980;
        const double pink = b_[0] + b_[1] + b_[2] + b_[3] + b_[4] + b_[5] + b_[6] + white * 0.5362;
        // Updated after the sum, so this term enters the output one sample late.
        b_[6] = white * 0.115926;
        out[n] = static_cast<float>(amplitude_ * pink);
    }
}

SampleLoopSource::SampleLoopSource(std::vector<float> samples, double gain) : samples_(std::move(samples)), gain_(gain)
{
}

// Loops the recording by wrapping the position; an empty recording yields silence.
void SampleLoopSource::Render(float* out, std::size_t count)
{
    for (std::size_t n = 0; n < count; ++n) {
        if (samples_.empty()) {
            out[n] = 0.0f;
            continue;
        }
        out[n] = static_cast<float>(gain_ * samples_[position_]);
        position_ = (position_ + 1) % samples_.size();
    }
}
