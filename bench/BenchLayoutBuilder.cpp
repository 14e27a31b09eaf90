// The time from layout text to a laid-out tree: the panel's own layout file, a generated
// layout of the panel's size (150 views) and one of 10,000 views, each a mix of vertical,
// horizontal, tile and tab layouts around plain views with typical attributes. Natively only
// the parse of those texts runs (views need Windows); under Wine the builder makes the real
// views on a host and the root lays the whole tree out once.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/markup/MarkupDocument.h"
#include "support/bench/FastestRun.h"
#include "support/resources/FixtureFiles.h"

#ifdef _WIN32
#include "framework/views/BaseView.h"
#include "framework/views/IXMLLayoutBuilderCallback.h"
#include "framework/views/ViewHost.h"
#include "framework/views/XMLLayoutBuilder.h"
#endif

using namespace DIDizozodor;
using BenchTiming::FastestMs;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPasses = 20;

// One row: a horizontal layout holding a grid of 15 cells, a column of 8 views and a tab
// switcher of 3 pages: 30 views.
void AppendRow(std::wstring& text, int row, int* views)
{
    const std::wstring r = std::to_wstring(row);
    text += L"  <HLayout name=\"row" + r + L"\" height=\"120\" childpadding=\"4\" inset=\"2,2,2,2\">\n";
    text += L"    <TileLayout width=\"200\" columns=\"5\" itemsize=\"48,36\" itempadding=\"2,2\">\n";
    for (int i = 0; i < 15; ++i)
        text += L"      <Control name=\"tile" + r + L"_" + std::to_wstring(i) +
                L"\" bkcolor=\"#FF3366AA\" padding=\"0,0,0,5\" tooltip=\"cell\" />\n";
    text += L"    </TileLayout>\n    <VLayout childpadding=\"2\">\n";
    for (int i = 0; i < 8; ++i)
        text += L"      <Control name=\"item" + r + L"_" + std::to_wstring(i) +
                L"\" height=\"12\" bkcolor=\"#FF202020\" bordercolor=\"#FF808080\" bordersize=\"1\" />\n";
    text += L"    </VLayout>\n    <TabLayout width=\"80\" selectedid=\"1\">\n";
    for (int i = 0; i < 3; ++i)
        text += L"      <Control name=\"page" + r + L"_" + std::to_wstring(i) + L"\" bkcolor=\"#FF00AA00\" />\n";
    text += L"    </TabLayout>\n  </HLayout>\n";
    *views += 30;
}

// A layout of at least `target` views (the root included).
std::wstring GeneratedLayout(int target, int* views)
{
    std::wstring text = L"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Window size=\"800,600\">\n"
                        L"<Font id=\"0\" name=\"Tahoma\" size=\"14\" default=\"true\" />\n"
                        L"<Default name=\"Control\" value=\"bordersize=&quot;0&quot;\" />\n"
                        L"<VLayout name=\"root\" bkcolor=\"#FF000000\">\n";
    *views = 1;
    for (int row = 0; *views < target; ++row)
        AppendRow(text, row, views);
    text += L"</VLayout>\n</Window>\n";
    return text;
}

std::wstring PanelLayout()
{
    const std::vector<uint8_t> bytes = RenderTest::ReadFileBytes(RenderTest::ReachablePath(KORVEL_PANEL_LAYOUT));
    // The panel's layout is ASCII.
    return std::wstring(bytes.begin(), bytes.end());
}

int CountElements(MarkupNode node)
{
    int count = 0;
    for (; node.Exists(); node = node.NextSibling())
        count += 1 + CountElements(node.FirstChild());
    return count;
}

// Elements that make views: all below the root but its resource elements.
int CountViewElements(MarkupNode root)
{
    int count = 0;
    for (MarkupNode node = root.FirstChild(); node.Exists(); node = node.NextSibling()) {
        const std::wstring tag = node.TagName();
        if (tag == L"Font" || tag == L"Image" || tag == L"Default" || tag == L"MultiLanguage")
            continue;
        count += 1 + CountElements(node.FirstChild());
    }
    return count;
}

struct Sample {
    const char* what;
    std::wstring text;
};

#ifdef _WIN32
// The panel's own views, and those of views built later, as plain views.
class PlainViews : public IXMLLayoutBuilderCallback {
public:
    std::unique_ptr<BaseView> CreateCustomView(const wchar_t*) override { return std::make_unique<BaseView>(); }
};
#endif

} // namespace

int main()
{
    std::vector<Sample> samples;
    int views = 0;
    samples.push_back({"the panel's layout file", PanelLayout()});
    samples.push_back({"a generated layout of the panel's size", GeneratedLayout(150, &views)});
    samples.push_back({"a generated layout of 10,000 views", GeneratedLayout(10000, &views)});

    for (Sample& sample : samples) {
        MarkupDocument document;
        const double parseMs = FastestMs(kPasses, [&] { (void)document.LoadText(sample.text.c_str()); });
        std::printf("%s: %zu characters, %d views: parse %.3f ms\n", sample.what, sample.text.size(),
                    CountViewElements(document.RootElement()), parseMs);

#ifdef _WIN32
        ViewHost host;
        PlainViews plain;
        double buildMs = 1e300;
        for (int pass = 0; pass < kPasses; ++pass) {
            const Clock::time_point start = Clock::now();
            XMLLayoutBuilder builder;
            std::unique_ptr<BaseView> root = builder.LoadLayout(sample.text.c_str(), &plain, &host);
            if (root == nullptr) {
                std::printf("  the layout did not build\n");
                return 1;
            }
            root->SetBounds(RECT{0, 0, 1000, 800}, false);
            buildMs = std::min(buildMs, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            // Taking the tree down is no part of building it.
            root.reset();
        }
        std::printf("  text to a laid-out tree of real views: %.3f ms\n", buildMs);
#endif
    }
    return 0;
}
