// Inline markup at the edges of its rectangle on made-up measures: word break, ellipsis,
// alignment, link slots and measuring.

#include "tests/framework/render/MarkupTextTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using namespace DIDizozodor;
using namespace MarkupTest;

namespace {

// Runs drawn at the same y are joined in the order they were drawn. The map sorts the lines by y,
// so whole layouts can be compared with EXPECT_EQ.
std::map<int32_t, std::wstring> Lines(const FakeMarkupSurface& surface)
{
    std::map<int32_t, std::wstring> lines;
    for (const DrawnRun& run : surface.runs)
        lines[run.y] += run.text;
    return lines;
}

// Sums the fake widths of each character, using the run's bold flag, to find where the run ends.
int32_t RunRight(const DrawnRun& run)
{
    int32_t right = run.x;
    for (wchar_t ch : run.text)
        right += FakeMarkupSurface::CharWidth(ch, run.font->bold);
    return right;
}

// The box of everything drawn.
PixelRect InkBox(const FakeMarkupSurface& surface)
{
    // Starts inverted, so the first run or image sets every edge. Bottom adds the font's leading
    // to its height.
    PixelRect box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (const DrawnRun& run : surface.runs) {
        box.left = std::min(box.left, run.x);
        box.top = std::min(box.top, run.y);
        box.right = std::max(box.right, RunRight(run));
        box.bottom = std::max(box.bottom, run.y + run.font->height + run.font->leading);
    }
    for (const DrawnImage& image : surface.images) {
        box.left = std::min(box.left, image.dest.left);
        box.top = std::min(box.top, image.dest.top);
        box.right = std::max(box.right, image.dest.right);
        box.bottom = std::max(box.bottom, image.dest.bottom);
    }
    return box;
}

// Ten slots, of which Attach hands over only count. This lets tests check that slots past count
// are left untouched.
struct LinkSlots {
    static constexpr int kSlots = 10;
    PixelRect rects[kSlots];
    UIString targets[kSlots];

    void Attach(MarkupTextCall& call, int32_t count)
    {
        call.linkRects = rects;
        call.linkTargets = targets;
        call.linkCount = count;
    }
};

} // namespace

TEST(MarkupTextFlow, WordBreakWrapsAfterSpacesAndPunctuationAndBreaksOnlyOverlongWords)
{
    struct Case { const wchar_t* text; uint32_t flags; std::map<int32_t, std::wstring> lines; };
    // The expected lines fall 12 apart and fit ten lowercase letters into 60, so each is 6 wide.
    // The 26 letters therefore split into lines of 10, 10 and 6.
    const Case kCases[] = {
        {L"The quick brown fox", kMarkupWordBreak, {{0, L"The quick"}, {12, L"brown fox"}}},
        {L"one two three four", kMarkupWordBreak, {{0, L"one two"}, {12, L"three four"}}},
        {L"a,b,c,d,e,f,g,h", kMarkupWordBreak, {{0, L"a,b,c,d,e,"}, {12, L"f,g,h"}}},
        {L"aaaaaaaaaa   bbb", kMarkupWordBreak, {{0, L"aaaaaaaaaa"}, {12, L"bbb"}}},
        {L"abcdefghijklmnopqrstuvwxyz", kMarkupWordBreak,
         {{0, L"abcdefghij"}, {12, L"klmnopqrst"}, {24, L"uvwxyz"}}},
        // A word after a tag goes whole to the next line.
        {L"Hello <b>world</b>", kMarkupWordBreak, {{0, L"Hello "}, {12, L"world"}}},
        {L"Hello <b>world</b>", 0, {{0, L"Hello wor"}, {12, L"ld"}}},
        {L"abcdefghijklmnop", 0, {{0, L"abcdefghij"}, {12, L"klmnop"}}},
        {L"abcdefghijklmnop", kMarkupSingleLine, {{0, L"abcdefghij"}}},
        // A glyph wider than the line still takes a line of its own.
        {L"WWWWWWW", kMarkupWordBreak, {{0, L"WWWWWW"}, {12, L"W"}}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        MarkupCall call(c.text, PixelRect{0, 0, 60, 100}, c.flags);
        call.Run();
        EXPECT_EQ(c.lines, Lines(call.surface));
    }
    // In a rectangle 4 wide, narrower than one W, each W still takes its own line, so the layout
    // always moves forward.
    MarkupCall narrow(L"WW", PixelRect{0, 0, 4, 100}, kMarkupWordBreak);
    narrow.Run();
    EXPECT_EQ((std::map<int32_t, std::wstring>{{0, L"W"}, {12, L"W"}}), Lines(narrow.surface));
}

TEST(MarkupTextFlow, AnEllipsisEndsCutTextInsideTheRectangleAndNeverUnderflowsARun)
{
    struct Case { const wchar_t* text; int32_t width; uint32_t flags; std::map<int32_t, std::wstring> lines; };
    // From the cases below, each dot is 6 wide. "Hello world" at width 36 keeps "Hel" (18) plus
    // "..." (18) = 36.
    const uint32_t kOneLine = kMarkupSingleLine | kMarkupEndEllipsis;
    const Case kCases[] = {
        {L"Hello world", 60, kOneLine, {{0, L"Hello w..."}}},
        {L"Hello", 60, kOneLine, {{0, L"Hello"}}},
        // Two characters less would not make room here: narrow ones give way until it fits.
        {L"iiiiiiiiiiiiiiiiiiii", 20, kOneLine, {{0, L"i..."}}},
        // The run that overflows has nothing that fits: the text before it gives way to the
        // ellipsis, which is drawn in the font of the text it cuts (here 7 wide a dot).
        {L"Hellooooo<b>W</b>", 60, kOneLine, {{0, L"Helloo..."}}},
        {L"Hello world", 36, kOneLine, {{0, L"Hel..."}}},
        {L"ab<i icons.png>", 30, kOneLine, {{0, L"ab..."}}},
        {L"a b c d e f g h", 36, kOneLine, {{0, L"a b..."}}},
        // Narrower than the ellipsis itself: only the ellipsis, clipped.
        {L"Hello", 10, kOneLine, {{0, L"..."}}},
        {L"", 10, kOneLine, {}},
        // Wrapped text ends in an ellipsis on its last line that fits.
        {L"The quick brown fox jumps over", 60, kMarkupWordBreak | kMarkupEndEllipsis,
         {{0, L"The quick"}, {12, L"brown f..."}}},
        {L"Hello world<n>abc", 60, kMarkupEndEllipsis, {{0, L"Hello w..."}, {12, L"abc"}}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        MarkupCall call(c.text, PixelRect{0, 0, c.width, 24}, c.flags);
        // Every case gets a 40-wide image, wider than the 30 that "ab<i icons.png>" leaves, so
        // that case must cut before the image.
        call.surface.AddImage(L"icons.png", 40, 10);
        call.Run();
        EXPECT_EQ(c.lines, Lines(call.surface));
        // No run is ever empty. From width 18 up, every run ends inside the rectangle; narrower
        // rectangles let the ellipsis itself be clipped.
        for (const DrawnRun& run : call.surface.runs) {
            EXPECT_FALSE(run.text.empty());
            if (c.width >= 18) {
                EXPECT_LE(RunRight(run), c.width);
            }
        }
    }
}

TEST(MarkupTextFlow, AlignmentMovesTheMeasuredTextInItsRectangle)
{
    struct Case { const wchar_t* text; uint32_t flags; std::vector<int32_t> xs; int32_t y; };
    // "abc" is 18 wide and a line is 12 high. In the 100x20 rectangle, centring gives x (100 - 18)
    // / 2 = 41 and right alignment gives 82; vertical centring gives y (20 - 12) / 2 = 4 and
    // bottom alignment gives 8. Multi-line text is aligned line by line: "ab" (12) centres at 44
    // and "abcd" (24) at 38.
    const Case kCases[] = {
        {L"abc", kMarkupSingleLine | kMarkupCenter, {41}, 0},
        {L"abc", kMarkupSingleLine | kMarkupRight, {82}, 0},
        {L"abc", kMarkupSingleLine | kMarkupVCenter, {0}, 4},
        {L"abc", kMarkupSingleLine | kMarkupBottom, {0}, 8},
        {L"abc", kMarkupSingleLine | kMarkupCenter | kMarkupVCenter, {41}, 4},
        {L"ab<n>abcd", kMarkupCenter, {44, 38}, 0},
        {L"ab<n>abcd", kMarkupRight, {88, 76}, 0},
        // Wider than the rectangle: it keeps its start and ends in the ellipsis.
        {L"abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz",
         kMarkupSingleLine | kMarkupCenter | kMarkupEndEllipsis, {0, 80}, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        MarkupCall call(c.text, PixelRect{0, 0, 100, 20}, c.flags);
        call.Run();
        std::vector<int32_t> xs;
        for (const DrawnRun& run : call.surface.runs)
            xs.push_back(run.x);
        EXPECT_EQ(c.xs, xs);
        ASSERT_FALSE(call.surface.runs.empty());
        EXPECT_EQ(c.y, call.surface.runs[0].y);
    }
}

TEST(MarkupTextFlow, MeasuringAnswersTheAreaThatDrawingThenFills)
{
    struct Case { const wchar_t* text; PixelRect rect; uint32_t flags; PixelRect measured; };
    // Measuring keeps the left and top edges and sets right and bottom. Empty text still measures
    // one 12-high line with no width. "a<n>bbb<n>cc" at (5, 5) has "bbb" (18) as its widest line
    // and three lines, giving {5, 5, 23, 41}. "a<i tall.png>b" is 6 + 8 + 6 = 20 wide and as tall
    // as the 30-high image.
    const Case kCases[] = {
        {L"", {10, 20, 200, 500}, 0, {10, 20, 10, 32}},
        {L"Hello", {0, 0, 200, 500}, 0, {0, 0, 30, 12}},
        {L"x <y 40>y", {0, 0, 200, 500}, 0, {0, 0, 18, 40}},
        {L"The quick brown fox", {0, 0, 60, 500}, kMarkupWordBreak, {0, 0, 54, 24}},
        {L"a<n>bbb<n>cc", {5, 5, 200, 500}, 0, {5, 5, 23, 41}},
        {L"<i>ab</i>c", {0, 0, 200, 500}, 0, {0, 0, 20, 12}},
        {L"a<i tall.png>b", {0, 0, 200, 500}, 0, {0, 0, 20, 30}},
        {L"Hello <b>world</b> and <i>more</i> text", {0, 0, 100, 500}, kMarkupWordBreak, {0, 0, 95, 24}},
        {L"Hello", {0, 0, 0, 500}, 0, {0, 0, 0, 0}},
        // Measuring needs no height.
        {L"Hello", {0, 0, 200, 0}, 0, {0, 0, 30, 12}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        MarkupCall measure(c.text, c.rect, c.flags | kMarkupCalcRect);
        measure.surface.AddImage(L"tall.png", 8, 30);
        measure.Run();
        EXPECT_EQ(c.measured, measure.call.rect);
        // A measuring call draws nothing. An empty result, as with zero width, has nothing to draw
        // and is skipped.
        EXPECT_TRUE(measure.surface.runs.empty());
        if (c.measured.IsEmpty())
            continue;

        // Drawing in the measured rectangle must put ink exactly from its left to its right edge,
        // and no higher or lower than it.
        MarkupCall draw(c.text, measure.call.rect, c.flags);
        draw.surface.AddImage(L"tall.png", 8, 30);
        draw.Run();
        if (draw.surface.runs.empty())
            continue;
        const PixelRect ink = InkBox(draw.surface);
        EXPECT_EQ(c.measured.left, ink.left);
        EXPECT_EQ(c.measured.right, ink.right);
        EXPECT_LE(ink.bottom, c.measured.bottom);
        EXPECT_GE(ink.top, c.measured.top);
    }
}

TEST(MarkupTextFlow, ALinkRecordsItsRectanglesAndOneMoreSlotForEachLineItCovers)
{
    // "click here" wraps after "click", so one link gets one slot for each line it spans, with the
    // same target in both. The slots handed over but unused stay zero and blank.
    MarkupCall call(L"see <a help>click here</a>", PixelRect{0, 0, 60, 100}, kMarkupWordBreak);
    LinkSlots slots;
    slots.Attach(call.call, 8);
    call.Run();
    ASSERT_EQ(2, call.call.linkCount);
    EXPECT_EQ((PixelRect{24, 0, 50, 12}), slots.rects[0]);
    EXPECT_EQ((PixelRect{0, 12, 24, 24}), slots.rects[1]);
    EXPECT_TRUE(slots.targets[0].SameAs(L"help"));
    EXPECT_TRUE(slots.targets[1].SameAs(L"help"));
    for (int i = 2; i < 8; ++i) {
        EXPECT_TRUE(slots.rects[i].IsZero());
        EXPECT_TRUE(slots.targets[i].IsBlank());
    }
    for (const DrawnRun& run : call.surface.runs) {
        // Every run except the plain "see " lies inside the link, so each takes the link colour
        // and an underlined font.
        if (run.text != L"see ") {
            EXPECT_EQ(kLinkColor, run.color);
            EXPECT_TRUE(run.font->underline);
        }
    }
}

TEST(MarkupTextFlow, LinksTakeOnlyFreeSlotsAndTheCountNeverPassesThem)
{
    const std::wstring nine = L"<a 1>a</a><a 2>b</a><a 3>c</a><a 4>d</a><a 5>e</a><a 6>f</a><a 7>g</a>"
                              L"<a 8>h</a><a 9>i</a>";
    struct Case { std::wstring text; int32_t slots; bool arrays; int32_t used; };
    // used is what linkCount must read after the call. Nine links fill at most the slots given,
    // and a zero or negative count, or no arrays at all, records none. Closing tags with no link
    // record nothing, a link never closed still records its text, nested links record 2, and a
    // link with no text records none.
    const Case kCases[] = {
        {nine, 8, true, 8},     {nine, 3, true, 3},       {nine, 0, true, 0},
        {nine, -4, true, 0},    {nine, 8, false, 0},      {L"</a>x</a>", 8, true, 0},
        {L"<a t>ab", 8, true, 1}, {L"<a x>a<a y>b</a>c</a>", 8, true, 2}, {L"<a t></a>", 8, true, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        SCOPED_TRACE(c.slots);
        MarkupCall call(c.text, PixelRect{0, 0, 400, 100}, 0);
        LinkSlots slots;
        for (int i = 0; i < LinkSlots::kSlots; ++i) {
            // Sentinel values make any write past the slots handed over visible.
            slots.rects[i] = PixelRect{-7, -7, -7, -7};
            slots.targets[i] = L"untouched";
        }
        if (c.arrays)
            slots.Attach(call.call, c.slots);
        else
            call.call.linkCount = c.slots;
        call.Run();
        EXPECT_EQ(c.used, call.call.linkCount);
        // Slots past those handed over are never written.
        for (int i = std::max(c.slots, 0); i < LinkSlots::kSlots; ++i) {
            EXPECT_EQ((PixelRect{-7, -7, -7, -7}), slots.rects[i]);
            EXPECT_TRUE(slots.targets[i].SameAs(L"untouched"));
        }
        // Links are drawn as links all the same.
        for (const DrawnRun& run : call.surface.runs) {
            if (c.text == nine) {
                EXPECT_EQ(kLinkColor, run.color);
            }
        }
    }

    // An inner link takes its own slot for its own text, "b". The outer link's rectangle covers
    // only "a", drawn before the inner link opened.
    MarkupCall nested(L"<a x>a<a y>b</a>c</a>", PixelRect{0, 0, 400, 100}, 0);
    LinkSlots slots;
    slots.Attach(nested.call, 8);
    nested.Run();
    EXPECT_EQ((PixelRect{0, 0, 6, 12}), slots.rects[0]);
    EXPECT_EQ((PixelRect{6, 0, 12, 12}), slots.rects[1]);
    EXPECT_TRUE(slots.targets[0].SameAs(L"x"));
    EXPECT_TRUE(slots.targets[1].SameAs(L"y"));
}

TEST(MarkupTextFlow, LinkRectanglesMoveWithTheirLineAndTheLinkUnderThePointerTakesTheHoverColour)
{
    MarkupCall centred(L"<a t>ab</a>", PixelRect{0, 0, 100, 100}, kMarkupCenter);
    LinkSlots slots;
    slots.Attach(centred.call, 8);
    centred.Run();
    ASSERT_EQ(1, centred.call.linkCount);
    // With "ab" 12 wide centred in 100, both the run and its link rectangle start at (100 - 12) /
    // 2 = 44, so link rectangles follow alignment.
    EXPECT_EQ((PixelRect{44, 0, 56, 12}), slots.rects[0]);
    EXPECT_EQ(44, centred.surface.runs[0].x);

    MarkupCall first(L"<a one>ab</a> <a two>cd</a>", PixelRect{0, 0, 200, 100}, 0);
    LinkSlots hover;
    hover.Attach(first.call, 8);
    first.Run();
    ASSERT_EQ(2, first.call.linkCount);

    struct Case { int32_t x; int32_t y; uint32_t one; uint32_t two; };
    // Each case's point is tested against the rectangles already stored in hover's slots. The
    // second link's left edge at y 11 hovers it, and its right edge does not, so a rectangle's
    // right side is excluded; (-1, -1) hovers neither link.
    const Case kCases[] = {
        {1, 1, kHoverColor, kLinkColor},
        {hover.rects[1].left, 11, kLinkColor, kHoverColor},
        {hover.rects[1].right, 5, kLinkColor, kLinkColor},
        {-1, -1, kLinkColor, kLinkColor},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.x);
        MarkupCall again(L"<a one>ab</a> <a two>cd</a>", PixelRect{0, 0, 200, 100}, 0);
        hover.Attach(again.call, 8);
        again.call.pointerX = c.x;
        again.call.pointerY = c.y;
        again.Run();
        // The three runs are "ab", the space and "cd", so runs 0 and 2 are the two links.
        ASSERT_EQ(3u, again.surface.runs.size());
        EXPECT_EQ(c.one, again.surface.runs[0].color);
        EXPECT_EQ(c.two, again.surface.runs[2].color);
        EXPECT_EQ(2, again.call.linkCount);
    }
}
