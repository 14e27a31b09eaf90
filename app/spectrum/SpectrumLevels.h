#pragma once

// Turns one published block of samples into the meter's levels. Needs no operating system.

#include <cstddef>

#include "app/spectrum/RealFft.h"

constexpr std::size_t kLevelCount = kFrameSamples / 2;

// Levels of bins 0..127 from a spectrum packed as RealFft leaves it: 10 * ln(re^2 + im^2) in
// single precision, where bin 0 pairs the DC and Nyquist terms. A silent bin is minus
// infinity. A power that cannot be told (NaN, from an overflowing block) also reads as minus
// infinity, so that the meter lights nothing for it instead of converting NaN to a cell count.
void ComputeLevels(const float* spectrum, float* levels);

// One whole frame: copies the 256 samples of `block` (which another process may be writing),
// transforms them and computes the 128 levels. Non-finite samples (anyone may write the block)
// count as silence, so one bad sample does not blank the whole frame. Allocates nothing.
void ComputeFrameLevels(const float* block, float* levels);
