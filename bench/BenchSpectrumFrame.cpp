// Time of one spectrum frame as the worker thread does it: copy the 256 published samples,
// transform them and compute the 128 levels. Prints the median of many timed batches, and the
// transform alone beside two references in the same run: a plain radix-2 real transform with
// its tables made once, and FFTW's single-precision real transform where it is installed.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "app/spectrum/SpectrumLevels.h"

#ifdef KORVEL_BENCH_FFTW
#include <fftw3.h>
#endif

namespace {

// An odd count of 201 makes the median a single sample, index 100. Each sample is a batch's time
// divided by 2000 frames, which spreads the clock's resolution thin.
constexpr int kBatches = 201;
constexpr int kFramesPerBatch = 2000;

// Returns per-frame microseconds already sorted; `work` gets the frame's index within its batch, 0
// to 1999.
template <typename Work>
std::vector<double> TimeBatches(Work work)
{
    std::vector<double> microsecondsPerFrame;
    for (int batch = 0; batch < kBatches; ++batch) {
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < kFramesPerBatch; ++frame)
            work(frame);
        const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
        microsecondsPerFrame.push_back(elapsed.count() / kFramesPerBatch);
    }
    std::sort(microsecondsPerFrame.begin(), microsecondsPerFrame.end());
    return microsecondsPerFrame;
}

// With 201 sorted samples, the median is index 100 and the 90th percentile index 180.
void Print(const char* what, const std::vector<double>& sorted)
{
    std::printf("%-34s median %7.3f us   min %7.3f us   90th percentile %7.3f us\n", what, sorted[sorted.size() / 2],
                sorted.front(), sorted[sorted.size() * 9 / 10]);
}

// The textbook iterative radix-2 transform of 128 complex values and the usual split into
// the 256-point real spectrum, in single precision, tables made once.
class PlainRadix2 {
public:
    // Angles are 2πk/kFrameSamples for k below kHalf. The butterflies read every stride-th entry,
    // giving 2πk/length for each stage.
    PlainRadix2()
    {
        for (int k = 0; k < kHalf; ++k) {
            const double angle = 2.0 * kPi * k / kFrameSamples;
            cos_[k] = float(std::cos(angle));
            sin_[k] = float(std::sin(angle));
        }
    }

    void Transform(float* x) const
    {
        // Bit-reversal permutation of the kHalf complex pairs: j is kept as i with its bits
        // reversed by a reversed increment (i = 1 gives j = 64 when kHalf is 128). Swapping only
        // when i < j moves each pair once.
        for (int i = 1, j = 0; i < kHalf; ++i) {
            int bit = kHalf >> 1;
            for (; (j & bit) != 0; bit >>= 1)
                j ^= bit;
            j |= bit;
            if (i < j) {
                std::swap(x[2 * i], x[2 * j]);
                std::swap(x[2 * i + 1], x[2 * j + 1]);
            }
        }
        // Stages double `length` from 2 to kHalf; stride = kFrameSamples / length picks that
        // stage's twiddles from the shared table.
        for (int length = 2; length <= kHalf; length <<= 1) {
            const int stride = kFrameSamples / length;
            for (int start = 0; start < kHalf; start += length) {
                for (int k = 0; k < length / 2; ++k) {
                    const float wr = cos_[k * stride];
                    const float wi = sin_[k * stride];
                    float* a = x + 2 * (start + k);
                    float* b = x + 2 * (start + k + length / 2);
                    const float tr = wr * b[0] - wi * b[1];
                    const float ti = wr * b[1] + wi * b[0];
                    b[0] = a[0] - tr;
                    b[1] = a[1] - ti;
                    a[0] += tr;
                    a[1] += ti;
                }
            }
        }
        // Pairs complex bin k with bin kHalf − k (c points there) for k from 1 to kHalf/2 − 1, so
        // each pair is read and written once.
        for (int k = 1; k < kHalf / 2; ++k) {
            float* a = x + 2 * k;
            float* c = x + kFrameSamples - 2 * k;
            const float h1r = 0.5f * (a[0] + c[0]), h1i = 0.5f * (a[1] - c[1]);
            const float h2r = 0.5f * (a[1] + c[1]), h2i = -0.5f * (a[0] - c[0]);
            a[0] = h1r + cos_[k] * h2r - sin_[k] * h2i;
            a[1] = h1i + cos_[k] * h2i + sin_[k] * h2r;
            c[0] = h1r - cos_[k] * h2r + sin_[k] * h2i;
            c[1] = -h1i + cos_[k] * h2i + sin_[k] * h2r;
        }
        // Bin 0 becomes its real part plus its imaginary part in x[0], and the difference in x[1].
        const float h = x[0];
        x[0] = h + x[1];
        x[1] = h - x[1];
    }

private:
    static constexpr int kHalf = int(kFrameSamples / 2);
    static constexpr double kPi = 3.14159265358979323846;
    float cos_[kHalf];
    float sin_[kHalf];
};

} // namespace

int main()
{
    // A few published blocks of noise-like audio, cycled so that no run sees a cached answer.
    std::vector<float> blocks(8 * kFrameSamples);
    // A xorshift generator from a nonzero seed. The sample maps the top 24 bits, 0 to 2^24 − 1,
    // through /2^23 − 1 to [-1, 1), then scales them to [-0.01, 0.01).
    uint32_t state = 2463534242u;
    for (float& sample : blocks) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        sample = 0.01f * (float(state >> 8) / float(1u << 23) - 1.0f);
    }

    float levels[kLevelCount];
    // Volatile, so each frame's result is kept and the work cannot be dropped by the compiler.
    volatile float sink = 0;
    const std::vector<double> frame = TimeBatches([&](int n) {
        // n % 8 cycles through the eight blocks.
        ComputeFrameLevels(&blocks[(n % 8) * kFrameSamples], levels);
        sink = sink + levels[n % kLevelCount];
    });

    float spectrum[kFrameSamples];
    const std::vector<double> fftOnly = TimeBatches([&](int n) {
        std::copy(&blocks[(n % 8) * kFrameSamples], &blocks[(n % 8) * kFrameSamples] + kFrameSamples, spectrum);
        RealFft(spectrum);
        sink = sink + spectrum[n % kFrameSamples];
    });

    const PlainRadix2 plain;
    const std::vector<double> plainOnly = TimeBatches([&](int n) {
        std::copy(&blocks[(n % 8) * kFrameSamples], &blocks[(n % 8) * kFrameSamples] + kFrameSamples, spectrum);
        plain.Transform(spectrum);
        sink = sink + spectrum[n % kFrameSamples];
    });

    std::printf("spectrum frame: %d batches of %d frames\n", kBatches, kFramesPerBatch);
    Print("frame (copy + FFT + 128 levels)", frame);
    Print("copy + real FFT only", fftOnly);
    Print("copy + plain radix-2 (reference)", plainOnly);
    // Below 1 means RealFft took less time than the plain transform.
    std::printf("ratio to plain radix-2 (median time, ours / theirs): %.2f\n",
                fftOnly[fftOnly.size() / 2] / plainOnly[plainOnly.size() / 2]);
#ifdef KORVEL_BENCH_FFTW
    float* in = fftwf_alloc_real(kFrameSamples);
    fftwf_complex* out = fftwf_alloc_complex(kFrameSamples / 2 + 1);
    // FFTW_MEASURE runs trial transforms while planning, which overwrites `in` and `out`; each
    // frame copies its input afresh, so this does not matter.
    fftwf_plan plan = fftwf_plan_dft_r2c_1d(int(kFrameSamples), in, out, FFTW_MEASURE);
    const std::vector<double> fftwOnly = TimeBatches([&](int n) {
        std::copy(&blocks[(n % 8) * kFrameSamples], &blocks[(n % 8) * kFrameSamples] + kFrameSamples, in);
        fftwf_execute(plan);
        // The plan's output holds kFrameSamples/2 + 1 complex bins; the index stays below
        // kFrameSamples/2.
        sink = sink + out[n % (kFrameSamples / 2)][0];
    });
    Print("copy + FFTW r2c (reference)", fftwOnly);
    std::printf("ratio to FFTW (median time, ours / theirs): %.2f\n",
                fftOnly[fftOnly.size() / 2] / fftwOnly[fftwOnly.size() / 2]);
    fftwf_destroy_plan(plan);
    fftwf_free(out);
    fftwf_free(in);
#else
    std::printf("FFTW not installed: no comparison with it\n");
#endif
    return 0;
}
