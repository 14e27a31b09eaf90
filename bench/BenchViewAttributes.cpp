// The cost of applying 10,000 typical attribute pairs (1,000 views of 10 pairs, as class
// defaults and layout elements set them) through the attribute pair reader and the attribute
// table into a stand-in view that stores what a view stores. OS-free: the native figure is
// the table's own cost; bench_base_view prints the same work on real views under Wine.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "framework/core/portable/UIString.h"
#include "framework/views/portable/AttributePairReader.h"
#include "framework/views/portable/ViewAttributeTable.h"
#include "framework/views/portable/ViewPlacementRequest.h"
#include "support/bench/TypicalAttributePairs.h"

using namespace DIDizozodor;
using BenchTiming::TypicalPairs;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kViews = 1000;
constexpr int kRounds = 200;

// Keeps every value as a view keeps it, so that no call can be optimised away.
class StoringView final : public ViewAttributeSink {
public:
    void SetPresetOrigin(int32_t x, int32_t y) override { placement.SetPresetOrigin(x, y); }
    void SetPresetWidth(int64_t width) override { placement.SetPresetWidth(width); }
    void SetPresetHeight(int64_t height) override { placement.SetPresetHeight(height); }
    void SetPaddingRect(const PixelRect& padding) override { placement.SetPadding(padding); }
    void SetMinimumWidth(int32_t v) override { placement.SetMinimumWidth(v); }
    void SetMinimumHeight(int32_t v) override { placement.SetMinimumHeight(v); }
    void SetMaximumWidth(int32_t v) override { placement.SetMaximumWidth(v); }
    void SetMaximumHeight(int32_t v) override { placement.SetMaximumHeight(v); }
    void UpdateBackgroundColor(uint32_t c) override { colors[0] = c; }
    void UpdateBackgroundColor2(uint32_t c) override { colors[1] = c; }
    void UpdateBackgroundColor3(uint32_t c) override { colors[2] = c; }
    void UpdateBorderColor(uint32_t c) override { colors[3] = c; }
    void UpdateFocusBorderColor(uint32_t c) override { colors[4] = c; }
    void UpdateHslAdjust(bool v) override { flags += v ? 1 : 0; }
    void UpdateBorderWidth(int32_t w) override { border = PixelRect{w, w, w, w}; }
    void UpdateBorderWidths(const PixelRect& w) override { border = w; }
    void UpdateBorderStyle(int32_t s) override { borderStyle = s; }
    // Both corner radii are folded into border.left, so the call still changes stored state.
    void UpdateBorderRound(int32_t cx, int32_t cy) override { border.left += cx + cy; }
    void UpdateBackgroundImage(const wchar_t* t) override { image.SetText(t); }
    void SetViewName(const wchar_t* t) override { name.SetText(t); }
    void SetViewText(const wchar_t* t) override { text.SetText(t); }
    void SetTooltipText(const wchar_t* t) override
    {
        tooltip.SetText(t);
        // Each "<n>" in a tooltip becomes a CRLF, so a tooltip costs a copy and a replace pass.
        tooltip.ReplaceAll(L"<n>", L"\r\n");
    }
    // The user string and custom attribute values share text with the view text, and the virtual
    // window name shares name, so only the last write of each survives.
    void SetUserString(const wchar_t* t) override { text.SetText(t); }
    void SetTagValue(int64_t v) override { flags += static_cast<int>(v); }
    void SetEnabledState(bool v) override { flags += v ? 1 : 0; }
    void SetAcceptsMouse(bool v) override { flags += v ? 1 : 0; }
    void SetAcceptsKeyboard(bool v) override { flags += v ? 1 : 0; }
    void SetShown(bool v) override { flags += v ? 1 : 0; }
    void SetFloating(bool v) override { placement.SetFloating(v); }
    void SetFloatFractions(const FloatFractions& f) override { placement.SetFractions(f); }
    void SetAccessKey(uint16_t key) override { flags += key; }
    void SetWantsContextMenu(bool v) override { flags += v ? 1 : 0; }
    void SetVirtualWindowName(const wchar_t* t) override { name.SetText(t); }
    void StoreCustomAttribute(const wchar_t*, const wchar_t* value) override { text.SetText(value); }

    // placement.PresetWidth() and flags are read into the checksum after each round.
    ViewPlacementRequest placement;
    uint32_t colors[5] = {};
    PixelRect border;
    int32_t borderStyle = 0;
    int flags = 0;
    UIString name;
    UIString text;
    UIString tooltip;
    UIString image;
};

// Runs the whole reader-and-table path for one view's pair string. The two UIStrings are reused
// across the pairs of one call.
void ApplyPairs(const wchar_t* pairs, ViewAttributeSink& view)
{
    AttributePairReader reader(pairs);
    const wchar_t* name = nullptr;
    const wchar_t* value = nullptr;
    int nameLength = 0;
    int valueLength = 0;
    UIString nameText;
    UIString valueText;
    // Next hands out name and value as a pointer and a length into pairs. Copying them into the
    // UIStrings gives ApplyViewAttribute each one through Text(). The loop ends when Next returns
    // false.
    while (reader.Next(&name, &nameLength, &value, &valueLength)) {
        nameText.SetText(name, nameLength);
        valueText.SetText(value, valueLength);
        ApplyViewAttribute(nameText.Text(), valueText.Text(), view);
    }
}

} // namespace

int main()
{
    // The pair strings are built once, before any timing, so only applying them is measured.
    std::vector<std::wstring> pairs;
    for (int i = 0; i < kViews; ++i)
        pairs.push_back(TypicalPairs(i));
    std::vector<double> samples;
    long long checksum = 0;
    for (int round = 0; round < kRounds; ++round) {
        // Fresh views are built each round, outside the timed span, so every round applies pairs
        // to views in the same starting state.
        std::vector<StoringView> views(kViews);
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < kViews; ++i)
            ApplyPairs(pairs[static_cast<size_t>(i)].c_str(), views[static_cast<size_t>(i)]);
        samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        // Reading stored values from every view after the clock stops gives the applied values a
        // use. The checksum accumulates over all rounds.
        for (const StoringView& view : views)
            checksum += view.placement.PresetWidth() + view.flags;
    }
    std::sort(samples.begin(), samples.end());
    // With 200 sorted samples the index is 100, the upper of the two middle ones.
    const double median = samples[samples.size() / 2];
    std::printf("10,000 typical attribute pairs (1,000 views x 10) through the attribute table\n");
    // The per-pair figure counts ten pairs per view, as the heading says. A 2,500 us median gives
    // 2500 * 1000 / 10000 = 250 ns per pair.
    std::printf("  median %9.1f us   (%.1f ns per pair; checksum %lld)\n", median, median * 1000.0 / (kViews * 10),
                checksum);
    return 0;
}
