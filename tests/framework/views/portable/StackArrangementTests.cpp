// The stacking arithmetic of the vertical and horizontal layouts as tables of cases,
// natively under the sanitizers: shares of the stretch children, limits, padding, spacing,
// alignment, scroll offsets, the habits layout files rely on, and sums far past 32 bits.

#include "framework/views/portable/StackArrangement.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

#include "framework/views/portable/ViewPlacementRequest.h"

namespace DIDizozodor {

// Prints a PixelRect in googletest failure messages, found by argument-dependent lookup.
inline void PrintTo(const PixelRect& r, std::ostream* out)
{
    *out << "{" << r.left << "," << r.top << "," << r.right << "," << r.bottom << "}";
}

namespace {

// The maximum a child has when no limit is written; Kid starts with it on both axes.
constexpr int32_t kMax = ViewPlacementRequest::kDefaultMaximum;
// The largest coordinate a view can use; the huge-sizes test fills every field with it.
constexpr int32_t kLimit = kViewCoordinateLimit;

// A child request written the way a layout file reads.
struct Kid {
    StackChildRequest r;
    Kid()
    {
        r.maxWidth = kMax;
        r.maxHeight = kMax;
    }
    // Each setter changes one field and returns the Kid, so a child reads as a chain like
    // Kid().H(50).Pad(0, 10, 0, 0).
    Kid& W(int32_t w) { r.presetWidth = w; return *this; }
    Kid& H(int32_t h) { r.presetHeight = h; return *this; }
    Kid& MinW(int32_t w) { r.minWidth = w; return *this; }
    Kid& MaxW(int32_t w) { r.maxWidth = w; return *this; }
    Kid& MinH(int32_t h) { r.minHeight = h; return *this; }
    Kid& MaxH(int32_t h) { r.maxHeight = h; return *this; }
    // The right padding is called rr because r already names the request.
    Kid& Pad(int32_t l, int32_t t, int32_t rr, int32_t b) { r.padding = PixelRect{l, t, rr, b}; return *this; }
    Kid& Hidden() { r.shown = false; return *this; }
    // As the spacing and empty-stack cases show, floating children take no place or spacing in the
    // stack and go to PlaceFloating instead.
    Kid& Floating() { r.floating = true; return *this; }
};

// Children that measure as a plain view does (their preset size) unless told otherwise, and
// remember where they were put.
class Children : public StackChildren {
public:
    // Every child starts at kUnplaced, so a test can tell that a child was never placed.
    explicit Children(std::vector<Kid> kids)
    {
        for (const Kid& kid : kids)
            items.push_back(Item{kid.r, PixelRect{-1, -1, -1, -1}, false, {}});
    }
    struct Item {
        StackChildRequest request;
        PixelRect placed;
        bool placedFloating;
        // Every offer Measure received, in call order, so a test can see what each pass offered.
        std::vector<PixelExtent> offers;
    };
    std::vector<Item> items;
    std::function<PixelExtent(int32_t index, PixelExtent offer)> measure;

    int32_t Count() const override { return static_cast<int32_t>(items.size()); }
    StackChildRequest Request(int32_t index) const override { return items[static_cast<size_t>(index)].request; }
    // Logs the offer, then answers with the test's measure function if one is set, otherwise with
    // the preset size, as a plain view would.
    PixelExtent Measure(int32_t index, PixelExtent offer) override
    {
        Item& item = items[static_cast<size_t>(index)];
        item.offers.push_back(offer);
        if (measure)
            return measure(index, offer);
        return PixelExtent{item.request.presetWidth, item.request.presetHeight};
    }
    void Place(int32_t index, const PixelRect& rect) override { items[static_cast<size_t>(index)].placed = rect; }
    void PlaceFloating(int32_t index) override { items[static_cast<size_t>(index)].placedFloating = true; }
};

// crossAlign is read against the stack's axis: in a vertical stack 1 centres and 2 right-aligns,
// in a horizontal one 4 centres and 8 bottom-aligns, and other values fall back to left or top.
StackFrame Frame(PixelRect content, int32_t spacing = 0, int32_t align = 0)
{
    StackFrame frame;
    frame.content = content;
    frame.spacing = spacing;
    frame.crossAlign = align;
    return frame;
}

const PixelRect kUnplaced = {-1, -1, -1, -1};

struct Case {
    const char* what;
    StackAxis axis;
    StackFrame frame;
    std::vector<Kid> kids;
    std::vector<PixelRect> placed;
    StackExtent extent;
};

// A fresh Children per case, so placements and offers never carry over; the size check stops a
// case before indexing past its list.
void RunCases(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Children children(c.kids);
        const StackExtent extent = ArrangeStack(c.axis, c.frame, children);
        ASSERT_EQ(c.placed.size(), children.items.size());
        for (size_t i = 0; i < c.placed.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(c.placed[i], children.items[i].placed);
        }
        EXPECT_EQ(c.extent.width, extent.width);
        EXPECT_EQ(c.extent.height, extent.height);
    }
}

TEST(StackArrangement, VerticalSharesLimitsAndHabits)
{
    const StackAxis v = StackAxis::Vertical;
    // A fixed child of 50 with a top padding of 10 sits from 10 to 60, and the stretch child gets
    // 200 less 50, less 10 twice: 130. Centring in 301 puts the middle at 150 and subtracts half
    // the width of 100, giving a left of 100 with the padding playing no part, while the needed
    // width still adds it: 150.
    RunCases({
        {"three stretch children share 100 as 33, 33 and the remainder 34", v, Frame({0, 0, 50, 100}),
         {Kid(), Kid(), Kid()}, {{0, 0, 50, 33}, {0, 33, 50, 66}, {0, 66, 50, 100}}, {0, 100}},
        {"the last stretch child counts the fixed child's top padding twice: 130, not 140", v,
         Frame({0, 0, 50, 200}), {Kid().H(50).Pad(0, 10, 0, 0), Kid()}, {{0, 10, 50, 60}, {0, 60, 50, 190}}, {0, 190}},
        {"a preset height above the maximum is held to the maximum", v, Frame({0, 0, 50, 200}),
         {Kid().H(40).MaxH(30)}, {{0, 0, 50, 30}}, {0, 30}},
        {"a stretch child keeps its minimum past the content", v, Frame({0, 0, 50, 200}),
         {Kid().H(150), Kid().MinH(80)}, {{0, 0, 50, 150}, {0, 150, 50, 230}}, {0, 230}},
        {"a fixed child is not cut to the space it is offered", v, Frame({0, 0, 50, 200}),
         {Kid().H(500)}, {{0, 0, 50, 500}}, {0, 500}},
        {"spacing between shown children only; hidden and floating ones take none", v, Frame({0, 0, 50, 200}, 5),
         {Kid().H(20), Kid().H(30).Hidden(), Kid().H(40).Floating(), Kid().H(20)},
         {{0, 0, 50, 20}, kUnplaced, kUnplaced, {0, 25, 50, 45}}, {0, 45}},
        {"no padding and no spacing: the last stretch child takes exactly the rest", v, Frame({0, 0, 50, 101}),
         {Kid(), Kid().H(10), Kid()}, {{0, 0, 50, 45}, {0, 45, 50, 55}, {0, 55, 50, 101}}, {0, 101}},
        {"the default width is the content less the child's horizontal padding", v, Frame({0, 0, 300, 100}),
         {Kid().H(10).Pad(7, 0, 3, 0)}, {{7, 0, 297, 10}}, {10, 10}},
        {"a width above the content is cut to the offer", v, Frame({0, 0, 300, 100}),
         {Kid().W(500).H(10)}, {{0, 0, 300, 10}}, {500, 10}},
        {"a maximum width below the content is kept, a minimum above it too", v, Frame({0, 0, 300, 100}),
         {Kid().H(10).MaxW(120), Kid().H(10).MinW(400)}, {{0, 0, 120, 10}, {0, 10, 400, 20}}, {400, 20}},
        {"centred: the middle of the content less half the width, padding aside", v, Frame({0, 0, 301, 100}, 0, 1),
         {Kid().W(100).H(10).Pad(50, 0, 0, 0)}, {{100, 0, 200, 10}}, {150, 10}},
        {"right: against the right edge less the right padding", v, Frame({0, 0, 300, 100}, 0, 2),
         {Kid().W(100).H(10).Pad(0, 0, 6, 0)}, {{194, 0, 294, 10}}, {106, 10}},
        {"a value that is no horizontal alignment reads as left", v, Frame({10, 20, 300, 100}, 0, 8),
         {Kid().W(100).H(10)}, {{10, 20, 110, 30}}, {100, 10}},
        {"an inset content rectangle starts the stack at its top-left", v, Frame({10, 20, 110, 220}),
         {Kid().H(30), Kid()}, {{10, 20, 110, 50}, {10, 50, 110, 220}}, {0, 200}},
    });
}

TEST(StackArrangement, ScrollPositionsMoveAndRangesGrowTheStack)
{
    // Vertical range 50 at position 20, horizontal range 40 at position 10, centred.
    StackFrame frame = Frame({0, 0, 200, 100}, 0, 1);
    frame.vertical = ScrollAxisState{true, 16, 50, 20};
    frame.horizontal = ScrollAxisState{true, 16, 40, 10};
    // The stack starts 20 up; the stretch child fills the height plus the range (150); the
    // centre moves by half the horizontal range less its position.
    RunCases({
        {"scrolled", StackAxis::Vertical, frame, {Kid().W(60).H(30), Kid()},
         {{80, -20, 140, 10}, {-10, 10, 230, 130}}, {60, 150}},
    });
    // Left-aligned, the child starts at minus the horizontal position, -10, and spans the content
    // width plus the horizontal range, 240.
    frame.crossAlign = 0;
    RunCases({
        {"scrolled to the left", StackAxis::Vertical, frame, {Kid().H(30)}, {{-10, -20, 230, 10}}, {0, 30}},
    });
}

TEST(StackArrangement, HorizontalMirrorsTheVerticalStack)
{
    const StackAxis h = StackAxis::Horizontal;
    // In a 51-high row, vertical centring puts a 20-high child at 25 less 10, 15; bottom alignment
    // puts it at 50 less the bottom padding of 5, less 20: 25.
    RunCases({
        {"three stretch children share 100 as 33, 33 and 34", h, Frame({0, 0, 100, 50}),
         {Kid(), Kid(), Kid()}, {{0, 0, 33, 50}, {33, 0, 66, 50}, {66, 0, 100, 50}}, {100, 0}},
        {"the fixed child's left padding counts twice for the last stretch child", h, Frame({0, 0, 200, 50}),
         {Kid().W(50).Pad(10, 0, 0, 0), Kid()}, {{10, 0, 60, 50}, {60, 0, 190, 50}}, {190, 0}},
        {"spacing between neighbours", h, Frame({0, 0, 200, 50}, 4), {Kid().W(20), Kid().W(30)},
         {{0, 0, 20, 50}, {24, 0, 54, 50}}, {54, 0}},
        {"vcenter", h, Frame({0, 0, 100, 51}, 0, 4), {Kid().W(10).H(20)}, {{0, 15, 10, 35}}, {10, 20}},
        {"bottom, less the bottom padding", h, Frame({0, 0, 100, 50}, 0, 8), {Kid().W(10).H(20).Pad(0, 0, 0, 5)},
         {{0, 25, 10, 45}}, {10, 25}},
        {"a horizontal alignment value reads as top", h, Frame({0, 0, 100, 50}, 0, 2), {Kid().W(10).H(20)},
         {{0, 0, 10, 20}}, {10, 20}},
        {"a width above the maximum is held, a height cut to the offer", h, Frame({0, 0, 100, 50}),
         {Kid().W(40).MaxW(30).H(80)}, {{0, 0, 30, 50}}, {30, 80}},
    });
}

TEST(StackArrangement, MeasuresWithTheOfferAndUsesOnlyTheSizeAlongTheAxis)
{
    Children children({Kid().Pad(5, 10, 5, 0), Kid().H(20).MaxW(80)});
    // Child 0 claims a width of 500 and no height; child 1 answers half the offered width, which
    // placement ignores because only the size along the axis is used.
    children.measure = [](int32_t index, PixelExtent offer) {
        return index == 0 ? PixelExtent{500, 0} : PixelExtent{offer.cx / 2, 20};
    };
    const StackExtent extent = ArrangeStack(StackAxis::Vertical, Frame({0, 0, 100, 100}), children);
    // The measuring pass offers the full height; the placing pass what is left below the top
    // padding, and then below the children before.
    ASSERT_EQ(2u, children.items[0].offers.size());
    // 90 is the content width of 100 less the paddings of 5 and 5.
    EXPECT_EQ(90, children.items[0].offers[0].cx);
    EXPECT_EQ(100, children.items[0].offers[0].cy);
    EXPECT_EQ(90, children.items[0].offers[1].cy);
    EXPECT_EQ(80, children.items[1].offers[1].cx);
    EXPECT_EQ(20, children.items[1].offers[1].cy);
    // The measured 500 counts for the needed width; the child itself is as wide as the
    // content less its padding, and as the last stretch child it loses its own top padding
    // a second time: 10 pixels stay empty at the bottom.
    EXPECT_EQ((PixelRect{5, 10, 95, 70}), children.items[0].placed);
    // The width of 80 is the content held to child 1's maximum, not the measured 40.
    EXPECT_EQ((PixelRect{0, 70, 80, 90}), children.items[1].placed);
    // The needed width is the measured 500 plus the 10 of horizontal padding.
    EXPECT_EQ(510, extent.width);
    EXPECT_EQ(90, extent.height);
}

TEST(StackArrangement, HugeSizesAndManyChildrenStayDefined)
{
    // Each child at the coordinate limit with the largest padding: the sums leave 32 bits
    // long before the end, and every placed edge is held within the limit.
    std::vector<Kid> kids(1000, Kid().H(kLimit).W(kLimit).MaxH(kLimit).MaxW(kLimit).Pad(kLimit, kLimit, kLimit, kLimit));
    kids.push_back(Kid());
    Children children(kids);
    // Spacing, scroll range and position are at the limit too, with the horizontal position
    // negative, so the sums overflow 32 bits in both directions.
    StackFrame frame = Frame({-kLimit, -kLimit, kLimit, kLimit}, kLimit, 2);
    frame.vertical = ScrollAxisState{true, kLimit, kLimit, kLimit};
    frame.horizontal = ScrollAxisState{true, kLimit, kLimit, -kLimit};
    const StackExtent extent = ArrangeStack(StackAxis::Vertical, frame, children);
    // The extent carries the full sum past INT32_MAX, while each placed edge is held within the
    // limit.
    EXPECT_GT(extent.height, int64_t{INT32_MAX});
    for (const Children::Item& item : children.items) {
        EXPECT_LE(item.placed.bottom, kLimit);
        EXPECT_GE(item.placed.top, -kLimit);
    }
    Children across(kids);
    const StackExtent wide = ArrangeStack(StackAxis::Horizontal, frame, across);
    EXPECT_GT(wide.width, int64_t{INT32_MAX});
}

TEST(StackArrangement, NothingShownNeedsNoExtent)
{
    // The hidden child is neither placed nor floated, and the floating one goes only to
    // PlaceFloating; with no shown child, the spacing of 8 adds nothing.
    Children children({Kid().H(20).Hidden(), Kid().Floating()});
    const StackExtent extent = ArrangeStack(StackAxis::Vertical, Frame({0, 0, 100, 100}, 8), children);
    EXPECT_EQ(0, extent.width);
    EXPECT_EQ(0, extent.height);
    EXPECT_TRUE(children.items[1].placedFloating);
    EXPECT_FALSE(children.items[0].placedFloating);
}

} // namespace
} // namespace DIDizozodor
