/*
 * Checks AttributePairReader against a table of inputs and the pairs each must yield, then checks
 * that pairs it reads reach ApplyViewAttribute unchanged, oddly spaced and unknown names included.
 * ReadAll drives the reader the way callers do: pointers and lengths out of Next, copied into
 * strings, until Next returns false.
 */
#include "framework/views/portable/AttributePairReader.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/framework/views/portable/AttributeTestView.h"

namespace DIDizozodor {
namespace {

using Pairs = std::vector<std::pair<std::wstring, std::wstring>>;

Pairs ReadAll(const wchar_t* text)
{
    Pairs pairs;
    AttributePairReader reader(text);
    const wchar_t* name = nullptr;
    const wchar_t* value = nullptr;
    int nameLength = 0;
    int valueLength = 0;
    while (reader.Next(&name, &nameLength, &value, &valueLength))
        pairs.emplace_back(std::wstring(name, nameLength), std::wstring(value, valueLength));
    return pairs;
}

TEST(AttributePairReader, PairsSeparatedByExactlyOneSpace)
{
    struct Case { const wchar_t* text; Pairs pairs; };
    // The cases pin the form exactly: one space between pairs, a double quote right after the
    // equals sign, and a closing quote; the first text that breaks these rules ends reading,
    // keeping the pairs before it, while spaces and equals signs inside quotes belong to the
    // value.
    const Case kCases[] = {
        {L"a=\"1\" b=\"2\"", {{L"a", L"1"}, {L"b", L"2"}}},
        // Two spaces: the second name begins with one.
        {L"a=\"1\"  b=\"2\"", {{L"a", L"1"}, {L" b", L"2"}}},
        // A space before the equals sign is part of the name.
        {L"a =\"1\"", {{L"a ", L"1"}}},
        // After the equals sign the quote must follow at once.
        {L"a= \"1\" b=\"2\"", {}},
        {L"a=\"1\",b=\"2\"", {{L"a", L"1"}}},
        {L"a=\"1\"b=\"2\"", {{L"a", L"1"}}},
        {L"a=\"\" b=\"x y\"", {{L"a", L""}, {L"b", L"x y"}}},
        {L"a=\"unclosed", {}},
        {L"a=\"1\" b=\"unclosed", {{L"a", L"1"}}},
        {L"a=\"1\" ", {{L"a", L"1"}}},
        {L"=\"1\"", {{L"", L"1"}}},
        {L"noequals", {}},
        {L"a=", {}},
        {L"", {}},
        {L"a='1'", {}},
        {L"a=\"b=c\" d=\"e\"", {{L"a", L"b=c"}, {L"d", L"e"}}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.text);
        EXPECT_EQ(c.pairs, ReadAll(c.text));
    }
    // A null text reads as no pairs rather than failing.
    EXPECT_TRUE(ReadAll(nullptr).empty());
}

TEST(AttributePairReader, ClassDefaultsReachTheAttributeTable)
{
    ViewPortableTest::AttributeTestView view;
    // The double space turns the second name into " width", so the view table stores it as a
    // custom attribute instead of setting a width.
    AttributePairReader reader(L"bkcolor=\"#FF112233\"  width=\"40\" mystery=\"7\"");
    const wchar_t* name = nullptr;
    const wchar_t* value = nullptr;
    int nameLength = 0;
    int valueLength = 0;
    while (reader.Next(&name, &nameLength, &value, &valueLength))
        ApplyViewAttribute(std::wstring(name, nameLength).c_str(), std::wstring(value, valueLength).c_str(), view);
    const std::vector<std::wstring> expected = {L"UpdateBackgroundColor FF112233",
                                                L"StoreCustomAttribute ' width' '40'",
                                                L"StoreCustomAttribute 'mystery' '7'"};
    EXPECT_EQ(expected, view.calls);
}

} // namespace
} // namespace DIDizozodor
