/*
 * Tests the node view of a loaded markup tree: each test loads UTF-8 text through LoadUtf8 into a
 * MarkupDocument, takes RootElement and walks it with FirstChild, NextSibling and the attribute
 * accessors. AttributesOf and ChildNames gather a node's attributes and children into vectors, so
 * a whole list is checked in one expectation. The cases cover start-tag layouts, entity decoding
 * in values, elements left open at the end of the text, the cap of 64 visible attributes, bounded
 * copying of values into a caller's buffer, and a default node that answers nothing.
 */
#include "framework/markup/MarkupNode.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/markup/MarkupDocument.h"
#include "tests/framework/markup/MarkupTestSupport.h"

using DIDizozodor::MarkupDocument;
using DIDizozodor::MarkupNode;
using MarkupTestSupport::LoadUtf8;

namespace {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

// Collects name and value pairs in index order up to AttributeCount, so only the attributes the
// node shows are listed, never the ones past the cap.
Attributes AttributesOf(const MarkupNode& node)
{
    Attributes attributes;
    for (int i = 0; i < node.AttributeCount(); ++i)
        attributes.emplace_back(node.AttributeNameAt(i), node.AttributeValueAt(i));
    return attributes;
}

// Lists only direct children, stepping from FirstChild through NextSibling until a node no longer
// Exists; grandchildren are not included.
std::vector<std::wstring> ChildNames(const MarkupNode& node)
{
    std::vector<std::wstring> names;
    for (MarkupNode child = node.FirstChild(); child.Exists(); child = child.NextSibling())
        names.emplace_back(child.TagName());
    return names;
}

} // namespace

TEST(MarkupNode, WalksElementsInDocumentOrder)
{
    MarkupDocument document;
    ASSERT_TRUE(LoadUtf8(document,
        "<Window size=\"400,300\">\n"
        "  <VLayout>\n"
        "    <Label name=\"title\" text=\"Hello\"/>\n"
        "    <Button/>\n"
        "  </VLayout>\n"
        "  <Font id=\"1\"></Font>\n"
        "</Window>\n"
        "<Second/>"));
    MarkupNode root = document.RootElement();
    EXPECT_STREQ(L"Window", root.TagName());
    EXPECT_TRUE(root.HasChildElements());
    // The whitespace and newlines between tags give no entries: only the two element children
    // appear.
    EXPECT_EQ((std::vector<std::wstring>{L"VLayout", L"Font"}), ChildNames(root));
    MarkupNode layout = root.FirstChild();
    EXPECT_EQ((std::vector<std::wstring>{L"Label", L"Button"}), ChildNames(layout));
    EXPECT_FALSE(layout.FirstChild().HasChildElements());
    // NextSibling of VLayout is Font, whose start and end tags enclose nothing, so an empty body
    // counts as no children.
    EXPECT_FALSE(layout.NextSibling().HasChildElements());
    // A second element after the root's end tag is reachable as the root's sibling rather than
    // being rejected.
    EXPECT_STREQ(L"Second", root.NextSibling().TagName());
    EXPECT_EQ((Attributes{{L"name", L"title"}, {L"text", L"Hello"}}), AttributesOf(layout.FirstChild()));
    EXPECT_EQ((Attributes{{L"size", L"400,300"}}), AttributesOf(root));
    EXPECT_FALSE(layout.FirstChild().NextSibling().HasAnyAttribute());
}

// Only the five named entities are decoded; a numeric reference, an unknown name and a lone '&'
// stay as written, and "&amp;amp;" is decoded once, giving "&amp;".
TEST(MarkupNode, ReadsAttributesInEveryLayoutOfTheStartTag)
{
    struct Case { const char* source; Attributes attributes; };
    const Case kCases[] = {
        {"<A/>", {}},
        {"<A />", {}},
        {"<A b=\"1\"/>", {{L"b", L"1"}}},
        {"<A b = \"1\"\tc=\"\" d=\"x y\" />", {{L"b", L"1"}, {L"c", L""}, {L"d", L"x y"}}},
        {"<A b=\"1\">data</A>", {{L"b", L"1"}}},
        {"<A b=\"1\">\"quoted\"</A>", {{L"b", L"1"}}},
        {"<A b=\"1\"><C d=\"2\"/></A>", {{L"b", L"1"}}},
        {"<A b=\"a &amp; b\" c=\"&lt;&gt;&quot;&apos;\"/>", {{L"b", L"a & b"}, {L"c", L"<>\"'"}}},
        {"<A b=\"&#65;\" c=\"&unknown;\" d=\"&amp;amp;\" e=\"a&\" f=\"&\"/>",
         {{L"b", L"&#65;"}, {L"c", L"&unknown;"}, {L"d", L"&amp;"}, {L"e", L"a&"}, {L"f", L"&"}}},
        {"<A ns:b=\"1\" _c=\"2\"/>", {{L"ns:b", L"1"}, {L"_c", L"2"}}},
        {"<Fenster gr\xC3\xB6\xC3\x9F" "e=\"1\"/>", {{L"gr\u00f6\u00dfe", L"1"}}},
        // The root left open at the end of the text: the end of the start tag is not a name.
        {"<A b=\"1\" c=\"2\">", {{L"b", L"1"}, {L"c", L"2"}}},
        {"<A b=\"1\">text", {{L"b", L"1"}}},
        // An attribute without a name is read past but ends the visible ones.
        {"<A b=\"1\" =\"2\" c=\"3\"/>", {{L"b", L"1"}}},
        // Combining marks belong to the name character before them.
        {"<A e\xCC\x81=\"1\"/>", {{L"e\u0301", L"1"}}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.source);
        MarkupDocument document;
        ASSERT_TRUE(LoadUtf8(document, c.source)) << document.LastErrorMessage();
        EXPECT_EQ(c.attributes, AttributesOf(document.RootElement()));
    }
}

// For example, first "&lt;", before 2 and run 1 give "hh&lt;r&gt;&xr", decoded to "hh<r>&xr":
// three units removed at the first entity, three more at "&gt;", and "&x" kept as text.
TEST(MarkupNode, ValuesMoveWholeAfterAnEntityAtEveryLengthOfTheirRuns)
{
    // Runs shorter and longer than the blocks they move in, after a first '&' that takes away
    // 0, 3 or 4 units, at every offset; the element's data moves the same way and the next
    // element must still be found after it.
    struct Entity { const char* text; const wchar_t* unit; };
    const Entity kFirsts[] = {{"&", L"&"}, {"&lt;", L"<"}, {"&amp;", L"&"}};
    for (const Entity& first : kFirsts) {
        for (size_t before = 0; before < 10; ++before) {
            for (size_t run = 0; run <= 40; ++run) {
                SCOPED_TRACE(std::string(first.text) + " " + std::to_string(before) + " " + std::to_string(run));
                const std::string head(before, 'h');
                const std::string body(run, 'r');
                const std::string value = head + first.text + body + "&gt;&x" + body;
                const std::string source =
                    "<A v=\"" + value + "\" w=\"" + body + "\">" + value + "<B u=\"" + value + "\"/></A>";
                MarkupDocument document;
                ASSERT_TRUE(LoadUtf8(document, source)) << document.LastErrorMessage();
                // Widening byte by byte is exact here because every character in head and body is
                // ASCII.
                const std::wstring wideHead(head.begin(), head.end());
                const std::wstring wideBody(body.begin(), body.end());
                const std::wstring expected = wideHead + first.unit + wideBody + L">&x" + wideBody;
                EXPECT_EQ((Attributes{{L"v", expected}, {L"w", wideBody}}), AttributesOf(document.RootElement()));
                EXPECT_EQ((Attributes{{L"u", expected}}), AttributesOf(document.RootElement().FirstChild()));
            }
        }
    }
}

// Unclosed elements still load successfully, and the name ends before the '>' so nothing of the
// tag's end leaks into TagName.
TEST(MarkupNode, ElementsLeftOpenAtTheEndHaveTheirNamesTerminated)
{
    MarkupDocument document;
    ASSERT_TRUE(LoadUtf8(document, "<Window><VLayout>"));
    EXPECT_STREQ(L"Window", document.RootElement().TagName());
    EXPECT_STREQ(L"VLayout", document.RootElement().FirstChild().TagName());
    EXPECT_EQ(0, document.RootElement().FirstChild().AttributeCount());

    // The same document is loaded a second time; the checks below see only the second tree.
    ASSERT_TRUE(LoadUtf8(document, "<Window><VLayout inset=\"1,2,3,4\">  some text"));
    MarkupNode layout = document.RootElement().FirstChild();
    EXPECT_STREQ(L"VLayout", layout.TagName());
    EXPECT_EQ((Attributes{{L"inset", L"1,2,3,4"}}), AttributesOf(layout));
}

// Seventy attributes are written but only the first 64 are visible; copying by name searches only
// those, so "a65" is reported missing although it is in the text.
TEST(MarkupNode, ShowsTheFirstSixtyFourAttributes)
{
    std::string source = "<A";
    for (int i = 0; i < 70; ++i)
        source += " a" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
    source += "/>";
    MarkupDocument document;
    ASSERT_TRUE(LoadUtf8(document, source));
    MarkupNode root = document.RootElement();
    ASSERT_EQ(64, root.AttributeCount());
    EXPECT_STREQ(L"a63", root.AttributeNameAt(63));
    EXPECT_STREQ(L"63", root.AttributeValueAt(63));
    // Out-of-range indexes on a valid node, past the end or negative, give an empty string,
    // whereas an invalid node gives nullptr.
    EXPECT_STREQ(L"", root.AttributeNameAt(64));
    EXPECT_STREQ(L"", root.AttributeValueAt(-1));
    wchar_t buffer[8];
    EXPECT_TRUE(root.CopyAttributeValue(L"a0", buffer, 8));
    EXPECT_FALSE(root.CopyAttributeValue(L"a65", buffer, 8));
}

// The source repeats "text"; every found case expects "abcdef", so lookup returns the first
// attribute of that name. Lookup is case-sensitive, as "Text" is not found.
TEST(MarkupNode, CopiedValuesAreAlwaysTerminatedAndPadded)
{
    MarkupDocument document;
    ASSERT_TRUE(LoadUtf8(document, "<A text=\"abcdef\" empty=\"\" pair=\"ab\xF0\x9F\x98\x80\" text=\"second\"/>"));
    MarkupNode root = document.RootElement();
    struct Case { const wchar_t* name; size_t bufferChars; bool found; std::wstring expected; };
    const Case kCases[] = {
        {L"text", 10, true, L"abcdef"},
        {L"text", 7, true, L"abcdef"},
        {L"text", 6, true, L"abcde"},
        {L"text", 2, true, L"a"},
        {L"text", 1, true, L""},
        {L"empty", 4, true, L""},
        {L"pair", 5, true, MarkupTestSupport::Units({'a', 'b', 0xD83D, 0xDE00})},
        {L"pair", 4, true, L"ab"},
        {L"Text", 10, false, L""},
        {L"missing", 10, false, L""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.bufferChars);
        SCOPED_TRACE(c.name);
        // One unit more than the size passed is allocated and filled with '#', so the last slot
        // shows any write past the stated size.
        std::vector<wchar_t> buffer(c.bufferChars + 1, L'#');
        EXPECT_EQ(c.found, root.CopyAttributeValue(c.name, buffer.data(), c.bufferChars));
        if (!c.found)
            continue;
        EXPECT_EQ(c.expected, buffer.data());
        // Every unit after the copied text up to the stated size must be zero; for "abcdef" in 10
        // units, indexes 6 to 9.
        for (size_t i = c.expected.size(); i < c.bufferChars; ++i)
            EXPECT_EQ(L'\0', buffer[i]) << i;
        EXPECT_EQ(L'#', buffer[c.bufferChars]) << "wrote past the buffer";
    }
    // A size of zero fails without touching the buffer, and a null name fails too.
    wchar_t one = L'#';
    EXPECT_FALSE(root.CopyAttributeValue(L"text", &one, 0));
    EXPECT_EQ(L'#', one);
    EXPECT_FALSE(root.CopyAttributeValue(nullptr, &one, 1));
}

// A default-constructed node answers every query with false, zero or nullptr, and its copy leaves
// the buffer untouched.
TEST(MarkupNode, InvalidNodeAnswersNothing)
{
    MarkupNode node;
    wchar_t buffer[4] = {L'#', L'#', L'#', L'#'};
    EXPECT_FALSE(node.Exists());
    EXPECT_EQ(nullptr, node.TagName());
    EXPECT_FALSE(node.FirstChild().Exists());
    EXPECT_FALSE(node.NextSibling().Exists());
    EXPECT_FALSE(node.HasChildElements());
    EXPECT_EQ(0, node.AttributeCount());
    EXPECT_FALSE(node.HasAnyAttribute());
    EXPECT_EQ(nullptr, node.AttributeNameAt(0));
    EXPECT_EQ(nullptr, node.AttributeValueAt(0));
    EXPECT_FALSE(node.CopyAttributeValue(L"a", buffer, 4));
    EXPECT_EQ(L'#', buffer[0]);
}
