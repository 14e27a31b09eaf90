// Hover latency: the time from a mouse move to the end of the host's WM_PAINT that repaints
// the view the move entered. Each view of a 10x6 grid invalidates itself when the pointer
// enters it; every move goes to the next view, once posted as WM_MOUSEMOVE to the window
// and once made by SendInput through the system's own input path. A 60 Hz frame is
// 16.7 ms. What the paint costs is whatever the host's painting costs in this build.

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "framework/core/CWindowWnd.h"
#include "framework/views/ViewHost.h"
#include "support/views/ProbeView.h"
#include "support/views/HandOver.h"

using namespace DIDizozodor;
using HostTest::ProbeContainer;
using HostTest::ProbeView;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kColumns = 10;
constexpr int kRows = 6;
constexpr int kCell = 30;
constexpr int kWindowX = 100;
constexpr int kWindowY = 100;
// A move whose paint has not come after this long is counted as lost, not measured.
constexpr DWORD kPaintWaitBoundMs = 1000;

class BenchWindow : public CWindowWnd {
public:
    explicit BenchWindow(ViewHost& host) : host_(host) {}
    const wchar_t* ClassName() const override { return L"KorvelHoverBenchWindow"; }
    LRESULT HandleWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        LRESULT result = 0;
        const bool handled = host_.RouteWindowMessage(message, wParam, lParam, result);
        if (message == WM_PAINT)
            ++paintsDone;
        if (handled)
            return result;
        return CWindowWnd::HandleWindowMessage(message, wParam, lParam);
    }
    ~BenchWindow() override
    {
        if (hwnd_ != nullptr)
            ::DestroyWindow(hwnd_);
    }

    int paintsDone = 0;

private:
    ViewHost& host_;
};

// Handles messages until the window has painted once more; false when it has not within
// the bound.
bool PumpUntilPainted(BenchWindow& window)
{
    const int before = window.paintsDone;
    while (window.paintsDone == before) {
        MSG message;
        if (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
            continue;
        }
        if (::MsgWaitForMultipleObjects(0, nullptr, FALSE, kPaintWaitBoundMs, QS_ALLINPUT) == WAIT_TIMEOUT)
            return false;
    }
    return true;
}

void DrainMessages()
{
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

POINT CellCenter(int index)
{
    const int cell = index % (kColumns * kRows);
    return POINT{(cell % kColumns) * kCell + kCell / 2, (cell / kColumns) * kCell + kCell / 2};
}

template <typename Move>
void Measure(const char* what, int moves, BenchWindow& window, Move move)
{
    std::vector<double> micros;
    micros.reserve(static_cast<size_t>(moves));
    int lost = 0;
    for (int i = 0; i < moves; ++i) {
        DrainMessages();
        const Clock::time_point start = Clock::now();
        move(CellCenter(i));
        if (!PumpUntilPainted(window)) {
            ++lost;
            continue;
        }
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    if (micros.empty()) {
        std::printf("%-34s no move was painted (%d lost)\n", what, lost);
        return;
    }
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double fraction) {
        return micros[std::min(micros.size() - 1, static_cast<size_t>(fraction * static_cast<double>(micros.size())))];
    };
    std::printf("%-34s median %8.1f us   p90 %8.1f us   p99 %8.1f us   max %8.1f us   (%zu moves, %d lost)\n", what,
                at(0.5), at(0.9), at(0.99), micros.back(), micros.size(), lost);
}

} // namespace

int main()
{
    ViewHost host;
    BenchWindow window(host);
    if (window.CreateNative(nullptr, L"hover latency", WS_POPUP | WS_VISIBLE, WS_EX_TOPMOST, kWindowX, kWindowY,
                            kColumns * kCell, kRows * kCell)
        == nullptr) {
        std::printf("the window could not be made\n");
        return 1;
    }
    host.AttachWindow(window.Handle());
    auto* root = new ProbeContainer(L"root", RECT{0, 0, kColumns * kCell, kRows * kCell});
    for (int i = 0; i < kColumns * kRows; ++i) {
        const POINT center = CellCenter(i);
        auto* view = root->Add(new ProbeView(
            L"cell", RECT{center.x - kCell / 2, center.y - kCell / 2, center.x + kCell / 2, center.y + kCell / 2}));
        view->onEvent = [](ProbeView& self, ViewEvent& event) {
            if (event.Kind == ViewEventKind::PointerEntered)
                self.InvalidateView();
        };
    }
    if (!host.AttachRoot(Owned(root))) {
        std::printf("attaching the tree failed\n");
        return 1;
    }
    ::SetForegroundWindow(window.Handle());
    ::UpdateWindow(window.Handle());
    DrainMessages();
    std::printf("%d views of %dx%d px; one 60 Hz frame is 16667 us\n", kColumns * kRows, kCell, kCell);

    Measure("posted WM_MOUSEMOVE to painted", 2000, window, [&](POINT point) {
        ::PostMessageW(window.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
    });

    const int width = ::GetSystemMetrics(SM_CXSCREEN);
    const int height = ::GetSystemMetrics(SM_CYSCREEN);
    Measure("SendInput move to painted", 500, window, [&](POINT point) {
        ::ClientToScreen(window.Handle(), &point);
        INPUT input = {};
        input.type = INPUT_MOUSE;
        // Absolute positions are in 1/65536 of the screen; rounded up so they land on the pixel.
        input.mi.dx = static_cast<LONG>((point.x * 65536LL + width - 1) / width);
        input.mi.dy = static_cast<LONG>((point.y * 65536LL + height - 1) / height);
        input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
        ::SendInput(1, &input, sizeof(input));
    });
    return 0;
}
