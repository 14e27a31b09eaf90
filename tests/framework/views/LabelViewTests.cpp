// Labels on a real host and DIB: each drawing compared with the same text drawn directly in
// the font, colour, rectangle and style the label should have used, so nothing depends on
// which face Wine maps the UI font to. Also the label's size as measured, and its attributes.

#include "framework/views/LabelView.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "framework/core/FontEntry.h"
#include "framework/render/Renderer.h"
#include "framework/views/HostText.h"
#include "framework/views/ViewNames.h"
#include "tests/framework/views/LabelTestSupport.h"

using namespace DIDizozodor;
using LabelTest::HasInk;
using LabelTest::WindowedHost;
using RenderTest::DibCanvas;

namespace {

constexpr uint32_t kPaper = 0xFFFFFFFF;
// The bounds start at the origin and match the 160 by 48 canvases, so painting with kBounds covers
// the canvas exactly.
constexpr RECT kBounds{0, 0, 160, 48};

class LabelViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Font id 3 (Tahoma, 24, bold) is the only declared font; other cases fall back to the
        // host's default.
        ASSERT_NE(nullptr, fixture.host.CreateFontEntry(3, L"Tahoma", 24, true, false, false));
        // The host colours the label is expected to use while its own colours are still zero.
        fixture.host.SetHostTextColor(0xFF204080);
        fixture.host.SetHostDisabledColor(0xFF909090);
    }

    // A label with the attributes on the host at kBounds.
    std::unique_ptr<LabelView> MakeLabel(const wchar_t* attributes)
    {
        auto label = std::make_unique<LabelView>();
        label->AttachHost(&fixture.host, nullptr, false);
        label->SetBounds(kBounds, false);
        // Unlike the effect tests no font is put in front, so labels without font= use the host's
        // default.
        label->ApplyAttributePairs(attributes);
        return label;
    }

    WindowedHost fixture;
};

TEST_F(LabelViewTest, DrawsAsItsTextInItsFontColourRectangleAndStyle)
{
    struct Case {
        const wchar_t* attributes;
        // Id handed to FontById for the reference drawing; -1 is used both when no font is set and
        // when the label names id 77, which the host does not hold, so both must resolve to the
        // same font.
        int fontId;
        uint32_t color;
        RECT rect;
        UINT style;
    };
    // The style a label with no alignment attributes is expected to use.
    constexpr UINT kDefault = DT_VCENTER | DT_SINGLELINE;
    const Case kCases[] = {
        // No colours: the host's text colour, centred vertically on one line.
        {L"text=\"Hg label\"", -1, 0xFF204080, kBounds, kDefault},
        {L"text=\"Hg label\" align=\"center\"", -1, 0xFF204080, kBounds, kDefault | DT_CENTER},
        {L"text=\"Hg label\" align=\"left center\"", -1, 0xFF204080, kBounds, kDefault | DT_CENTER},
        {L"text=\"Hg label\" align=\"right\"", -1, 0xFF204080, kBounds, kDefault | DT_RIGHT},
        {L"text=\"Hg label\" valign=\"center\"", -1, 0xFF204080, kBounds, kDefault},
        {L"text=\"Hg label\" valign=\"bottom\"", -1, 0xFF204080, kBounds, DT_BOTTOM | DT_SINGLELINE},
        {L"text=\"Hg label\" valign=\"top\"", -1, 0xFF204080, kBounds, DT_SINGLELINE},
        {L"text=\"Hg label\" font=\"3\" textcolor=\"#FF00A000\"", 3, 0xFF00A000, kBounds, kDefault},
        // An id the host does not hold: its default font.
        {L"text=\"Hg label\" font=\"77\"", -1, 0xFF204080, kBounds, kDefault},
        {L"text=\"Hg label\" textpadding=\"12,6,30,10\" valign=\"top\"", -1, 0xFF204080, RECT{12, 6, 130, 38},
         DT_SINGLELINE},
        // Multi-line keeps the line break of the text; DT_WORDBREAK is not touched.
        {L"text=\"two\nlines\" multiline=\"true\" valign=\"top\"", -1, 0xFF204080, kBounds, 0},
        {L"text=\"A rather long label text that ends in an ellipsis\" endellipsis=\"true\"", -1, 0xFF204080,
         kBounds, kDefault | DT_END_ELLIPSIS},
        // Disabled: the disabled colour and one line even for a multi-line label.
        {L"text=\"two\nlines\" multiline=\"true\" enabled=\"false\" disabledtextcolor=\"#FFC00000\"", -1,
         0xFFC00000, kBounds, DT_VCENTER | DT_SINGLELINE},
        {L"text=\"Hg label\" enabled=\"false\"", -1, 0xFF909090, kBounds, kDefault},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << std::wstring(c.attributes).c_str());
        std::unique_ptr<LabelView> label = MakeLabel(c.attributes);
        DibCanvas drawn(160, 48, kPaper);
        label->PaintView(drawn.Dc(), kBounds, nullptr);

        DibCanvas expected(160, 48, kPaper);
        // The reference draws the text the label stored, so it tests drawing and not how the
        // attribute string was parsed.
        const UIString text = label->GetViewText();
        Renderer::PaintPlainText(expected.Dc(), fixture.host.FontById(c.fontId), c.rect, text.Text(), c.color,
                                 c.style);
        // Without ink in the reference, two blank canvases would compare equal and the case would
        // pass for nothing.
        ASSERT_TRUE(HasInk(expected, kPaper));
        // Pixel-for-pixel equality with GDI's own drawing of the same text, whatever face Wine
        // substitutes for Tahoma.
        EXPECT_EQ(expected.Pixels(), drawn.Pixels());
    }
}

TEST_F(LabelViewTest, TheDefaultColoursAreTakenOnceAndKept)
{
    std::unique_ptr<LabelView> label = MakeLabel(L"text=\"x\"");
    // Before the first paint the label's colours are still zero.
    EXPECT_EQ(0u, label->GetTextColor());
    EXPECT_EQ(0u, label->GetDisabledTextColor());
    DibCanvas canvas(160, 48, kPaper);
    label->PaintView(canvas.Dc(), kBounds, nullptr);
    // The first paint copies the host's colours into the label.
    EXPECT_EQ(0xFF204080u, label->GetTextColor());
    EXPECT_EQ(0xFF909090u, label->GetDisabledTextColor());
    fixture.host.SetHostTextColor(0xFF000000);
    label->PaintView(canvas.Dc(), kBounds, nullptr);
    // After the host's text colour changes, the label keeps the colour it copied on the first
    // paint.
    EXPECT_EQ(0xFF204080u, label->GetTextColor());
}

TEST_F(LabelViewTest, MarkupIsDrawnAsTheHostDrawsItWithoutLinks)
{
    std::unique_ptr<LabelView> label = MakeLabel(L"showhtml=\"true\" textcolor=\"#FF000000\"");
    label->SetViewText(L"<b>bold</b> and <a x>link</a>");
    DibCanvas drawn(160, 48, kPaper);
    label->PaintView(drawn.Dc(), kBounds, nullptr);

    DibCanvas expected(160, 48, kPaper);
    RECT rect = kBounds;
    int noLinks = 0;
    // The reference has null link arguments and a zero link count, matching the label's drawing of
    // markup without links.
    HostText::PaintMarkupText(expected.Dc(), &fixture.host, rect, L"<b>bold</b> and <a x>link</a>", 0xFF000000,
                              nullptr, nullptr, noLinks, DT_VCENTER | DT_SINGLELINE);
    ASSERT_TRUE(HasInk(expected, kPaper));
    EXPECT_EQ(expected.Pixels(), drawn.Pixels());
    // The same text as plain text shows its tags.
    label->SetShowHtml(false);
    DibCanvas plain(160, 48, kPaper);
    label->PaintView(plain.Dc(), kBounds, nullptr);
    // With showhtml off the tags are drawn as text, so the drawing must differ from the markup
    // reference.
    EXPECT_NE(expected.Pixels(), plain.Pixels());
}

TEST_F(LabelViewTest, AnEmptyTextOrNoHostDrawsNothing)
{
    std::unique_ptr<LabelView> empty = MakeLabel(L"textcolor=\"#FF000000\"");
    DibCanvas canvas(160, 48, kPaper);
    empty->PaintView(canvas.Dc(), kBounds, nullptr);
    // A label with no text attribute draws nothing even with an opaque colour set.
    EXPECT_FALSE(HasInk(canvas, kPaper));

    LabelView alone;
    alone.SetBounds(kBounds, false);
    alone.ApplyAttributePairs(L"text=\"Hg\" textcolor=\"#FF000000\"");
    // The canvas is still blank from the previous paint, so any ink here comes from the label
    // without a host.
    alone.PaintView(canvas.Dc(), kBounds, nullptr);
    EXPECT_FALSE(HasInk(canvas, kPaper));
}

TEST_F(LabelViewTest, MeasuresItsFontsHeightPlusFourUnlessAHeightIsSet)
{
    struct Case {
        const wchar_t* attributes;
        int fontId;   // whose measured height counts, or 0 for none
        SIZE preset;
    };
    const Case kCases[] = {
        {L"", -1, {0, 0}},
        {L"font=\"3\"", 3, {0, 0}},
        {L"font=\"3\" width=\"70\"", 3, {70, 0}},
        {L"font=\"3\" width=\"70\" height=\"17\"", 0, {70, 17}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << std::wstring(c.attributes).c_str());
        std::unique_ptr<LabelView> label = MakeLabel(c.attributes);
        // The 500 by 500 available size is not expected to affect either dimension.
        const SIZE size = label->MeasureSize(SIZE{500, 500});
        EXPECT_EQ(c.preset.cx, size.cx);
        if (c.fontId == 0) {
            EXPECT_EQ(c.preset.cy, size.cy);
            continue;
        }
        // The metrics GDI gives the host's font on the window's own DC.
        TEXTMETRICW metrics = {};
        // The window's DC with the host's font selected; the old object is selected back before
        // the DC is released.
        HDC dc = ::GetDC(fixture.window.Handle());
        const HGDIOBJ previous = ::SelectObject(dc, fixture.host.FontById(c.fontId));
        ASSERT_TRUE(::GetTextMetricsW(dc, &metrics));
        ::SelectObject(dc, previous);
        ::ReleaseDC(fixture.window.Handle(), dc);
        // The expected height is the font's tmHeight plus 4, e.g. a font 29 pixels high gives 33.
        EXPECT_EQ(metrics.tmHeight + 4, size.cy);
    }
    // The declared bold 24-pixel font is taller than the default one.
    EXPECT_GT(MakeLabel(L"font=\"3\"")->MeasureSize(SIZE{}).cy, MakeLabel(L"")->MeasureSize(SIZE{}).cy);
}

TEST_F(LabelViewTest, MeasuringWithoutAHostAnswersThePresetSize)
{
    struct Case {
        const wchar_t* attributes;
        SIZE preset;
    };
    const Case kCases[] = {{L"", {0, 0}}, {L"width=\"40\"", {40, 0}}, {L"size=\"40,12\"", {40, 12}}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << std::wstring(c.attributes).c_str());
        LabelView label;
        // Attributes from two calls accumulate: the text and font stay set while the second call
        // adds the size.
        label.ApplyAttributePairs(L"text=\"Hg\" font=\"3\"");
        label.ApplyAttributePairs(c.attributes);
        // No host is attached, so no font can be measured and the preset size comes back
        // unchanged.
        const SIZE size = label.MeasureSize(SIZE{300, 300});
        EXPECT_EQ(c.preset.cx, size.cx);
        EXPECT_EQ(c.preset.cy, size.cy);
    }
}

TEST_F(LabelViewTest, AttributesReachTheSettersAndOthersTheCommonView)
{
    std::unique_ptr<LabelView> label = MakeLabel(
        L"name=\"caption\" text=\"t\" font=\"3\" textcolor=\"#118BC4\" disabledtextcolor=\"#FF010203\" "
        L"textpadding=\"1,2,3,4\" showhtml=\"true\" enabledeffect=\"true\" enabledluminous=\"true\" "
        L"luminousfuzzy=\"0\" gradientangle=\"15\" enabledstroke=\"true\" enabledshadow=\"true\" "
        L"gradientlength=\"9\" shadowoffset=\"2,45\" textcolor1=\"#FFFF0000\" textshadowcolora=\"#FF00FF00\" "
        L"textshadowcolorb=\"#FF0000FF\" strokecolor=\"#FF123456\" bkcolor=\"#FF000000\"");
    EXPECT_STREQ(L"caption", label->GetViewName().Text());
    EXPECT_STREQ(L"t", label->GetViewText().Text());
    EXPECT_EQ(3, label->GetFontId());
    // The six-digit colour is stored with a zero alpha byte.
    EXPECT_EQ(0x00118BC4u, label->GetTextColor());
    EXPECT_EQ(0xFF010203u, label->GetDisabledTextColor());
    const RECT padding = label->GetTextPadding();
    EXPECT_EQ(1, padding.left);
    EXPECT_EQ(4, padding.bottom);
    EXPECT_TRUE(label->IsShowHtml());
    EXPECT_TRUE(label->GetEffectsEnabled());
    EXPECT_TRUE(label->GetLuminousEnabled());
    // A blur of 0 is ignored.
    EXPECT_FLOAT_EQ(3.0f, label->GetLuminousFuzzy());
    EXPECT_EQ(15, label->GetGradientAngle());
    EXPECT_TRUE(label->GetStrokeEnabled());
    EXPECT_TRUE(label->GetShadowEnabled());
    EXPECT_EQ(9, label->GetGradientLength());
    // shadowoffset "2,45" is stored as a movement of -2 on both axes.
    EXPECT_FLOAT_EQ(-2.0f, label->GetShadowOffset().x);
    EXPECT_FLOAT_EQ(-2.0f, label->GetShadowOffset().y);
    EXPECT_EQ(0xFFFF0000u, label->GetGradientTextColor());
    EXPECT_EQ(0xFF00FF00u, label->GetShadowColorFrom());
    EXPECT_EQ(0xFF0000FFu, label->GetShadowColorTo());
    EXPECT_EQ(0xFF123456u, label->GetStrokeColor());
    // bkcolor and name are not label attributes; they reach the common view's background colour
    // and view name.
    EXPECT_EQ(0xFF000000u, label->BackgroundColor());
    EXPECT_STREQ(ViewTypeName::kLabelView, label->GetTypeName());
    EXPECT_EQ(label.get(), label->QueryViewInterface(ViewInterfaceName::kLabel));
    EXPECT_EQ(label.get(), label->QueryViewInterface(ViewInterfaceName::kControl));
    // The label answers as a label and as a control, but not as a text view.
    EXPECT_EQ(nullptr, label->QueryViewInterface(ViewInterfaceName::kText));
}

TEST_F(LabelViewTest, SettersThatAreNotNumbersOrOutOfRangeChangeNothing)
{
    LabelView label;
    const float kNaN = std::numeric_limits<float>::quiet_NaN();
    const float kInf = std::numeric_limits<float>::infinity();
    // NaN, both infinities, zero, negative values and values below 0.0001 are all refused, so the
    // blur stays at its initial 3.
    for (float fuzzy : {kNaN, kInf, -kInf, 0.0f, 0.00009f, -1.0f})
        label.SetLuminousFuzzy(fuzzy);
    EXPECT_FLOAT_EQ(3.0f, label.GetLuminousFuzzy());
    label.SetLuminousFuzzy(0.0001f);
    // 0.0001 is accepted, so it is the smallest blur taken among the values tried.
    EXPECT_FLOAT_EQ(0.0001f, label.GetLuminousFuzzy());

    // A distance of 3 at -45 is stored as x = 3 and y = -3.
    label.SetShadowOffset(3.0f, -45.0f);
    const struct {
        float offset;
        float angle;
    } kRefused[] = {{2.0f, 200.0f}, {2.0f, -181.0f}, {kInf, 45.0f}, {kNaN, 45.0f}, {2.0f, kNaN}};
    for (const auto& refused : kRefused)
        label.SetShadowOffset(refused.offset, refused.angle);
    EXPECT_FLOAT_EQ(3.0f, label.GetShadowOffset().x);
    EXPECT_FLOAT_EQ(-3.0f, label.GetShadowOffset().y);

    label.SetTextPadding(RECT{-2000000000, 0, 2000000000, 5});
    // Padding is clamped to plus or minus 2^28 (268435456) rather than kept at two billion.
    EXPECT_EQ(-(1 << 28), label.GetTextPadding().left);
    EXPECT_EQ(1 << 28, label.GetTextPadding().right);
}

} // namespace
