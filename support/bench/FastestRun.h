#pragma once

// Timing for the benchmark programs, OS-free so the native builds time the same way.

#include <algorithm>
#include <chrono>

namespace BenchTiming {

// The fastest of `passes` runs of `work`, in milliseconds: the figure least disturbed by
// whatever else the machine does.
template <typename Work>
double FastestMs(int passes, Work work)
{
    using Clock = std::chrono::steady_clock;
    double best = 1e300;
    for (int i = 0; i < passes; ++i) {
        const Clock::time_point start = Clock::now();
        work();
        best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return best;
}

} // namespace BenchTiming
