// The list header column's attribute table, natively: what each name reads from its value,
// missing values, and the names it leaves to the common table.

#include "framework/controls/portable/ListHeaderItemAttributeTable.h"

#include "framework/views/portable/LabelAttributeTable.h"

#include <gtest/gtest.h>

#include "tests/framework/views/portable/CallLog.h"

namespace ControlPortableTest {
namespace {

using namespace DIDizozodor;
using ViewPortableTest::CallLog;
using ViewPortableTest::Calls;

// A column's style at first: centred on one line.
constexpr uint32_t kDefaultStyle = TextStyleBit::kCenter | TextStyleBit::kVCenter | TextStyleBit::kSingleLine;

// The recorder keeps the last style it was given and returns it from GetTextStyle. A name that
// changes only part of the style, such as align or endellipsis, therefore reads the current style,
// alters its bits and writes it back. Styles and colours are logged through AddColor.
struct RecordingColumn final : ListHeaderItemAttributeSink, CallLog {
    uint32_t style = kDefaultStyle;

    void SetDragEnabled(bool on) override { Add(L"SetDragEnabled", on); }
    void SetSeparatorWidth(int32_t width) override { Add(L"SetSeparatorWidth", width); }
    uint32_t GetTextStyle() const override { return style; }
    void SetTextStyle(uint32_t s) override
    {
        style = s;
        AddColor(L"SetTextStyle", s);
    }
    void SetFontId(int32_t id) override { Add(L"SetFontId", id); }
    void SetTextColor(uint32_t c) override { AddColor(L"SetTextColor", c); }
    void SetTextPadding(const PixelRect& p) override { Add(L"SetTextPadding", p.left, p.top, p.right, p.bottom); }
    void SetShowHtml(bool v) override { Add(L"SetShowHtml", v); }
    void SetNormalImage(const wchar_t* d) override { AddImage(L"SetNormalImage", d); }
    void SetHotImage(const wchar_t* d) override { AddImage(L"SetHotImage", d); }
    void SetPushedImage(const wchar_t* d) override { AddImage(L"SetPushedImage", d); }
    void SetFocusedImage(const wchar_t* d) override { AddImage(L"SetFocusedImage", d); }
    void SetSeparatorImage(const wchar_t* d) override { AddImage(L"SetSeparatorImage", d); }

private:
    // Logs a null image as its own "null" entry, so a test can see that the table passed a missing
    // value on as it came rather than as an empty string.
    void AddImage(const wchar_t* operation, const wchar_t* d)
    {
        if (d == nullptr)
            calls.push_back(std::wstring(operation) + L" null");
        else
            AddText(operation, d);
    }
};

// A name, its value and the exact calls expected on a fresh column.
struct Case {
    const wchar_t* name;
    const wchar_t* value;
    Calls calls;
};

// Each case gets a new column that starts at the default style, so a style change in one case
// cannot carry into the next.
void ExpectCases(const Case* cases, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(testing::Message() << "'" << c.name << "'='" << (c.value != nullptr ? c.value : L"(null)")
                                        << "'");
        RecordingColumn column;
        EXPECT_TRUE(ApplyListHeaderItemAttribute(c.name, c.value, column));
        EXPECT_EQ(c.calls, column.calls);
    }
}

// In the log, 25 is the unchanged default style, as "Right" shows by failing to match on case.
// "left" and "right" give 24 and 26, and "left center" is back at 25 because center, found last,
// decides. endellipsis sets its bit only for "true". Text that does not parse reads as 0, as
// "wide" and a colour with a leading space do. "4,,6" pads with 4 0 6 0, the empty and absent
// fields taking 0.
TEST(ListHeaderItemAttributeTable, EachNameCallsItsOperation)
{
    const Case kCases[] = {
        {L"dragable", L"true", {L"SetDragEnabled 1"}},
        {L"dragable", L"false", {L"SetDragEnabled 0"}},
        {L"sepwidth", L"-4", {L"SetSeparatorWidth -4"}},
        {L"sepwidth", L"wide", {L"SetSeparatorWidth 0"}},
        // The label's words: the last one found decides; the vertical bits stay.
        {L"align", L"left", {L"SetTextStyle 24"}},
        {L"align", L"right", {L"SetTextStyle 26"}},
        {L"align", L"left center", {L"SetTextStyle 25"}},
        {L"align", L"Right", {L"SetTextStyle 25"}},
        {L"endellipsis", L"true", {L"SetTextStyle 8025"}},
        {L"endellipsis", L"yes", {L"SetTextStyle 25"}},
        {L"font", L"2", {L"SetFontId 2"}},
        {L"textcolor", L"#FF405060", {L"SetTextColor FF405060"}},
        {L"textcolor", L" #FF405060", {L"SetTextColor 0"}},
        {L"textpadding", L"4,,6", {L"SetTextPadding 4 0 6 0"}},
        {L"showhtml", L"true", {L"SetShowHtml 1"}},
        {L"normalimage", L"n.png", {L"SetNormalImage 'n.png'"}},
        {L"hotimage", L"h.png", {L"SetHotImage 'h.png'"}},
        {L"pushedimage", L"", {L"SetPushedImage ''"}},
        {L"focusedimage", L"f.png", {L"SetFocusedImage 'f.png'"}},
        {L"sepimage", L"sep.png", {L"SetSeparatorImage 'sep.png'"}},
    };
    ExpectCases(kCases, sizeof(kCases) / sizeof(kCases[0]));
}

// For flags, numbers, alignment, colour and padding, a missing value reads like an empty one: off,
// 0, the unchanged style 25 and zero padding. The image setters receive the null itself.
TEST(ListHeaderItemAttributeTable, MissingValuesReadAsNothingAndImagesGetThemAsTheyCame)
{
    const Case kCases[] = {
        {L"dragable", nullptr, {L"SetDragEnabled 0"}},
        {L"sepwidth", nullptr, {L"SetSeparatorWidth 0"}},
        {L"align", nullptr, {L"SetTextStyle 25"}},
        {L"textcolor", nullptr, {L"SetTextColor 0"}},
        {L"textpadding", nullptr, {L"SetTextPadding 0 0 0 0"}},
        {L"normalimage", nullptr, {L"SetNormalImage null"}},
        {L"sepimage", nullptr, {L"SetSeparatorImage null"}},
    };
    ExpectCases(kCases, sizeof(kCases) / sizeof(kCases[0]));
}

TEST(ListHeaderItemAttributeTable, OtherNamesAreLeftToTheCommonTable)
{
    // Names of other views, the usual spelling of "dragable", case, and the empty name.
    const wchar_t* const kOthers[] = {L"text", L"width", L"draggable", L"valign", L"Font", L"disabledimage", L""};
    // Each refused name must return false and leave the column with no calls. The null name is
    // tried after the loop, outside the trace that streams the name.
    for (const wchar_t* name : kOthers) {
        SCOPED_TRACE(testing::Message() << "'" << name << "'");
        RecordingColumn column;
        EXPECT_FALSE(ApplyListHeaderItemAttribute(name, L"1", column));
        EXPECT_TRUE(column.calls.empty());
    }
    RecordingColumn column;
    EXPECT_FALSE(ApplyListHeaderItemAttribute(nullptr, L"1", column));
    EXPECT_TRUE(column.calls.empty());
}

} // namespace
} // namespace ControlPortableTest
