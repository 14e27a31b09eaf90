// The common view's two hot paths on real views under Wine: applying 10,000 typical attribute
// pairs (1,000 views of 10 pairs, detached and attached to a host as the layout builder
// attaches them), and one PaintView of a 150-view tree into a 1000x750 DIB. Prints medians.

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/OwnedHandle.h"
#include "framework/render/Renderer.h"
#include "framework/resources/ImageEntry.h"
#include "framework/views/BaseView.h"
#include "framework/views/ViewHost.h"
#include "support/bench/TypicalAttributePairs.h"
#include "support/resources/PatternPng.h"
#include "support/views/ProbeView.h"
#include "support/views/HandOver.h"

using namespace DIDizozodor;
using BenchTiming::TypicalPairs;
using HostTest::ProbeContainer;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kViews = 1000;
constexpr int kAttributeRounds = 50;
constexpr int kPaintRounds = 200;
constexpr int kWidth = 1000;
constexpr int kHeight = 750;

template <typename Work>
double MedianMicroseconds(int rounds, Work work)
{
    std::vector<double> samples;
    for (int i = 0; i < rounds; ++i)
        samples.push_back(work());
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

double Since(Clock::time_point start)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// 10,000 pairs onto fresh views; with a host, each view is attached as the builder does.
double ApplyPairsOnce(const std::vector<std::wstring>& pairs, ViewHost* host)
{
    std::vector<std::unique_ptr<BaseView>> views;
    for (int i = 0; i < kViews; ++i) {
        views.push_back(std::make_unique<BaseView>());
        if (host != nullptr)
            views.back()->AttachHost(host, nullptr, false);
    }
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < kViews; ++i)
        views[static_cast<size_t>(i)]->ApplyAttributePairs(pairs[static_cast<size_t>(i)].c_str());
    const double elapsed = Since(start);
    // Detached again before they go, as the builder leaves them for their tree.
    for (auto& view : views)
        view->AttachHost(nullptr, nullptr, false);
    return elapsed;
}

// The panel's view kinds in turn: fills, gradients, nine-grid and tiled images, borders.
const wchar_t* const kPanelKinds[] = {
    L"bkcolor=\"#FF203040\"",
    L"bkcolor=\"#FF203040\" bkcolor2=\"#FF405060\"",
    L"bkcolor=\"#FF203040\" bkcolor2=\"#FF405060\" bkcolor3=\"#FF102030\"",
    L"bkimage=\"file='button.png' corner='6,6,6,6'\"",
    L"bkimage=\"file='track.png' xtiled='true'\"",
    L"bkcolor=\"#FF182028\" bordersize=\"1\" bordercolor=\"#FF80A0C0\"",
    L"bkcolor=\"#FF182028\" bordersize=\"2\" bordercolor=\"#FF80A0C0\" borderround=\"8,8\"",
    L"bkcolor=\"#80FFFFFF\"",
};

} // namespace

int main()
{
    ViewHost host;
    (void)host.AddImageEntry(L"button.png", RenderTest::DecodedPatternPng(48, 32, 0xE0));
    (void)host.AddImageEntry(L"track.png", RenderTest::DecodedPatternPng(4, 6, 0xFF));

    std::vector<std::wstring> pairs;
    for (int i = 0; i < kViews; ++i)
        pairs.push_back(TypicalPairs(i));
    const double detached = MedianMicroseconds(kAttributeRounds, [&] { return ApplyPairsOnce(pairs, nullptr); });
    const double attached = MedianMicroseconds(kAttributeRounds, [&] { return ApplyPairsOnce(pairs, &host); });
    std::printf("10,000 typical attribute pairs on 1,000 views, detached     median %9.1f us (%.0f ns per pair)\n",
                detached, detached * 1000.0 / (kViews * 10));
    std::printf("10,000 typical attribute pairs on 1,000 views, with a host  median %9.1f us (%.0f ns per pair)\n",
                attached, attached * 1000.0 / (kViews * 10));

    // 150 views on a grid of 15 columns and 10 rows, of the kinds above in turn.
    auto* root = new ProbeContainer(L"root", RECT{0, 0, kWidth, kHeight});
    root->UpdateBackgroundColor(0xFF101820);
    for (int i = 0; i < 150; ++i) {
        const int x = (i % 15) * 66 + 4;
        const int y = (i / 15) * 74 + 4;
        auto* view = new BaseView;
        view->SetBounds(RECT{x, y, x + 60, y + 66}, false);
        view->ApplyAttributePairs(kPanelKinds[static_cast<size_t>(i) % (sizeof kPanelKinds / sizeof kPanelKinds[0])]);
        root->Add(view);
    }
    if (!host.AttachRoot(Owned(root))) {
        std::printf("attaching the tree failed\n");
        return 1;
    }
    MemoryDC dc(::CreateCompatibleDC(nullptr));
    uint32_t* bits = nullptr;
    GdiObject<HBITMAP> dib(Renderer::CreateDib32(dc.get(), kWidth, kHeight, &bits));
    if (!dc || !dib) {
        std::printf("no DIB\n");
        return 1;
    }
    SelectedObject selected(dc.get(), dib.get());
    const RECT all = {0, 0, kWidth, kHeight};
    root->PaintView(dc.get(), all, nullptr);
    const double paint = MedianMicroseconds(kPaintRounds, [&] {
        const Clock::time_point start = Clock::now();
        root->PaintView(dc.get(), all, nullptr);
        ::GdiFlush();
        return Since(start);
    });
    std::printf("one PaintView of a 150-view tree into a 1000x750 DIB        median %9.1f us\n", paint);
    return 0;
}
