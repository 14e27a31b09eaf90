// The container attribute table, natively: what each name reads from its value, how the scroll
// bar names keep the other bar as it is, and the names it leaves to the common table.

#include "framework/views/portable/ContainerAttributeTable.h"

#include <gtest/gtest.h>

#include "tests/framework/views/portable/CallLog.h"

namespace ViewPortableTest {
namespace {

using namespace DIDizozodor;

// Logs every call; its bars are there or not as a case sets them.
struct RecordingContainer final : ContainerAttributeSink, CallLog {
    // What HasVerticalScrollBar and HasHorizontalScrollBar report; each case sets both before the
    // call, so the bar names can be seen to pass the other bar through unchanged.
    bool vertical = false;
    bool horizontal = false;

    // Logs the edges in left, top, right, bottom order, the order the expected lines use:
    // "1,2,3,4" gives "SetInsetRect 1 2 3 4".
    void SetInsetRect(const PixelRect& i) override { Add(L"SetInsetRect", i.left, i.top, i.right, i.bottom); }
    // The bool goes through a wide stream without boolalpha, so it appears as 1 or 0 in the line.
    void SetRoutesMouseToChildren(bool routes) override { Add(L"SetRoutesMouseToChildren", routes); }
    // The two queries log nothing, so each expected list holds only the operations that change the
    // container.
    bool HasVerticalScrollBar() const override { return vertical; }
    bool HasHorizontalScrollBar() const override { return horizontal; }
    // Logs vertical then horizontal: with only the horizontal bar present, "vscrollbar"="true" is
    // expected as "ConfigureScrollBars 1 1".
    void ConfigureScrollBars(bool v, bool h) override { Add(L"ConfigureScrollBars", v, h); }
    // Quoted so an empty value shows as '' and the quotes inside the pairs stay visible.
    void ApplyVerticalScrollBarPairs(const wchar_t* pairs) override { AddText(L"ApplyVerticalScrollBarPairs", pairs); }
    void ApplyHorizontalScrollBarPairs(const wchar_t* pairs) override
    {
        AddText(L"ApplyHorizontalScrollBarPairs", pairs);
    }
    void SetChildSpacing(int32_t spacing) override { Add(L"SetChildSpacing", spacing); }
    void StoreChildHorzAlign(int32_t align) override { Add(L"StoreChildHorzAlign", align); }
    void StoreChildVertAlign(int32_t align) override { Add(L"StoreChildVertAlign", align); }
};

// Each case uses a fresh container, so its list holds only that call's operations, and the name
// must still be claimed (true) where the value makes no call, as with "Right" for "childalign".
TEST(ContainerAttributeTable, EachNameCallsItsOperationsInOrder)
{
    struct Case {
        const wchar_t* name;
        const wchar_t* value;
        bool vertical;
        bool horizontal;
        Calls calls;
    };
    // Worked rows: "5,,x" reads empty and unreadable fields as 0; out-of-range numbers are held at
    // 2147483647 and -2147483648; "mousechild" is on only for lower-case "true"; " -3px" skips the
    // leading space and stops at the unit; horizontal alignments store 0, 1 and 2, vertical ones
    // 0, 4 and 8.
    const Case kCases[] = {
        {L"inset", L"1,2,3,4", false, false, {L"SetInsetRect 1 2 3 4"}},
        {L"inset", L"5,,x", false, false, {L"SetInsetRect 5 0 0 0"}},
        {L"inset", L"99999999999,-99999999999", false, false, {L"SetInsetRect 2147483647 -2147483648 0 0"}},
        {L"mousechild", L"true", false, false, {L"SetRoutesMouseToChildren 1"}},
        {L"mousechild", L"TRUE", false, false, {L"SetRoutesMouseToChildren 0"}},
        // Each bar name keeps the other bar as it is.
        {L"vscrollbar", L"true", false, true, {L"ConfigureScrollBars 1 1"}},
        {L"vscrollbar", L"false", true, false, {L"ConfigureScrollBars 0 0"}},
        {L"hscrollbar", L"true", true, false, {L"ConfigureScrollBars 1 1"}},
        {L"hscrollbar", L"yes", false, true, {L"ConfigureScrollBars 0 0"}},
        // A style turns its bar on before its pairs go to it.
        {L"vscrollbarstyle", L"linesize=\"9\"", false, false,
         {L"ConfigureScrollBars 1 0", L"ApplyVerticalScrollBarPairs 'linesize=\"9\"'"}},
        {L"hscrollbarstyle", L"", true, false, {L"ConfigureScrollBars 1 1", L"ApplyHorizontalScrollBarPairs ''"}},
        {L"childpadding", L"6", false, false, {L"SetChildSpacing 6"}},
        {L"childpadding", L" -3px", false, false, {L"SetChildSpacing -3"}},
        {L"childpadding", L"x", false, false, {L"SetChildSpacing 0"}},
        {L"childalign", L"left", false, false, {L"StoreChildHorzAlign 0"}},
        {L"childalign", L"center", false, false, {L"StoreChildHorzAlign 1"}},
        {L"childalign", L"right", false, false, {L"StoreChildHorzAlign 2"}},
        // Whole words only, case and all; any other leaves the alignment as it was.
        {L"childalign", L"Right", false, false, {}},
        {L"childalign", L"left center", false, false, {}},
        {L"childalign", L"vcenter", false, false, {}},
        {L"childvalign", L"top", false, false, {L"StoreChildVertAlign 0"}},
        {L"childvalign", L"vcenter", false, false, {L"StoreChildVertAlign 4"}},
        {L"childvalign", L"bottom", false, false, {L"StoreChildVertAlign 8"}},
        {L"childvalign", L"center", false, false, {}},
        {L"childvalign", L"", false, false, {}},
    };
    for (const Case& c : kCases) {
        // Prints name, value and the two bar flags as digits, so a failure tells which row broke.
        SCOPED_TRACE(testing::Message() << "'" << c.name << "'='" << c.value << "' bars " << c.vertical
                                        << c.horizontal);
        RecordingContainer container;
        container.vertical = c.vertical;
        container.horizontal = c.horizontal;
        EXPECT_TRUE(ApplyContainerAttribute(c.name, c.value, container));
        EXPECT_EQ(c.calls, container.calls);
    }
}

// A name is claimed only on an exact, lower-case, whole match: another case, an extra letter, a
// trailing space, the empty name and names of other tables all return false with no call.
TEST(ContainerAttributeTable, OtherNamesAndMissingValuesAreLeftToTheCommonTable)
{
    const wchar_t* const kOthers[] = {L"Inset", L"insets", L"", L"childpadding ", L"scrollbar", L"padding"};
    for (const wchar_t* name : kOthers) {
        SCOPED_TRACE(testing::Message() << "'" << name << "'");
        RecordingContainer container;
        EXPECT_FALSE(ApplyContainerAttribute(name, L"1", container));
        EXPECT_TRUE(container.calls.empty());
    }
    // One container serves all three null calls; the single empty check at the end shows that none
    // of them made a call.
    RecordingContainer container;
    EXPECT_FALSE(ApplyContainerAttribute(nullptr, L"1", container));
    EXPECT_FALSE(ApplyContainerAttribute(L"inset", nullptr, container));
    // A null value is refused even for a style name, which with a value would turn its bar on
    // first.
    EXPECT_FALSE(ApplyContainerAttribute(L"vscrollbarstyle", nullptr, container));
    EXPECT_TRUE(container.calls.empty());
}

} // namespace
} // namespace ViewPortableTest
