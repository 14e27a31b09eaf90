#pragma once

// The demo engine's command line. Needs no operating system.

#include <string>
#include <vector>

enum class SignalKind { Sine, Sweep, PinkNoise, WavFile };

struct DemoEngineOptions {
    SignalKind source = SignalKind::Sine;
    double frequencyHz = 1000.0;
    double sweepFromHz = 20.0;
    double sweepToHz = 20000.0;
    double sweepSeconds = 10.0;
    std::wstring wavPath;
    double levelDbfs = -40.0;
    double sampleRate = 48000.0;
    unsigned intervalMs = 10;
    bool applySettings = false;
    // 0 runs until Ctrl+C.
    double runSeconds = 0.0;
    std::wstring blockName;    // empty: the engine's own block
    std::wstring settingsKey;  // empty: the engine's own key
    std::wstring frameEvent;   // empty: none; else a named event set after every publish
    bool showHelp = false;
};

// Parses the arguments after the program name. Answers false with a one-line reason in
// `error` for an unknown option, a missing or malformed value, or a value out of range.
bool ParseDemoEngineOptions(const std::vector<std::wstring>& args, DemoEngineOptions& options, std::wstring& error);

// The text of --help.
const wchar_t* DemoEngineUsage();
