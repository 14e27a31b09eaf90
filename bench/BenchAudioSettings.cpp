// Times the settings store on the registry it runs against: one full read of the sixteen values,
// one save of them, and the delay from a write by another process to the listener's report.

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

#include "app/audio/AudioProcessSetting.h"
#include "framework/core/OwnedHandle.h"
#include "support/app/ChildProcess.h"

namespace {

const wchar_t kBenchKey[] = L"SOFTWARE\\Korvel\\Bench\\AudioSettings";
const wchar_t kGoEventName[] = L"Local\\KorvelBenchAudioSettingsGo";

double Microseconds(LONGLONG ticks)
{
    // Read once, on the first call; 25 ticks at a 10 MHz counter give 2.5 microseconds.
    static const LONGLONG frequency = [] {
        LARGE_INTEGER value;
        ::QueryPerformanceFrequency(&value);
        return value.QuadPart;
    }();
    return static_cast<double>(ticks) * 1e6 / static_cast<double>(frequency);
}

LONGLONG Now()
{
    LARGE_INTEGER value;
    ::QueryPerformanceCounter(&value);
    return value.QuadPart;
}

void PrintFigures(const char* what, std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    const size_t count = samples.size();
    // Indexes into the sorted samples, which must not be empty: with 400 samples the median is
    // entry 200 and p90 entry 360.
    std::printf("%-44s median %8.1f us   p90 %8.1f us   max %8.1f us   (n=%zu)\n", what,
                samples[count / 2], samples[count * 9 / 10], samples.back(), count);
}

// Wakes the benchmark when the report it waits for arrives.
class ArrivalListener : public IAudioProcessSettingChangedListener {
public:
    ArrivalListener() : arrived_(::CreateEventW(nullptr, FALSE, FALSE, nullptr)) {}
    void Expect(int32_t mode) { expected_ = mode; }
    void OnAudioProcessSettingChanged(const AudioProcessSettingRecord& record) override
    {
        // Reports of any other mode are ignored; the time is stored before the event is set, so
        // the waiter reads the arrival of the report it was waiting for.
        if (record.mode == expected_) {
            arrivedAt_ = Now();
            ::SetEvent(arrived_.get());
        }
    }
    // False after ten seconds without a matching report.
    bool Wait() const { return ::WaitForSingleObject(arrived_.get(), 10000) == WAIT_OBJECT_0; }
    LONGLONG ArrivedAt() const { return arrivedAt_; }

private:
    DIDizozodor::KernelHandle arrived_;
    // -1 until the first Expect, and rounds count from 1.
    std::atomic<int32_t> expected_{-1};
    std::atomic<LONGLONG> arrivedAt_{0};
};

bool MeasureOtherProcessDelay(const RegistryLocation& where, int rounds)
{
    // Auto-reset and named, and passed by name in the writer's command line, so each SetEvent
    // releases the writer once.
    DIDizozodor::KernelHandle go(::CreateEventW(nullptr, FALSE, FALSE, kGoEventName));
    const std::wstring command = SiblingProgram(L"audio_registry_writer.exe") + L" \"" + kBenchKey +
                                 L"\" on-event " + kGoEventName + L" " + std::to_wstring(rounds);
    DIDizozodor::KernelHandle process;
    if (go)
        process = StartProcess(command);
    if (!process) {
        std::printf("could not start the writer process\n");
        return false;
    }

    ArrivalListener listener;
    AudioProcessSetting store(where);
    store.SetListener(&listener);
    store.Start();

    std::vector<double> delays;
    // Each round expects the round number as mode, so a report left over from an earlier round
    // cannot end a later wait.
    for (int32_t round = 1; round <= rounds; ++round) {
        listener.Expect(round);
        // Stamped before the writer is released, so the delay covers everything from the release
        // to the report.
        const LONGLONG start = Now();
        ::SetEvent(go.get());
        if (!listener.Wait()) {
            std::printf("no report for round %d\n", round);
            break;
        }
        delays.push_back(Microseconds(listener.ArrivedAt() - start));
    }
    store.SetListener(nullptr);
    ::WaitForSingleObject(process.get(), 10000);
    if (delays.empty())
        return false;
    PrintFigures("write by another process -> listener report", delays);
    return true;
}

} // namespace

int main()
{
    const RegistryLocation where = {HKEY_LOCAL_MACHINE, kBenchKey};
    ::RegDeleteTreeW(HKEY_LOCAL_MACHINE, kBenchKey);
    // The key is deleted first, so every run seeds its values from scratch and the figures do not
    // depend on an earlier run.
    if (!SeedMissingSettingValues(where)) {
        std::printf("cannot create HKLM\\%ls\n", kBenchKey);
        return 1;
    }

    const int kRounds = 400;
    {
        AudioProcessSetting store(where);
        std::vector<double> loads;
        std::vector<double> saves;
        AudioProcessSettingRecord record = StartSettingsRecord();
        for (int round = 0; round < kRounds; ++round) {
            LONGLONG start = Now();
            store.LoadSettings();
            loads.push_back(Microseconds(Now() - start));

            // One band changes each round, to a value between -6 and 6, so successive saves write
            // different records: round 20 sets band 20 % kEqBandCount to 20 % 13 - 6 = 1.
            record.eqGains[round % kEqBandCount] = round % 13 - 6;
            start = Now();
            const bool saved = store.SaveSettings(record);
            saves.push_back(Microseconds(Now() - start));
            if (!saved) {
                std::printf("SaveSettings failed in round %d\n", round);
                ::RegDeleteTreeW(HKEY_LOCAL_MACHINE, kBenchKey);
                return 1;
            }
        }
        PrintFigures("LoadSettings (16 values, Wine registry)", loads);
        PrintFigures("SaveSettings (16 values, Wine registry)", saves);
    }

    const bool delayMeasured = MeasureOtherProcessDelay(where, 200);
    ::RegDeleteTreeW(HKEY_LOCAL_MACHINE, kBenchKey);
    // Exit code 1 when no delay was measured.
    return delayMeasured ? 0 : 1;
}
