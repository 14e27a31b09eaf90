#pragma once

// The spectrum's transform: a 128-point complex FFT and the 256-point real FFT built on it.
// Both work in place in single precision; their factors come from tables made once per
// process (by a double-precision recurrence), so a frame computes no sine and no bit-reversed
// order. Needs no operating system.

#include <cstddef>

constexpr std::size_t kFrameSamples = 256;

// In-place, unscaled transform of 128 complex values stored interleaved (real at even index,
// imaginary at odd index) in 256 floats: Z[k] = sum z[n] * e^(sign * 2*pi*i*n*k / 128).
// Callers pass sign +1 or -1.
void ComplexFft(float* z, int sign);

// In-place transform of 256 real samples. Afterwards x[0] is the real DC term, x[1] the real
// Nyquist term, and x[2k], x[2k+1] are the real and imaginary parts of bin k for k = 1..127,
// with the same +i exponent as ComplexFft(z, +1).
void RealFft(float* x);
