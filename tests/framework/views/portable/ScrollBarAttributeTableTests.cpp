// The scroll bar attribute table, natively: the part images named by a prefix and a suffix,
// what each other name reads from its value, and the names it leaves to the common table.

#include "framework/views/portable/ScrollBarAttributeTable.h"

#include <gtest/gtest.h>

#include "tests/framework/views/portable/CallLog.h"

namespace ViewPortableTest {
namespace {

using namespace DIDizozodor;

// Stands in for a scroll bar and writes each call the table makes as one line of text, so a test
// compares the whole sequence of calls with a list of expected strings; as the expected lists
// show, colours come out in hexadecimal and flags as 1 or 0.
struct RecordingScrollBar final : ScrollBarAttributeSink, CallLog {
    // Part and state are logged as their enum numbers, which the first test checks against the
    // index of the name's prefix and suffix.
    void AssignPartImage(ScrollBarPart part, ScrollBarImageState state, const wchar_t* d) override
    {
        // Appending d needs a real string; the null-value case below expects '' here, so the table
        // hands over an empty description when the value is missing.
        calls.push_back(L"AssignPartImage " + std::to_wstring(static_cast<int>(part)) + L" "
                        + std::to_wstring(static_cast<int>(state)) + L" '" + d + L"'");
    }
    void SetButton1Color(uint32_t c) override { AddColor(L"SetButton1Color", c); }
    void SetButton2Color(uint32_t c) override { AddColor(L"SetButton2Color", c); }
    void SetThumbColor(uint32_t c) override { AddColor(L"SetThumbColor", c); }
    void SetHorizontalMode(bool horizontal) override { Add(L"SetHorizontalMode", horizontal); }
    void SetLineSize(int32_t size) override { Add(L"SetLineSize", size); }
    void SetScrollLimit(int32_t limit) override { Add(L"SetScrollLimit", limit); }
    void SetScrollValue(int32_t value) override { Add(L"SetScrollValue", value); }
    void SetShowButton1(bool shown) override { Add(L"SetShowButton1", shown); }
    void SetShowButton2(bool shown) override { Add(L"SetShowButton2", shown); }
};

TEST(ScrollBarAttributeTable, EveryPartHasAnImageForEveryState)
{
    const wchar_t* const kPrefixes[] = {L"bk", L"button1", L"button2", L"thumb", L"rail"};
    const wchar_t* const kSuffixes[] = {L"normalimage", L"hotimage", L"pushedimage", L"disabledimage"};
    // Five prefixes by four suffixes give twenty names, and each gets a fresh bar so its log holds
    // that one call only.
    for (int part = 0; part < 5; ++part) {
        for (int state = 0; state < 4; ++state) {
            const std::wstring name = std::wstring(kPrefixes[part]) + kSuffixes[state];
            SCOPED_TRACE(testing::Message() << "'" << name << "'");
            RecordingScrollBar bar;
            EXPECT_TRUE(ApplyScrollBarAttribute(name.c_str(), L"file='a.png'", bar));
            // The value reaches the sink unchanged, inner quotes included.
            EXPECT_EQ((Calls{L"AssignPartImage " + std::to_wstring(part) + L" " + std::to_wstring(state)
                             + L" 'file='a.png''"}),
                      bar.calls);
        }
    }
}

TEST(ScrollBarAttributeTable, EachOtherNameCallsItsOperation)
{
    struct Case {
        const wchar_t* name;
        const wchar_t* value;
        Calls calls;
    };
    // A newline is not skipped, so that colour reads as 0, and a colour without '#' is still read
    // as hexadecimal. hor and the show flags are true only for the exact lowercase "true". A
    // number too large for 32 bits is held to INT32_MAX, and text that is no number reads as 0.
    const Case kCases[] = {
        {L"button1color", L"#FF102030", {L"SetButton1Color FF102030"}},
        // Spaces and tabs before the colour are skipped, other characters are not.
        {L"button2color", L" \t#80FFFFFF", {L"SetButton2Color 80FFFFFF"}},
        {L"thumbcolor", L"\n#80FFFFFF", {L"SetThumbColor 0"}},
        {L"thumbcolor", L"118BC4", {L"SetThumbColor 118BC4"}},
        {L"hor", L"true", {L"SetHorizontalMode 1"}},
        {L"hor", L"horizontal", {L"SetHorizontalMode 0"}},
        {L"linesize", L"16", {L"SetLineSize 16"}},
        {L"linesize", L"-4", {L"SetLineSize -4"}},
        {L"range", L"250", {L"SetScrollLimit 250"}},
        // One number only: the rest of a list is not read.
        {L"range", L"10,20", {L"SetScrollLimit 10"}},
        {L"value", L"x", {L"SetScrollValue 0"}},
        {L"value", L"99999999999", {L"SetScrollValue 2147483647"}},
        {L"showbutton1", L"true", {L"SetShowButton1 1"}},
        {L"showbutton2", L"false", {L"SetShowButton2 0"}},
        {L"showbutton2", L"True", {L"SetShowButton2 0"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "'" << c.name << "'='" << c.value << "'");
        RecordingScrollBar bar;
        // Every one of these names is handled, so the call returns true even where the value could
        // not be read.
        EXPECT_TRUE(ApplyScrollBarAttribute(c.name, c.value, bar));
        EXPECT_EQ(c.calls, bar.calls);
    }
}

TEST(ScrollBarAttributeTable, OtherNamesAreLeftToTheCommonTableAndMissingValuesReadEmpty)
{
    // Prefixes or suffixes alone, a part of another view, names differing in case or by a
    // letter, and the empty name.
    const wchar_t* const kOthers[] = {
        L"bk", L"normalimage", L"bkimage", L"thumbimage", L"button3normalimage", L"Bknormalimage", L"railhotimages",
        L"thumbColor", L"width", L"",
    };
    // None of these may reach the sink: false tells the caller to try the common table instead.
    for (const wchar_t* name : kOthers) {
        SCOPED_TRACE(testing::Message() << "'" << name << "'");
        RecordingScrollBar bar;
        EXPECT_FALSE(ApplyScrollBarAttribute(name, L"1", bar));
        EXPECT_TRUE(bar.calls.empty());
    }
    // One bar is shared from here on, so the calls below accumulate in order into a single log.
    RecordingScrollBar bar;
    // A null name is treated like an unknown one: not handled and nothing recorded.
    EXPECT_FALSE(ApplyScrollBarAttribute(nullptr, L"1", bar));
    // With no value, the rail's pushed image (part 4, state 2) is still assigned, with an empty
    // description.
    EXPECT_TRUE(ApplyScrollBarAttribute(L"railpushedimage", nullptr, bar));
    EXPECT_TRUE(ApplyScrollBarAttribute(L"thumbcolor", nullptr, bar));
    EXPECT_TRUE(ApplyScrollBarAttribute(L"value", nullptr, bar));
    EXPECT_EQ((Calls{L"AssignPartImage 4 2 ''", L"SetThumbColor 0", L"SetScrollValue 0"}), bar.calls);
}

} // namespace
} // namespace ViewPortableTest
