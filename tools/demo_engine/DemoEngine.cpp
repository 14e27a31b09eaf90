/*
 * Runs the demo engine's publishing loop. It builds a signal source from the options: a generator,
 * or a WAV file read whole and decoded. It then seeds the settings key and optionally follows it,
 * opens the shared frame block and an optional named frame event. On each tick it renders one
 * chunk, shapes it with the equaliser, slides it into a window the size of the block and copies
 * that window into the block. Readers see the window rather than the chunk, so a chunk shorter
 * than the block leaves older samples visible. The loop paces itself on the tick count and ends on
 * the stop event or when the run time is over.
 */
#include "tools/demo_engine/DemoEngine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "app/spectrum/SharedFrameBlock.h"
#include "framework/core/OwnedHandle.h"
#include "tools/demo_engine/EngineSettingsFollower.h"
#include "tools/demo_engine/PeakingEqualizer.h"
#include "tools/demo_engine/SignalSources.h"
#include "tools/demo_engine/WavDecoder.h"

namespace {

// Larger files are refused rather than read into memory whole.
constexpr LONGLONG kLargestWavBytes = 512LL * 1024 * 1024;

// Writes one line to standard error with the program name in front; `what` and `detail` are joined
// with no separator, so each `what` carries its own trailing space or wording.
void ReportError(const wchar_t* what, const std::wstring& detail)
{
    std::fwprintf(stderr, L"demo_engine: %ls%ls\n", what, detail.c_str());
}

// Asks the system for the message text of `code` in a buffer the system allocates, and falls back
// to "error N" when no text comes back.
std::wstring SystemErrorText(DWORD code)
{
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                              FORMAT_MESSAGE_IGNORE_INSERTS,
                                          nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    const DIDizozodor::LocalMemory owned(text);
    // The returned length counts characters without the terminator, so the string copies exactly
    // the message.
    std::wstring result = length && text ? std::wstring(text, length) : L"error " + std::to_wstring(code);
    // Strips the line end and final full stop so the text can follow a colon mid-sentence; a
    // message ending in ".\r\n" loses all three characters.
    while (!result.empty() && (result.back() == L'\n' || result.back() == L'\r' || result.back() == L'.'))
        result.pop_back();
    return result;
}

// Reads a whole file into `bytes`. Files above the size limit are refused before anything is
// allocated. On failure `error` holds the system's text.
bool ReadFileBytes(const std::wstring& path, std::vector<uint8_t>& bytes, std::wstring& error)
{
    DIDizozodor::KernelHandle file(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                                 FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        error = SystemErrorText(::GetLastError());
        return false;
    }
    LARGE_INTEGER size = {};
    if (!::GetFileSizeEx(file.get(), &size)) {
        error = SystemErrorText(::GetLastError());
        return false;
    }
    // Checked before the resize, so the cast to size_t below only ever sees a size within the
    // limit.
    if (size.QuadPart > kLargestWavBytes) {
        error = L"the file is larger than 512 MiB";
        return false;
    }
    bytes.resize(static_cast<std::size_t>(size.QuadPart));
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD read = 0;
        // ReadFile takes a DWORD count, so the file is read in pieces of at most 1 << 24 bytes; a
        // 40 MiB file takes three reads of 16, 16 and 8 MiB.
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 24));
        if (!::ReadFile(file.get(), bytes.data() + done, want, &read, nullptr)) {
            error = SystemErrorText(::GetLastError());
            return false;
        }
        // A zero read means the file ended before its reported size; the loop stops and the vector
        // is trimmed to what actually arrived.
        if (read == 0)
            break;
        done += read;
    }
    bytes.resize(done);
    return true;
}

// Label for the start-up line; "?" covers a value outside the enum.
const wchar_t* SourceName(SignalKind kind)
{
    switch (kind) {
    case SignalKind::Sine: return L"sine";
    case SignalKind::Sweep: return L"sweep";
    case SignalKind::PinkNoise: return L"pink noise";
    case SignalKind::WavFile: return L"WAV file";
    }
    return L"?";
}

// Builds the source; a WAV file brings its own sample rate, written to `sampleRate`.
std::unique_ptr<SignalSource> MakeSource(const DemoEngineOptions& options, double& sampleRate)
{
    // Generators get this amplitude directly; for example, -40 dBFS gives 0.01.
    const double amplitude = AmplitudeFromDbfs(options.levelDbfs);
    // Only the WAV path below overrides this rate; the generators use the rate from the options.
    sampleRate = options.sampleRate;
    switch (options.source) {
    case SignalKind::Sine:
        return std::make_unique<SineSource>(options.frequencyHz, sampleRate, amplitude);
    case SignalKind::Sweep:
        return std::make_unique<SweepSource>(options.sweepFromHz, options.sweepToHz, options.sweepSeconds, sampleRate,
                                             amplitude);
    case SignalKind::PinkNoise:
        return std::make_unique<PinkNoiseSource>(amplitude);
    case SignalKind::WavFile:
        break;
    }
    std::vector<uint8_t> bytes;
    std::wstring error;
    // Any read or decode failure is reported here and answers null, which RunDemoEngine turns into
    // kExitCannotRun.
    if (!ReadFileBytes(options.wavPath, bytes, error)) {
        ReportError(L"cannot read ", L"\"" + options.wavPath + L"\": " + error);
        return nullptr;
    }
    DecodedWav wav;
    std::string reason;
    if (!DecodeWav(bytes.data(), bytes.size(), wav, reason)) {
        ReportError(L"cannot play ", L"\"" + options.wavPath + L"\": " + std::wstring(reason.begin(), reason.end()));
        return nullptr;
    }
    // An empty file is only a warning: the loop source renders zeros when it holds no samples.
    if (wav.mono.empty())
        ReportError(L"warning: ", L"\"" + options.wavPath + L"\" holds no samples; publishing silence");
    sampleRate = wav.sampleRate;
    // --level sets the level of a full-scale recording.
    return std::make_unique<SampleLoopSource>(std::move(wav.mono), amplitude);
}

// Prints each equaliser change as it is taken; the flush makes a reader on a pipe see the line at
// once.
void PrintEqualizer(const EqualizerSettings& settings)
{
    if (!settings.enabled) {
        std::fwprintf(stdout, L"settings: equaliser off\n");
    } else {
        std::fwprintf(stdout, L"settings: equaliser on, gains");
        for (int gain : settings.gainsDb)
            std::fwprintf(stdout, L" %d", gain);
        std::fwprintf(stdout, L" dB\n");
    }
    std::fflush(stdout);
}

// Keeps the newest 256 samples: what the block shows after each tick.
class FrameWindow {
public:
    // A chunk at least a frame long replaces the whole window with its newest tail; for example,
    // 480 samples into a 256-sample window copies samples 224..479. A shorter chunk shifts the old
    // samples left by `count` and appends itself at the end, so the oldest sample always comes
    // first.
    void Push(const float* samples, std::size_t count)
    {
        if (count >= kFrameSamples) {
            std::memcpy(frame_, samples + count - kFrameSamples, sizeof frame_);
            return;
        }
        // Source and destination overlap here, which is why memmove is used rather than memcpy.
        std::memmove(frame_, frame_ + count, (kFrameSamples - count) * sizeof(float));
        std::memcpy(frame_ + kFrameSamples - count, samples, count * sizeof(float));
    }
    const float* Samples() const { return frame_; }

private:
    // The window length follows the block's size in floats, so the copy into the block is always
    // one whole window.
    static constexpr std::size_t kFrameSamples = kFrameBlockBytes / sizeof(float);
    float frame_[kFrameSamples] = {};
};

} // namespace

// The order matters. The source is built before the equaliser and the tick size because a WAV file
// decides the sample rate. The block and the frame event must exist before the first publish.
int RunDemoEngine(const DemoEngineOptions& options, HANDLE stopEvent)
{
    HKEY root = HKEY_LOCAL_MACHINE;
    std::wstring subKey = L"SOFTWARE\\Korvel\\Audio By Korvel";
    // An empty option keeps the default key; a malformed key is the only argument error found at
    // this stage.
    if (!options.settingsKey.empty() && !ParseSettingsKey(options.settingsKey, root, subKey)) {
        ReportError(L"--settings-key must start with HKLM\\ or HKCU\\, not ", L"\"" + options.settingsKey + L"\"");
        return kExitBadArguments;
    }
    const std::wstring blockName = options.blockName.empty() ? kFrameBlockName : options.blockName;

    double sampleRate = options.sampleRate;
    std::unique_ptr<SignalSource> source = MakeSource(options, sampleRate);
    if (!source)
        return kExitCannotRun;

    // The engine's installer would have made the key; without it the panel has nothing to show.
    EngineSettingsFollower settings(root, subKey);
    // Failing to seed is only a warning; publishing goes on without the key.
    if (!settings.SeedStartValues())
        ReportError(L"warning: cannot create the settings key or write its start values ",
                    L"(writing under HKEY_LOCAL_MACHINE needs an administrator)");

    SharedFrameBlock block;
    if (!OpenFrameBlock(block, blockName.c_str())) {
        ReportError(L"cannot create the shared block ",
                    L"\"" + blockName + L"\": " + SystemErrorText(::GetLastError()));
        return kExitCannotRun;
    }

    // Auto-reset, made by whichever side comes first: each wait of a reader ends at a frame
    // published after the one it last saw.
    DIDizozodor::KernelHandle frameEvent;
    // The frame event is made only when a name was given; otherwise readers poll the block.
    if (!options.frameEvent.empty()) {
        frameEvent.reset(::CreateEventW(nullptr, FALSE, FALSE, options.frameEvent.c_str()));
        if (!frameEvent) {
            ReportError(L"cannot create the frame event ",
                        L"\"" + options.frameEvent + L"\": " + SystemErrorText(::GetLastError()));
            return kExitCannotRun;
        }
    }

    // Built with the final sample rate. It stays disabled, and so passes samples through, until
    // the first change is taken.
    PeakingEqualizer equalizer(sampleRate);
    // Without --apply-settings the follower is never started, so TakeChange always answers false
    // and the equaliser stays off.
    if (options.applySettings)
        settings.Start();

    std::fwprintf(stdout, L"publishing %ls at %g Hz in \"%ls\" every %u ms%ls; Ctrl+C stops\n",
                  SourceName(options.source), sampleRate, blockName.c_str(), options.intervalMs,
                  options.applySettings ? L", following the panel's equaliser" : L"");
    std::fflush(stdout);

    // For example, 48000 Hz at 10 ms gives 480 samples per tick and 8000 Hz at 1 ms gives 8; the
    // result is never less than 1.
    const std::size_t samplesPerTick =
        std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(sampleRate * options.intervalMs / 1000.0)));
    std::vector<float> chunk(samplesPerTick);
    FrameWindow window;

    const ULONGLONG start = ::GetTickCount64();
    // A run time of 0 seconds gives 0 here, which the check below reads as no limit.
    const ULONGLONG runMs = static_cast<ULONGLONG>(options.runSeconds * 1000.0);
    ULONGLONG nextTick = start;
    for (;;) {
        EqualizerSettings changed;
        // Taken before rendering, so the chunk published on this tick already uses the latest
        // gains.
        if (settings.TakeChange(changed)) {
            equalizer.Apply(changed);
            PrintEqualizer(changed);
        }
        source->Render(chunk.data(), chunk.size());
        equalizer.Process(chunk.data(), chunk.size());
        window.Push(chunk.data(), chunk.size());
        std::memcpy(block.WritableSamples(), window.Samples(), kFrameBlockBytes);
        if (frameEvent)
            ::SetEvent(frameEvent.get());

        const ULONGLONG now = ::GetTickCount64();
        // Checked after publishing, so the frame rendered on the last tick still reaches readers.
        if (runMs && now - start >= runMs)
            break;
        // A steady average rate: the next tick is planned from the last one, not from now,
        // unless the process was held up for long (then it starts afresh rather than racing).
        nextTick += options.intervalMs;
        // Example with a 10 ms interval: if nextTick is 880 while now is 1000, then 880 + 100 <
        // 1000, so the plan restarts at 1000. A lag of 50 ms is instead caught up by waits of 0.
        if (nextTick + 10 * options.intervalMs < now)
            nextTick = now;
        // A tick already in the past waits 0, so late ticks run back to back.
        const DWORD wait = nextTick > now ? static_cast<DWORD>(nextTick - now) : 0;
        // Any result other than a timeout ends the loop, including a signalled stop.
        if (::WaitForSingleObject(stopEvent, wait) != WAIT_TIMEOUT)
            break;
    }
    std::fwprintf(stdout, L"stopped\n");
    std::fflush(stdout);
    return kExitStopped;
}
