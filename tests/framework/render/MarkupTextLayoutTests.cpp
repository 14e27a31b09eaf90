// Inline markup laid out on made-up measures: every tag, both bracket kinds, the escapes,
// brackets that are text, nesting and unbalanced closes, lines, images and fonts.

#include "tests/framework/render/MarkupTextTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace DIDizozodor;
using namespace MarkupTest;

namespace {

const PixelRect kWide{0, 0, 400, 100};

// Each run as its text followed by its styles in braces: "Hello {}world{b}".
std::wstring Styled(const FakeMarkupSurface& surface)
{
    std::wstring text;
    for (const DrawnRun& run : surface.runs) {
        text += run.text + L"{";
        if (run.font->bold)
            text += L"b";
        if (run.font->italic)
            text += L"i";
        if (run.font->underline)
            text += L"u";
        text += L"}";
    }
    return text;
}

// The text drawn at each line top (runs bottom-aligned in lines of the default font).
std::map<int32_t, std::wstring> Lines(const FakeMarkupSurface& surface)
{
    std::map<int32_t, std::wstring> lines;
    for (const DrawnRun& run : surface.runs)
        lines[run.y] += run.text;
    return lines;
}

} // namespace

TEST(MarkupTextLayout, StyleTagsPushAFontAndEachCloseRemovesExactlyItsLevel)
{
    struct Case { const wchar_t* text; const wchar_t* styled; };
    const Case kCases[] = {
        {L"Hello <b>world</b>", L"Hello {}world{b}"},
        {L"Hello {b}world{/b}", L"Hello {}world{b}"},
        {L"Hello <b}world{/b>", L"Hello {}world{b}"},
        {L"<b><i>x</i>y</b>z", L"x{bi}y{b}z{}"},
        {L"<u>a</u><i>b</i>", L"a{u}b{i}"},
        // A style the font already has pushes it again, so the outer level stays.
        {L"<b><b>x</b>y</b>z", L"x{b}y{b}z{}"},
        // Closing tags without an opening one find the stack empty and change nothing.
        {L"</b>a<b>b</b></b>c", L"a{}b{b}c{}"},
        {L"<b>a</i>b", L"a{b}b{}"},
        {L"<b>a</u>b</f>c", L"a{b}b{}c{}"},
        {L"<a t>a</a>b", L"a{u}b{}"},
        // Unknown letters are skipped with their argument.
        {L"<q anything>a</q>b", L"a{}b{}"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        MarkupCall call(c.text, kWide, 0);
        call.Run();
        EXPECT_EQ(std::wstring(c.styled), Styled(call.surface));
    }
}

TEST(MarkupTextLayout, ColourTagsStackOverTheCallersColourAndSelectionToggles)
{
    struct Case { const wchar_t* text; std::vector<uint32_t> colors; std::vector<bool> selected; };
    const Case kCases[] = {
        {L"<c #FF0000>red</c>x", {0xFFFF0000, kTextColor}, {false, false}},
        {L"<c FF0000>red</c>", {0xFFFF0000}, {false}},
        {L"{c #00FF00}g{/c}", {0xFF00FF00}, {false}},
        {L"<c #FF0000><c #00FF00>g</c>r</c>d", {0xFF00FF00, 0xFFFF0000, kTextColor}, {false, false, false}},
        {L"</c>x", {kTextColor}, {false}},
        {L"<a t>l</a>x", {kLinkColor, kTextColor}, {false, false}},
        {L"a<s>b</s>c", {kTextColor, kTextColor, kTextColor}, {false, true, false}},
        {L"<s>a<s>b", {kTextColor, kTextColor}, {true, false}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        MarkupCall call(c.text, kWide, 0);
        call.Run();
        std::vector<uint32_t> colors;
        std::vector<bool> selected;
        for (const DrawnRun& run : call.surface.runs) {
            colors.push_back(run.color);
            selected.push_back(run.selected);
        }
        EXPECT_EQ(c.colors, colors);
        EXPECT_EQ(c.selected, selected);
    }
}

TEST(MarkupTextLayout, LineBreaksComeFromNewlinesAndTagsAndSingleLineTextKeepsOneLine)
{
    struct Case { const wchar_t* text; uint32_t flags; std::map<int32_t, std::wstring> lines; };
    const Case kCases[] = {
        {L"a<n>b", 0, {{0, L"a"}, {kLine, L"b"}}},
        {L"a{n}b", 0, {{0, L"a"}, {kLine, L"b"}}},
        {L"a<n>b", kMarkupSingleLine, {{0, L"ab"}}},
        {L"a\nb", 0, {{0, L"a"}, {kLine, L"b"}}},
        {L"a\r\nb", 0, {{0, L"a"}, {kLine, L"b"}}},
        {L"a\rb", 0, {{0, L"a"}, {kLine, L"b"}}},
        {L"a\nb", kMarkupSingleLine, {{0, L"a"}}},
        {L"a\n\nb", 0, {{0, L"a"}, {2 * kLine, L"b"}}},
        // A paragraph starts a line unless one has just started.
        {L"<p>a</p><p>b</p>", 0, {{0, L"a"}, {kLine, L"b"}}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        MarkupCall call(c.text, kWide, c.flags);
        call.Run();
        EXPECT_EQ(c.lines, Lines(call.surface));
    }
}

TEST(MarkupTextLayout, LineHeightSpacingAndVerticalPositions)
{
    struct Case { const wchar_t* text; std::vector<int32_t> tops; };
    const Case kCases[] = {
        // The line is as high as the y tag says; its runs sit on its bottom.
        {L"x <y 40>y", {28, 28}},
        {L"<v top><y 30>a</v>", {0}},
        {L"<v center><y 30>a</v>", {9}},
        {L"<v CENTER><y 30>a</v>", {9}},
        {L"<v bottom><y 30>a</v>", {18}},
        {L"<v middle><y 30>a</v>", {18}},
        {L"<v top><y 30>a</v>b", {0, 18}},
        // The spacing adds to the lines of the paragraph; the line after it has none.
        {L"a<p 5>b</p>c", {0, 17, 29}},
        {L"<y -5>a<n>b", {-12, 0}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        MarkupCall call(c.text, kWide, 0);
        call.Run();
        std::vector<int32_t> tops;
        for (const DrawnRun& run : call.surface.runs)
            tops.push_back(run.y);
        EXPECT_EQ(c.tops, tops);
    }
}

TEST(MarkupTextLayout, ThePenMovesByTheRunsAndTheTags)
{
    struct Case { const wchar_t* text; std::vector<int32_t> xs; };
    const Case kCases[] = {
        {L"ab cd", {0}},
        {L"a<x 10>b", {0, 16}},
        {L"a<x -100>b", {0, 0}},
        {L"a <b>b</b>", {0, 12}},
        // Upright text after italic keeps clear of the slant by half its overhang.
        {L"<i>ab</i>c", {0, 14}},
        {L"<b>ab</b>c", {0, 14}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        MarkupCall call(c.text, kWide, 0);
        call.Run();
        std::vector<int32_t> xs;
        for (const DrawnRun& run : call.surface.runs)
            xs.push_back(run.x);
        EXPECT_EQ(c.xs, xs);
    }
}

TEST(MarkupTextLayout, EscapesDrawBracketsAndBracketsThatStartNoTagAreText)
{
    struct Case { const wchar_t* text; const wchar_t* drawn; };
    const Case kCases[] = {
        {L"<{>", L"{"},       {L"a<}>b", L"a}b"},     {L"{<}b{>}", L"<b>"},   {L"{>}", L">"},
        {L"<br>", L"<br>"},   {L"<B>x", L"<B>x"},     {L"< b>", L"< b>"},     {L"5 > 3", L"5 > 3"},
        {L"{x", L"{x"},       {L"a<b", L"a<b"},       {L"<c #FF", L"<c #FF"}, {L"</", L"</"},
        {L"x{/b", L"x{/b"},   {L"<", L"<"},           {L"{", L"{"},           {L"<>", L"<>"},
        // Raw text draws everything up to its end literally.
        {L"<r><b></r>x", L"<b>x"},
        {L"<r>a{/r}<q>b", L"ab"},
        {L"<r>x</R>y", L"x</R>y"},
        {L"<r><n>a", L"<n>a"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        MarkupCall call(c.text, kWide, 0);
        call.Run();
        EXPECT_EQ(std::wstring(c.drawn), call.surface.DrawnText());
        for (const DrawnRun& run : call.surface.runs)
            EXPECT_FALSE(run.font->bold);
    }
}

TEST(MarkupTextLayout, ImagesAreCutIntoCellsAndPlacedInTheLine)
{
    struct Case { const wchar_t* text; int32_t width; PixelRect dest; PixelRect source; };
    const Case kCases[] = {
        {L"<i icons.png 4 2>", 400, {0, 2, 10, 12}, {20, 0, 30, 10}},
        {L"<i icons.png 4 9>", 400, {0, 2, 10, 12}, {0, 0, 10, 10}},
        {L"<i icons.png>", 400, {0, 2, 40, 12}, {0, 0, 40, 10}},
        {L"<i file='icons.png'>", 400, {0, 2, 40, 12}, {0, 0, 40, 10}},
        {L"a<i icons.png 2 1>", 400, {6, 2, 26, 12}, {20, 0, 40, 10}},
        // Taller than the line: the line grows to it.
        {L"a<i tall.png>", 400, {6, 0, 14, 30}, {0, 0, 8, 30}},
        {L"<v top>a<i icons.png></v><y 30>", 400, {6, 0, 46, 10}, {0, 0, 40, 10}},
        {L"<v center><i icons.png></v><y 30>", 400, {0, 10, 40, 20}, {0, 0, 40, 10}},
        // Past the right edge it starts the next line, where it is placed whatever its width.
        {L"ab<i icons.png>", 30, {0, 14, 40, 24}, {0, 0, 40, 10}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        MarkupCall call(c.text, PixelRect{0, 0, c.width, 100}, 0);
        call.surface.AddImage(L"icons.png", 40, 10);
        call.surface.AddImage(L"tall.png", 8, 30);
        call.Run();
        ASSERT_EQ(1u, call.surface.images.size());
        EXPECT_EQ(c.dest, call.surface.images[0].dest);
        EXPECT_EQ(c.source, call.surface.images[0].source);
    }

    MarkupCall missing(L"<i missing.png>a</i>b", kWide, 0);
    missing.Run();
    EXPECT_TRUE(missing.surface.images.empty());
    ASSERT_EQ(2u, missing.surface.runs.size());
    EXPECT_EQ(0, missing.surface.runs[0].x);
    EXPECT_EQ(std::vector<std::wstring>{L"missing.png"}, missing.surface.imageRequests);
}

TEST(MarkupTextLayout, FontTagsTakeDeclaredFontsOrFontsOfAFaceMadeOnce)
{
    MarkupCall undeclared(L"<f 1>a</f>b", kWide, 0);
    undeclared.Run();
    ASSERT_EQ(2u, undeclared.surface.runs.size());
    EXPECT_EQ(undeclared.surface.Default(), undeclared.surface.runs[0].font);
    EXPECT_EQ(undeclared.surface.Default(), undeclared.surface.runs[1].font);

    MarkupCall declared(L"<f 1>a</f>b", kWide, 0);
    FakeFont one{L"One", 20};
    one.height = 20;
    declared.surface.Declare(1, one);
    declared.Run();
    ASSERT_EQ(2u, declared.surface.runs.size());
    EXPECT_EQ(L"One", declared.surface.runs[0].font->face);
    EXPECT_EQ(declared.surface.Default(), declared.surface.runs[1].font);
    // The line grows to the larger font; both runs sit on its bottom.
    EXPECT_EQ(0, declared.surface.runs[0].y);
    EXPECT_EQ(10, declared.surface.runs[1].y);

    MarkupCall face(L"<f Arial 12 bold italic>a</f><f Arial 12 bold italic>b</f>", kWide, 0);
    face.Run();
    face.Run();
    EXPECT_EQ(1, face.surface.FontsMade());
    const FakeFont* made = face.surface.runs[0].font;
    EXPECT_EQ(L"Arial", made->face);
    EXPECT_EQ(12, made->size);
    EXPECT_TRUE(made->bold && made->italic && !made->underline);

    // A font that cannot be made leaves the current one in force.
    MarkupCall refused(L"<b><f Nope 12>a</f>b</b>c", kWide, 0);
    refused.surface.RefuseFace(L"Nope");
    refused.Run();
    EXPECT_EQ(L"a{b}b{b}c{}", Styled(refused.surface));
}

TEST(MarkupTextLayout, DrawingStopsBelowTheRectangleAndNeedsAnArea)
{
    MarkupCall tall(L"a<n>b<n>c<n>d<n>e", PixelRect{0, 0, 100, 30}, 0);
    tall.Run();
    EXPECT_EQ(L"abc", tall.surface.DrawnText());

    const PixelRect kEmpty[] = {{0, 0, 0, 10}, {0, 0, 10, 0}, {10, 0, 5, 10}};
    for (const PixelRect& rect : kEmpty) {
        MarkupCall call(L"abc", rect, 0);
        call.Run();
        EXPECT_TRUE(call.surface.runs.empty());
    }
}
