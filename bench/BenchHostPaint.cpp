// One full repaint of a 1000x750 host window holding 150 views of the panel's kinds (color
// fills, nine-grid images, tiled tracks, text), through the host's WM_PAINT, against the
// cheapest full repaint there is: a WM_PAINT that fills an off-screen bitmap and blits it to
// the window once, measured in alternating blocks with the repaint. Prints the medians and
// their ratio, and the fill and blit into a DC held open, which under Wine never waits for
// the screen (the window's pixels go to the X server when a paint ends).

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/CWindowWnd.h"
#include "framework/render/Renderer.h"
#include "framework/render/TextPixelCache.h"
#include "framework/resources/ImageEntry.h"
#include "framework/views/HostRenderer.h"
#include "framework/views/ViewHost.h"
#include "support/resources/PatternPng.h"
#include "support/views/ProbeView.h"
#include "support/views/HandOver.h"

using namespace DIDizozodor;
using HostTest::ProbeContainer;
using HostTest::ProbeView;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1000;
constexpr int kHeight = 750;
constexpr int kRounds = 200;

enum class Kind { Fill, NineGrid, Track, Text };

// A common view painting what a panel view of its kind paints.
ProbeView* MakePanelView(Kind kind, RECT bounds)
{
    auto* view = new ProbeView(L"", bounds);
    switch (kind) {
    case Kind::Fill:
        view->UpdateBackgroundColor(0xFF203040);
        break;
    case Kind::NineGrid:
        view->UpdateBackgroundImage(L"file='button.png' corner='6,6,6,6'");
        break;
    case Kind::Track:
        view->UpdateBackgroundImage(L"file='track.png' xtiled='true'");
        break;
    case Kind::Text:
        view->onDrawText = [](ProbeView& self, HDC dc) {
            HostRenderer::PaintPlainText(dc, self.GetHost(), self.GetBounds(), L"Equaliser 1 kHz", 0xFFE0E0E0, -1,
                                         DT_SINGLELINE | DT_VCENTER | DT_CENTER);
        };
        break;
    }
    return view;
}

class BenchWindow : public CWindowWnd {
public:
    explicit BenchWindow(ViewHost& host) : host_(host) {}
    const wchar_t* ClassName() const override { return L"KorvelBenchHostPaint"; }
    LRESULT HandleWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        LRESULT result = 0;
        if (host_.RouteWindowMessage(message, wParam, lParam, result))
            return result;
        return CWindowWnd::HandleWindowMessage(message, wParam, lParam);
    }

private:
    ViewHost& host_;
};

// The cheapest repaint a window can have: its WM_PAINT fills an off-screen bitmap and blits it
// once. Under Wine only a paint that ends reaches the X server (EndPaint sends the window's
// surface up), so this is the figure a full repaint of views is to be read against.
class ReferenceWindow : public CWindowWnd {
public:
    const wchar_t* ClassName() const override { return L"KorvelBenchReferencePaint"; }
    LRESULT HandleWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_PAINT)
            return CWindowWnd::HandleWindowMessage(message, wParam, lParam);
        PAINTSTRUCT paint = {};
        HDC dc = ::BeginPaint(Handle(), &paint);
        if (!memory_) {
            memory_.reset(::CreateCompatibleDC(dc));
            bitmap_.reset(::CreateCompatibleBitmap(dc, kWidth, kHeight));
            ::SelectObject(memory_.get(), bitmap_.get());
        }
        Renderer::FillColor(memory_.get(), RECT{0, 0, kWidth, kHeight}, 0xFF101820);
        ::BitBlt(dc, 0, 0, kWidth, kHeight, memory_.get(), 0, 0, SRCCOPY);
        ::EndPaint(Handle(), &paint);
        return 0;
    }

private:
    GdiObject<HBITMAP> bitmap_;
    MemoryDC memory_;
};

double Median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

template <typename Work>
double MedianMicroseconds(Work work)
{
    std::vector<double> samples;
    for (int i = 0; i < kRounds; ++i) {
        const Clock::time_point start = Clock::now();
        work();
        samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    return Median(std::move(samples));
}

} // namespace

int main()
{
    ViewHost host;
    BenchWindow window(host);
    RECT frame = {0, 0, kWidth, kHeight};
    ::AdjustWindowRectEx(&frame, WS_POPUP, FALSE, 0);
    if (window.CreateNative(nullptr, L"bench", WS_POPUP | WS_VISIBLE, 0, 0, 0, frame.right - frame.left,
                            frame.bottom - frame.top) == nullptr) {
        std::printf("no window\n");
        return 1;
    }
    host.AttachWindow(window.Handle());
    (void)host.AddImageEntry(L"button.png", RenderTest::DecodedPatternPng(48, 32, 0xE0));
    (void)host.AddImageEntry(L"track.png", RenderTest::DecodedPatternPng(4, 6, 0xFF));

    // The reference sits under the host window, in the same place; each is raised in turn.
    ReferenceWindow referenceWindow;
    if (referenceWindow.CreateNative(nullptr, L"reference", WS_POPUP | WS_VISIBLE, 0, 0, 0, frame.right - frame.left,
                                     frame.bottom - frame.top) == nullptr) {
        std::printf("no reference window\n");
        return 1;
    }
    const auto raise = [](HWND raised) {
        ::SetWindowPos(raised, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        ::UpdateWindow(raised);
        ::GdiFlush();
    };
    const auto repaintOnce = [](HWND painted) {
        const Clock::time_point start = Clock::now();
        ::InvalidateRect(painted, nullptr, FALSE);
        ::UpdateWindow(painted);
        ::GdiFlush();
        return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    };

    // 150 views on a grid of 15 columns and 10 rows, of the given kinds in turn.
    const auto attachViews = [&](const std::vector<Kind>& kinds) {
        auto* root = new ProbeContainer(L"root", RECT{0, 0, kWidth, kHeight});
        root->UpdateBackgroundColor(0xFF101820);
        for (int i = 0; i < 150; ++i) {
            const int x = (i % 15) * 66 + 4;
            const int y = (i / 15) * 74 + 4;
            root->Add(MakePanelView(kinds[static_cast<size_t>(i) % kinds.size()], RECT{x, y, x + 60, y + 66}));
        }
        host.AttachRoot(Owned(root));
        raise(window.Handle());
    };

    // The repaint and the reference in alternating blocks of ten, so that both see the same
    // load of a shared machine.
    attachViews({Kind::Fill, Kind::NineGrid, Kind::Track, Kind::Text});
    std::vector<double> repaintSamples, referenceSamples;
    for (int block = 0; block < kRounds / 10; ++block) {
        raise(window.Handle());
        for (int i = 0; i < 10; ++i)
            repaintSamples.push_back(repaintOnce(window.Handle()));
        raise(referenceWindow.Handle());
        for (int i = 0; i < 10; ++i)
            referenceSamples.push_back(repaintOnce(referenceWindow.Handle()));
    }
    const double repaint = Median(repaintSamples);
    const double paintedReference = Median(referenceSamples);

    const struct {
        const char* name;
        Kind kind;
    } kSingleKinds[] = {{"fills", Kind::Fill}, {"nine-grids", Kind::NineGrid}, {"tracks", Kind::Track},
                        {"texts", Kind::Text}};
    std::vector<double> byKind;
    for (const auto& single : kSingleKinds) {
        attachViews({single.kind});
        byKind.push_back(MedianMicroseconds([&] { (void)repaintOnce(window.Handle()); }));
    }

    HDC windowDc = ::GetDC(window.Handle());
    MemoryDC memory(::CreateCompatibleDC(windowDc));
    GdiObject<HBITMAP> bitmap(::CreateCompatibleBitmap(windowDc, kWidth, kHeight));
    double reference = 0;
    {
        SelectedObject selected(memory.get(), bitmap.get());
        reference = MedianMicroseconds([&] {
            Renderer::FillColor(memory.get(), RECT{0, 0, kWidth, kHeight}, 0xFF101820);
            ::BitBlt(windowDc, 0, 0, kWidth, kHeight, memory.get(), 0, 0, SRCCOPY);
            ::GdiFlush();
        });
    }
    ::ReleaseDC(window.Handle(), windowDc);

    std::printf("full repaint of 150 panel views, 1000x750   median %9.1f us\n", repaint);
    std::printf("one fill + BitBlt of 1000x750 in a WM_PAINT  median %9.1f us\n", paintedReference);
    std::printf("  the same into a held DC, not yet on screen median %9.1f us (repaint / this: %.2f)\n", reference,
                repaint / reference);
    std::printf("repaint / (fill + BitBlt)                   %9.2f (goal: at most 2)\n", repaint / paintedReference);
    for (size_t i = 0; i < byKind.size(); ++i)
        std::printf("  150 %-12s only                        median %9.1f us\n", kSingleKinds[i].name, byKind[i]);
    std::printf("text draws answered from the text cache: %zu\n", TextPixelCache::Hits());
    return 0;
}
