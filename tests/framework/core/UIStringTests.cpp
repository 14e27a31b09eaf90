/*
 * Tests a wide-character string that keeps up to 62 characters inline, moves longer text to the
 * heap and goes back inline when it shrinks. The cases fix how set, search, substring and prefix
 * calls treat out-of-range starts and lengths: they answer -1 or empty text instead of failing.
 * Appending, assigning or replacing from text inside the string itself must give the same result
 * as from a separate copy. Case folding touches only A to Z.
 */
#include "framework/core/portable/UIString.h"

#include <gtest/gtest.h>

#include <string>

using DIDizozodor::UIString;

namespace {

std::wstring Repeat(wchar_t ch, int count)
{
    return std::wstring(static_cast<size_t>(count), ch);
}

} // namespace

TEST(UIString, ShortTextsStayInlineAndLongOnesMoveToTheHeapAndBack)
{
    // 62 is the longest text kept inline; one more character moves it to the heap.
    UIString s(Repeat(L'x', 62).c_str());
    EXPECT_TRUE(s.UsesInlineBuffer());
    s = Repeat(L'y', 63).c_str();
    EXPECT_FALSE(s.UsesInlineBuffer());
    EXPECT_EQ(63, s.CharCount());
    s = L"";
    EXPECT_TRUE(s.UsesInlineBuffer());
    EXPECT_TRUE(s.IsBlank());

    UIString grown(Repeat(L'a', 60).c_str());
    grown.AppendText(L"bcdef");
    EXPECT_FALSE(grown.UsesInlineBuffer());
    EXPECT_EQ(Repeat(L'a', 60) + L"bcdef", grown.Text());
}

TEST(UIString, SetTextStopsAtTheSourceTerminatorAndTreatsNoneAsEmpty)
{
    // -1 reads to the terminator, and any other length also stops there, so 1000 gives abc; a null
    // source is empty whatever the length.
    struct Case { const wchar_t* source; int length; const wchar_t* expected; };
    const Case kCases[] = {
        {L"abc", -1, L"abc"}, {L"abc", 2, L"ab"}, {L"abc", 0, L""},
        {L"abc", 1000, L"abc"}, {nullptr, -1, L""}, {nullptr, 5, L""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.length);
        UIString s(L"previous");
        s.SetText(c.source, c.length);
        EXPECT_STREQ(c.expected, s.Text());
    }
}

TEST(UIString, SelfAppendAndSelfAssignAreSafeInlineAndOnTheHeap)
{
    // 62 is inline while 63 and 200 are on the heap; doubling 40 or 62 crosses the limit inside
    // the append.
    for (int length : {3, 40, 62, 63, 200}) {
        SCOPED_TRACE(length);
        const std::wstring original = Repeat(L'q', length - 1) + L"Z";

        UIString s(original.c_str());
        s.AppendText(s);
        EXPECT_EQ(original + original, s.Text());

        UIString t(original.c_str());
        t.AppendText(t.Text() + 1);
        EXPECT_EQ(original + original.substr(1), t.Text());

        UIString u(original.c_str());
        const UIString& alias = u;
        u = alias;
        EXPECT_EQ(original, u.Text());
        u.SetText(u.Text() + 1);
        EXPECT_EQ(original.substr(1), u.Text());

        UIString v(original.c_str());
        v.SetText(v.Text(), 2);
        EXPECT_STREQ(original.substr(0, 2).c_str(), v.Text());
    }
}

TEST(UIString, CopiesAndMovesCarryTheText)
{
    UIString heap(Repeat(L'h', 100).c_str());
    UIString copy(heap);
    EXPECT_TRUE(copy.SameAs(heap.Text()));
    UIString moved(std::move(copy));
    EXPECT_TRUE(moved.SameAs(heap.Text()));
    EXPECT_TRUE(copy.IsBlank());
    UIString inlineText(L"short");
    moved = std::move(inlineText);
    EXPECT_STREQ(L"short", moved.Text());
    EXPECT_TRUE(moved.UsesInlineBuffer());
}

TEST(UIString, AppendCharacterAndNone)
{
    UIString s(L"ab");
    s.AppendText(L'c');
    s.AppendText(static_cast<const wchar_t*>(nullptr));
    EXPECT_STREQ(L"abc", s.Text());
    s.MakeEmpty();
    EXPECT_TRUE(s.IsBlank());
}

TEST(UIString, Comparisons)
{
    UIString s(L"Layout_Main");
    EXPECT_TRUE(s.SameAs(L"Layout_Main"));
    EXPECT_FALSE(s.SameAs(L"layout_main"));
    EXPECT_EQ(0, s.CompareIgnoringCase(L"LAYOUT_main"));
    // Folded, index 7 compares m with n, so the result is negative; layout, a prefix, sorts
    // before.
    EXPECT_LT(s.CompareIgnoringCase(L"layout_n"), 0);
    EXPECT_GT(s.CompareIgnoringCase(L"layout"), 0);
    // Only A..Z fold; other letters compare as they are.
    EXPECT_NE(0, UIString(L"\u00C9").CompareIgnoringCase(L"\u00E9"));
}

TEST(UIString, SearchesHonourTheirStartRules)
{
    const UIString s(L"abcabc");
    struct CharCase { wchar_t ch; int start; int expected; };
    const CharCase kCharCases[] = {
        {L'a', 0, 0}, {L'a', 1, 3}, {L'c', 5, 5}, {L'a', 6, -1}, {L'a', -1, -1}, {L'z', 0, -1},
    };
    for (const CharCase& c : kCharCases) {
        SCOPED_TRACE(c.start);
        // Searching starts at the given index inclusive; a negative start or one at the length
        // gives -1.
        EXPECT_EQ(c.expected, s.IndexOfChar(c.ch, c.start));
    }
    struct TextCase { const wchar_t* text; int start; int expected; };
    const TextCase kTextCases[] = {
        {L"bc", 0, 1}, {L"bc", 2, 4}, {L"bc", 6, -1}, {L"", 6, 6}, {L"bc", 7, -1}, {L"bc", -2, -1},
    };
    for (const TextCase& c : kTextCases) {
        SCOPED_TRACE(c.start);
        // Empty text matches at any start up to the length, so it is found at 6; starts past the
        // length or negative give -1.
        EXPECT_EQ(c.expected, s.IndexOfText(c.text, c.start));
    }
    EXPECT_EQ(5, s.LastIndexOfChar(L'c'));
    EXPECT_EQ(-1, s.LastIndexOfChar(L'z'));
    EXPECT_EQ(-1, UIString().IndexOfChar(L'x'));
}

TEST(UIString, PrefixAndSubstringClamp)
{
    const UIString s(L"abcdef");
    struct Case { int start; int count; const wchar_t* expected; };
    const Case kCases[] = {
        {0, -1, L"abcdef"}, {2, 2, L"cd"}, {4, 100, L"ef"}, {6, -1, L""}, {9, 1, L""},
        {-3, 2, L"ab"}, {-3, -1, L"abcdef"}, {1, 0, L""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.start);
        // A negative start counts as 0, count -1 means to the end, counts past the end clamp, and
        // a start at or past the length gives empty text.
        EXPECT_STREQ(c.expected, s.Substring(c.start, c.count).Text());
    }
    EXPECT_STREQ(L"abc", s.Prefix(3).Text());
    EXPECT_STREQ(L"", s.Prefix(-1).Text());
    EXPECT_STREQ(L"abcdef", s.Prefix(99).Text());
}

TEST(UIString, ReplaceAll)
{
    struct Case { const wchar_t* text; const wchar_t* from; const wchar_t* to; int count; const wchar_t* expected; };
    const Case kCases[] = {
        {L"aaa", L"a", L"aa", 3, L"aaaaaa"},
        {L"a-b-c", L"-", L"", 2, L"abc"},
        {L"%1 and %1", L"%1", L"x%1", 2, L"x%1 and x%1"},
        {L"abc", L"", L"x", 0, L"abc"},
        {L"abc", L"z", L"x", 0, L"abc"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        UIString s(c.text);
        // Inserted text is not searched again, so a to aa replaces three times and %1 to x%1
        // twice; empty search text replaces nothing.
        EXPECT_EQ(c.count, s.ReplaceAll(c.from, c.to));
        EXPECT_STREQ(c.expected, s.Text());
    }

    // Replacing across the inline limit, with pieces taken from the string itself.
    UIString long_text(Repeat(L'a', 40).c_str());
    UIString self(long_text);
    EXPECT_EQ(40, long_text.ReplaceAll(L"a", L"ab"));
    EXPECT_EQ(80, long_text.CharCount());
    // Both arguments point into self: all 40 a's as the search text and the last a as the
    // replacement, so the one match leaves a single a.
    EXPECT_EQ(1, self.ReplaceAll(self.Text(), self.Text() + 39));
    EXPECT_STREQ(L"a", self.Text());
}

TEST(UIString, ToLowerFoldsAsciiOnly)
{
    UIString s(L"ABC-xyz-\u00C9");
    s.ToLowerInPlace();
    EXPECT_STREQ(L"abc-xyz-\u00C9", s.Text());
}
