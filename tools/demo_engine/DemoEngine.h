#pragma once

// The demo engine's main loop: publishes the chosen signal in the shared block at a steady
// rate, shaped by the panel's equaliser when asked to, until told to stop.

#include <windows.h>

#include <string>

#include "tools/demo_engine/DemoEngineOptions.h"

enum DemoEngineExit {
    kExitStopped = 0,
    kExitCannotRun = 1,
    kExitBadArguments = 2,
};

// Runs until `stopEvent` is signalled or the requested run time is over. Reports progress on
// standard output and problems on standard error. Answers one of the exit codes above.
int RunDemoEngine(const DemoEngineOptions& options, HANDLE stopEvent);
