// The label attribute table, natively: what each name reads from its value, the alignment
// words in order, and the names it leaves to the common table.

#include "framework/views/portable/LabelAttributeTable.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ViewPortableTest {
namespace {

using namespace DIDizozodor;

// What a label stores, with the defaults of a fresh one.
struct StoredLabel final : LabelAttributeSink {
    // GetTextStyle reads this back to the table, so the alignment cases check which of the earlier
    // bits the table keeps.
    uint32_t style = TextStyleBit::kVCenter | TextStyleBit::kSingleLine;
    // -1 marks a label the table has not touched; a refused name must leave it so.
    int32_t fontId = -1;
    uint32_t textColor = 0;
    uint32_t disabledTextColor = 0;
    PixelRect padding;
    bool showHtml = false;
    bool effects = false;
    bool luminous = false;
    // 3.0 is the fresh default, so "nan" coming out as 0 shows a real write.
    float fuzzy = 3.0f;
    int32_t gradientAngle = 0;
    bool stroke = false;
    bool shadow = false;
    int32_t gradientLength = 0;
    float shadowDistance = 0.0f;
    float shadowAngle = 0.0f;
    // Counts SetShadowOffset calls, so the test sees that one "shadowoffset" sets distance and
    // angle together in a single call.
    int shadowCalls = 0;
    // Opaque defaults, so values that read as 0 or another colour show a write.
    uint32_t gradientTextColor = 0xFFFFFFFF;
    uint32_t shadowFrom = 0xFF000000;
    uint32_t shadowTo = 0xFFFFFFFF;
    uint32_t strokeColor = 0;

    uint32_t GetTextStyle() const override { return style; }
    void SetTextStyle(uint32_t s) override { style = s; }
    void SetFontId(int32_t id) override { fontId = id; }
    void SetTextColor(uint32_t c) override { textColor = c; }
    void SetDisabledTextColor(uint32_t c) override { disabledTextColor = c; }
    void SetTextPadding(const PixelRect& p) override { padding = p; }
    // Multi-line is kept as the absence of kSingleLine in style, the same bits the alignment cases
    // check.
    void SetMultiLine(bool m) override
    {
        style = m ? style & ~TextStyleBit::kSingleLine : style | TextStyleBit::kSingleLine;
    }
    void SetShowHtml(bool v) override { showHtml = v; }
    void SetEffectsEnabled(bool v) override { effects = v; }
    void SetLuminousEnabled(bool v) override { luminous = v; }
    void SetLuminousFuzzy(float v) override { fuzzy = v; }
    void SetGradientAngle(int32_t v) override { gradientAngle = v; }
    void SetStrokeEnabled(bool v) override { stroke = v; }
    void SetShadowEnabled(bool v) override { shadow = v; }
    void SetGradientLength(int32_t v) override { gradientLength = v; }
    void SetShadowOffset(float distance, float angle) override
    {
        shadowDistance = distance;
        shadowAngle = angle;
        ++shadowCalls;
    }
    void SetGradientTextColor(uint32_t c) override { gradientTextColor = c; }
    void SetShadowColorFrom(uint32_t c) override { shadowFrom = c; }
    void SetShadowColorTo(uint32_t c) override { shadowTo = c; }
    void SetStrokeColor(uint32_t c) override { strokeColor = c; }
};

constexpr uint32_t kDefaultStyle = TextStyleBit::kVCenter | TextStyleBit::kSingleLine;

// Each row starts from its own style: "align" clears the other horizontal bits (right over center
// leaves only kRight, left clears both), "valign" swaps kVCenter and kBottom and "top" clears
// both, "endellipsis" is set only by "true", and "multiline" flips kSingleLine while kWordBreak
// stays. Unknown words such as "middle" and "Center" leave the style as it was.
TEST(LabelAttributeTable, AlignmentWordsAreTestedInOrderSoTheLastFoundDecides)
{
    using namespace TextStyleBit;
    struct Case {
        const wchar_t* name;
        const wchar_t* value;
        uint32_t before;
        uint32_t after;
    };
    const Case kCases[] = {
        {L"align", L"center", kDefaultStyle, kDefaultStyle | kCenter},
        {L"align", L"right", kDefaultStyle | kCenter, kDefaultStyle | kRight},
        {L"align", L"left", kDefaultStyle | kRight, kDefaultStyle},
        // Both words found: "center" is tested after "left".
        {L"align", L"left center", kDefaultStyle, kDefaultStyle | kCenter},
        {L"align", L"center right", kDefaultStyle, kDefaultStyle | kRight},
        {L"align", L"middle", kDefaultStyle | kRight, kDefaultStyle | kRight},
        {L"align", L"Center", kDefaultStyle, kDefaultStyle},
        {L"valign", L"bottom", kDefaultStyle, kSingleLine | kBottom},
        {L"valign", L"top", kDefaultStyle, kSingleLine},
        {L"valign", L"vcenter", kSingleLine | kBottom, kDefaultStyle},
        // "center" alone is not a vertical word.
        {L"valign", L"center", kSingleLine, kSingleLine},
        {L"valign", L"top bottom", kDefaultStyle, kSingleLine | kBottom},
        {L"endellipsis", L"true", kDefaultStyle, kDefaultStyle | kEndEllipsis},
        {L"endellipsis", L"yes", kDefaultStyle | kEndEllipsis, kDefaultStyle},
        {L"multiline", L"true", kDefaultStyle | kWordBreak, kVCenter | kWordBreak},
        {L"multiline", L"false", kVCenter, kDefaultStyle},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "'" << c.name << "'='" << c.value << "'");
        StoredLabel label;
        label.style = c.before;
        EXPECT_TRUE(ApplyLabelAttribute(c.name, c.value, label));
        EXPECT_EQ(c.after, label.style);
    }
}

// One label takes every pair in turn and each name writes its own field, so the checks afterwards
// see one write each. "disabledtextcolor" is read as hex without a leading #, "1,2,,4" gives 0 for
// the empty field, only lower-case "true" switches a flag on, and "x" reads as 0.
TEST(LabelAttributeTable, ValuesAreReadAsTheirKindsAndMalformedOnesAsZero)
{
    StoredLabel label;
    const struct {
        const wchar_t* name;
        const wchar_t* value;
    } kPairs[] = {
        {L"font", L"3"},
        {L"textcolor", L"#118BC4"},
        {L"disabledtextcolor", L"FF808080"},
        {L"textpadding", L"1,2,,4"},
        {L"showhtml", L"true"},
        {L"enabledeffect", L"true"},
        {L"enabledluminous", L"true"},
        {L"luminousfuzzy", L"2.5"},
        {L"gradientangle", L"-30"},
        {L"enabledstroke", L"true"},
        {L"enabledshadow", L"TRUE"},
        {L"gradientlength", L"x"},
        {L"shadowoffset", L"2"},
        {L"textcolor1", L"#FFFF0000"},
        {L"textshadowcolora", L"0"},
        {L"textshadowcolorb", L"#FF00FF00"},
        {L"strokecolor", L"#80FFFFFF"},
    };
    for (const auto& pair : kPairs)
        EXPECT_TRUE(ApplyLabelAttribute(pair.name, pair.value, label)) << pair.name;
    EXPECT_EQ(3, label.fontId);
    // Six digits leave the alpha 0.
    EXPECT_EQ(0x00118BC4u, label.textColor);
    EXPECT_EQ(0xFF808080u, label.disabledTextColor);
    EXPECT_EQ(1, label.padding.left);
    EXPECT_EQ(2, label.padding.top);
    EXPECT_EQ(0, label.padding.right);
    EXPECT_EQ(4, label.padding.bottom);
    EXPECT_TRUE(label.showHtml);
    EXPECT_TRUE(label.effects);
    EXPECT_TRUE(label.luminous);
    EXPECT_FLOAT_EQ(2.5f, label.fuzzy);
    EXPECT_EQ(-30, label.gradientAngle);
    EXPECT_TRUE(label.stroke);
    // Given "TRUE", which is not the exact word.
    EXPECT_FALSE(label.shadow);
    EXPECT_EQ(0, label.gradientLength);
    // A missing angle reads as 0.
    EXPECT_EQ(1, label.shadowCalls);
    EXPECT_FLOAT_EQ(2.0f, label.shadowDistance);
    EXPECT_FLOAT_EQ(0.0f, label.shadowAngle);
    EXPECT_EQ(0xFFFF0000u, label.gradientTextColor);
    EXPECT_EQ(0u, label.shadowFrom);
    EXPECT_EQ(0xFF00FF00u, label.shadowTo);
    EXPECT_EQ(0x80FFFFFFu, label.strokeColor);
}

// 1e400 is beyond the range of float and double, and "inf" is no finite number; the test checks
// only that both come out finite, not which value they take.
TEST(LabelAttributeTable, NumbersThatAreNoFiniteValueReadAsZero)
{
    StoredLabel label;
    EXPECT_TRUE(ApplyLabelAttribute(L"luminousfuzzy", L"nan", label));
    EXPECT_EQ(0.0f, label.fuzzy);
    EXPECT_TRUE(ApplyLabelAttribute(L"shadowoffset", L"inf,1e400", label));
    EXPECT_TRUE(std::isfinite(label.shadowDistance));
    EXPECT_TRUE(std::isfinite(label.shadowAngle));
}

// Each refused name leaves the fresh style and font id; "textcolor2" is refused though
// "textcolor1" is taken.
TEST(LabelAttributeTable, OtherNamesAreLeftToTheCommonTable)
{
    const wchar_t* const kOthers[] = {L"text", L"bkcolor", L"Align", L"fonts", L"", L"textcolor2"};
    for (const wchar_t* name : kOthers) {
        SCOPED_TRACE(testing::Message() << "'" << name << "'");
        StoredLabel label;
        EXPECT_FALSE(ApplyLabelAttribute(name, L"1", label));
        EXPECT_EQ(kDefaultStyle, label.style);
        EXPECT_EQ(-1, label.fontId);
    }
    StoredLabel label;
    EXPECT_FALSE(ApplyLabelAttribute(nullptr, L"1", label));
    // A missing value reads as an empty one.
    EXPECT_TRUE(ApplyLabelAttribute(L"font", nullptr, label));
    EXPECT_EQ(0, label.fontId);
}

} // namespace
} // namespace ViewPortableTest
