/*
 * Checks ParseDemoEngineOptions against argument lists. It covers the defaults an empty list
 * yields, that each option lands in its own field, and that --help or -h sets showHelp. It also
 * checks that each bad argument fails with a message containing a given phrase. Every test goes
 * through Parse, which gathers the return value and both out-parameters into one Parsed.
 */
#include "tools/demo_engine/DemoEngineOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Bundles the parser's result with both of its out-parameters, so one case can be checked from a
// single value.
struct Parsed {
    bool ok;
    DemoEngineOptions options;
    std::wstring error;
};

// Takes the arguments by value so that braced lists of literals can be passed straight in.
// result.options is default-constructed before the parser writes to it.
Parsed Parse(std::vector<std::wstring> args)
{
    Parsed result;
    result.ok = ParseDemoEngineOptions(args, result.options, result.error);
    return result;
}

} // namespace

// An empty list must succeed and give a 1000 Hz sine at -40 dBFS, 48000 Hz, a 10 ms interval, no
// settings applied, runSeconds 0, and empty block and event names.
TEST(DemoEngineOptions, DefaultsPublishAQuietSineAtTheEnginesRate)
{
    const Parsed p = Parse({});
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(SignalKind::Sine, p.options.source);
    EXPECT_EQ(1000.0, p.options.frequencyHz);
    EXPECT_EQ(-40.0, p.options.levelDbfs);
    EXPECT_EQ(48000.0, p.options.sampleRate);
    EXPECT_EQ(10u, p.options.intervalMs);
    EXPECT_FALSE(p.options.applySettings);
    EXPECT_EQ(0.0, p.options.runSeconds);
    EXPECT_TRUE(p.options.blockName.empty());
    EXPECT_TRUE(p.options.frameEvent.empty());
}

TEST(DemoEngineOptions, ReadsEveryOption)
{
    // Every option is given once. The doubled backslashes in the block name, settings key and
    // event name must come through unchanged.
    const Parsed p = Parse({L"--source", L"sweep", L"--from", L"50", L"--to", L"8000", L"--period", L"2.5",
                            L"--level", L"-12", L"--rate", L"44100", L"--interval", L"20", L"--apply-settings",
                            L"--seconds", L"3", L"--block-name", L"Local\\x", L"--settings-key", L"HKCU\\Software\\x",
                            L"--frame-event", L"Local\\frames"});
    ASSERT_TRUE(p.ok) << p.error;
    EXPECT_EQ(SignalKind::Sweep, p.options.source);
    EXPECT_EQ(50.0, p.options.sweepFromHz);
    EXPECT_EQ(8000.0, p.options.sweepToHz);
    EXPECT_EQ(2.5, p.options.sweepSeconds);
    EXPECT_EQ(-12.0, p.options.levelDbfs);
    EXPECT_EQ(44100.0, p.options.sampleRate);
    EXPECT_EQ(20u, p.options.intervalMs);
    EXPECT_TRUE(p.options.applySettings);
    EXPECT_EQ(3.0, p.options.runSeconds);
    EXPECT_EQ(L"Local\\x", p.options.blockName);
    EXPECT_EQ(L"HKCU\\Software\\x", p.options.settingsKey);
    EXPECT_EQ(L"Local\\frames", p.options.frameEvent);

    // --file alone selects the WavFile source. A path containing a space stays whole because it
    // arrives as one argument.
    const Parsed wav = Parse({L"--file", L"C:\\music\\a b.wav"});
    ASSERT_TRUE(wav.ok);
    EXPECT_EQ(SignalKind::WavFile, wav.options.source);
    EXPECT_EQ(L"C:\\music\\a b.wav", wav.options.wavPath);

    // showHelp must be set even when an unknown option follows --help.
    EXPECT_TRUE(Parse({L"--level", L"-6", L"--help", L"--bogus"}).options.showHelp);
    EXPECT_TRUE(Parse({L"-h"}).options.showHelp);
}

TEST(DemoEngineOptions, RefusesBadArgumentsWithAReason)
{
    struct Case {
        std::vector<std::wstring> args;
        const wchar_t* reason;
    };
    // Each reason is a phrase the error must contain, not the whole message. The cases cover
    // unknown options, a missing value, and non-numeric, empty and NaN numbers. They also cover
    // range limits, frequencies at or above half the sample rate (30000 with the default 48000, or
    // a sweep ending at exactly 24000), a fractional interval, and clashes between --source and
    // --file.
    const Case cases[] = {
        {{L"--bogus", L"1"}, L"unknown option --bogus"},
        {{L"stray"}, L"unexpected argument \"stray\""},
        {{L"--frequency"}, L"--frequency needs a value"},
        {{L"--frequency", L"12k"}, L"needs a number, not \"12k\""},
        {{L"--frequency", L""}, L"needs a number"},
        {{L"--frequency", L"nan"}, L"needs a number"},
        {{L"--frequency", L"-5"}, L"--frequency must be between"},
        {{L"--frequency", L"30000"}, L"below half the sample rate"},
        {{L"--source", L"sweep", L"--to", L"24000"}, L"below half the sample rate"},
        {{L"--level", L"3"}, L"--level must be between -120 and 0"},
        {{L"--rate", L"1000"}, L"--rate must be between"},
        {{L"--interval", L"0"}, L"--interval must be a whole number"},
        {{L"--interval", L"2.5"}, L"--interval must be a whole number"},
        {{L"--source", L"square"}, L"unknown source \"square\""},
        {{L"--source", L"wav"}, L"needs --file"},
        {{L"--source", L"pink", L"--file", L"a.wav"}, L"--file goes only with the wav source"},
    };
    for (const Case& c : cases) {
        // Labels each failure with its expected reason, since the argument list itself is not
        // printed.
        SCOPED_TRACE(testing::PrintToString(c.reason));
        const Parsed p = Parse(c.args);
        EXPECT_FALSE(p.ok);
        // Searching with find pins down only the telling part of each message, not its exact
        // wording.
        EXPECT_NE(std::wstring::npos, p.error.find(c.reason)) << testing::PrintToString(p.error);
    }
}
