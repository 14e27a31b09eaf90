#pragma once

// The demo engine's stand-in for the real effect: ten peaking filters, one per octave band of
// the panel's equaliser (32 Hz .. 16 kHz), each with the band's gain in dB. Needs no
// operating system.

#include <cstddef>

constexpr int kEqualizerBands = 10;
constexpr int kEqualizerMaxGainDb = 6;

// The centre frequencies of the panel's bands 1..10.
extern const double kEqualizerCentresHz[kEqualizerBands];

struct EqualizerSettings {
    bool enabled = false;
    int gainsDb[kEqualizerBands] = {};
};

class PeakingEqualizer {
public:
    explicit PeakingEqualizer(double sampleRate);

    // Takes new gains, clamped to -6..+6 dB. The filters keep their state, so a change made
    // while playing does not click. A disabled equaliser passes the signal through unchanged.
    void Apply(const EqualizerSettings& settings);
    void Process(float* samples, std::size_t count);

private:
    struct Biquad {
        double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
        double z1 = 0, z2 = 0;
        bool active = false;
    };

    double sampleRate_;
    bool enabled_ = false;
    Biquad bands_[kEqualizerBands];
};
