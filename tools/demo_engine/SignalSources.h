#pragma once

// The demo engine's test signals: a sine, a repeating logarithmic sweep, pink noise and a
// looped recording. Each renders mono float samples at its own sample rate. Needs no
// operating system.

#include <cstddef>
#include <cstdint>
#include <vector>

class SignalSource {
public:
    virtual ~SignalSource() = default;
    virtual void Render(float* out, std::size_t count) = 0;
};

// Converts a level in dB relative to full scale (1.0) to a linear amplitude.
double AmplitudeFromDbfs(double dbfs);

class SineSource : public SignalSource {
public:
    SineSource(double frequencyHz, double sampleRate, double amplitude);
    void Render(float* out, std::size_t count) override;

private:
    double phase_ = 0.0;
    double phaseStep_;
    double amplitude_;
};

// Glides from `startHz` to `endHz` at a constant number of octaves per second, then starts
// again, once every `periodSeconds`.
class SweepSource : public SignalSource {
public:
    SweepSource(double startHz, double endHz, double periodSeconds, double sampleRate, double amplitude);
    void Render(float* out, std::size_t count) override;

private:
    double startHz_;
    double octaves_;
    std::size_t periodSamples_;
    std::size_t position_ = 0;
    double phase_ = 0.0;
    double sampleRate_;
    double amplitude_;
};

// Equal power per octave: white noise through a fixed set of one-pole filters. `amplitude`
// is the RMS of the result, roughly.
class PinkNoiseSource : public SignalSource {
public:
    PinkNoiseSource(double amplitude, uint32_t seed = 0x9E3779B9u);
    void Render(float* out, std::size_t count) override;

private:
    float NextWhite();

    uint32_t state_;
    double amplitude_;
    double b_[7] = {};
};

// Plays a decoded recording over and over; silence if it is empty.
class SampleLoopSource : public SignalSource {
public:
    SampleLoopSource(std::vector<float> samples, double gain);
    void Render(float* out, std::size_t count) override;

private:
    std::vector<float> samples_;
    std::size_t position_ = 0;
    double gain_;
};
