// A label's text effects drawn through GDI+ on a DIB: where each pass puts its ink compared
// with where the plain effect text puts it (the face Wine picks decides the shapes, so no
// pixel position is written down), the gradient's direction wherever the label is, and the
// input that draws nothing.

#include "framework/views/LabelView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/views/GdiplusSession.h"
#include "tests/framework/views/LabelTestSupport.h"

using namespace DIDizozodor;
using LabelTest::CountNear;
using LabelTest::HasInk;
using LabelTest::InkBox;
using LabelTest::WindowedHost;
using RenderTest::DibCanvas;

namespace {

// Opaque white; the ink helpers and RedOverBlue compare only the low 24 bits, so any pixel whose
// RGB differs from white counts as ink, whatever its alpha.
constexpr uint32_t kPaper = 0xFFFFFFFF;
// With kBounds the label is 160 by 40 and sits 20 pixels in from each side and 15 from the top and
// bottom, which leaves room for aligned, padded and shadowed ink to move without reaching the
// canvas edge.
constexpr int kWidth = 200;
constexpr int kHeight = 70;
constexpr RECT kBounds{20, 15, 180, 55};

::testing::AssertionResult SameRect(const RECT& expected, const RECT& actual)
{
    // EqualRect compares all four edges; the failure message prints both rectangles so a mismatch
    // inside a case loop shows which edge moved.
    if (EqualRect(&expected, &actual))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected {" << expected.left << "," << expected.top << ","
                                         << expected.right << "," << expected.bottom << "} got {" << actual.left
                                         << "," << actual.top << "," << actual.right << "," << actual.bottom << "}";
}

class LabelEffectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The effect passes draw through GDI+, so the session has to be running first; a failed
        // ASSERT in SetUp stops the test body from running.
        ASSERT_TRUE(gdiplus.IsStarted());
        // Font id 3 (Tahoma, 28, bold) is the one every label from MakeLabel refers to, because
        // font="3" is put in front of the caller's attributes.
        ASSERT_NE(nullptr, fixture.host.CreateFontEntry(3, L"Tahoma", 28, true, false, false));
    }

    std::unique_ptr<LabelView> MakeLabel(const std::wstring& attributes, RECT bounds = kBounds)
    {
        auto label = std::make_unique<LabelView>();
        // The host is attached before the attributes are applied, and the bounds are set before
        // painting, since the text rectangle is taken from them.
        label->AttachHost(&fixture.host, nullptr, false);
        label->SetBounds(bounds, false);
        label->ApplyAttributePairs((L"font=\"3\" " + attributes).c_str());
        return label;
    }

    std::unique_ptr<DibCanvas> Paint(LabelView& label)
    {
        // Each paint gets a fresh canvas filled with paper, so ink from one paint never mixes with
        // another's.
        auto canvas = std::make_unique<DibCanvas>(kWidth, kHeight, kPaper);
        // The clip passed is the whole canvas; the label places its text by its own bounds within
        // it.
        label.PaintView(canvas->Dc(), RECT{0, 0, kWidth, kHeight}, nullptr);
        return canvas;
    }

    // The temporary label lives until the end of the full expression, so it is painted and then
    // destroyed, and only the canvas is returned.
    std::unique_ptr<DibCanvas> Paint(const std::wstring& attributes) { return Paint(*MakeLabel(attributes)); }

    // The tests' own hold on GDI+, as the application's start-up holds it.
    GdiplusSession gdiplus;
    // Declared after gdiplus, so the host and window are built after the session starts and
    // destroyed before it ends.
    WindowedHost fixture;
};

// The text alone in red, where the effect passes are compared with it.
const wchar_t kRedText[] = L"text=\"Hg\" enabledeffect=\"true\" textcolor=\"#FFFF0000\"";
// Invisible text, so that only the effect under test leaves ink.
const wchar_t kClearText[] = L"text=\"Hg\" enabledeffect=\"true\" textcolor=\"#00FFFFFF\"";

TEST_F(LabelEffectTest, TheTextIsDrawnInItsColourWithinTheTextRectangleAsAligned)
{
    std::unique_ptr<DibCanvas> text = Paint(kRedText);
    ASSERT_TRUE(HasInk(*text, kPaper));
    // Colour is checked by count rather than by pixel, because edge pixels are blended with the
    // paper.
    EXPECT_GT(CountNear(*text, 0xFFFF0000), 0);
    const RECT ink = InkBox(*text, kPaper);
    EXPECT_GE(ink.left, kBounds.left);
    // Only the horizontal edges are checked against kBounds here; the vertical position is
    // compared between alignments below.
    EXPECT_LE(ink.right, kBounds.right);

    // Alignment as the string format reads the text style.
    const RECT left = InkBox(*Paint(std::wstring(kRedText) + L" align=\"left\""), kPaper);
    const RECT center = InkBox(*Paint(std::wstring(kRedText) + L" align=\"center\""), kPaper);
    const RECT right = InkBox(*Paint(std::wstring(kRedText) + L" align=\"right\""), kPaper);
    EXPECT_LT(left.left, center.left);
    EXPECT_LT(center.left, right.left);
    const RECT top = InkBox(*Paint(std::wstring(kRedText) + L" valign=\"top\""), kPaper);
    const RECT bottom = InkBox(*Paint(std::wstring(kRedText) + L" valign=\"bottom\""), kPaper);
    // The default vertical placement is expected to lie strictly between valign="top" and
    // valign="bottom".
    EXPECT_LT(top.top, ink.top);
    EXPECT_LT(ink.top, bottom.top);
    // Padding moves the text rectangle.
    const RECT padded = InkBox(*Paint(std::wstring(kRedText) + L" textpadding=\"30,0,0,0\""), kPaper);
    // padded sets no align, so this equality also requires the default horizontal placement to
    // match align="left"; the 30 pixels of left padding then move the ink exactly 30 pixels.
    EXPECT_EQ(left.left + 30, padded.left);
}

TEST_F(LabelEffectTest, TheEffectsDrawWhateverTheEnabledState)
{
    const RECT enabled = InkBox(*Paint(kRedText), kPaper);
    std::unique_ptr<DibCanvas> disabled = Paint(std::wstring(kRedText) + L" enabled=\"false\"");
    // A disabled label is expected to leave the same ink box, still in its own red, rather than
    // switching colour.
    EXPECT_TRUE(SameRect(enabled, InkBox(*disabled, kPaper)));
    EXPECT_GT(CountNear(*disabled, 0xFFFF0000), 0);
}

TEST_F(LabelEffectTest, TheShadowIsTheTextMovedByTheOffset)
{
    const RECT text = InkBox(*Paint(kRedText), kPaper);
    struct Case {
        const wchar_t* offset;
        int dx;
        int dy;
    };
    // Each case gives "distance,angle" and the move expected: 2 at 45 moves up-left by 2, 3 at
    // -135 down-right by 3, 2 at -90 right by 2; the angle 200 is refused, so the shadow sits on
    // the text itself.
    const Case kCases[] = {{L"2,45", -2, -2}, {L"3,-135", 3, 3}, {L"2,-90", 2, 0}, {L"2,200", 0, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << std::wstring(c.offset).c_str());
        // The text colour has zero alpha, so the only ink is the shadow pass, drawn in
        // textshadowcolora.
        std::unique_ptr<DibCanvas> shadow = Paint(std::wstring(kClearText) +
                                                  L" enabledshadow=\"true\" textshadowcolora=\"#FFFF0000\" "
                                                  L"shadowoffset=\"" + c.offset + L"\"");
        RECT expected = text;
        ::OffsetRect(&expected, c.dx, c.dy);
        // The shadow is expected to have the text's exact extent, just shifted, so the same glyph
        // shapes are used for both passes.
        EXPECT_TRUE(SameRect(expected, InkBox(*shadow, kPaper)));
        EXPECT_GT(CountNear(*shadow, 0xFFFF0000), 0);
    }
    // Without a shadow colour there is no shadow.
    EXPECT_FALSE(HasInk(*Paint(std::wstring(kClearText) +
                               L" enabledshadow=\"true\" textshadowcolora=\"0\" shadowoffset=\"2,45\""),
                        kPaper));
}

TEST_F(LabelEffectTest, TheOutlineIsOnePixelAroundTheText)
{
    const RECT text = InkBox(*Paint(kRedText), kPaper);
    std::unique_ptr<DibCanvas> outline =
        Paint(std::wstring(kClearText) + L" enabledstroke=\"true\" strokecolor=\"#FF0000FF\"");
    RECT expected = text;
    ::InflateRect(&expected, 1, 1);
    // The stroke is expected to widen the ink by exactly one pixel on every side, e.g. a text box
    // {40,20,90,50} becomes {39,19,91,51}.
    EXPECT_TRUE(SameRect(expected, InkBox(*outline, kPaper)));
    EXPECT_GT(CountNear(*outline, 0xFF0000FF), 0);
    // With no strokecolor the stroke pass leaves nothing visible.
    EXPECT_FALSE(HasInk(*Paint(std::wstring(kClearText) + L" enabledstroke=\"true\""), kPaper));
}

// How much redder than blue the ink is, summed over the rows from `from` to `to`.
long RedOverBlue(const DibCanvas& canvas, int from, int to)
{
    // Positive totals mean red-dominated rows, negative blue-dominated: a pure red pixel adds 255,
    // a pure blue one subtracts 255, a blend of red 128 and blue 127 adds 1.
    long sum = 0;
    for (int y = from; y < to; ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const uint32_t pixel = canvas.Pixel(x, y);
            // Exact paper pixels are skipped so only drawn or blended pixels count.
            if ((pixel & 0xFFFFFF) == (kPaper & 0xFFFFFF))
                continue;
            // With 0xAARRGGBB pixels, bits 16 to 23 are red and bits 0 to 7 blue.
            sum += static_cast<long>((pixel >> 16) & 0xFF) - static_cast<long>(pixel & 0xFF);
        }
    }
    return sum;
}

TEST_F(LabelEffectTest, TheGradientRunsDownTheTextWhereverTheLabelIs)
{
    // Label tops that are and are not a multiple of the gradient's length: the gradient
    // belongs to the text, not to the window's origin.
    for (int top : {0, 13, 29}) {
        SCOPED_TRACE(top);
        // Every label is 40 pixels tall; only its top changes between cases.
        const RECT bounds{20, top, 180, top + 40};
        std::unique_ptr<DibCanvas> canvas = Paint(*MakeLabel(
            L"text=\"HHH\" enabledeffect=\"true\" textcolor=\"#FFFF0000\" textcolor1=\"#FF0000FF\"", bounds));
        const RECT ink = InkBox(*canvas, kPaper);
        // At least 9 rows are needed so each quarter band holds two or more rows; for an ink
        // height of 24 the bands are the first and last 6 rows.
        ASSERT_GT(ink.bottom - ink.top, 8);
        const int quarter = (ink.bottom - ink.top) / 4;
        EXPECT_GT(RedOverBlue(*canvas, ink.top, ink.top + quarter), 0);
        EXPECT_LT(RedOverBlue(*canvas, ink.bottom - quarter, ink.bottom), 0);
    }
}

TEST_F(LabelEffectTest, TheGlowSpreadsBeyondTheTextAndFollowsTheOffset)
{
    const wchar_t kBlackText[] = L"text=\"Hg\" enabledeffect=\"true\" textcolor=\"#FF000000\"";
    const RECT text = InkBox(*Paint(kBlackText), kPaper);
    const RECT glow = InkBox(*Paint(std::wstring(kBlackText) + L" enabledluminous=\"true\""), kPaper);
    RECT both = {};
    ::UnionRect(&both, &text, &glow);
    // The union equalling the glow box means the glow covers the whole text box; the next line
    // requires it to reach beyond it too.
    EXPECT_TRUE(SameRect(glow, both));
    EXPECT_FALSE(::EqualRect(&glow, &text));

    const RECT moved =
        InkBox(*Paint(std::wstring(kBlackText) + L" enabledluminous=\"true\" shadowoffset=\"4,-135\""), kPaper);
    // An angle of -135 moves right and down, as in the shadow cases, so the glow is expected to
    // move with the shadow offset.
    EXPECT_GT(moved.right, glow.right);
    EXPECT_GT(moved.bottom, glow.bottom);
}

TEST_F(LabelEffectTest, EmptyTextRectanglesDrawNothing)
{
    // Text, glow, stroke and shadow are all switched on, so any pass that drew into an empty text
    // rectangle would leave ink.
    const wchar_t kEverything[] =
        L"text=\"Hg\" enabledeffect=\"true\" textcolor=\"#FF000000\" enabledluminous=\"true\" "
        L"enabledstroke=\"true\" strokecolor=\"#FF0000FF\" enabledshadow=\"true\" shadowoffset=\"2,45\"";
    struct Case {
        const char* what;
        RECT bounds;
        const wchar_t* more;
    };
    // The first two cases have no area; in the last two the padding adds up to 200 against a width
    // of 160, and to 60 against a height of 40.
    const Case kCases[] = {
        {"no size", RECT{20, 15, 20, 15}, L""},
        {"no height", RECT{20, 15, 180, 15}, L""},
        {"padding past the width", kBounds, L" textpadding=\"100,0,100,0\""},
        {"padding past the height", kBounds, L" textpadding=\"0,30,0,30\""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<LabelView> label = MakeLabel(std::wstring(kEverything) + c.more, c.bounds);
        EXPECT_FALSE(HasInk(*Paint(*label), kPaper));
    }
    // The same label with room draws every pass.
    EXPECT_TRUE(HasInk(*Paint(kEverything), kPaper));
}

TEST_F(LabelEffectTest, SixDigitColoursHaveNoAlphaAndDrawNothing)
{
    // A six-digit colour is read with zero alpha, so the text is invisible; the same colour with
    // an FF alpha draws.
    EXPECT_FALSE(HasInk(*Paint(L"text=\"Hg\" enabledeffect=\"true\" textcolor=\"#118BC4\""), kPaper));
    EXPECT_TRUE(HasInk(*Paint(L"text=\"Hg\" enabledeffect=\"true\" textcolor=\"#FF118BC4\""), kPaper));
}

TEST_F(LabelEffectTest, TheTextIsReadWhenPaintingWhicheverAttributeCameFirst)
{
    std::unique_ptr<LabelView> textFirst =
        MakeLabel(L"textcolor=\"#FF000000\" text=\"Before\" enabledeffect=\"true\"");
    std::unique_ptr<LabelView> effectFirst =
        MakeLabel(L"textcolor=\"#FF000000\" enabledeffect=\"true\" text=\"Before\"");
    const std::unique_ptr<DibCanvas> before = Paint(*textFirst);
    ASSERT_TRUE(HasInk(*before, kPaper));
    // The whole pixel buffers match, so the order of text and enabledeffect in the attributes
    // makes no difference to the drawing.
    EXPECT_EQ(Paint(*effectFirst)->Pixels(), before->Pixels());

    // A text set after the effects were switched on is the one drawn.
    textFirst->SetViewText(L"After");
    std::unique_ptr<LabelView> fresh = MakeLabel(L"textcolor=\"#FF000000\" enabledeffect=\"true\" text=\"After\"");
    const std::unique_ptr<DibCanvas> after = Paint(*textFirst);
    // The label changed by SetViewText must draw exactly like a label built with "After" from the
    // start.
    EXPECT_EQ(Paint(*fresh)->Pixels(), after->Pixels());
    // Guards against both paints being identical because neither reflected the text at all.
    EXPECT_NE(before->Pixels(), after->Pixels());
    // And switching the effects off and on again keeps it.
    textFirst->SetEffectsEnabled(false);
    textFirst->SetEffectsEnabled(true);
    // Turning the effects off and on must not bring back the earlier text or lose the new one.
    EXPECT_EQ(after->Pixels(), Paint(*textFirst)->Pixels());
}

} // namespace
