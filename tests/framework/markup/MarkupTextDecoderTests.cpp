#include "framework/markup/MarkupTextDecoder.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/framework/markup/MarkupTestSupport.h"

using DIDizozodor::DecodedText;
using DIDizozodor::DecodeMarkupBytes;
using DIDizozodor::DecodeResult;
using DIDizozodor::MarkupEncoding;
using MarkupTestSupport::Units;

namespace {

std::wstring Decode(const std::string& bytes, MarkupEncoding encoding)
{
    DecodedText text;
    EXPECT_EQ(DecodeResult::Decoded, DecodeMarkupBytes(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                       bytes.size(), encoding, text));
    return std::wstring(text.units.get(), text.length);
}

} // namespace

TEST(MarkupTextDecoder, Utf8ReplacesEachMalformedPartWithOneReplacementCharacter)
{
    const unsigned R = 0xFFFD;
    struct Case { std::string bytes; std::wstring units; };
    const Case kCases[] = {
        {"a\xC3\xA4z", Units({'a', 0xE4, 'z'})},
        {"\xE2\x82\xAC", Units({0x20AC})},
        {"\xF4\x8F\xBF\xBF", Units({0xDBFF, 0xDFFF})},
        {"\x80", Units({R})},
        {"\xC0\xAF", Units({R, R})},             // overlong
        {"\xE0\x80\xAF", Units({R, R, R})},      // overlong
        {"\xED\xA0\x80", Units({R, R, R})},      // encoded surrogate
        {"\xF4\x90\x80\x80", Units({R, R, R, R})}, // past U+10FFFF
        {"\xE2\x82", Units({R})},                // cut at the end
        {"\xE2\x82z", Units({R, 'z'})},
        {"\xF0\x9F\x98", Units({R})},
        {"\xFF\xFE", Units({R, R})},
        {"\xEF\xBB\xBF", Units({})},
        {"\xEF\xBB\xBF\xEF\xBB\xBF", Units({0xFEFF})},
        {"\xEF\xBB", Units({R})},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        EXPECT_EQ(c.units, Decode(c.bytes, MarkupEncoding::Utf8));
    }
}

TEST(MarkupTextDecoder, Utf16FollowsTheByteOrderMarkAndAnsiIsWindows1252)
{
    EXPECT_EQ(Units({'A', 0x20AC}), Decode(std::string("\xFF\xFE" "A\0\xAC\x20", 6), MarkupEncoding::Utf16));
    EXPECT_EQ(Units({'A', 0x20AC}), Decode(std::string("\xFE\xFF\0A\x20\xAC\x01", 7), MarkupEncoding::Utf16));
    EXPECT_EQ(Units({0x20AC, 0x81, 0x178, 0xA0, 0xFF, 'a'}), Decode("\x80\x81\x9F\xA0\xFF" "a", MarkupEncoding::Ansi));
    // Only UTF-8 drops a byte-order mark.
    EXPECT_EQ(Units({0xEF, 0xBB, 0xBF}), Decode("\xEF\xBB\xBF", MarkupEncoding::Ansi));

    DecodedText text;
    EXPECT_EQ(DecodeResult::MissingByteOrderMark,
              DecodeMarkupBytes(reinterpret_cast<const unsigned char*>("AB"), 2, MarkupEncoding::Utf16, text));
}
