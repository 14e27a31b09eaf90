#pragma once

// The attribute text the view benchmarks apply, OS-free so the portable table and the real
// views are timed on the same input.

#include <cwchar>
#include <string>

namespace BenchTiming {

// Ten pairs of the kinds the panel's layout sets on its views; `index` varies the name,
// position and tooltip.
inline std::wstring TypicalPairs(int index)
{
    wchar_t pairs[512];
    std::swprintf(pairs, 512,
                  L"name=\"slider_eq_%d\" pos=\"%d,20,%d,116\" padding=\"0,4,0,4\" "
                  L"bkimage=\"file='track.png' corner='2,2,2,2'\" bkcolor=\"#FF203040\" bordersize=\"1\" "
                  L"bordercolor=\"#FF405060\" tooltip=\"Band %d<n>gain\" float=\"0.5,0,0.5,0\" visible=\"true\"",
                  index, index % 900, index % 900 + 24, index);
    return pairs;
}

} // namespace BenchTiming
