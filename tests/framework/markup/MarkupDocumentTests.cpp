/*
 * Fixes the behavior of a layout markup parser as seen through LoadUtf8, LoadText and LoadBytes:
 * which input loads, the exact message and location a failure leaves, and the document's state
 * afterwards. A failed load leaves no root, no element records and no table capacity, and the next
 * load starts clean. Further cases pin down the element table's growth rule, the nesting limit,
 * UTF-8, UTF-16 and ANSI input, a terminator inside the bytes, and which characters continue a
 * name.
 */
#include "framework/markup/MarkupDocument.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/framework/markup/MarkupTestSupport.h"

using DIDizozodor::MarkupDocument;
using DIDizozodor::MarkupNode;
using MarkupTestSupport::LoadUtf8;

namespace {

// An input with the message its load must leave; null means the load succeeds.
struct ParseCase {
    const char* source;
    const wchar_t* message; // nullptr: the load succeeds
};

// Each case gets a new document; a success must leave an empty message, and a failure the given
// one with no root and zero element records.
void ExpectOutcomes(const ParseCase* cases, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const ParseCase& c = cases[i];
        SCOPED_TRACE(c.source);
        MarkupDocument document;
        const bool loaded = LoadUtf8(document, c.source);
        if (c.message == nullptr) {
            EXPECT_TRUE(loaded) << document.LastErrorMessage();
            EXPECT_STREQ(L"", document.LastErrorMessage());
        } else {
            EXPECT_FALSE(loaded);
            EXPECT_STREQ(c.message, document.LastErrorMessage());
            EXPECT_FALSE(document.RootElement().Exists());
            EXPECT_EQ(0u, document.ElementCount());
        }
    }
}

std::string Repeat(const std::string& piece, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

} // namespace

TEST(MarkupDocument, AcceptsTheLayoutSubsetAndRejectsWithTheExactMessages)
{
    // Only double-quoted values load, and a closing tag may have trailing whitespace but must
    // match the name exactly. Text beside a child is rejected while text alone in an element
    // loads. Empty, whitespace-only or comment-only input succeeds.
    const ParseCase kCases[] = {
        {"\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Window size=\"1,2\"/>", nullptr},
        {"<!-- a -> b --><Window/>", L"Expected start tag"},
        {"<!-- note --><Window><!-- inside --><Label/></Window><!-- after -->", nullptr},
        {"<Font id='1'/>", L"Expected attribute value"},
        {"<Label data-x=\"1\"/>", L"Error while parsing attributes"},
        {"<A></B>", L"Unmatched closing tag"},
        {"<A></A >", nullptr},
        {"<A></AB>", L"Unmatched closing tag"},
        {"< A ></ A\t>", nullptr},
        {"<Label/>", nullptr},
        {"<Label />", nullptr},
        {"<Label text=\"a\"/>", nullptr},
        {"<Window><VLayout><Label/>", L"Expected start tag"},
        {"<Window><VLayout>", nullptr},
        {"<Window>x<Label/>y</Window>", L"Expected start tag"},
        {"<Window>text</Window>", nullptr},
        {"<A/><B/>", nullptr},
        {"<A/><B><C>", L"Expected end-tag start"},
        {"<A><B><C>text", L"Expected end-tag start"},
        {"<A b=\"1\" c>", L"Error while parsing attributes"},
        {"<A b=\"1\"?>", L"Error while parsing attributes"},
        {"<A b=\"1\"/ >", L"Expected start-tag closing"},
        {"text", L"Expected start tag"},
        {"", nullptr},
        {" \r\n\t ", nullptr},
        {"<!-- only a comment -->", nullptr},
    };
    ExpectOutcomes(kCases, sizeof(kCases) / sizeof(kCases[0]));
}

// Each of these used to run past the end of the buffer or end with a wrong success.
TEST(MarkupDocument, UnfinishedConstructsFailWithTheMatchingError)
{
    // Input that ends inside a comment, instruction, attribute value, name or tag fails with the
    // message for whatever was left open.
    const ParseCase kCases[] = {
        {"<Window/><!-- never closed", L"Unterminated comment"},
        {"<Window/><!-- ends in a dash -", L"Unterminated comment"},
        {"<?xml version=\"1.0\"", L"Unterminated processing instruction"},
        {"<?", L"Unterminated processing instruction"},
        {"<Window text=\"open", L"Error while parsing attribute string"},
        {"<Window text=\"", L"Error while parsing attribute string"},
        {"<Window text=", L"Expected attribute value"},
        {"<Window text", L"Error while parsing attributes"},
        {"<Window", L"Error parsing element name"},
        {"<", L"Error parsing element name"},
        {"<Window a=\"1\"", L"Expected start-tag closing"},
        {"<Window a=\"1\" ", L"Expected start-tag closing"},
        {"<Window/", L"Expected start-tag closing"},
        {"<A></A", L"Unmatched closing tag"},
        {"<A></", L"Unmatched closing tag"},
        {"<A></A  ", L"Unmatched closing tag"},
        {"<A><B></B", L"Unmatched closing tag"},
        {"<A a=\"&amp", L"Error while parsing attribute string"},
        // A stray end tag at the top level has no element to close.
        {"<Window/></Window>", L"Unmatched closing tag"},
        {"</Window>", L"Unmatched closing tag"},
    };
    ExpectOutcomes(kCases, sizeof(kCases) / sizeof(kCases[0]));
}

TEST(MarkupDocument, ErrorLocationShowsTheTextWhereTheParseStopped)
{
    struct Case { const char* source; const wchar_t* location; };
    // The location is the rest of the input from where parsing stopped: the '>' after a bad
    // attribute, the stray text, the name after '</', or nothing when the input ended.
    const Case kCases[] = {
        {"<Window><Label text=\"a\" bad></Window>", L"></Window>"},
        {"<Window>\n  <Label/>\n  stray\n</Window>", L"stray\n</Window>"},
        {"<Window a=\"1\"", L""},
        {"<Window/><!-- never closed", L"!-- never closed"},
        {"<A></B>", L"B>"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.source);
        MarkupDocument document;
        EXPECT_FALSE(LoadUtf8(document, c.source));
        EXPECT_STREQ(c.location, document.LastErrorLocation());
    }

    MarkupDocument document;
    EXPECT_FALSE(LoadUtf8(document, "<Window>" + std::string(200, 'x') + "<Label/>y</Window>"));
    // The location begins at the y after the child, however long the earlier text was.
    EXPECT_STREQ(L"y</Window>", document.LastErrorLocation());
    EXPECT_FALSE(LoadUtf8(document, "<Window/>" + std::string(200, 'z')));
    // Only 49 of the 200 trailing z's appear, so a long location is shortened.
    EXPECT_EQ(std::wstring(49, L'z'), document.LastErrorLocation());
}

TEST(MarkupDocument, FailedLoadLeavesItClearedAndTheNextLoadStartsAfresh)
{
    MarkupDocument document;
    ASSERT_TRUE(LoadUtf8(document, "<Window><Label/></Window>"));
    // The count includes placeholder record 0: Window and Label make 3.
    EXPECT_EQ(3u, document.ElementCount());
    EXPECT_FALSE(LoadUtf8(document, "<Window><Label></Window>"));
    EXPECT_FALSE(document.RootElement().Exists());
    EXPECT_EQ(0u, document.ElementCount());
    // The failure released the table, not just emptied it.
    EXPECT_EQ(0u, document.ElementCapacity());

    ASSERT_TRUE(document.LoadText(L"<Other/>"));
    EXPECT_STREQ(L"", document.LastErrorMessage());
    EXPECT_STREQ(L"", document.LastErrorLocation());
    EXPECT_EQ(2u, document.ElementCount());
    EXPECT_STREQ(L"Other", document.RootElement().TagName());

    // A text taken from the document itself is copied before the document is cleared.
    ASSERT_TRUE(document.LoadText(L"<Window text=\"<Inner/>\"/>"));
    // The argument points into the document's own attribute storage.
    ASSERT_TRUE(document.LoadText(document.RootElement().AttributeValueAt(0)));
    EXPECT_STREQ(L"Inner", document.RootElement().TagName());

    document.Clear();
    EXPECT_FALSE(document.RootElement().Exists());
    // A null text loads as empty: success with no root.
    ASSERT_TRUE(document.LoadText(nullptr));
    EXPECT_FALSE(document.RootElement().Exists());
}

TEST(MarkupDocument, ElementTableGrowsByHalfPlusFiveHundred)
{
    struct Case { int elements; uint32_t capacity; };
    // The placeholder record 0 counts: 499 elements fill 500 records.
    const Case kCases[] = { {0, 500}, {499, 500}, {500, 1250}, {1249, 1250}, {1250, 2375} };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.elements);
        MarkupDocument document;
        // A root with elements - 1 children makes elements records plus the placeholder. Capacity
        // starts at 500 and, when full, becomes old + old / 2 + 500: 500 + 250 + 500 = 1250, then
        // 1250 + 625 + 500 = 2375.
        ASSERT_TRUE(LoadUtf8(document, c.elements == 0 ? "" : "<Root>" + Repeat("<L/>", c.elements - 1) + "</Root>"));
        EXPECT_EQ(static_cast<uint32_t>(c.elements + 1), document.ElementCount());
        EXPECT_EQ(c.capacity, document.ElementCapacity());
    }
}

TEST(MarkupDocument, NestingIsBoundedInsteadOfExhaustingTheStack)
{
    const int limit = MarkupDocument::kMaxNesting;
    MarkupDocument document;
    ASSERT_TRUE(LoadUtf8(document, Repeat("<a>", limit) + Repeat("</a>", limit)));
    int depth = 0;
    // Counts levels by following first children from the root.
    for (MarkupNode node = document.RootElement(); node.Exists(); node = node.FirstChild())
        ++depth;
    EXPECT_EQ(limit, depth);

    // One level past kMaxNesting fails, with the location at the name of the tag that went too
    // deep.
    EXPECT_FALSE(LoadUtf8(document, Repeat("<a>", limit + 1) + Repeat("</a>", limit + 1)));
    EXPECT_STREQ(L"Elements nested too deeply", document.LastErrorMessage());
    EXPECT_STREQ(L"a></a>", std::wstring(document.LastErrorLocation()).substr(0, 6).c_str());

    // The limit also stops input whose end tags never come.
    EXPECT_FALSE(LoadUtf8(document, Repeat("<a>", 200000)));
    EXPECT_STREQ(L"Elements nested too deeply", document.LastErrorMessage());
}

TEST(MarkupDocument, ReadsTheThreeEncodings)
{
    struct Case { std::string bytes; DIDizozodor::MarkupEncoding encoding; };
    // Both UTF-16 inputs carry the same value as the UTF-8 cases, in opposite byte orders, each
    // with its mark and 28 bytes long.
    const std::string utf16le("\xFF\xFE<\0A\0 \0t\0=\0\"\0\xE4\0\xAC\x20=\xD8\x00\xDE\"\0/\0>\0", 28);
    const std::string utf16be("\xFE\xFF\0<\0A\0 \0t\0=\0\"\0\xE4\x20\xAC\xD8=\xDE\x00\0\"\0/\0>", 28);
    const Case kCases[] = {
        {"<A t=\"\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80\"/>", DIDizozodor::MarkupEncoding::Utf8},
        {"\xEF\xBB\xBF<A t=\"\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80\"/>", DIDizozodor::MarkupEncoding::Utf8},
        {utf16le, DIDizozodor::MarkupEncoding::Utf16},
        {utf16le + "x", DIDizozodor::MarkupEncoding::Utf16},
        {utf16be, DIDizozodor::MarkupEncoding::Utf16},
    };
    const std::wstring expected = MarkupTestSupport::Units({0xE4, 0x20AC, 0xD83D, 0xDE00});
    for (const Case& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.encoding));
        MarkupDocument document;
        ASSERT_TRUE(document.LoadBytes(c.bytes.data(), c.bytes.size(), c.encoding)) << document.LastErrorMessage();
        MarkupNode root = document.RootElement();
        EXPECT_STREQ(L"A", root.TagName());
        ASSERT_EQ(1, root.AttributeCount());
        EXPECT_EQ(expected, root.AttributeValueAt(0));
    }

    MarkupDocument document;
    const std::string ansi = "<A t=\"\xE4\x80\x81\"/>";
    ASSERT_TRUE(document.LoadBytes(ansi.data(), ansi.size(), DIDizozodor::MarkupEncoding::Ansi));
    // Each ANSI byte becomes one unit, with the values listed.
    EXPECT_EQ(MarkupTestSupport::Units({0xE4, 0x20AC, 0x81}), document.RootElement().AttributeValueAt(0));
}

TEST(MarkupDocument, Utf16WithoutByteOrderMarkFailsWithoutParsing)
{
    // Without a byte-order mark, UTF-16 input fails before parsing, so the location stays empty,
    // even for one byte or none.
    const std::string kInputs[] = {std::string("<\0A\0/\0>\0", 8), std::string("\xFF", 1), std::string()};
    for (const std::string& bytes : kInputs) {
        MarkupDocument document;
        EXPECT_FALSE(document.LoadBytes(bytes.data(), bytes.size(), DIDizozodor::MarkupEncoding::Utf16));
        EXPECT_STREQ(L"Missing byte-order mark", document.LastErrorMessage());
        EXPECT_STREQ(L"", document.LastErrorLocation());
    }
    MarkupDocument document;
    // A mark alone is empty text and loads with no root, as does a null UTF-8 buffer of length 0.
    EXPECT_TRUE(document.LoadBytes("\xFF\xFE", 2, DIDizozodor::MarkupEncoding::Utf16));
    EXPECT_FALSE(document.RootElement().Exists());
    EXPECT_TRUE(document.LoadBytes(nullptr, 0, DIDizozodor::MarkupEncoding::Utf8));
}

TEST(MarkupDocument, TerminatorInsideTheBytesEndsTheText)
{
    MarkupDocument document;
    const std::string bytes("<Window/>\0<garbage", 18);
    // The NUL at byte 9 ends the text, so nothing after it is parsed and the root has no sibling.
    ASSERT_TRUE(LoadUtf8(document, bytes));
    EXPECT_STREQ(L"Window", document.RootElement().TagName());
    EXPECT_FALSE(document.RootElement().NextSibling().Exists());

    // UTF-16 text read as UTF-8 is mostly terminators and must fail cleanly.
    const std::string wide("<\0W\0/\0>\0", 8);
    // The zero byte after '<' ends the text at once, leaving no element name.
    EXPECT_FALSE(LoadUtf8(document, wide));
    EXPECT_STREQ(L"Error parsing element name", document.LastErrorMessage());
}

TEST(MarkupDocument, NamesEndAtTheFirstUnitThatIsNoNameCharacterAtAnyLength)
{
    // Every ASCII unit in the middle of an attribute name: only letters, digits, '_' and ':'
    // continue it; any other unit leaves a name that the '=' does not follow.
    for (int unit = 1; unit < 0x80; ++unit) {
        SCOPED_TRACE(unit);
        const bool nameCharacter = (unit >= 'a' && unit <= 'z') || (unit >= 'A' && unit <= 'Z')
            || (unit >= '0' && unit <= '9') || unit == '_' || unit == ':';
        // The unit sits between x and y, so it is tested inside a name rather than at its start.
        const std::string name = std::string("x") + static_cast<char>(unit) + "y";
        MarkupDocument document;
        const bool loaded = LoadUtf8(document, "<A " + name + "=\"1\"/>");
        ASSERT_EQ(nameCharacter, loaded);
        if (loaded) {
            EXPECT_EQ(std::wstring(name.begin(), name.end()), document.RootElement().AttributeNameAt(0));
        }
    }
    // Names shorter and longer than the blocks they are scanned in, ending in every way.
    const char* const kEndings[] = {"=\"1\"/>", " =\"1\"/>", "\xC3\xA4=\"1\"/>", "-=\"1\"/>"};
    for (int length = 1; length <= 40; ++length) {
        for (const char* ending : kEndings) {
            SCOPED_TRACE(std::to_string(length) + ending);
            const std::string name = Repeat("a", length - 1) + "Z";
            MarkupDocument document;
            const bool loaded = LoadUtf8(document, "<A " + name + ending);
            // Only the '-' ending fails; a space between the name and '=' is accepted.
            ASSERT_EQ(ending[0] != '-', loaded);
            if (!loaded)
                continue;
            std::wstring expected(name.begin(), name.end());
            // The two UTF-8 bytes decode to one letter that continues the name.
            if (ending[0] == '\xC3')
                expected += L'\u00e4';
            EXPECT_EQ(expected, document.RootElement().AttributeNameAt(0));
            // The same name must also load as a tag name.
            ASSERT_TRUE(LoadUtf8(document, "<" + name + "/>"));
            EXPECT_EQ(std::wstring(name.begin(), name.end()), document.RootElement().TagName());
        }
    }
}
