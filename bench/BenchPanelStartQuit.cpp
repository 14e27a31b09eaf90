// The real panel started and quit 200 times in a row, by the tray menu's Quit and by Escape in
// turn: the time from the posted quit to the process's end (goal: every one within 200 ms),
// and every cycle that hung, ended with another code or left a process, a window or the
// single-instance mutex behind.

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "support/app/ChildProcess.h"
#include "support/app/PanelStartQuit.h"

namespace {

constexpr int kCycles = 200;
constexpr double kQuitGoalMs = 200;
// Far past the goal, so that a slow quit is measured rather than taken for a hang.
constexpr DWORD kHangMs = 10000;

double Percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(fraction * double(values.size() - 1) + 0.5)];
}

} // namespace

int main()
{
    const std::wstring panel = SiblingProgram(L"KorvelAudioPanel.exe");
    std::vector<double> trayQuits, escapeQuits, all;
    int failures = 0, overGoal = 0;
    for (int cycle = 0; cycle < kCycles; ++cycle) {
        const PanelQuitBy how = cycle % 2 == 0 ? PanelQuitBy::TrayCommand : PanelQuitBy::Escape;
        const PanelCycleOutcome outcome = StartAndQuitPanel(panel, how, kHangMs);
        if (!outcome.Clean()) {
            ++failures;
            std::printf("cycle %d (%s): shown %d, ended %d, exit code %lu, processes left %d, window left %d, "
                        "mutex left %d\n",
                        cycle, how == PanelQuitBy::TrayCommand ? "tray Quit" : "Escape", outcome.windowShown,
                        outcome.ended, outcome.exitCode, outcome.panelProcessesLeft, outcome.windowLeft,
                        outcome.mutexLeft);
        }
        if (!outcome.ended)
            continue;
        (how == PanelQuitBy::TrayCommand ? trayQuits : escapeQuits).push_back(outcome.quitMs);
        all.push_back(outcome.quitMs);
        if (outcome.quitMs > kQuitGoalMs)
            ++overGoal;
    }
    std::printf("start and quit, %d cycles: %d failed (hang, exit code, process, window or mutex left)\n", kCycles,
                failures);
    if (all.empty())
        return 1;
    std::printf("quit to process end: median %.0f ms, 95th percentile %.0f ms, max %.0f ms; %d over %.0f ms (goal 0)\n",
                Percentile(all, 0.5), Percentile(all, 0.95), *std::max_element(all.begin(), all.end()), overGoal,
                kQuitGoalMs);
    for (const auto& way : {std::make_pair("tray Quit", &trayQuits), std::make_pair("Escape", &escapeQuits)}) {
        if (!way.second->empty())
            std::printf("  %-9s median %.0f ms, max %.0f ms\n", way.first, Percentile(*way.second, 0.5),
                        *std::max_element(way.second->begin(), way.second->end()));
    }
    return failures == 0 ? 0 : 1;
}
