/*
 * Parses the demo engine's command line into DemoEngineOptions in one pass. Number options go
 * through a table that names the field each one sets and its allowed range; the other options are
 * matched one by one. Checks that involve more than one option run only after the whole line is
 * read. Options may come in any order, and a later value overwrites an earlier one. Help stops
 * parsing at once.
 */
#include "tools/demo_engine/DemoEngineOptions.h"

#include <cmath>
#include <cwchar>

namespace {

// The whole text must be consumed, so "", "12abc", "inf" and "nan" are refused. wcstod still skips
// leading whitespace, so " 5" is accepted.
bool ParseNumber(const std::wstring& text, double& value)
{
    if (text.empty())
        return false;
    wchar_t* end = nullptr;
    const double parsed = std::wcstod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

// The pointer to a member lets one loop check and set any double field of the options.
struct NumberOption {
    const wchar_t* name;
    double DemoEngineOptions::*field;
    double low;
    double high;
};

// Frequencies are checked against the sample rate after all options are read.
const NumberOption kNumberOptions[] = {
    {L"--frequency", &DemoEngineOptions::frequencyHz, 1.0, 1e6},
    {L"--from", &DemoEngineOptions::sweepFromHz, 1.0, 1e6},
    {L"--to", &DemoEngineOptions::sweepToHz, 1.0, 1e6},
    {L"--period", &DemoEngineOptions::sweepSeconds, 0.1, 3600.0},
    {L"--level", &DemoEngineOptions::levelDbfs, -120.0, 0.0},
    {L"--rate", &DemoEngineOptions::sampleRate, 8000.0, 192000.0},
    {L"--seconds", &DemoEngineOptions::runSeconds, 0.0, 1e7},
};

// Formats with %g, so 192000 prints as "192000" but 1e6 prints as "1e+06" in the messages.
std::wstring RangeText(double value)
{
    wchar_t buffer[32];
    std::swprintf(buffer, 32, L"%g", value);
    return buffer;
}

// Leaves `kind` unchanged when the text matches none of the four names.
bool ParseSource(const std::wstring& text, SignalKind& kind)
{
    if (text == L"sine")
        kind = SignalKind::Sine;
    else if (text == L"sweep")
        kind = SignalKind::Sweep;
    else if (text == L"pink")
        kind = SignalKind::PinkNoise;
    else if (text == L"wav")
        kind = SignalKind::WavFile;
    else
        return false;
    return true;
}

} // namespace

bool ParseDemoEngineOptions(const std::vector<std::wstring>& args, DemoEngineOptions& options, std::wstring& error)
{
    // Records an explicit --source so that --file does not override it.
    bool sourceGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::wstring& arg = args[i];
        // Answers at once; arguments after the help flag are not read, but an error in an earlier
        // one has already been answered.
        if (arg == L"--help" || arg == L"-h" || arg == L"/?") {
            options.showHelp = true;
            return true;
        }
        if (arg == L"--apply-settings") {
            options.applySettings = true;
            continue;
        }
        // Anything not starting with "--" is refused, including a bare file path.
        if (arg.compare(0, 2, L"--") != 0) {
            error = L"unexpected argument \"" + arg + L"\"";
            return false;
        }
        // Every remaining option takes the next argument as its value, even one starting with
        // "--": "--level --rate" reads "--rate" as the level and fails as a number.
        if (i + 1 >= args.size()) {
            error = arg + L" needs a value";
            return false;
        }
        const std::wstring& value = args[++i];

        bool known = false;
        // The table names are distinct, so at most one entry matches.
        for (const NumberOption& option : kNumberOptions) {
            if (arg != option.name)
                continue;
            known = true;
            double number = 0;
            if (!ParseNumber(value, number)) {
                error = arg + L" needs a number, not \"" + value + L"\"";
                return false;
            }
            if (number < option.low || number > option.high) {
                error = arg + L" must be between " + RangeText(option.low) + L" and " + RangeText(option.high);
                return false;
            }
            options.*option.field = number;
        }
        if (known)
            continue;

        if (arg == L"--source") {
            if (!ParseSource(value, options.source)) {
                error = L"unknown source \"" + value + L"\" (sine, sweep, pink or wav)";
                return false;
            }
            sourceGiven = true;
        } else if (arg == L"--file") {
            options.wavPath = value;
            // --file implies the wav source only when no --source came earlier. "--source sine
            // --file x" keeps sine and then fails the check below, as does "--file x --source
            // sine".
            if (!sourceGiven)
                options.source = SignalKind::WavFile;
        } else if (arg == L"--interval") {
            double number = 0;
            // The interval must be a whole number from 1 to 1000; "10.5" is refused.
            if (!ParseNumber(value, number) || number < 1 || number > 1000 || number != std::floor(number)) {
                error = L"--interval must be a whole number of milliseconds from 1 to 1000";
                return false;
            }
            options.intervalMs = static_cast<unsigned>(number);
        } else if (arg == L"--block-name") {
            options.blockName = value;
        } else if (arg == L"--settings-key") {
            options.settingsKey = value;
        } else if (arg == L"--frame-event") {
            options.frameEvent = value;
        } else {
            error = L"unknown option " + arg + L" (see --help)";
            return false;
        }
    }

    if (options.source == SignalKind::WavFile && options.wavPath.empty()) {
        error = L"the wav source needs --file PATH";
        return false;
    }
    if (options.source != SignalKind::WavFile && !options.wavPath.empty()) {
        error = L"--file goes only with the wav source";
        return false;
    }
    // These limits depend on the final rate. At --rate 8000 the limit is 4000 Hz, so the default
    // sweep end of 20000 Hz is refused unless --to is given.
    const double nyquist = options.sampleRate / 2;
    if (options.source == SignalKind::Sine && options.frequencyHz >= nyquist) {
        error = L"--frequency must be below half the sample rate (" + RangeText(nyquist) + L" Hz)";
        return false;
    }
    if (options.source == SignalKind::Sweep && (options.sweepFromHz >= nyquist || options.sweepToHz >= nyquist)) {
        error = L"--from and --to must be below half the sample rate (" + RangeText(nyquist) + L" Hz)";
        return false;
    }
    return true;
}

// A single static text; the caller prints it.
const wchar_t* DemoEngineUsage()
{
    return L"demo_engine: stands in for the Korvel audio engine beside the control panel.\n"
           L"It creates the engine's settings key with its start values where they are missing,\n"
           L"and publishes 256 samples of a test signal in the engine's shared block every 10 ms.\n"
           L"\n"
           L"Usage: demo_engine [options]\n"
           L"  --source sine|sweep|pink|wav   signal to publish (default sine)\n"
           L"  --frequency HZ                 sine frequency (default 1000)\n"
           L"  --from HZ --to HZ              sweep range (default 20 to 20000)\n"
           L"  --period SECONDS               length of one sweep (default 10)\n"
           L"  --file PATH                    WAV file to loop (16-bit PCM or 32-bit float);\n"
           L"                                 implies --source wav\n"
           L"  --level DBFS                   signal level, -120 to 0 (default -40); for a WAV\n"
           L"                                 file, the level its full scale is played at\n"
           L"  --rate HZ                      sample rate of generated signals (default 48000)\n"
           L"  --interval MS                  publishing interval (default 10)\n"
           L"  --apply-settings               shape the signal with the panel's switch and\n"
           L"                                 equaliser, following every change of the key\n"
           L"  --seconds N                    stop after N seconds (default: run until Ctrl+C)\n"
           L"  --block-name NAME              publish under another name (for testing)\n"
           L"  --settings-key HKLM\\PATH|HKCU\\PATH  use another settings key (for testing)\n"
           L"  --frame-event NAME             set this named event after every publish, so that\n"
           L"                                 a reader can wait for each new frame (for testing)\n"
           L"  --help                         show this text\n"
           L"\n"
           L"Exit codes: 0 stopped normally, 1 could not run, 2 bad arguments.\n";
}
