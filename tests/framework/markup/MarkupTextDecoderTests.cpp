/*
 * Tests how raw bytes in UTF-8, UTF-16 or ANSI become wchar_t units, both through
 * DecodeMarkupBytes in one call and through a MarkupTextDecoder stepped in limited pieces. Decode
 * gives the one-call result as a wstring, and the piece test checks that every piece limit yields
 * the same units, each piece terminated, padded and never ending inside a surrogate pair.
 */
#include "framework/markup/MarkupTextDecoder.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/markup/MarkupScan.h"
#include "tests/framework/markup/MarkupTestSupport.h"

using DIDizozodor::DecodedText;
using DIDizozodor::DecodeMarkupBytes;
using DIDizozodor::DecodeResult;
using DIDizozodor::MarkupEncoding;
using MarkupTestSupport::Units;

namespace {

// Any result other than Decoded fails the expectation; the returned string holds exactly
// text.length units.
std::wstring Decode(const std::string& bytes, MarkupEncoding encoding)
{
    DecodedText text;
    EXPECT_EQ(DecodeResult::Decoded, DecodeMarkupBytes(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                       bytes.size(), encoding, text));
    return std::wstring(text.units.get(), text.length);
}

} // namespace

// A cut but valid prefix such as E2 82 gives one replacement, while each byte of an overlong,
// surrogate or out-of-range sequence gives its own. Only a single leading byte-order mark is
// dropped: a second one stays as U+FEFF.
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
    // FF FE marks little-endian and FE FF big-endian input; the odd trailing byte of the
    // seven-byte input adds no unit.
    EXPECT_EQ(Units({'A', 0x20AC}), Decode(std::string("\xFF\xFE" "A\0\xAC\x20", 6), MarkupEncoding::Utf16));
    EXPECT_EQ(Units({'A', 0x20AC}), Decode(std::string("\xFE\xFF\0A\x20\xAC\x01", 7), MarkupEncoding::Utf16));
    // 0x80 and 0x9F map to U+20AC and U+0178 as in Windows-1252, while 0x81, unassigned there,
    // stays U+0081.
    EXPECT_EQ(Units({0x20AC, 0x81, 0x178, 0xA0, 0xFF, 'a'}), Decode("\x80\x81\x9F\xA0\xFF" "a", MarkupEncoding::Ansi));
    // Only UTF-8 drops a byte-order mark.
    EXPECT_EQ(Units({0xEF, 0xBB, 0xBF}), Decode("\xEF\xBB\xBF", MarkupEncoding::Ansi));

    DecodedText text;
    // UTF-16 without a byte-order mark is rejected rather than guessed.
    EXPECT_EQ(DecodeResult::MissingByteOrderMark,
              DecodeMarkupBytes(reinterpret_cast<const unsigned char*>("AB"), 2, MarkupEncoding::Utf16, text));
}

// Each case is decoded once whole, then again with every piece limit from zero to the byte count,
// and the joined pieces must equal the whole.
TEST(MarkupTextDecoder, PiecesOfAnySizeGiveTheUnitsOfTheWholeAndKeepPairsTogether)
{
    struct Case { std::string bytes; MarkupEncoding encoding; };
    const Case kCases[] = {
        {"ab\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80" "cd\xF0\x9F\x98\x81\xE2\x82\xFF\xC3" "0123456789abcdefghijklmnop", MarkupEncoding::Utf8},
        {"\xEF\xBB\xBF\xF0\x9F\x98\x80\xF0\x9F\x98\x80x", MarkupEncoding::Utf8},
        {std::string("ab\0cd", 5), MarkupEncoding::Utf8},
        {std::string("\xFF\xFE" "a\0\x3D\xD8\x00\xDE\x3D\xD8\x01\xDE" "b\0\x3D\xD8", 16), MarkupEncoding::Utf16},
        {std::string("\xFE\xFF\xD8\x3D\xDE\x00\0a\0\0\0b", 12), MarkupEncoding::Utf16},
        {"\x80\x81\x9F\xA0\xFF" "abc", MarkupEncoding::Ansi},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.bytes);
        const std::wstring whole = Decode(c.bytes, c.encoding);
        for (size_t piece = 0; piece <= c.bytes.size(); ++piece) {
            SCOPED_TRACE(piece);
            const unsigned char* bytes = reinterpret_cast<const unsigned char*>(c.bytes.data());
            DIDizozodor::MarkupTextDecoder decoder(bytes, c.bytes.size(), c.encoding);
            ASSERT_TRUE(decoder.HasByteOrderMark());
            // Room for UnitBound units, a terminator and the scan padding, prefilled with 'x' so a
            // missing terminator or padding unit fails the zero check.
            std::wstring units(decoder.UnitBound() + 1 + DIDizozodor::MarkupScan::kScanPaddingUnits, L'x');
            size_t written = 0;
            size_t pieces = 0;
            do {
                const size_t before = written;
                decoder.Decode(&units[0], written, piece);
                ASSERT_LE(written, decoder.UnitBound());
                // Each piece is terminated and padded, and ends after a whole character.
                for (size_t k = written; k <= written + DIDizozodor::MarkupScan::kScanPaddingUnits; ++k)
                    ASSERT_EQ(L'\0', units[k]);
                // A piece that stops before the end must not end on a high surrogate; the last
                // piece is not checked, so trailing unpaired input is allowed there.
                if (written > before && !decoder.Finished()) {
                    const unsigned long last = static_cast<unsigned long>(units[written - 1]);
                    EXPECT_FALSE(last >= 0xD800 && last <= 0xDBFF);
                }
                // A limit of zero must still make progress; a decoder that stalled would loop here
                // forever without this bound.
                ASSERT_LT(++pieces, 1000u);
            } while (!decoder.Finished());
            EXPECT_EQ(whole, units.substr(0, written));
        }
    }
}
