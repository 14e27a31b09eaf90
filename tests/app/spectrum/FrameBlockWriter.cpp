// Stands in for the engine in the spectrum tests: creates the shared block in its own process,
// fills it with a cosine at the bin given on the command line and keeps it alive until the
// test signals the named event given as the second argument (or 30 seconds pass).

#include <windows.h>
#include <shellapi.h>

#include <cmath>
#include <cwchar>
#include <cstdlib>

#include "app/spectrum/SharedFrameBlock.h"

int main()
{
    int count = 0;
    wchar_t** args = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!args || count != 3)
        return 2;
    const int bin = static_cast<int>(std::wcstol(args[1], nullptr, 10));
    DIDizozodor::KernelHandle done(::OpenEventW(SYNCHRONIZE, FALSE, args[2]));
    ::LocalFree(args);
    if (!done)
        return 3;

    SharedFrameBlock block;
    if (!OpenFrameBlock(block))
        return 4;
    float* samples = block.WritableSamples();
    for (int n = 0; n < 256; ++n)
        samples[n] = static_cast<float>(std::cos(2 * 3.14159265358979323846 * bin * n / 256));

    ::WaitForSingleObject(done.get(), 30000);
    return 0;
}
