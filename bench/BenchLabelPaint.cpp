// One label painted into a DIB under Wine: plain text, inline markup, and the GDI+ effect
// path with the text alone and with every effect (glow, outline, shadow). Prints the median
// time of one paint of each, and of 150 plain labels, a panel's worth.

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "framework/views/GdiplusSession.h"
#include "framework/views/LabelView.h"
#include "framework/views/ViewHost.h"
#include "tests/framework/render/support/DibCanvas.h"

using namespace DIDizozodor;

namespace {

using Clock = std::chrono::steady_clock;

// Each variant gets 300 timed paints; the 150-label panel takes kRounds / 10 = 30, since one of
// its samples already paints 150 labels.
constexpr int kRounds = 300;
constexpr RECT kBounds{0, 0, 160, 40};

// Times each call of work on its own and returns the middle of the sorted samples; with 300
// samples that is index 150, the upper of the two middle values. rounds must be at least one.
template <typename Work>
double MedianMicroseconds(int rounds, Work work)
{
    std::vector<double> samples;
    for (int i = 0; i < rounds; ++i) {
        const Clock::time_point start = Clock::now();
        work();
        samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

struct Variant {
    const char* name;
    const wchar_t* attributes;
};

} // namespace

int main()
{
    // The session stays alive for all of main, so the effect variants can paint through GDI+;
    // without it the bench stops with 1.
    GdiplusSession gdiplus;
    if (!gdiplus.IsStarted()) {
        std::printf("GDI+ could not be started\n");
        return 1;
    }
    ViewHost host;
    // Every paint goes into this one white 160x40 DIB, each overwriting the last.
    RenderTest::DibCanvas canvas(kBounds.right, kBounds.bottom, 0xFFFFFFFF);
    const Variant kVariants[] = {
        {"plain", L"text=\"Volume 48 %\" textcolor=\"#FF118BC4\" align=\"center\""},
        {"markup", L"text=\"<b>Volume</b> {c #FF118BC4}48 %{/c}\" showhtml=\"true\" textcolor=\"#FF000000\""},
        {"effects, text only", L"text=\"Volume 48 %\" enabledeffect=\"true\" textcolor=\"#FF118BC4\""},
        {"effects, gradient + shadow",
         L"text=\"Volume 48 %\" enabledeffect=\"true\" textcolor=\"#FF118BC4\" textcolor1=\"#FFFFFFFF\" "
         L"enabledshadow=\"true\" shadowoffset=\"1,45\""},
        {"effects, everything",
         L"text=\"Volume 48 %\" enabledeffect=\"true\" textcolor=\"#FF118BC4\" textcolor1=\"#FFFFFFFF\" "
         L"enabledshadow=\"true\" shadowoffset=\"1,45\" enabledstroke=\"true\" strokecolor=\"#FF000000\" "
         L"enabledluminous=\"true\""},
    };
    std::printf("label paint, 160x40, median of %d\n", kRounds);
    for (const Variant& variant : kVariants) {
        // A fresh label for each variant; its attributes are applied before timing, so their
        // parsing is no part of the sample.
        LabelView label;
        label.AttachHost(&host, nullptr, false);
        label.SetBounds(kBounds, false);
        label.ApplyAttributePairs(variant.attributes);
        const double us = MedianMicroseconds(kRounds, [&] {
            // GdiFlush inside the timed work, so GDI calls still batched count in this sample and
            // not the next.
            label.PaintView(canvas.Dc(), kBounds, nullptr);
            ::GdiFlush();
        });
        std::printf("  %-28s %9.1f us\n", variant.name, us);
    }

    // 150 separate labels with the plain attributes, all painting the same bounds onto the same
    // canvas.
    std::vector<std::unique_ptr<LabelView>> panel;
    for (int i = 0; i < 150; ++i) {
        panel.push_back(std::make_unique<LabelView>());
        panel.back()->AttachHost(&host, nullptr, false);
        panel.back()->SetBounds(kBounds, false);
        panel.back()->ApplyAttributePairs(kVariants[0].attributes);
    }
    // The median is of one whole pass over the 150 labels, not of a single label.
    const double us = MedianMicroseconds(kRounds / 10, [&] {
        for (const std::unique_ptr<LabelView>& label : panel)
            label->PaintView(canvas.Dc(), kBounds, nullptr);
        ::GdiFlush();
    });
    std::printf("  %-28s %9.1f us\n", "150 plain labels", us);
    return 0;
}
