// panel_soak: runs the real panel and the demo engine for a number of minutes while it clicks
// and drags every control through the display server (xdotool under Wine) and, at the same
// time, changes random values of the engine's key as another program would. Prints the
// panel's handles, GDI and USER objects and private memory after the first minute and at the
// end, and the account of every write by either side. Exits 1 when a write was lost or torn,
// the key does not end on the last values written, or the panel died.
//
//   panel_soak.exe [minutes] [seed]     (default 10 minutes, a seed from the clock)

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/shell/PanelMessages.h"
#include "app/shell/TrayIds.h"
#include "support/app/ChildProcess.h"
#include "support/app/ProcessFigures.h"
#include "support/views/RealPointer.h"
#include "tools/panel_soak/EngineKeyAccess.h"
#include "tools/panel_soak/PanelControls.h"

using DIDizozodor::KernelHandle;

namespace {

constexpr DWORD kWindowWaitMs = 30000;
constexpr unsigned kSettleQuietMs = 700;
constexpr unsigned kSettleTimeoutMs = 15000;

struct ResourceSample {
    DWORD handles = 0;
    DWORD gdiObjects = 0;
    DWORD userObjects = 0;
    double privateMegabytes = 0;
};

ResourceSample Sample(HANDLE panel)
{
    ResourceSample sample;
    sample.handles = ProcessHandleCount(panel);
    sample.gdiObjects = ::GetGuiResources(panel, GR_GDIOBJECTS);
    sample.userObjects = ::GetGuiResources(panel, GR_USEROBJECTS);
    sample.privateMegabytes = ProcessPrivateMegabytes(panel, "KorvelAudioPanel.exe");
    return sample;
}

POINT ToScreen(HWND window, POINT client)
{
    ::ClientToScreen(window, &client);
    return client;
}

POINT RandomPointIn(const RECT& place, std::mt19937& random)
{
    // Two pixels in from every edge, so that no point falls on a neighbour.
    std::uniform_int_distribution<LONG> x(place.left + 2, place.right - 3);
    std::uniform_int_distribution<LONG> y(place.top + 2, place.bottom - 3);
    return POINT{x(random), y(random)};
}

// The pointer has reached the screen point: every step sent before it has been delivered.
bool WaitForPointerAt(POINT screen, DWORD timeoutMs)
{
    const ULONGLONG deadline = ::GetTickCount64() + timeoutMs;
    for (;;) {
        POINT now;
        if (::GetCursorPos(&now) && now.x == screen.x && now.y == screen.y)
            return true;
        if (::GetTickCount64() >= deadline)
            return false;
        ::Sleep(10);
    }
}

// Presses, moves and releases as a user does, then rests the pointer on a parking point; answers
// whether the pointer got there.
bool Operate(HWND window, const PanelControl& control, int operation, std::mt19937& random)
{
    HostTest::RealPointer pointer;
    const POINT start = RandomPointIn(control.place, random);
    pointer.MoveTo(ToScreen(window, start)).Press();
    if (control.gesture == ControlGesture::DragVertical || control.gesture == ControlGesture::DragHorizontal) {
        const POINT end = RandomPointIn(control.place, random);
        const int steps = std::uniform_int_distribution<int>(2, 6)(random);
        POINT last = start;
        for (int step = 1; step <= steps; ++step) {
            POINT along = start;
            if (control.gesture == ControlGesture::DragVertical)
                along.y = start.y + (end.y - start.y) * step / steps;
            else
                along.x = start.x + (end.x - start.x) * step / steps;
            // xdotool's synchronous move waits for the pointer to move: a move to where it
            // already is would wait for good, with the button still down.
            if (along.x == last.x && along.y == last.y)
                continue;
            pointer.MoveTo(ToScreen(window, along));
            last = along;
        }
    }
    pointer.Release();
    if (control.gesture == ControlGesture::ClickThenRestore)
        return pointer.Send();
    const POINT park = ToScreen(window, ParkingPoint(operation));
    pointer.MoveTo(park);
    return pointer.Send() && WaitForPointerAt(park, 10000);
}

// The caption's buttons put the window away; brought back as a second start of the panel does.
bool RestoreWindow(HWND window)
{
    const ULONGLONG deadline = ::GetTickCount64() + 10000;
    while (::IsWindowVisible(window) && !::IsIconic(window)) {
        if (::GetTickCount64() >= deadline)
            return false;
        ::Sleep(10);
    }
    ::PostMessageW(window, kMsgShowExisting, 0, 0);
    while (!::IsWindowVisible(window) || ::IsIconic(window)) {
        if (::GetTickCount64() >= deadline)
            return false;
        ::Sleep(10);
    }
    // A round trip through the window's queue: the show has been handled and painted.
    ::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_BLOCK, 5000, nullptr);
    return true;
}

struct OutsideWrite {
    int field;
    int32_t number;
};

// Writes 0..3 random values of fields the panel is not being asked to change, spread over the
// time the pointer's steps take, so that they land among the panel's own writes.
std::vector<OutsideWrite> WriteDuringOperation(const std::vector<int>& panelFields, std::mt19937& random)
{
    std::vector<OutsideWrite> writes;
    const int count = std::uniform_int_distribution<int>(0, 3)(random);
    for (int index = 0; index < count; ++index) {
        ::Sleep(std::uniform_int_distribution<DWORD>(0, 120)(random));
        int field;
        do {
            field = std::uniform_int_distribution<int>(0, SettingsLedger::kFieldCount - 1)(random);
        } while (std::find(panelFields.begin(), panelFields.end(), field) != panelFields.end());
        const int32_t number = RandomValueFor(field, random);
        if (WriteEngineValue(field, number))
            writes.push_back({field, number});
    }
    return writes;
}

void PrintSample(const char* when, const ResourceSample& sample)
{
    std::printf("%-24s handles %4lu, GDI objects %4lu, USER objects %4lu, private memory %6.1f MB\n", when,
                sample.handles, sample.gdiObjects, sample.userObjects, sample.privateMegabytes);
}

bool Alive(HANDLE process)
{
    return ::WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
}

// The engine's key with all sixteen values, which the demo engine seeds when it starts.
bool WaitForEngineKey(SettingsLedger::KeyState& key)
{
    const ULONGLONG deadline = ::GetTickCount64() + kWindowWaitMs;
    while (::GetTickCount64() < deadline) {
        if (ReadEngineKey(key) &&
            std::all_of(key, key + SettingsLedger::kFieldCount, [](const SettingsLedger::Value& v) { return v.present; }))
            return true;
        ::Sleep(50);
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    const double minutes = argc > 1 ? std::atof(argv[1]) : 10.0;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10))
                                   : static_cast<unsigned>(::GetTickCount64());
    if (minutes <= 0) {
        std::fprintf(stderr, "panel_soak: the run time must be a positive number of minutes\n");
        return 2;
    }
    if (!HostTest::RealPointer::UsesXdotool())
        std::printf("note: no xdotool under Wine here; the pointer's steps go through SendInput\n");
    std::mt19937 random(seed);
    std::printf("soak of %.1f minutes, seed %u\n", minutes, seed);

    KernelHandle engine =
        StartProcess(SiblingProgram(L"demo_engine.exe") + L" --source sweep --level -12 --apply-settings");
    SettingsLedger::KeyState key;
    if (!engine || !WaitForEngineKey(key)) {
        std::printf("the demo engine did not start or did not seed the engine's key\n");
        if (engine)
            ::TerminateProcess(engine.get(), 1);
        return 1;
    }
    KernelHandle panel = StartProcess(SiblingProgram(L"KorvelAudioPanel.exe"));
    HWND window = panel ? WaitForVisibleWindow(kMainWindowClassName, panel.get(), kWindowWaitMs) : nullptr;
    if (!window) {
        std::printf("the panel's window did not show\n");
        if (panel)
            ::TerminateProcess(panel.get(), 1);
        ::TerminateProcess(engine.get(), 1);
        return 1;
    }

    SettingsLedger ledger;
    WaitForSettledKey(key, kSettleQuietMs, kSettleTimeoutMs);
    ledger.Begin(key);

    const std::vector<PanelControl>& controls = PanelControls();
    const ULONGLONG started = ::GetTickCount64();
    const ULONGLONG runMs = static_cast<ULONGLONG>(minutes * 60000.0);
    ResourceSample afterFirstMinute;
    bool sampledFirstMinute = false;
    long operations = 0, restores = 0, pointerStalls = 0, unsettled = 0;
    long clicks = 0, clicksThatWrote = 0, drags = 0, dragsThatWrote = 0;
    bool panelDied = false, restoreFailed = false;
    while (::GetTickCount64() - started < runMs) {
        if (!Alive(panel.get())) {
            panelDied = true;
            break;
        }
        if (!sampledFirstMinute && ::GetTickCount64() - started >= 60000) {
            afterFirstMinute = Sample(panel.get());
            sampledFirstMinute = true;
        }
        // The caption's buttons 1 time in 40: each takes a hide or minimise and a restore.
        const PanelControl* control;
        do {
            control = &controls[std::uniform_int_distribution<size_t>(0, controls.size() - 1)(random)];
        } while (control->gesture == ControlGesture::ClickThenRestore &&
                 std::uniform_int_distribution<int>(0, 19)(random) != 0);

        std::mt19937 writerRandom(random());
        std::vector<OutsideWrite> writes;
        std::thread writer([&] { writes = WriteDuringOperation(control->fields, writerRandom); });
        if (!Operate(window, *control, static_cast<int>(operations), random))
            ++pointerStalls;
        writer.join();
        for (const OutsideWrite& write : writes)
            ledger.NoteOutsideWrite(write.field, write.number);
        if (control->gesture == ControlGesture::ClickThenRestore) {
            if (!RestoreWindow(window)) {
                restoreFailed = true;
                break;
            }
            ++restores;
        }
        if (!WaitForSettledKey(key, kSettleQuietMs, kSettleTimeoutMs))
            ++unsettled;
        const long changesBefore = ledger.panelChanges();
        ledger.Settle(key, control->fields, control->name);
        const bool drag = control->gesture == ControlGesture::DragVertical ||
                          control->gesture == ControlGesture::DragHorizontal;
        ++(drag ? drags : clicks);
        if (ledger.panelChanges() != changesBefore)
            ++(drag ? dragsThatWrote : clicksThatWrote);
        ++operations;
    }

    // The last values: a whole record from outside, then one slider of the panel's, whose write
    // must carry every other value as the outside writer left it.
    bool lastValuesHeld = false;
    if (Alive(panel.get()) && !restoreFailed) {
        SettingsLedger::KeyState last;
        for (int field = 0; field < SettingsLedger::kFieldCount; ++field) {
            int32_t number = RandomValueFor(field, random);
            // Effects and the equaliser on, so that the slider below can be moved.
            if (field == 0 || field == 2)
                number = 1;
            if (WriteEngineValue(field, number))
                ledger.NoteOutsideWrite(field, number);
            last[field] = SettingsLedger::Value{true, number};
        }
        WaitForSettledKey(key, kSettleQuietMs, kSettleTimeoutMs);
        lastValuesHeld = std::equal(key, key + SettingsLedger::kFieldCount, last);
        ledger.Settle(key, {}, "the last outside record");
        const PanelControl* slider = FindPanelControl("slider_eq_1");
        Operate(window, *slider, static_cast<int>(operations), random);
        WaitForSettledKey(key, kSettleQuietMs, kSettleTimeoutMs);
        ledger.Settle(key, slider->fields, "the last slider move");
        ++operations;
    }
    const bool alive = Alive(panel.get());
    const ResourceSample atEnd = alive ? Sample(panel.get()) : ResourceSample();
    const double ranMinutes = double(::GetTickCount64() - started) / 60000.0;

    std::printf("ran %.1f minutes: %ld operations of the controls (%ld hides or minimises restored), "
                "%ld outside writes, %ld changes by the panel\n",
                ranMinutes, operations, restores, ledger.outsideWrites(), ledger.panelChanges());
    std::printf("clicks that changed a value: %ld of %ld; drags: %ld of %ld (a greyed control or the chosen "
                "mode writes nothing)\n",
                clicksThatWrote, clicks, dragsThatWrote, drags);
    if (sampledFirstMinute)
        PrintSample("after the first minute:", afterFirstMinute);
    if (alive)
        PrintSample("at the end:", atEnd);
    std::printf("(Wine answers 0 for another process's GDI and USER objects; on Windows they are real)\n");
    std::printf("values lost or torn: %ld in %ld checks\n", ledger.wrongValues(), ledger.checks());
    for (const std::string& line : ledger.problems())
        std::printf("  %s\n", line.c_str());
    std::printf("key holds the last values written: %s\n", lastValuesHeld ? "yes" : "no");
    if (pointerStalls || unsettled)
        std::printf("pointer steps not delivered in time: %ld; key still changing at a check: %ld\n", pointerStalls,
                    unsettled);
    if (panelDied)
        std::printf("the panel ended during the soak\n");
    if (restoreFailed)
        std::printf("the window did not come back after a caption button\n");

    bool quitCleanly = false;
    if (alive) {
        ::PostMessageW(window, WM_COMMAND, kTrayCommandQuit, 0);
        quitCleanly = ::WaitForSingleObject(panel.get(), 10000) == WAIT_OBJECT_0;
        if (!quitCleanly)
            ::TerminateProcess(panel.get(), 1);
        std::printf("panel quit through the tray's Quit: %s\n", quitCleanly ? "yes" : "no (terminated)");
    }
    ::TerminateProcess(engine.get(), 0);
    const bool passed = alive && quitCleanly && !restoreFailed && lastValuesHeld && ledger.wrongValues() == 0;
    std::printf("soak %s\n", passed ? "passed" : "FAILED");
    return passed ? 0 : 1;
}
