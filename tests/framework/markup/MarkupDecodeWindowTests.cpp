/*
 * Checks that a markup document's decode window never changes a load's outcome. Each source is
 * loaded once with window 0 as the reference. It is then loaded with every window from 1 byte to
 * two past its length, so entities, multibyte sequences, names and error places fall across each
 * possible edge; the results are compared as DescribeLoad strings. Later tests scale this to
 * thousands of elements, reuse one document across loads of varying size, and feed a document
 * bytes held in its own parsed text.
 */
#include "framework/markup/MarkupDocument.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/framework/markup/MarkupTestSupport.h"

using DIDizozodor::MarkupDocument;
using DIDizozodor::MarkupEncoding;
using MarkupTestSupport::DescribeLoad;

namespace {

struct Source {
    std::string bytes;
    MarkupEncoding encoding;
};

// The bytes of a literal that may hold NULs, without its own terminator.
template <size_t N>
std::string Bytes(const char (&literal)[N])
{
    // N - 1 drops only the literal's final terminator, keeping any embedded NULs.
    return std::string(literal, N - 1);
}

std::wstring LoadAndDescribe(MarkupDocument& document, const Source& source)
{
    const bool loaded = document.LoadBytes(source.bytes.data(), source.bytes.size(), source.encoding);
    return DescribeLoad(document, loaded);
}

std::wstring DecodedWhole(const Source& source)
{
    MarkupDocument document;
    // Window 0 gives the reference load that the sized windows are compared with.
    document.SetDecodeWindow(0);
    return LoadAndDescribe(document, source);
}

// Entities, names, pairs and marks across every possible edge of a piece, failures whose
// place runs past one, and data left open at the end.
const Source kSources[] = {
    {"<Window a=\"1 &amp; 2\" b=\"&lt;&gt;&quot;&apos;&am;\">data &amp; more &lt;<!-- c --><L x=\"y\"/><?p?></Window>",
     MarkupEncoding::Utf8},
    {"\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<W>\n  <A t=\"\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80\"/>\n  <B/>\n</W>\n",
     MarkupEncoding::Utf8},
    {"<N\xC3\xA4\xCC\x81me a\xCC\x81=\"v\"><C/></N\xC3\xA4\xCC\x81me>", MarkupEncoding::Utf8},
    {"<W><A/>text after a child</W>", MarkupEncoding::Utf8},
    {"<W><L a=\"unterminated value /></W>", MarkupEncoding::Utf8},
    {"<W><L></W> and then a long tail of text that the error location shows", MarkupEncoding::Utf8},
    {"<W a=\"1\">open data to the end &amp; on", MarkupEncoding::Utf8},
    {"<W><A>data of a child</A>", MarkupEncoding::Utf8},
    {"<W a=\"&amp;&lt;&gt;&quot;&apos;x&amp\" b=\"a longer value, &amp; &lt;more&gt; after it\">data &lt;&gt; "
     "and more &amp; to the end<C d=\"&quot;\"/></W>",
     MarkupEncoding::Utf8},
    {"<?xml a?b ?><!-- a -- b - c --><W>&am&amp;&lt<?p ? ?><!-- d --></W><!---->", MarkupEncoding::Utf8},
    {"<?unterminated ?", MarkupEncoding::Utf8},
    {"<W><A><B></B></A></W><Second/><!-- unterminated", MarkupEncoding::Utf8},
    {"<W>\xFF\xC3<\xF0\x9F/></W>", MarkupEncoding::Utf8},
    {Bytes("<W><A/>\0<B/></W>"), MarkupEncoding::Utf8},
    {Bytes("\xFF\xFE<\0W\0 \0t\0=\0\"\0=\xD8\x00\xDE=\xD8\x01\xDE\"\0/\0>\0"), MarkupEncoding::Utf16},
    {Bytes("\xFE\xFF\0<\0W\0>\xD8=\xDE\x00\0<\0/\0W\0>"), MarkupEncoding::Utf16},
    {"<W t=\"\x80\x9F\xE4\"><X/></W>", MarkupEncoding::Ansi},
};

} // namespace

TEST(MarkupDecodeWindow, EveryWindowGivesTheDocumentOfTheWholeText)
{
    for (const Source& source : kSources) {
        SCOPED_TRACE(source.bytes);
        const std::wstring expected = DecodedWhole(source);
        // Running to size + 2 also covers windows larger than the whole input.
        for (size_t window = 1; window <= source.bytes.size() + 2; ++window) {
            SCOPED_TRACE(window);
            MarkupDocument document;
            document.SetDecodeWindow(window);
            // A new document per window keeps each load independent of the one before.
            EXPECT_EQ(expected, LoadAndDescribe(document, source));
        }
    }
}

TEST(MarkupDecodeWindow, ManyElementsParseAcrossManyWindows)
{
    std::string text = "<Window>";
    for (int i = 0; i < 3000; ++i)
        text += "<Label name=\"l" + std::to_string(i) + "\" text=\"a &amp; b\" tip=\"\xE2\x82\xAC\"/>";
    text += "</Window>";
    const Source source{text, MarkupEncoding::Utf8};
    const std::wstring expected = DecodedWhole(source);
    // The reference must be a successful load, not a failure that every window would repeat.
    ASSERT_EQ(0u, expected.find(L"loaded "));
    // Small windows split the 3000 elements at many places.
    const size_t kWindows[] = {64, 100, 1000, MarkupDocument::kDefaultDecodeWindow};
    for (size_t window : kWindows) {
        SCOPED_TRACE(window);
        MarkupDocument document;
        document.SetDecodeWindow(window);
        EXPECT_EQ(expected, LoadAndDescribe(document, source));
    }
}

TEST(MarkupDecodeWindow, ReloadsOfOneDocumentShowNothingOfTheLoadsBefore)
{
    std::string large = "<Big>";
    for (int i = 0; i < 500; ++i)
        large += "<Item value=\"" + std::to_string(i) + "\"/>";
    large += "</Big>";
    // Large and small, failing and succeeding loads alternate, with a truncated large input,
    // UTF-16 and empty text, so leftovers of any earlier load would differ from a fresh document.
    const Source kSequence[] = {
        {large, MarkupEncoding::Utf8},
        {"<Small a=\"1\"/>", MarkupEncoding::Utf8},
        {large, MarkupEncoding::Utf8},
        {"<Broken><A></Broken>", MarkupEncoding::Utf8},
        {large.substr(0, large.size() - 300) + "<Same length but shorter/>", MarkupEncoding::Utf8},
        {large, MarkupEncoding::Utf8},
        {Bytes("\xFF\xFE<\0U\0/\0>\0"), MarkupEncoding::Utf16},
        {"", MarkupEncoding::Utf8},
    };
    MarkupDocument reused;
    for (const Source& source : kSequence) {
        SCOPED_TRACE(source.bytes.substr(0, 40));
        MarkupDocument fresh;
        // Each load of the reused document must match a new document's description.
        EXPECT_EQ(LoadAndDescribe(fresh, source), LoadAndDescribe(reused, source));
    }
}

TEST(MarkupDecodeWindow, BytesFromTheDocumentsOwnTextAreReadBeforeTheBlockIsReused)
{
    // A value whose units hold the bytes of another document, with no zero byte among them.
    const std::string inner = "<Inner a=\"12345678901234567890\" b=\"x\" c=\"another value\"/>";
    std::wstring packed;
    for (size_t i = 0; i < inner.size(); i += sizeof(wchar_t)) {
        // Places the byte at i lowest and later bytes above it, padding a short last group with
        // spaces; on a little-endian platform each unit's storage then holds inner's bytes in
        // order.
        unsigned long unit = 0;
        for (size_t k = sizeof(wchar_t); k-- > 0;)
            unit = (unit << 8) | static_cast<unsigned char>(i + k < inner.size() ? inner[i + k] : ' ');
        packed.push_back(static_cast<wchar_t>(unit));
    }
    // The filler makes the text's block large enough to be kept for the bytes.
    MarkupDocument document;
    ASSERT_TRUE(document.LoadText((L"<W t=\"" + packed + L"\" f=\"" + std::wstring(50, L'f') + L"\"/>").c_str()));
    const wchar_t* value = document.RootElement().AttributeValueAt(0);
    ASSERT_EQ(packed, value);
    // Views the value's storage as bytes; these become the input of the reload.
    const std::string bytes(reinterpret_cast<const char*>(value), packed.size() * sizeof(wchar_t));

    MarkupDocument fresh;
    const std::wstring expected = LoadAndDescribe(fresh, Source{bytes, MarkupEncoding::Ansi});
    ASSERT_EQ(0u, expected.find(L"loaded"));
    // value points into the document being reloaded, so its bytes must be read before the load
    // reuses that storage; the result must match the fresh document's.
    EXPECT_EQ(expected, DescribeLoad(document, document.LoadBytes(value, bytes.size(), MarkupEncoding::Ansi)));
}
