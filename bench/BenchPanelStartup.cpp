// The panel as a user meets it, under Wine on the virtual display: start of the process to the
// first painted frame against a bare Win32 window program started the same way; the panel's
// private memory after start and after 60 s of meter; its CPU over 60 s with the window shown
// and the demo engine playing, and over 60 s hidden in the tray.

#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <string>
#include <vector>

#include "app/audio/AudioSettingsRegistry.h"
#include "app/shell/PanelMessages.h"
#include "support/app/ChildProcess.h"
#include "support/app/ProcessFigures.h"

using DIDizozodor::KernelHandle;

namespace {

constexpr int kStartRuns = 21;
constexpr DWORD kMeasureMs = 60000;

double Seconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to)
{
    LARGE_INTEGER frequency;
    ::QueryPerformanceFrequency(&frequency);
    return double(to.QuadPart - from.QuadPart) / double(frequency.QuadPart);
}

// The screen's colour at a point, read back from the display.
COLORREF ScreenPixel(POINT at)
{
    HDC screen = ::GetDC(nullptr);
    COLORREF color = ::GetPixel(screen, at.x, at.y);
    ::ReleaseDC(nullptr, screen);
    return color;
}

bool Near(COLORREF a, COLORREF b)
{
    return std::abs(int(GetRValue(a)) - int(GetRValue(b))) < 12 && std::abs(int(GetGValue(a)) - int(GetGValue(b))) < 12 &&
           std::abs(int(GetBValue(a)) - int(GetBValue(b))) < 12;
}

// Seconds from the start of `program` until its window of `className` shows `painted` at the
// client point `at`; the process is left running in `process`. Negative on time-out.
double TimeToFirstPaint(const wchar_t* program, const wchar_t* className, POINT at, COLORREF painted,
                        KernelHandle& process, const wchar_t* arguments = L"")
{
    LARGE_INTEGER start, now;
    ::QueryPerformanceCounter(&start);
    process = StartProcess(SiblingProgram(program) + arguments);
    if (!process)
        return -1;
    for (;;) {
        ::QueryPerformanceCounter(&now);
        if (Seconds(start, now) > 30)
            return -1;
        HWND window = ::FindWindowW(className, nullptr);
        if (window && ::IsWindowVisible(window)) {
            POINT screenPoint = at;
            ::ClientToScreen(window, &screenPoint);
            if (Near(ScreenPixel(screenPoint), painted))
                return Seconds(start, now);
        }
        ::Sleep(2);
    }
}

void Close(const wchar_t* className, KernelHandle& process)
{
    if (HWND window = ::FindWindowW(className, nullptr))
        ::PostMessageW(window, WM_CLOSE, 0, 0);
    if (::WaitForSingleObject(process.get(), 10000) != WAIT_OBJECT_0)
        ::TerminateProcess(process.get(), 1);
    process.reset();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double CpuPercentOver(HANDLE process, DWORD ms)
{
    const double before = ProcessCpuSeconds(process, "KorvelAudioPanel.exe");
    ::Sleep(ms);
    return 100.0 * (ProcessCpuSeconds(process, "KorvelAudioPanel.exe") - before) / (ms / 1000.0);
}

} // namespace

int main()
{
    // The panel's selected music option (the left pane's own colour is close to black) and the
    // bare program's fill.
    const POINT panelPoint = {20, 250};
    const COLORREF panelPainted = RGB(6, 52, 76);
    const POINT barePoint = {500, 375};
    const COLORREF barePainted = RGB(0, 200, 0);

    // The three programs in turn, so that each sees the same load of the machine.
    // The point read is the music option as it shows when selected: the engine's key starts
    // from the start values (music, effects on) and gets its own values back at the end.
    AudioProcessSettingRecord kept = StartSettingsRecord();
    const bool hadSettings = ReadSettingsRecord(EngineSettingsLocation(), kept);
    if (!SeedMissingSettingValues() || !WriteSettingsRecord(EngineSettingsLocation(), StartSettingsRecord())) {
        std::printf("the engine's settings key cannot be written\n");
        return 1;
    }
    struct RestoreSettings {
        bool had;
        AudioProcessSettingRecord record;
        ~RestoreSettings()
        {
            if (had)
                (void)WriteSettingsRecord(EngineSettingsLocation(), record);
        }
    } restore{hadSettings, kept};

    std::vector<double> bare, bareWithManifest, panel;
    for (int run = 0; run < kStartRuns; ++run) {
        KernelHandle process;
        double seconds = TimeToFirstPaint(L"yardstick_bare_window.exe", L"KorvelBareWindow", barePoint, barePainted, process);
        // What any program costs under Wine, to read the panel's figure against.
        if (run == 0)
            std::printf("private memory of the bare window program after start: %.1f MB\n",
                        ProcessPrivateMegabytes(process.get(), "yardstick_bare_window.exe"));
        Close(L"KorvelBareWindow", process);
        if (seconds > 0)
            bare.push_back(seconds);
        seconds = TimeToFirstPaint(L"yardstick_bare_window_manifest.exe", L"KorvelBareWindow", barePoint, barePainted,
                                   process);
        Close(L"KorvelBareWindow", process);
        if (seconds > 0)
            bareWithManifest.push_back(seconds);
        seconds = TimeToFirstPaint(L"KorvelAudioPanel.exe", kMainWindowClassName, panelPoint, panelPainted, process);
        Close(kMainWindowClassName, process);
        if (seconds > 0)
            panel.push_back(seconds);
    }
    if (bare.empty() || bareWithManifest.empty() || panel.empty()) {
        std::printf("start to first paint: a window never showed its painted colour\n");
        return 1;
    }
    const double bareMedian = Median(bare), manifestMedian = Median(bareWithManifest), panelMedian = Median(panel);
    std::printf("start to first paint (median of %d): bare window %.0f ms, panel %.0f ms, ratio %.2f (goal <= 1.3)\n",
                kStartRuns, bareMedian * 1000, panelMedian * 1000, panelMedian / bareMedian);
    // The panel's manifest asks for common controls 6, which Wine answers by loading its
    // theming at the first window: the same bare program carrying that manifest.
    std::printf("  bare window with the panel's manifest %.0f ms: panel / that %.2f\n", manifestMedian * 1000,
                panelMedian / manifestMedian);

    KernelHandle engine = StartProcess(SiblingProgram(L"demo_engine.exe") + L" --source sweep --level -12 --apply-settings");
    KernelHandle process;
    if (TimeToFirstPaint(L"KorvelAudioPanel.exe", kMainWindowClassName, panelPoint, panelPainted, process) < 0) {
        std::printf("the panel did not paint\n");
        return 1;
    }
    std::printf("private memory after start: %.1f MB (goal <= 8)\n", ProcessPrivateMegabytes(process.get(), "KorvelAudioPanel.exe"));
    // The same figure without pages of mapped files, and beside it what Wine charges any
    // program with the panel's threads and a back buffer of its size: the part of the figure
    // that is the panel's own.
    const double panelAnonymous = ProcessAnonymousMegabytes(process.get(), "KorvelAudioPanel.exe");
    const DWORD threads = ProcessThreadCount(process.get());
    KernelHandle yardstick;
    const std::wstring yardstickArguments = L" --back-buffer --threads " + std::to_wstring(threads > 0 ? threads - 1 : 0);
    if (threads > 0 && TimeToFirstPaint(L"yardstick_bare_window.exe", L"KorvelBareWindow", barePoint, barePainted, yardstick,
                                        yardstickArguments.c_str()) > 0) {
        const double floor = ProcessAnonymousMegabytes(yardstick.get(), "yardstick_bare_window.exe");
        std::printf("  anonymous memory: panel %.1f MB; a bare window program with the panel's %lu threads and a "
                    "1000x750 back buffer %.1f MB; the panel's own %.1f MB\n",
                    panelAnonymous, static_cast<unsigned long>(threads), floor, panelAnonymous - floor);
        Close(L"KorvelBareWindow", yardstick);
    }
    const double visibleCpu = CpuPercentOver(process.get(), kMeasureMs);
    std::printf("private memory after 60 s of meter: %.1f MB (goal <= 8)\n", ProcessPrivateMegabytes(process.get(), "KorvelAudioPanel.exe"));
    std::printf("CPU over 60 s, visible, engine playing: %.2f %% of one core (goal <= 0.5)\n", visibleCpu);
    {
        // What the system alone costs for a window part of the meter's size changing ten
        // times a second, done the plain way.
        KernelHandle yardstick;
        if (TimeToFirstPaint(L"yardstick_bare_window.exe", L"KorvelBareWindow", barePoint, barePainted, yardstick,
                             L" --meter") > 0) {
            const double before = ProcessCpuSeconds(yardstick.get(), "yardstick_bare_window.exe");
            ::Sleep(kMeasureMs);
            const double after = ProcessCpuSeconds(yardstick.get(), "yardstick_bare_window.exe");
            std::printf("  a bare window program repainting a meter-sized band ten times a second: %.2f %% of one core\n",
                        100.0 * (after - before) / (kMeasureMs / 1000.0));
            Close(L"KorvelBareWindow", yardstick);
        }
    }
    if (HWND window = ::FindWindowW(kMainWindowClassName, nullptr))
        ::ShowWindow(window, SW_HIDE);
    std::printf("CPU over 60 s, hidden in the tray: %.2f %% of one core\n", CpuPercentOver(process.get(), kMeasureMs));
    Close(kMainWindowClassName, process);
    if (engine)
        ::TerminateProcess(engine.get(), 0);
    return 0;
}
