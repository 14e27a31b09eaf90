// The level meter's cost. Per frame: the meter drawn cell by cell with GDI+ and blitted (the
// plain way), against the meter canvas (the cells that changed, then one blit), and the whole
// WM_PAINT of the chart window, on windows of both panel sizes. Then the process's CPU while
// the demo engine plays a sweep into a block that a spectrum thread turns into frames for a
// meter view on a host window, and for comparison with no paint at all, with a window whose
// paint draws nothing and with one that paints the plain way. The panel's other views are not
// there.
//
// bench_spectrum_meter [seconds]: the length of the CPU run with the chart window (default 60);
// the runs to compare with (no paint at all, an empty paint, the plain way) take a third each.

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/spectrum/SharedFrameBlock.h"
#include "app/spectrum/SpectrumThread.h"
#include "framework/views/GdiplusSession.h"
#include "app/views/MeterCanvas.h"
#include "app/views/MeterDrawing.h"
#include "app/views/SpectrumUI.h"
#include "framework/core/CWindowWnd.h"
#include "framework/views/ViewHost.h"
#include "support/app/ChildProcess.h"
#include "support/views/ProbeView.h"
#include "support/views/HandOver.h"

using namespace DIDizozodor;
using Clock = std::chrono::steady_clock;

namespace {

const wchar_t kBlockName[] = L"Global\\KorvelBenchSpectrumMeterBlock";

struct PanelSize {
    const char* name;
    int width;
    int height;
};
const PanelSize kPanelSizes[] = {{"683 x 185", 683, 185}, {"1366 x 370", 1366, 370}};

// A peak that walks across the columns with a slope on each side, as a sweep shows it.
MeterColumns SweepFrame(int frame)
{
    MeterColumns columns;
    const int peak = frame % MeterLayout::kColumns;
    for (int j = 0; j < MeterLayout::kColumns; ++j)
        columns.lit[j] = std::max(0, MeterScale::kMostLitCells - 4 * std::abs(j - peak) - (frame / 7) % 3);
    return columns;
}

void SweepLevels(int frame, float* levels)
{
    const MeterColumns columns = SweepFrame(frame);
    std::fill(levels, levels + kLevelCount, -200.0f);
    for (int j = 0; j < MeterLayout::kColumns; ++j)
        levels[MeterScale::kLevelStride * j] = -100.0f + 140.0f * static_cast<float>(columns.lit[j]) / 25.0f + 0.01f;
}

template <typename Work>
double MedianMilliseconds(int rounds, Work work)
{
    std::vector<double> samples;
    for (int i = 0; i < rounds; ++i) {
        const Clock::time_point start = Clock::now();
        work(i);
        samples.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// A top-level window that hands its messages to a view host, as the window base does.
class HostWindow : public CWindowWnd {
public:
    explicit HostWindow(ViewHost& host) : host_(host) {}
    ~HostWindow() override
    {
        if (hwnd_ != nullptr)
            ::DestroyWindow(hwnd_);
    }
    const wchar_t* ClassName() const override { return L"KorvelBenchMeterHost"; }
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

// The meter painted the plain way on every WM_PAINT, fed like the meter view.
class PlainMeterWindow : public CWindowWnd, public LevelDisplay {
public:
    ~PlainMeterWindow() override
    {
        if (hwnd_ != nullptr)
            ::DestroyWindow(hwnd_);
    }
    const wchar_t* ClassName() const override { return L"KorvelBenchPlainMeter"; }
    LRESULT HandleWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_PAINT)
            return CWindowWnd::HandleWindowMessage(message, wParam, lParam);
        PAINTSTRUCT paint = {};
        const HDC dc = ::BeginPaint(hwnd_, &paint);
        RECT client = {};
        ::GetClientRect(hwnd_, &client);
        float levels[kLevelCount];
        (void)PaintMeterLiteral(dc, MeterGeometry(client.right, client.bottom),
                                ColumnsFromLevels(CopyLevels(levels) ? levels : nullptr));
        ::EndPaint(hwnd_, &paint);
        return 0;
    }
    void RequestRepaint() override { ::InvalidateRect(window_, nullptr, FALSE); }

    HWND window_ = nullptr;
};

// Takes the frames and shows nothing: what the spectrum thread costs by itself.
class NoDisplay : public LevelDisplay {
public:
    void RequestRepaint() override {}
};

// Validates each frame's paint and draws nothing: what a paint costs the process by itself.
class EmptyPaintWindow : public CWindowWnd, public LevelDisplay {
public:
    ~EmptyPaintWindow() override
    {
        if (hwnd_ != nullptr)
            ::DestroyWindow(hwnd_);
    }
    const wchar_t* ClassName() const override { return L"KorvelBenchEmptyPaint"; }
    void RequestRepaint() override { ::InvalidateRect(window_, nullptr, FALSE); }

    HWND window_ = nullptr;
};

// A popup of exactly the meter's size for the per-frame figures.
class PopupWindow : public CWindowWnd {
public:
    ~PopupWindow() override
    {
        if (hwnd_ != nullptr)
            ::DestroyWindow(hwnd_);
    }
    const wchar_t* ClassName() const override { return L"KorvelBenchMeterPopup"; }
};

void PumpFor(double seconds)
{
    const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                      std::chrono::duration<double>(seconds));
    for (;;) {
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
        const Clock::time_point now = Clock::now();
        if (now >= end)
            return;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now).count();
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(left + 1), QS_ALLINPUT);
    }
}

double ProcessCpuSeconds()
{
    FILETIME created, exited, kernel, user;
    if (!::GetProcessTimes(::GetCurrentProcess(), &created, &exited, &kernel, &user))
        return 0.0;
    const auto seconds = [](const FILETIME& time) {
        return static_cast<double>((static_cast<uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime) / 1e7;
    };
    return seconds(kernel) + seconds(user);
}

void PrintFrameCosts()
{
    std::printf("cost of one frame (median), GDI+ drawn cell by cell against the meter canvas:\n");
    for (const PanelSize& size : kPanelSizes) {
        PopupWindow popup;
        if (popup.CreateNative(nullptr, L"meter", WS_POPUP | WS_VISIBLE, 0, 0, 0, size.width, size.height) == nullptr) {
            std::printf("  %s: no window\n", size.name);
            continue;
        }
        const WindowDeviceContext dc(popup.Handle());
        const MeterGeometry geometry(size.width, size.height);
        const RECT whole = {0, 0, size.width, size.height};

        const double plain = MedianMilliseconds(40, [&](int frame) {
            (void)PaintMeterLiteral(dc.get(), geometry, SweepFrame(frame));
            ::GdiFlush();
        });
        MeterCanvas canvas;
        const Clock::time_point prepareStart = Clock::now();
        const bool prepared = canvas.Prepare(size.width, size.height);
        const double prepare = std::chrono::duration<double, std::milli>(Clock::now() - prepareStart).count();
        const double ours = MedianMilliseconds(2000, [&](int frame) {
            canvas.Compose(SweepFrame(frame));
            (void)canvas.CopyTo(dc.get(), whole);
            ::GdiFlush();
        });
        std::printf("  %-10s  cell by cell %8.3f ms   canvas %7.3f ms   (%.0fx; a new size costs %.1f ms once%s)\n",
                    size.name, plain, ours, ours > 0 ? plain / ours : 0.0, prepare, prepared ? "" : ", FAILED");
    }
}

void PrintChartWindowCost()
{
    std::printf("one frame through the meter view: levels published, the chart window invalidated and painted:\n");
    for (const PanelSize& size : kPanelSizes) {
        ViewHost host;
        HostWindow window(host);
        if (window.CreateNative(nullptr, L"host", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 0, size.width + 40,
                                size.height + 40) == nullptr) {
            std::printf("  %s: no window\n", size.name);
            continue;
        }
        host.AttachWindow(window.Handle());
        auto* root = new HostTest::ProbeContainer(L"root", RECT{0, 0, size.width + 40, size.height + 40});
        auto* meter = new SpectrumUI(window.Handle());
        meter->SetBounds(RECT{20, 20, 20 + size.width, 20 + size.height}, false);
        root->Add(meter);
        (void)host.AttachRoot(Owned(root));
        ::UpdateWindow(window.Handle());
        float levels[kLevelCount];
        const double frame = MedianMilliseconds(1000, [&](int n) {
            SweepLevels(n, levels);
            meter->PublishLevels(levels);
            meter->RequestRepaint();
            ::UpdateWindow(meter->GetNativeHandle());
            ::GdiFlush();
        });
        std::printf("  %-10s  %7.3f ms\n", size.name, frame);
    }
}

// Starts the demo engine for `seconds`; none when it cannot start.
KernelHandle StartEngine(double seconds)
{
    wchar_t arguments[160];
    std::swprintf(arguments, 160, L" --source sweep --period 10 --seconds %d --block-name %ls",
                  static_cast<int>(seconds), kBlockName);
    return StartProcess(SiblingProgram(L"demo_engine.exe") + arguments);
}

// CPU of this process while `display`, fed by a spectrum thread, shows the engine's sweep.
void PrintProcessCpu(const char* what, LevelDisplay& display, double seconds)
{
    SharedFrameBlock block;
    SpectrumThread thread(block, &display, kBlockName, SpectrumThread::Timing());
    if (!thread.Start()) {
        std::printf("  %s: no spectrum thread\n", what);
        return;
    }
    // The first frames come once the thread has attached to the engine's block.
    const Clock::time_point waitEnd = Clock::now() + std::chrono::seconds(10);
    while (!display.HasFrame() && Clock::now() < waitEnd)
        PumpFor(0.05);
    if (!display.HasFrame()) {
        std::printf("  %s: no frames from the engine\n", what);
        return;
    }
    PumpFor(1.0);
    const double cpuBefore = ProcessCpuSeconds();
    const Clock::time_point start = Clock::now();
    PumpFor(seconds);
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    const double cpu = ProcessCpuSeconds() - cpuBefore;
    thread.Stop();
    std::printf("  %-44s %5.1f s: CPU %6.2f s = %6.2f %% of one core\n", what, wall, cpu, 100.0 * cpu / wall);
}

void PrintCpuRuns(double seconds)
{
    std::printf("process CPU while the demo engine plays a sweep (a 683 x 185 meter, ten frames a second):\n");
    // Long enough for both runs and their waits for the first frame.
    const KernelHandle engine = StartEngine(seconds * 2 + 60);
    if (!engine) {
        std::printf("  the demo engine did not start\n");
        return;
    }
    {
        ViewHost host;
        HostWindow window(host);
        if (window.CreateNative(nullptr, L"host", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 0, 723, 225) != nullptr) {
            host.AttachWindow(window.Handle());
            auto* root = new HostTest::ProbeContainer(L"root", RECT{0, 0, 723, 225});
            auto* meter = new SpectrumUI(window.Handle());
            meter->SetBounds(RECT{20, 20, 703, 205}, false);
            root->Add(meter);
            (void)host.AttachRoot(Owned(root));
            ::UpdateWindow(window.Handle());
            PrintProcessCpu("meter view with its chart window", *meter, seconds);
        }
    }
    {
        NoDisplay nothing;
        PrintProcessCpu("the spectrum thread alone, nothing painted", nothing, seconds / 3);
    }
    {
        EmptyPaintWindow empty;
        empty.window_ = empty.CreateNative(nullptr, L"empty", WS_POPUP | WS_VISIBLE, 0, 0, 0, 683, 185);
        if (empty.window_ != nullptr)
            PrintProcessCpu("a window whose paint draws nothing", empty, seconds / 3);
    }
    {
        PlainMeterWindow plain;
        plain.window_ = plain.CreateNative(nullptr, L"plain", WS_POPUP | WS_VISIBLE, 0, 0, 0, 683, 185);
        if (plain.window_ != nullptr)
            PrintProcessCpu("a window painting cell by cell", plain, seconds / 3);
    }
    ::TerminateProcess(engine.get(), 0);
}

} // namespace

int main(int argc, char** argv)
{
    const double seconds = argc > 1 ? std::max(1.0, std::atof(argv[1])) : 60.0;
    DIDizozodor::GdiplusSession gdiplus;
    if (!gdiplus.IsStarted()) {
        std::printf("GDI+ did not start\n");
        return 1;
    }
    PrintFrameCosts();
    PrintChartWindowCost();
    PrintCpuRuns(seconds);
    return 0;
}
