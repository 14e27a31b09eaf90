// Painting speed of one frame shaped like the panel's window: a 1000x750 off-screen DIB
// filled whole, 40 nine-grid image blits of 88x86 (translucent, stretched from 44x43 with
// 8-pixel borders) and 12 tiled tracks; once through msimg32 and once through the software
// stand-ins. Each figure is also given as a multiple of one full-window fill copied onto a
// window's surface, the least any repaint costs.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include <windows.h>

#include "framework/core/OwnedHandle.h"
#include "framework/render/AlphaCompositor.h"
#include "framework/render/Renderer.h"
#include "framework/render/portable/ColorMath.h"
#include "framework/resources/ImageEntry.h"

using namespace DIDizozodor;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFrameWidth = 1000;
constexpr int kFrameHeight = 750;

// Translucent: every pixel partly transparent, the most blending an image can ask for. With
// `rim` instead only a soft edge that many pixels wide is, around an opaque face, as in most
// skin images.
std::unique_ptr<ImageEntry> MakeImage(int width, int height, bool translucent, int rim = 0)
{
    auto entry = std::make_unique<ImageEntry>();
    void* bits = nullptr;
    entry->bitmap.reset(CreateTopDownDib(width, height, &bits));
    if (!entry->bitmap || bits == nullptr)
        return nullptr;
    entry->bits = static_cast<uint32_t*>(bits);
    entry->width = width;
    entry->height = height;
    entry->hasAlpha = translucent;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool edge = x < rim || y < rim || x >= width - rim || y >= height - rim;
            const uint32_t alpha = translucent && (rim == 0 || edge) ? static_cast<uint32_t>(128 + (x * 127) / width) : 255;
            entry->bits[y * width + x] =
                PremultiplyColor(MakeColor(alpha, static_cast<uint32_t>(x * 5 & 0xFF), static_cast<uint32_t>(y * 3 & 0xFF), 160));
        }
    return entry;
}

struct Frame {
    HDC dc = nullptr;
    std::unique_ptr<ImageEntry> button;
    std::unique_ptr<ImageEntry> face;
    std::unique_ptr<ImageEntry> track;
};

const RECT kWhole = {0, 0, kFrameWidth, kFrameHeight};

void PaintButtons(const Frame& frame, const ImageEntry& button)
{
    for (int i = 0; i < 40; ++i) {
        const int left = 20 + (i % 10) * 96;
        const int top = 40 + (i / 10) * 100;
        const RECT dest = {left, top, left + 88, top + 86};
        Renderer::BlitImageEntry(frame.dc, button, dest, kWhole, RECT{0, 0, 44, 43}, RECT{8, 8, 8, 8}, 255,
                                 false, false, false);
    }
}

void PaintTracks(const Frame& frame)
{
    for (int i = 0; i < 12; ++i) {
        const int top = 470 + i * 22;
        const RECT dest = {60, top, 940, top + 6};
        Renderer::BlitImageEntry(frame.dc, *frame.track, dest, kWhole, RECT{0, 0, 4, 6}, RECT{}, 255, false, true,
                                 false);
    }
}

void PaintFrame(const Frame& frame)
{
    Renderer::FillColor(frame.dc, kWhole, 0xFF1E2128);
    PaintButtons(frame, *frame.button);
    PaintTracks(frame);
}

// Median microseconds of `runs` calls, after one call that pays for first use (entry points,
// scratch memory).
template <typename Paint>
double Measure(const char* what, int runs, double reference, Paint paint)
{
    paint();
    ::GdiFlush();
    std::vector<double> samples;
    samples.reserve(static_cast<size_t>(runs));
    for (int i = 0; i < runs; ++i) {
        const Clock::time_point start = Clock::now();
        paint();
        ::GdiFlush();
        samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::sort(samples.begin(), samples.end());
    const double median = samples[samples.size() / 2];
    std::printf("%-58s median %9.1f us   p90 %9.1f us", what, median, samples[samples.size() * 9 / 10]);
    if (reference > 0)
        std::printf("   %5.2f x reference", median / reference);
    std::printf("   (n=%d)\n", runs);
    return median;
}

} // namespace

int main()
{
    constexpr int kRuns = 200;
    Frame frame;
    const MemoryDC frameDc(::CreateCompatibleDC(nullptr));
    void* bits = nullptr;
    const GdiObject<HBITMAP> target(CreateTopDownDib(kFrameWidth, kFrameHeight, &bits));
    const SelectedObject selectedTarget(frameDc.get(), target.get());
    // The reference copies the frame where a paint would: onto a surface made for a window.
    const WindowDeviceContext desktop(::GetDesktopWindow());
    const MemoryDC windowSurfaceDc(::CreateCompatibleDC(desktop.get()));
    const GdiObject<HBITMAP> windowSurface(::CreateCompatibleBitmap(desktop.get(), kFrameWidth, kFrameHeight));
    const SelectedObject selectedSurface(windowSurfaceDc.get(), windowSurface.get());
    frame.dc = frameDc.get();
    frame.button = MakeImage(44, 43, true);
    frame.face = MakeImage(44, 43, true, 3);
    frame.track = MakeImage(4, 6, true);
    if (!selectedTarget.IsSelected() || !selectedSurface.IsSelected() || !frame.button || !frame.face || !frame.track) {
        std::printf("bench_renderer: could not make the frame\n");
        return 1;
    }
    std::printf("msimg32 AlphaBlend %s, GradientFill %s\n", AlphaCompositor::HasPlatformAlphaBlend() ? "found" : "missing",
                AlphaCompositor::HasPlatformGradientFill() ? "found" : "missing");
    const double reference = Measure("reference: fill 1000x750 + BitBlt to a window surface", kRuns, 0, [&] {
        Renderer::FillColor(frame.dc, kWhole, 0xFF1E2128);
        ::BitBlt(windowSurfaceDc.get(), 0, 0, kFrameWidth, kFrameHeight, frame.dc, 0, 0, SRCCOPY);
    });
    for (const bool software : {false, true}) {
        AlphaCompositor::ForceSoftwareDrawing(software);
        const char* path = software ? "software" : "msimg32";
        char label[96];
        std::snprintf(label, sizeof label, "frame: fill, 40 nine-grids, 12 tracks (%s)", path);
        Measure(label, kRuns, reference, [&] { PaintFrame(frame); });
        std::snprintf(label, sizeof label, "  40 nine-grids 88x86 (%s)", path);
        Measure(label, kRuns, reference, [&] { PaintButtons(frame, *frame.button); });
        std::snprintf(label, sizeof label, "  40 nine-grids 88x86, opaque faces (%s)", path);
        Measure(label, kRuns, reference, [&] { PaintButtons(frame, *frame.face); });
        std::snprintf(label, sizeof label, "  12 tracks 880x6 tiled 4x6 (%s)", path);
        Measure(label, kRuns, reference, [&] { PaintTracks(frame); });
    }
    AlphaCompositor::ForceSoftwareDrawing(false);
    return 0;
}
