// Painting speed of one frame shaped like the panel's window: a 1000x750 off-screen DIB
// filled whole, 40 nine-grid image blits of 88x86 (translucent, stretched from 44x43 with
// 8-pixel borders) and 12 tiled tracks; once through msimg32 and once through the software
// stand-ins.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include <windows.h>

#include "framework/render/AlphaCompositor.h"
#include "framework/render/Renderer.h"
#include "framework/render/portable/ColorMath.h"
#include "framework/resources/ImageEntry.h"

using namespace DIDizozodor;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFrameWidth = 1000;
constexpr int kFrameHeight = 750;

std::unique_ptr<ImageEntry> MakeImage(int width, int height, bool translucent)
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
            const uint32_t alpha = translucent ? static_cast<uint32_t>(128 + (x * 127) / width) : 255;
            entry->bits[y * width + x] =
                PremultiplyColor(MakeColor(alpha, static_cast<uint32_t>(x * 5 & 0xFF), static_cast<uint32_t>(y * 3 & 0xFF), 160));
        }
    return entry;
}

struct Frame {
    HDC dc = nullptr;
    std::unique_ptr<ImageEntry> button;
    std::unique_ptr<ImageEntry> track;
};

void PaintFrame(const Frame& frame)
{
    const RECT whole = {0, 0, kFrameWidth, kFrameHeight};
    Renderer::FillColor(frame.dc, whole, 0xFF1E2128);
    for (int i = 0; i < 40; ++i) {
        const int left = 20 + (i % 10) * 96;
        const int top = 40 + (i / 10) * 100;
        const RECT dest = {left, top, left + 88, top + 86};
        Renderer::BlitImage(frame.dc, frame.button->bitmap.get(), dest, whole, RECT{0, 0, 44, 43}, RECT{8, 8, 8, 8},
                            true, 255, false, false, false);
    }
    for (int i = 0; i < 12; ++i) {
        const int top = 470 + i * 22;
        const RECT dest = {60, top, 940, top + 6};
        Renderer::BlitImage(frame.dc, frame.track->bitmap.get(), dest, whole, RECT{0, 0, 4, 6}, RECT{}, true, 255,
                            false, true, false);
    }
    ::GdiFlush();
}

void Measure(const char* what, const Frame& frame, int runs)
{
    PaintFrame(frame);  // first use: entry points, scratch memory
    std::vector<double> samples;
    samples.reserve(static_cast<size_t>(runs));
    for (int i = 0; i < runs; ++i) {
        const Clock::time_point start = Clock::now();
        PaintFrame(frame);
        samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::sort(samples.begin(), samples.end());
    std::printf("%-52s median %10.1f us   p90 %10.1f us   (n=%d)\n", what, samples[samples.size() / 2],
                samples[samples.size() * 9 / 10], runs);
}

} // namespace

int main()
{
    Frame frame;
    frame.dc = ::CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    HBITMAP target = CreateTopDownDib(kFrameWidth, kFrameHeight, &bits);
    frame.button = MakeImage(44, 43, true);
    frame.track = MakeImage(4, 6, true);
    if (frame.dc == nullptr || target == nullptr || !frame.button || !frame.track) {
        std::printf("bench_renderer: could not make the frame\n");
        return 1;
    }
    HGDIOBJ previous = ::SelectObject(frame.dc, target);
    std::printf("msimg32 AlphaBlend %s, GradientFill %s\n", AlphaCompositor::HasPlatformAlphaBlend() ? "found" : "missing",
                AlphaCompositor::HasPlatformGradientFill() ? "found" : "missing");
    Measure("frame 1000x750: fill, 40 nine-grids, 12 tracks (msimg32)", frame, 200);
    AlphaCompositor::ForceSoftwareDrawing(true);
    Measure("frame 1000x750: fill, 40 nine-grids, 12 tracks (software)", frame, 200);
    AlphaCompositor::ForceSoftwareDrawing(false);
    ::SelectObject(frame.dc, previous);
    ::DeleteObject(target);
    ::DeleteDC(frame.dc);
    return 0;
}
