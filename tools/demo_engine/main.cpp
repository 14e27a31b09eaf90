// demo_engine: a console program that stands in for the Korvel audio engine (see --help).

#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

#include "framework/core/OwnedHandle.h"
#include "tools/demo_engine/ConsoleStopSignal.h"
#include "tools/demo_engine/DemoEngine.h"
#include "tools/demo_engine/DemoEngineOptions.h"

int main()
{
    int count = 0;
    wchar_t** argv = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    const DIDizozodor::LocalMemory ownedArgv(argv);
    std::vector<std::wstring> args;
    // Argument 0 is the program's own path and is skipped. A null argv, when CommandLineToArgvW
    // fails, leaves the list empty.
    for (int i = 1; argv && i < count; ++i)
        args.emplace_back(argv[i]);

    DemoEngineOptions options;
    std::wstring error;
    // Bad options print the parser's reason and end the program before any stop handler or engine
    // is set up.
    if (!ParseDemoEngineOptions(args, options, error)) {
        std::fwprintf(stderr, L"demo_engine: %ls\nRun demo_engine --help for the options.\n", error.c_str());
        return kExitBadArguments;
    }
    if (options.showHelp) {
        std::fwprintf(stdout, L"%ls", DemoEngineUsage());
        return kExitStopped;
    }

    // The Ctrl+C handler must be in place before the engine runs, because RunDemoEngine is handed
    // its event.
    ConsoleStopSignal stop;
    if (!stop.IsReady()) {
        std::fwprintf(stderr, L"demo_engine: cannot install the Ctrl+C handler\n");
        return kExitCannotRun;
    }
    return RunDemoEngine(options, stop.Event());
}
