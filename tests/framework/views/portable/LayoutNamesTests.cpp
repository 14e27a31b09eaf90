// Names in layout files are matched ignoring the case of A..Z only, and the builder's
// booleans are "true" in any case.

#include "framework/views/portable/LayoutNames.h"

#include <gtest/gtest.h>

namespace DIDizozodor {
namespace {

// A null second name matches the empty one; U+00C4 and U+00E4 differ because only A..Z fold; "["
// and "{" differ though their codes are 0x20 apart, like an upper- and lower-case letter.
TEST(LayoutNames, TagsMatchIgnoringTheCaseOfAsciiLettersOnly)
{
    struct Case { const wchar_t* a; const wchar_t* b; bool same; };
    const Case kCases[] = {
        {L"Label", L"LABEL", true},     {L"VLayout", L"vlayout", true}, {L"Label", L"Labe", false},
        {L"", nullptr, true},           {nullptr, L"x", false},         {L"\u00C4", L"\u00E4", false},
        {L"Label[", L"label{", false},  {L"Window", L"window", true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << (c.a ? "a" : "null") << " " << (c.b ? "b" : "null"));
        EXPECT_EQ(c.same, SameLayoutName(c.a, c.b));
    }
    // Folding lowers the letters, keeps the digit and underscore, and turns null into empty text.
    EXPECT_STREQ(L"label_1", FoldedLayoutName(L"LaBeL_1").Text());
    EXPECT_STREQ(L"", FoldedLayoutName(nullptr).Text());
}

// Only the four letters of "true", in any case, with nothing around them.
TEST(LayoutNames, BooleansAreTrueInAnyCaseAndNothingElse)
{
    struct Case { const wchar_t* text; bool value; };
    const Case kCases[] = {{L"true", true}, {L"TRUE", true}, {L"True", true}, {L"1", false},
                           {L"yes", false}, {L"true ", false}, {L"", false}, {nullptr, false}};
    for (const Case& c : kCases)
        EXPECT_EQ(c.value, ReadLayoutBool(c.text));
}

} // namespace
} // namespace DIDizozodor
