// Drag latency of the panel: the time from one injected drag step on the first equaliser
// slider of the real main window to (a) the engine's value written to the registry and (b) the
// moved thumb on the screen, read back from the display. The drag runs the slider up and down
// its whole range one value per step, once with posted mouse messages and once through
// SendInput. A 60 Hz frame is 16.7 ms. The panel watches a key of the benchmark's own.

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "app/audio/AudioSettingsRegistry.h"
#include "app/shell/KorvelAudioSettingFrameWnd.h"
#include "framework/core/OwnedHandle.h"
#include "framework/views/SliderView.h"
#include "framework/views/ViewNames.h"

using namespace DIDizozodor;

namespace {

using Clock = std::chrono::steady_clock;

const wchar_t kBenchKeyParent[] = L"SOFTWARE\\Korvel\\Bench";
const wchar_t kSettingsKey[] = L"SOFTWARE\\Korvel\\Bench\\SliderDragSettings";
const wchar_t kPostureKey[] = L"SOFTWARE\\Korvel\\Bench\\SliderDragPosture";
// A step whose outcome has not come after this long is counted as lost, not measured.
constexpr double kWaitBoundMs = 1000.0;
// Each round is 24 steps, 12 up and 12 down, so main announces kRounds * 24 = 120 steps for each
// way of injecting.
constexpr int kRounds = 5;

// The real panel window, reading and writing its settings and posture under the benchmark's keys,
// and giving its base class a fixed primary screen width of 1920.
class BenchPanelWindow : public KorvelAudioSettingFrameWnd {
public:
    BenchPanelWindow()
        : KorvelAudioSettingFrameWnd(RegistryLocation{HKEY_LOCAL_MACHINE, kSettingsKey},
                                     RegistryLocation{HKEY_LOCAL_MACHINE, kPostureKey})
    {
    }

protected:
    int PrimaryScreenWidth() const override { return 1920; }
};

// The benchmark's keys, made with every section on and removed at the end.
class BenchKeys {
public:
    BenchKeys()
    {
        // The record starts from StartSettingsRecord with the switch and the equaliser on and band
        // 0 at -6; main checks that the first slider shows -6, and MeasureDrag counts its expected
        // gains from there.
        AudioProcessSettingRecord record = StartSettingsRecord();
        record.switchOn = 1;
        record.eqOn = 1;
        record.eqGains[0] = -6;
        CRegistryHelper settings;
        CRegistryHelper posture;
        // The && chain stops at the first failure, so ready_ is true only when both keys were made
        // and the values were written.
        ready_ = settings.Create(RegistryLocation{HKEY_LOCAL_MACHINE, kSettingsKey}, KEY_ALL_ACCESS) &&
                 posture.Create(RegistryLocation{HKEY_LOCAL_MACHINE, kPostureKey}, KEY_ALL_ACCESS) &&
                 WriteSettingValues(settings, record);
    }
    // The whole parent tree is deleted even when the constructor failed partway, so a half-made
    // set of keys is not left behind.
    ~BenchKeys() { ::RegDeleteTreeW(HKEY_LOCAL_MACHINE, kBenchKeyParent); }
    BenchKeys(const BenchKeys&) = delete;
    BenchKeys& operator=(const BenchKeys&) = delete;

    bool Ready() const { return ready_; }

private:
    bool ready_ = false;
};

// A missing value or one that is not a DWORD returns false and leaves `gain` untouched; a negative
// gain stored as a DWORD such as 0xFFFFFFFA reads back as -6 through the cast.
bool StoredGain(int32_t& gain)
{
    DWORD value = 0;
    DWORD size = sizeof(value);
    if (::RegGetValueW(HKEY_LOCAL_MACHINE, kSettingsKey, L"EQ_VALUE_0", RRF_RT_REG_DWORD, nullptr, &value, &size) !=
        ERROR_SUCCESS)
        return false;
    gain = static_cast<int32_t>(value);
    return true;
}

// The slider's rectangle as the display shows it.
class ScreenArea {
public:
    // The client rectangle is turned into a screen origin once, and a 32-bit DIB with a negative
    // height is made so that row 0 is the top and bits_[y * width + x] matches the screen's
    // layout; if the DC or DIB fails, bits_ stays null and Read returns nothing.
    ScreenArea(HWND window, RECT inClient) : width_(inClient.right - inClient.left), height_(inClient.bottom - inClient.top)
    {
        origin_ = POINT{inClient.left, inClient.top};
        ::ClientToScreen(window, &origin_);
        memory_.reset(::CreateCompatibleDC(nullptr));
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = width_;
        info.bmiHeader.biHeight = -height_;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        bitmap_.reset(::CreateDIBSection(memory_.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        if (memory_ && bitmap_) {
            previous_ = ::SelectObject(memory_.get(), bitmap_.get());
            bits_ = static_cast<const uint32_t*>(bits);
        }
    }
    // Members are destroyed in reverse order, bitmap_ before memory_, so the DIB is selected out
    // here while the DC still holds it.
    ~ScreenArea()
    {
        if (previous_ != nullptr)
            ::SelectObject(memory_.get(), previous_);
    }
    ScreenArea(const ScreenArea&) = delete;
    ScreenArea& operator=(const ScreenArea&) = delete;

    // Each call copies the area fresh from the display, and the top byte is masked off so
    // comparisons see colour only. On failure the vector is empty, and since two empty reads
    // compare equal, a step whose reads fail never counts as shown and ends up lost.
    std::vector<uint32_t> Read() const
    {
        std::vector<uint32_t> pixels;
        const WindowDeviceContext screen(::GetDesktopWindow());
        if (bits_ == nullptr || !screen ||
            !::BitBlt(memory_.get(), 0, 0, width_, height_, screen.get(), origin_.x, origin_.y, SRCCOPY))
            return pixels;
        ::GdiFlush();
        for (int i = 0; i < width_ * height_; ++i)
            pixels.push_back(bits_[i] & 0xFFFFFF);
        return pixels;
    }

private:
    int width_;
    int height_;
    POINT origin_ = {};
    MemoryDC memory_;
    GdiObject<HBITMAP> bitmap_;
    HGDIOBJ previous_ = nullptr;
    const uint32_t* bits_ = nullptr;
};

// Dispatches everything queued to this thread without waiting, so posted mouse messages and the
// paints they cause are handled before the next check.
void PumpPending()
{
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Times are pushed only for steps where both outcomes came, so both lists always have the same
// length, and `lost` counts the rest.
struct StepFigures {
    std::vector<double> written;
    std::vector<double> shown;
    int lost = 0;
};

// Sorts `ms` in place. at(f) takes index floor(f * n) clamped to n - 1: with 120 steps the median
// is index 60 and p90 index 108.
void PrintFigures(const char* what, std::vector<double>& ms, int lost)
{
    if (ms.empty()) {
        std::printf("  %-44s nothing measured (%d lost)\n", what, lost);
        return;
    }
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double fraction) {
        return ms[std::min(ms.size() - 1, static_cast<size_t>(fraction * static_cast<double>(ms.size())))];
    };
    std::printf("  %-44s median %6.2f ms  p90 %6.2f ms  max %6.2f ms  (%zu steps, %d lost)\n", what, at(0.5),
                at(0.9), ms.back(), ms.size(), lost);
}

// Drags the slider from the bottom to the top and back `kRounds` times, one value per step;
// `press`, `move` and `release` inject at client points of the window.
template <typename Press, typename Move, typename Release>
void MeasureDrag(const char* what, BenchPanelWindow& window, SliderView& slider, Press press, Move move,
                 Release release)
{
    const RECT bounds = slider.GetBounds();
    // The thumb's travel, track height less thumb height, is split in 12. With a 150-pixel track
    // and a 30-pixel thumb, each step moves 10 pixels, and the loop expects each step to change
    // the value by exactly one.
    const int stepPixels = (bounds.bottom - bounds.top - slider.GetThumbSize().cy) / 12;
    const ScreenArea area(window.Handle(), bounds);
    const RECT thumb = slider.GetThumbRect();
    // The press lands at the thumb's centre so that it grabs the thumb.
    POINT at = {(thumb.left + thumb.right) / 2, (thumb.top + thumb.bottom) / 2};
    int32_t gain = slider.GetValue();
    press(at);
    PumpPending();
    StepFigures figures;
    for (int round = 0; round < kRounds; ++round) {
        for (int step = 0; step < 24; ++step) {
            // The first 12 steps move up (y falls) and expect the gain to rise by one each, and
            // the next 12 come back, so from -6 a round expects -5 up to 6 and then down to -6.
            const int direction = step < 12 ? -1 : 1;
            at.y += direction * stepPixels;
            gain -= direction;
            // The screen is read before the clock starts, so this read's cost is not in the
            // figure.
            const std::vector<uint32_t> before = area.Read();
            const Clock::time_point start = Clock::now();
            move(at);
            double written = -1.0;
            double shown = -1.0;
            // Each pass pumps, reads the registry and reads the screen, so a time is only as fine
            // as one pass of this loop.
            while ((written < 0 || shown < 0) && MillisecondsSince(start) < kWaitBoundMs) {
                PumpPending();
                int32_t stored = 0;
                // Only the exact expected gain counts; a stale value or a skipped one does not.
                if (written < 0 && StoredGain(stored) && stored == gain)
                    written = MillisecondsSince(start);
                // Any change in the slider's area counts, not only the thumb arriving at its new
                // place.
                if (shown < 0 && area.Read() != before)
                    shown = MillisecondsSince(start);
            }
            // The expected gain has already advanced, so later steps still compare against where
            // the drag should be.
            if (written < 0 || shown < 0) {
                ++figures.lost;
                continue;
            }
            figures.written.push_back(written);
            figures.shown.push_back(shown);
        }
    }
    // Releasing and pumping here means the next drag starts with the button up.
    release(at);
    PumpPending();
    std::printf("%s:\n", what);
    PrintFigures("step to the value written", figures.written, figures.lost);
    PrintFigures("step to the moved thumb on screen", figures.shown, figures.lost);
}

// Client x goes in the low word and y in the high word, as mouse messages expect.
LPARAM PointParam(POINT at)
{
    return MAKELPARAM(at.x, at.y);
}

// SendInput moves the real cursor, so the press and moves land on whatever window is at that
// screen point; main brings the panel to the foreground first for this reason.
void SendPointer(HWND window, POINT at, DWORD flags)
{
    ::ClientToScreen(window, &at);
    const int width = ::GetSystemMetrics(SM_CXSCREEN);
    const int height = ::GetSystemMetrics(SM_CYSCREEN);
    INPUT input = {};
    input.type = INPUT_MOUSE;
    // Absolute positions are in 1/65536 of the screen; rounded up so they land on the pixel.
    input.mi.dx = static_cast<LONG>((at.x * 65536LL + width - 1) / width);
    // For example, on a 1920-pixel-wide screen x = 960 gives (960 * 65536 + 1919) / 1920 = 32768.
    input.mi.dy = static_cast<LONG>((at.y * 65536LL + height - 1) / height);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | flags;
    ::SendInput(1, &input, sizeof(input));
}

} // namespace

int main()
{
    // Made before the window so the panel finds the benchmark's settings when it is created.
    // Declared first, it is destroyed last, after the window.
    const BenchKeys keys;
    if (!keys.Ready()) {
        std::printf("the benchmark's registry keys could not be made\n");
        return 1;
    }
    ViewHost::SetModuleInstance(::GetModuleHandleW(nullptr));
    BenchPanelWindow window;
    if (!window.CreateNative(nullptr, L"", WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, WS_EX_WINDOWEDGE, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT)) {
        std::printf("the panel could not be made\n");
        return 1;
    }
    ::SetWindowPos(window.Handle(), HWND_TOP, 100, 100, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    ::SetForegroundWindow(window.Handle());
    ::UpdateWindow(window.Handle());
    // Handles the window's pending messages, including its first paint, before the slider is
    // looked up and the screen is read.
    PumpPending();
    BaseView* view = window.Host().FindViewByName(L"slider_eq_1");
    auto* slider = view ? static_cast<SliderView*>(view->QueryViewInterface(ViewInterfaceName::kSlider)) : nullptr;
    // Any value other than -6 would mean the panel did not read the benchmark's settings, and
    // every expected gain in the drag would be off.
    if (!slider || slider->GetValue() != -6 || !slider->IsEnabledState()) {
        std::printf("the first equaliser slider is not there at -6 and enabled\n");
        return 1;
    }
    std::printf("one 60 Hz frame is 16.67 ms; %d drag steps of one value each per way of injecting\n", kRounds * 24);

    const HWND handle = window.Handle();
    MeasureDrag(
        "posted mouse messages", window, *slider,
        [&](POINT at) { ::PostMessageW(handle, WM_LBUTTONDOWN, MK_LBUTTON, PointParam(at)); },
        [&](POINT at) { ::PostMessageW(handle, WM_MOUSEMOVE, MK_LBUTTON, PointParam(at)); },
        [&](POINT at) { ::PostMessageW(handle, WM_LBUTTONUP, 0, PointParam(at)); });
    MeasureDrag(
        "SendInput, through the system's input path", window, *slider,
        [&](POINT at) { SendPointer(handle, at, MOUSEEVENTF_LEFTDOWN); },
        [&](POINT at) { SendPointer(handle, at, 0); },
        [&](POINT at) { SendPointer(handle, at, MOUSEEVENTF_LEFTUP); });
    ::SendMessageW(handle, WM_CLOSE, 0, 0);
    return 0;
}
