// View lookup speed on a host holding 10,000 views (100 rows of 100 views, each row a
// container): FindViewByName with names spread over the tree and with one name asked for
// again and again, and FindViewAt hit tests at points spread over the window.

#include <chrono>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "framework/views/ViewHost.h"
#include "support/views/ProbeView.h"
#include "support/views/HandOver.h"

using namespace DIDizozodor;
using HostTest::ProbeContainer;
using HostTest::ProbeView;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRows = 100;
constexpr int kColumns = 100;
constexpr int kCell = 10;

template <typename Work>
void Report(const char* what, int lookups, Work work)
{
    const Clock::time_point start = Clock::now();
    const int found = work();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("%-44s %12.0f lookups/s   (%d lookups, %d found)\n", what, lookups / seconds, lookups, found);
}

} // namespace

int main()
{
    ViewHost host;
    auto* root = new ProbeContainer(L"root", RECT{0, 0, kColumns * kCell, kRows * kCell});
    std::vector<std::wstring> names;
    for (int row = 0; row < kRows; ++row) {
        wchar_t rowName[32];
        std::swprintf(rowName, 32, L"row_%d", row);
        auto* line = root->Add(new ProbeContainer(rowName, RECT{0, row * kCell, kColumns * kCell, (row + 1) * kCell}));
        for (int column = 0; column < kColumns - 1; ++column) {
            wchar_t name[32];
            std::swprintf(name, 32, L"view_%d_%d", row, column);
            names.push_back(name);
            line->Add(new ProbeView(name, RECT{column * kCell, row * kCell, (column + 1) * kCell, (row + 1) * kCell}));
        }
    }
    if (!host.AttachRoot(Owned(root))) {
        std::printf("attaching the tree failed\n");
        return 1;
    }
    std::printf("tree of %d views\n", 1 + kRows * kColumns);

    const int kNameLookups = 1000000;
    Report("FindViewByName, names spread over the tree", kNameLookups, [&] {
        int found = 0;
        for (int i = 0; i < kNameLookups; ++i)
            found += host.FindViewByName(names[(static_cast<size_t>(i) * 7919u) % names.size()].c_str()) != nullptr;
        return found;
    });
    Report("FindViewByName, one name again and again", kNameLookups, [&] {
        int found = 0;
        for (int i = 0; i < kNameLookups; ++i)
            found += host.FindViewByName(L"view_50_50") != nullptr;
        return found;
    });

    // Each hit test walks the row containers from the topmost and then one row.
    const int kPointLookups = 20000;
    Report("FindViewAt, points spread over the window", kPointLookups, [&] {
        int found = 0;
        for (int i = 0; i < kPointLookups; ++i) {
            const unsigned spread = static_cast<unsigned>(i) * 2654435761u;
            const POINT point = {static_cast<LONG>(spread % (kColumns * kCell)),
                                 static_cast<LONG>((spread >> 12) % (kRows * kCell))};
            found += host.FindViewAt(point) != nullptr;
        }
        return found;
    });
    return 0;
}
