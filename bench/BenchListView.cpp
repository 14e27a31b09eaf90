// A list of label rows on a real window, 1,000 and 100,000 rows: the first layout (every row
// measured), a layout again (the rows' measures kept), one wheel step of scrolling, and one
// selection step that scrolls the new row into view.

#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>

#include "framework/controls/ListLabelElementView.h"
#include "framework/controls/ListView.h"
#include "framework/core/OwnedHandle.h"
#include "framework/views/ViewHost.h"
#include "support/bench/FastestRun.h"

using namespace DIDizozodor;
using BenchTiming::FastestMs;

namespace {

// Both the popup window's size and the bounds the list is laid out in.
constexpr RECT kClient = {0, 0, 400, 600};

void BenchRows(int rows)
{
    // The window has no WS_VISIBLE, so it is made but never shown.
    HWND window = ::CreateWindowExW(0, L"STATIC", L"list bench", WS_POPUP, 0, 0, kClient.right, kClient.bottom,
                                    nullptr, nullptr, nullptr, nullptr);
    if (window == nullptr) {
        std::printf("no window\n");
        return;
    }
    {
        // The host and the list live in this block so that they are taken down before the window
        // is destroyed below.
        ViewHost host;
        host.AttachWindow(window);
        auto made = std::make_unique<ListView>();
        ListView* const list = made.get();
        list->ConfigureScrollBars(true, false);
        for (int i = 0; i < rows; ++i) {
            ListLabelElementView* row = AppendView(*list, std::make_unique<ListLabelElementView>());
            // Only a row that was appended gets its text.
            if (row != nullptr)
                row->SetViewText((L"row number " + std::to_wstring(i)).c_str());
        }
        if (!host.AttachRoot(std::move(made))) {
            std::printf("attaching the list failed\n");
            ::DestroyWindow(window);
            return;
        }
        // A single run, since only the first layout measures every row; the later runs reuse the
        // kept measures.
        const double firstMs = FastestMs(1, [&] { list->SetBounds(kClient, false); });
        const double againMs = FastestMs(5, [&] { list->SetBounds(kClient, false); });
        bool down = true;
        const double scrollMs = FastestMs(50, [&] {
            // Down and up in turn, so the list stays near the top and never scrolls against its
            // end.
            down ? list->ScrollLineDown() : list->ScrollLineUp();
            down = !down;
        });
        int next = 0;
        const double selectMs = FastestMs(50, [&] {
            // A step of rows / 7 + 1 (143 for 1,000 rows, 14,286 for 100,000) wraps around the
            // list, so each new row lies far from the last.
            next = (next + rows / 7 + 1) % rows;
            (void)list->SelectItem(next, false, true);
        });
        std::printf("%7d rows: first layout %9.3f ms, layout again %9.3f ms, scroll step %7.3f ms, "
                    "select step %7.3f ms\n",
                    rows, firstMs, againMs, scrollMs, selectMs);
    }
    ::DestroyWindow(window);
}

} // namespace

int main()
{
    BenchRows(1000);
    BenchRows(100000);
    return 0;
}
