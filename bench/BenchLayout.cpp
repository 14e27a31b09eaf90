// Layout speed on a tree of 10,000 views: 100 rows stacked by a vertical layout, each row a
// horizontal layout of 100 children. Natively (and under Wine) the stacking arithmetic alone
// places the whole tree; under Wine the real layouts lay the tree of real views out in one
// full pass, and FindViewAt hit-tests it.

#include <cstdio>
#include <memory>
#include <vector>

#include "framework/views/portable/StackArrangement.h"
#include "support/bench/FastestRun.h"

#ifdef _WIN32
#include "framework/views/HorizontalLayout.h"
#include "framework/views/VerticalLayout.h"
#include "framework/views/ViewHost.h"
#endif

using namespace DIDizozodor;
using BenchTiming::FastestMs;

namespace {

constexpr int kRows = 100;
constexpr int kColumns = 100;
constexpr int kCell = 10;
constexpr int kPasses = 50;

// Children of one row or of the column of rows; placing a row arranges its own children.
class BenchChildren : public StackChildren {
public:
    BenchChildren(int count, StackChildren* rowCells, StackFrame* rowFrame)
        : count_(count), rowCells_(rowCells), rowFrame_(rowFrame)
    {
    }

    int32_t Count() const override { return count_; }
    StackChildRequest Request(int32_t) const override
    {
        StackChildRequest request;
        request.maxWidth = 9999;
        request.maxHeight = 9999;
        return request;
    }
    PixelExtent Measure(int32_t, PixelExtent) override { return PixelExtent{}; }
    void Place(int32_t, const PixelRect& rect) override
    {
        ++placed;
        if (rowCells_ != nullptr) {
            rowFrame_->content = rect;
            ArrangeStack(StackAxis::Horizontal, *rowFrame_, *rowCells_);
        }
    }
    void PlaceFloating(int32_t) override {}

    long placed = 0;

private:
    int count_;
    StackChildren* rowCells_;
    StackFrame* rowFrame_;
};

void BenchArithmetic()
{
    BenchChildren cells(kColumns, nullptr, nullptr);
    StackFrame rowFrame;
    BenchChildren rows(kRows, &cells, &rowFrame);
    StackFrame frame;
    frame.content = PixelRect{0, 0, kColumns * kCell, kRows * kCell};
    const double ms = FastestMs(kPasses, [&] { ArrangeStack(StackAxis::Vertical, frame, rows); });
    std::printf("%-52s %9.3f ms   (%d placements)\n", "stacking arithmetic, whole tree", ms,
                kRows + kRows * kColumns);
}

#ifdef _WIN32
void BenchViews()
{
    ViewHost host;
    auto tree = std::make_unique<VerticalLayout>();
    VerticalLayout* const root = tree.get();
    for (int row = 0; row < kRows; ++row) {
        HorizontalLayout* line = AppendView(*root, std::make_unique<HorizontalLayout>());
        for (int column = 0; column < kColumns - 1; ++column)
            AppendView(*line, std::make_unique<BaseView>());
    }
    if (!host.AttachRoot(std::move(tree))) {
        std::printf("attaching the tree failed\n");
        return;
    }
    std::printf("tree of %d views\n", 1 + kRows * kColumns);
    const RECT client = {0, 0, kColumns * kCell, kRows * kCell};
    const double ms = FastestMs(kPasses, [&] { root->SetBounds(client, false); });
    std::printf("%-52s %9.3f ms\n", "full layout pass of the tree (SetBounds of the root)", ms);

    const int kLookups = 20000;
    int found = 0;
    const double lookupMs = FastestMs(5, [&] {
        found = 0;
        for (int i = 0; i < kLookups; ++i) {
            const unsigned spread = static_cast<unsigned>(i) * 2654435761u;
            const POINT point = {static_cast<LONG>(spread % (kColumns * kCell)),
                                 static_cast<LONG>((spread >> 12) % (kRows * kCell))};
            found += host.FindViewAt(point) != nullptr;
        }
    });
    std::printf("%-52s %9.3f us   (%d of %d found)\n", "FindViewAt, one hit test at a spread point",
                lookupMs * 1000.0 / kLookups, found, kLookups);
}
#endif

} // namespace

int main()
{
    BenchArithmetic();
#ifdef _WIN32
    BenchViews();
#endif
    return 0;
}
