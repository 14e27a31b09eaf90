// Inline markup on GDI: every size comes from the fonts as the system measures them, never
// from pixel constants, since the faces asked for map to others under Wine.

#include "framework/render/Renderer.h"

#include "framework/core/portable/UIString.h"
#include "framework/render/portable/OnTheFlyFontIds.h"
#include "tests/framework/render/support/DibCanvas.h"
#include "support/render/TestTextHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

using namespace DIDizozodor;
using namespace RenderTest;

namespace {

// Colours compare with the alpha byte masked off, since GDI text leaves alpha as it was.
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kInk = 0xFF000000;

// The box of the pixels whose colour is not the background's (alpha aside: GDI text leaves
// it alone).
RECT InkBox(const DibCanvas& canvas, uint32_t background = kWhite)
{
    // If nothing differs from the background the box stays inverted, with left INT_MAX, which the
    // last test uses to mean nothing was drawn.
    RECT box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    const std::vector<uint32_t> pixels = canvas.Pixels();
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            if ((pixels[y * canvas.Width() + x] & 0xFFFFFF) == (background & 0xFFFFFF))
                continue;
            box.left = std::min<LONG>(box.left, x);
            box.top = std::min<LONG>(box.top, y);
            box.right = std::max<LONG>(box.right, x + 1);
            box.bottom = std::max<LONG>(box.bottom, y + 1);
        }
    }
    return box;
}

int CountPixels(const DibCanvas& canvas, bool (*test)(uint32_t))
{
    int count = 0;
    for (uint32_t pixel : canvas.Pixels())
        count += test(pixel) ? 1 : 0;
    return count;
}

SIZE Extent(const FontEntry& font, const wchar_t* text)
{
    // Measures with the font selected into its own memory DC, so the result depends on the font
    // alone and not on any canvas state.
    MemoryDC dc(::CreateCompatibleDC(nullptr));
    SelectedObject selected(dc.get(), font.font.get());
    SIZE size = {};
    ::GetTextExtentPoint32W(dc.get(), text, static_cast<int>(std::wstring(text).size()), &size);
    return size;
}

int LineHeight(const FontEntry& font)
{
    // One line's advance: the cell height plus the font's external leading.
    return font.metrics.tmHeight + font.metrics.tmExternalLeading;
}

RECT Measure(TestTextHost& host, const wchar_t* text, RECT rect, UINT flags)
{
    // DT_CALCRECT only measures, so the small canvas needs no room for the text. Returns rect as
    // PaintMarkupText left it.
    DibCanvas canvas(8, 8, kWhite);
    int links = 0;
    Renderer::PaintMarkupText(canvas.Dc(), &host, rect, text, kInk, nullptr, nullptr, links, flags | DT_CALCRECT);
    return rect;
}

void Draw(DibCanvas& canvas, TestTextHost& host, const wchar_t* text, RECT rect, UINT flags, RECT* linkRects = nullptr,
          UIString* linkTargets = nullptr, int* linkCount = nullptr)
{
    // PaintMarkupText needs a count it can write to. With no caller count, a local zero stands in,
    // so no slots are offered.
    int none = 0;
    Renderer::PaintMarkupText(canvas.Dc(), &host, rect, text, kInk, linkRects, linkTargets,
                              linkCount != nullptr ? *linkCount : none, flags);
}

} // namespace

TEST(MarkupTextGdi, MeasuringAnswersTheSizeThatDrawingThenFills)
{
    struct Case { const wchar_t* text; RECT rect; UINT flags; };
    const Case kCases[] = {
        {L"Hello <b>world</b>", {4, 4, 300, 200}, 0},
        {L"The quick brown fox jumps over the lazy dog", {4, 4, 120, 300}, DT_WORDBREAK},
        {L"a<n><b>bold</b> and <i>italic</i> text<n><u>under</u>lined", {4, 4, 300, 300}, 0},
        {L"<f 1>big</f> small <f 2>bold</f>", {4, 4, 300, 300}, 0},
        {L"<c #FF0000>red</c> <a x>link</a> <s>picked</s>", {4, 4, 300, 300}, 0},
        {L"%{1} <b>up</b>", {4, 4, 300, 300}, DT_SINGLELINE},
        {L"a<p 6>second</p>third<y 30>tall", {4, 4, 300, 300}, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        TestTextHost host;
        // Font ids 1 and 2 are the fonts the <f 1> and <f 2> tags in the cases refer to.
        host.Declare(1, L"Tahoma", 24);
        host.Declare(2, L"Tahoma", 13, true);
        const RECT measured = Measure(host, c.text, c.rect, c.flags);
        EXPECT_EQ(c.rect.left, measured.left);
        EXPECT_EQ(c.rect.top, measured.top);
        EXPECT_LE(measured.right, c.rect.right);

        DibCanvas inOwnRect(320, 320, kWhite);
        DibCanvas inMeasured(320, 320, kWhite);
        ASSERT_TRUE(inOwnRect.IsValid() && inMeasured.IsValid());
        Draw(inOwnRect, host, c.text, c.rect, c.flags);
        Draw(inMeasured, host, c.text, measured, c.flags);
        // Nothing is cut off, nor laid out otherwise, in the measured rectangle.
        EXPECT_TRUE(inOwnRect.Pixels() == inMeasured.Pixels());
        const RECT ink = InkBox(inOwnRect);
        ASSERT_LT(ink.left, ink.right);
        EXPECT_GE(ink.left, measured.left);
        EXPECT_GE(ink.top, measured.top);
        EXPECT_LE(ink.right, measured.right);
        EXPECT_LE(ink.bottom, measured.bottom);
        // And the measured size is no larger than the text: its last line and widest run
        // reach near its edges.
        EXPECT_GT(ink.right, measured.right - host.Default().metrics.tmMaxCharWidth);
        EXPECT_GT(ink.bottom, measured.bottom - LineHeight(host.Default()));
    }
}

TEST(MarkupTextGdi, SizesAreTheMeasuredWidthsOfEachRunInItsFont)
{
    TestTextHost host;
    const auto bold = host.MakeFont(L"Tahoma", 13, true, false, false);
    const RECT measured = Measure(host, L"Hello <b>world</b>", RECT{0, 0, 1000, 100}, 0);
    // The width is the sum of each run measured in its own font, and the height is the taller of
    // the two fonts' line heights.
    EXPECT_EQ(Extent(host.Default(), L"Hello ").cx + Extent(*bold, L"world").cx, measured.right);
    EXPECT_EQ(std::max(LineHeight(host.Default()), LineHeight(*bold)), measured.bottom);

    // Empty markup still measures one line of the default font, with no width.
    const RECT empty = Measure(host, L"", RECT{10, 20, 1000, 100}, 0);
    EXPECT_EQ(20 + LineHeight(host.Default()), empty.bottom);
    EXPECT_EQ(10, empty.right);

    const RECT plain = Renderer::MeasurePlainText(DibCanvas(8, 8).Dc(), host.Default().font.get(),
                                                  RECT{3, 5, 1000, 100}, L"Hello", DT_SINGLELINE);
    EXPECT_EQ(3 + Extent(host.Default(), L"Hello").cx, plain.right);
    EXPECT_EQ(5 + host.Default().metrics.tmHeight, plain.bottom);
    // Unlike markup, empty plain text measures to no size at all: right stays 3 and bottom stays
    // 5.
    const RECT nothing = Renderer::MeasurePlainText(DibCanvas(8, 8).Dc(), host.Default().font.get(),
                                                    RECT{3, 5, 1000, 100}, L"", 0);
    EXPECT_EQ(3, nothing.right);
    EXPECT_EQ(5, nothing.bottom);
}

TEST(MarkupTextGdi, AnEllipsisKeepsSingleLineTextInsideItsRectangle)
{
    TestTextHost host;
    const wchar_t* text = L"The quick brown fox jumps over the lazy dog";
    const int dots = Extent(host.Default(), L"...").cx;
    const RECT measured = Measure(host, text, RECT{0, 0, 100, 40}, DT_SINGLELINE | DT_END_ELLIPSIS);
    EXPECT_LE(measured.right, 100);
    // The cut text plus its dots must come within one widest character of the 100 limit without
    // passing it.
    EXPECT_GT(measured.right, 100 - dots - host.Default().metrics.tmMaxCharWidth);

    DibCanvas cut(200, 40, kWhite);
    DibCanvas plain(200, 40, kWhite);
    Draw(cut, host, text, RECT{0, 0, 100, 40}, DT_SINGLELINE | DT_END_ELLIPSIS);
    Draw(plain, host, text, RECT{0, 0, 100, 40}, DT_SINGLELINE);
    EXPECT_FALSE(cut.Pixels() == plain.Pixels());
}

TEST(MarkupTextGdi, ColoursSelectionAndImagesReachThePixels)
{
    TestTextHost host;
    host.AddImage(L"dot.png", MakeImage(4, 4, std::vector<uint32_t>(16, 0xFFFF0000), false));

    DibCanvas red(200, 40, kWhite);
    Draw(red, host, L"<c #FF0000>WWW</c>", RECT{0, 0, 200, 40}, 0);
    // <c #FF0000> must give some pure red text pixels.
    EXPECT_GT(CountPixels(red, [](uint32_t p) { return (p & 0xFFFFFF) == 0xFF0000; }), 0);

    DibCanvas selected(200, 40, kWhite);
    Draw(selected, host, L"<s>picked</s>", RECT{0, 0, 200, 40}, 0);
    const SIZE picked = Extent(host.Default(), L"picked");
    // <s> paints a green background behind the selected text, covering at least half of its
    // measured box.
    EXPECT_GE(CountPixels(selected, [](uint32_t p) { return (p & 0xFFFFFF) == 0x00FF00; }),
              picked.cx * picked.cy / 2);

    DibCanvas image(200, 40, kWhite);
    Draw(image, host, L"a<i dot.png>", RECT{0, 0, 200, 40}, 0);
    // The 4x4 red image starts right after "a" and ends at the line's bottom. It covers columns x
    // to x + 3 and rows y to y + 3, so column x + 4 is no longer red.
    const int x = Extent(host.Default(), L"a").cx;
    const int y = LineHeight(host.Default()) - 4;
    EXPECT_EQ(0xFF0000u, image.Pixel(x, y) & 0xFFFFFF);
    EXPECT_EQ(0xFF0000u, image.Pixel(x + 3, y + 3) & 0xFFFFFF);
    EXPECT_NE(0xFF0000u, image.Pixel(x + 4, y + 3) & 0xFFFFFF);
}

TEST(MarkupTextGdi, LinksAreRecordedWhereTheyAreDrawnAndTakeTheHoverColourUnderThePointer)
{
    TestTextHost host;
    const auto underline = host.MakeFont(L"Tahoma", 13, false, true, false);
    RECT rects[8] = {};
    UIString targets[8];
    int count = 8;
    DibCanvas canvas(200, 40, kWhite);
    Draw(canvas, host, L"go <a help>here</a>", RECT{2, 3, 200, 40}, 0, rects, targets, &count);
    ASSERT_EQ(1, count);
    // The link starts after "go " from the left edge of 2. It ends after "here" in the underlined
    // font, and its height is the taller of the two fonts' lines.
    const int left = 2 + Extent(host.Default(), L"go ").cx;
    EXPECT_EQ(left + Extent(*underline, L"here").cx, rects[0].right);
    EXPECT_EQ(left, rects[0].left);
    EXPECT_EQ(3, rects[0].top);
    EXPECT_EQ(3 + std::max(LineHeight(host.Default()), LineHeight(*underline)), rects[0].bottom);
    EXPECT_TRUE(targets[0].SameAs(L"help"));
    EXPECT_GT(CountPixels(canvas, [](uint32_t p) { return (p & 0xFFFFFF) == 0x0000FF; }), 0);

    // The pointer one pixel inside the recorded rectangle turns the link red, so no blue link
    // pixel remains. count is reset because the first draw set it to 1.
    host.pointer = POINT{rects[0].left + 1, rects[0].top + 1};
    DibCanvas hovered(200, 40, kWhite);
    count = 8;
    Draw(hovered, host, L"go <a help>here</a>", RECT{2, 3, 200, 40}, 0, rects, targets, &count);
    EXPECT_EQ(1, count);
    EXPECT_GT(CountPixels(hovered, [](uint32_t p) { return (p & 0xFFFFFF) == 0xFF0000; }), 0);
    EXPECT_EQ(0, CountPixels(hovered, [](uint32_t p) { return (p & 0xFFFFFF) == 0x0000FF; }));
}

TEST(MarkupTextGdi, FontsMadeOnTheFlyTakeIdsNoDeclaredFontHolds)
{
    TestTextHost host;
    // The ids that come next in this process are declared, as a layout may declare them.
    const int32_t next = OnTheFlyFontIds::Process().Next([](int32_t) { return false; });
    host.Declare(next + 1, L"Tahoma", 20);
    host.Declare(next + 2, L"Tahoma", 21);
    const HFONT first = host.DeclaredFont(next + 1)->font.get();
    const HFONT second = host.DeclaredFont(next + 2)->font.get();

    (void)Measure(host, L"<f Arial 12 bold>a</f><b>b</b>", RECT{0, 0, 200, 40}, 0);
    // The explicit Arial tag and the bold default each make one new font, and the two declared ids
    // are passed over, giving next + 3 and next + 4.
    ASSERT_EQ(2u, host.AddedIds().size());
    EXPECT_EQ(next + 3, host.AddedIds()[0]);
    EXPECT_EQ(next + 4, host.AddedIds()[1]);
    // The declared fonts are the ones they were.
    EXPECT_EQ(first, host.DeclaredFont(next + 1)->font.get());
    EXPECT_EQ(second, host.DeclaredFont(next + 2)->font.get());

    // Found again by their style, not made twice.
    (void)Measure(host, L"<f Arial 12 bold>a</f><b>b</b>", RECT{0, 0, 200, 40}, 0);
    EXPECT_EQ(2u, host.AddedIds().size());
}

TEST(MarkupTextGdi, TheDeviceContextIsLeftAsItWas)
{
    TestTextHost host;
    DibCanvas canvas(100, 40, kWhite);
    const auto font = host.MakeFont(L"Tahoma", 20, false, false, false);
    // A font, text colour, background mode, background colour and alignment that differ from the
    // defaults, set up to be compared after each call.
    SelectedObject selected(canvas.Dc(), font->font.get());
    ::SetTextColor(canvas.Dc(), RGB(1, 2, 3));
    ::SetBkMode(canvas.Dc(), OPAQUE);
    ::SetBkColor(canvas.Dc(), RGB(4, 5, 6));
    ::SetTextAlign(canvas.Dc(), TA_BASELINE | TA_UPDATECP);
    // Plain drawing, measuring only, and aligned single-line drawing must each put back every one
    // of these settings. The clip box, still the whole 100x40 canvas, shows no clipping is left
    // behind.
    for (UINT flags : {0u, static_cast<UINT>(DT_CALCRECT), static_cast<UINT>(DT_CENTER | DT_VCENTER | DT_SINGLELINE)}) {
        SCOPED_TRACE(flags);
        RECT rect{10, 10, 60, 30};
        int links = 0;
        Renderer::PaintMarkupText(canvas.Dc(), &host, rect, L"<b>a</b><s>b</s><c #FF0000>c", kInk, nullptr, nullptr,
                                  links, flags);
        EXPECT_EQ(font->font.get(), ::GetCurrentObject(canvas.Dc(), OBJ_FONT));
        EXPECT_EQ(RGB(1, 2, 3), ::GetTextColor(canvas.Dc()));
        EXPECT_EQ(OPAQUE, ::GetBkMode(canvas.Dc()));
        EXPECT_EQ(RGB(4, 5, 6), ::GetBkColor(canvas.Dc()));
        EXPECT_EQ(static_cast<UINT>(TA_BASELINE | TA_UPDATECP), ::GetTextAlign(canvas.Dc()));
        RECT clip = {};
        ::GetClipBox(canvas.Dc(), &clip);
        EXPECT_EQ(0, clip.left);
        EXPECT_EQ(0, clip.top);
        EXPECT_EQ(100, clip.right);
        EXPECT_EQ(40, clip.bottom);
    }
}

TEST(MarkupTextGdi, TheCallersTextAlignmentMovesNothing)
{
    TestTextHost host;
    DibCanvas plain(100, 40, kWhite);
    DibCanvas baseline(100, 40, kWhite);
    ::SetTextAlign(baseline.Dc(), TA_BASELINE | TA_RIGHT | TA_UPDATECP);
    Draw(plain, host, L"a <b>bold</b> c", RECT{2, 2, 100, 40}, 0);
    Draw(baseline, host, L"a <b>bold</b> c", RECT{2, 2, 100, 40}, 0);
    EXPECT_TRUE(plain.Pixels() == baseline.Pixels());
}

TEST(MarkupTextGdi, NothingIsDoneWithoutADcAHostOrAText)
{
    TestTextHost host;
    DibCanvas canvas(40, 20, kWhite);
    RECT rects[2] = {};
    UIString targets[2];
    RECT rect{0, 0, 40, 20};
    int count = 2;
    // A missing DC, host or text sets the link count to 0 and leaves the rectangle as it was.
    // Nothing is drawn on the canvas, so its ink box stays inverted.
    Renderer::PaintMarkupText(nullptr, &host, rect, L"<a t>x</a>", kInk, rects, targets, count, 0);
    EXPECT_EQ(0, count);
    count = 2;
    Renderer::PaintMarkupText(canvas.Dc(), nullptr, rect, L"<a t>x</a>", kInk, rects, targets, count, 0);
    EXPECT_EQ(0, count);
    count = 2;
    Renderer::PaintMarkupText(canvas.Dc(), &host, rect, nullptr, kInk, rects, targets, count, 0);
    EXPECT_EQ(0, count);
    EXPECT_EQ(40, rect.right);
    EXPECT_EQ(INT_MAX, InkBox(canvas).left);
}

