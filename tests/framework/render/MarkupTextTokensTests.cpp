/*
 * Tests the markup token helpers on tables of cases, one helper at a time. Each case's text is
 * copied into an unterminated heap block of its exact length and passed as a begin/end pair, and
 * the result is compared field by field. Tags, text runs, colours, numbers, vertical positions,
 * font faces and image cells are read in isolation, and ids for fonts made on the fly are handed
 * out against a set of taken ids. Escaped data is read back through the tag and run readers to
 * show it yields its own characters with no live tag, and image names are checked for staying
 * inside the skin.
 */
#include "framework/render/portable/MarkupEscape.h"
#include "framework/render/portable/MarkupTextTokens.h"
#include "framework/render/portable/OnTheFlyFontIds.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

using namespace DIDizozodor;

namespace {

// The text in a heap block of exactly its length with no terminator, so that the sanitizer
// stops any read past its end.
class ExactText {
public:
    // std::wstring::copy writes no terminator, so the block ends exactly at the last character; an
    // empty text gives a zero-length block where Begin equals End.
    explicit ExactText(const std::wstring& text) : length_(text.size()), units_(new wchar_t[text.size()])
    {
        text.copy(units_.get(), text.size());
    }
    // Begin and End form a half-open range; the helpers under test must stop at End because
    // nothing after it is part of the block.
    const wchar_t* Begin() const { return units_.get(); }
    const wchar_t* End() const { return units_.get() + length_; }

private:
    // Kept because the block has no terminator, so End cannot be found by scanning.
    size_t length_;
    std::unique_ptr<wchar_t[]> units_;
};

// A tag without an argument has a null argument pointer; mapping it to an empty string lets such
// tags compare equal to the table's L"".
std::wstring ArgumentOf(const MarkupTag& tag)
{
    return tag.argument != nullptr ? std::wstring(tag.argument, tag.argumentEnd) : std::wstring();
}

} // namespace

// Length is how far tag.next lies from the start, both brackets included; "<a help me>" gives 11.
// The two bracket kinds mix freely, a close tag drops its argument ("</a anything here>" is 18
// long with no argument), and a '<' inside an argument is plain text, as in "<i a<b>".
TEST(MarkupTextTokens, ReadsTagsOfBothBracketKindsAndTheEscapes)
{
    struct Case { const wchar_t* text; MarkupTagKind kind; wchar_t letter; const wchar_t* argument; size_t length; };
    const Case kCases[] = {
        {L"<b>", MarkupTagKind::kOpen, L'b', L"", 3},
        {L"{b}", MarkupTagKind::kOpen, L'b', L"", 3},
        {L"<b}", MarkupTagKind::kOpen, L'b', L"", 3},
        {L"{c #FF0000>x", MarkupTagKind::kOpen, L'c', L"#FF0000", 11},
        {L"<a help me>", MarkupTagKind::kOpen, L'a', L"help me", 11},
        {L"<i a<b>", MarkupTagKind::kOpen, L'i', L"a<b", 7},
        {L"</b>", MarkupTagKind::kClose, L'b', L"", 4},
        {L"{/b}", MarkupTagKind::kClose, L'b', L"", 4},
        {L"</a anything here>", MarkupTagKind::kClose, L'a', L"", 18},
        {L"<{>", MarkupTagKind::kEscape, L'{', L"", 3},
        {L"<}>", MarkupTagKind::kEscape, L'}', L"", 3},
        {L"{<}", MarkupTagKind::kEscape, L'<', L"", 3},
        {L"{>}", MarkupTagKind::kEscape, L'>', L"", 3},
        // Brackets that start no tag are text.
        {L"<br>", MarkupTagKind::kNone, 0, L"", 0},
        {L"<B>", MarkupTagKind::kNone, 0, L"", 0},
        {L"< b>", MarkupTagKind::kNone, 0, L"", 0},
        {L"</B>", MarkupTagKind::kNone, 0, L"", 0},
        {L"<>", MarkupTagKind::kNone, 0, L"", 0},
        {L"<{}", MarkupTagKind::kNone, 0, L"", 0},
        {L"b>", MarkupTagKind::kNone, 0, L"", 0},
        // Never closed: text, and nothing past the end is read.
        {L"<", MarkupTagKind::kNone, 0, L"", 0},
        {L"<b", MarkupTagKind::kNone, 0, L"", 0},
        {L"<c #FF", MarkupTagKind::kNone, 0, L"", 0},
        {L"</", MarkupTagKind::kNone, 0, L"", 0},
        {L"{/b", MarkupTagKind::kNone, 0, L"", 0},
        {L"{/b and more", MarkupTagKind::kNone, 0, L"", 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        const ExactText text(c.text);
        const MarkupTag tag = ReadMarkupTag(text.Begin(), text.End());
        EXPECT_EQ(c.kind, tag.kind);
        // For text that is not a tag, the letter, argument and next pointer are not checked.
        if (c.kind == MarkupTagKind::kNone)
            continue;
        EXPECT_EQ(c.letter, tag.letter);
        EXPECT_EQ(std::wstring(c.argument), ArgumentOf(tag));
        EXPECT_EQ(c.length, static_cast<size_t>(tag.next - text.Begin()));
    }
}

// A plain run stops before a tag's opening bracket or a line end ("a\r\nb" stops at 1), and the
// run starting at "<br> x" covers all 6 characters. A raw run ends only at a lowercase "</r>" or
// "{/r}"; "</R>" and an unclosed "a</r" run to the end of the text.
TEST(MarkupTextTokens, ARunEndsAtALineEndOrAnOpeningBracketAndRawTextOnlyAtItsEnd)
{
    struct Case { const wchar_t* text; bool raw; size_t length; };
    const Case kCases[] = {
        {L"Hello world", false, 11},  {L"Hello <b>", false, 6},     {L"a{b}", false, 1},
        {L"a\nb", false, 1},          {L"a\r\nb", false, 1},        {L"<br> x", false, 6},
        {L"1 > 0 }", false, 7},       {L"<b></r>x", true, 3},       {L"<b>{/r}", true, 3},
        {L"<b></R>", true, 7},        {L"a</r", true, 4},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        const ExactText text(c.text);
        EXPECT_EQ(c.length, static_cast<size_t>(FindRunEnd(text.Begin(), text.End(), c.raw) - text.Begin()));
    }
}

// The value's low 24 bits become the colour and the alpha is always 0xFF: "#12345678" gives
// 0xFF345678. An optional '#' or "0x" prefix and a leading space are accepted, and "#80000000",
// "#FFFFFFFFFF" and "-1" all give 0xFFFFFFFF. Empty text, a lone '#' or non-hex letters give
// opaque black.
TEST(MarkupTextTokens, ColoursAreHexadecimalWithTheLow24BitsTaken)
{
    struct Case { const wchar_t* text; uint32_t color; };
    const Case kCases[] = {
        {L"#FF0000", 0xFFFF0000},  {L"FF0000", 0xFFFF0000},   {L"#00ff00", 0xFF00FF00},
        {L"0x0000FF", 0xFF0000FF}, {L"#12345678", 0xFF345678}, {L"#80000000", 0xFFFFFFFF},
        {L"#FFFFFFFFFF", 0xFFFFFFFF}, {L"-1", 0xFFFFFFFF},     {L"", 0xFF000000},
        {L"#", 0xFF000000},        {L"zz", 0xFF000000},        {L" #0A0B0C", 0xFF0A0B0C},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        const ExactText text(c.text);
        EXPECT_EQ(c.color, ReadMarkupColor(text.Begin(), text.End()));
    }
}

// The value is clamped to plus or minus the given limit, here 1000, yet the stop pointer still
// passes every digit: "99999999999" gives 1000 with stop at 11. Leading spaces and a sign are
// consumed, and text with no digits gives 0 with stop left at the start.
TEST(MarkupTextTokens, NumbersReadAsSignedDecimalsWithinTheirLimit)
{
    struct Case { const wchar_t* text; int32_t value; size_t stop; };
    const Case kCases[] = {
        {L"40", 40, 2}, {L" -12px", -12, 4}, {L"+7", 7, 2}, {L"x", 0, 0},
        {L"", 0, 0},    {L"99999999999", 1000, 11}, {L"-99999999999", -1000, 12},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        const ExactText text(c.text);
        const wchar_t* stop = nullptr;
        EXPECT_EQ(c.value, ReadMarkupNumber(text.Begin(), text.End(), &stop, 1000));
        EXPECT_EQ(c.stop, static_cast<size_t>(stop - text.Begin()));
    }
}

// Only an exact, case-insensitive match of the whole argument counts; a trailing space, a longer
// word such as "topmost", or an empty argument all fall back to bottom.
TEST(MarkupTextTokens, VerticalPositionsCompareTheWholeArgumentIgnoringCase)
{
    struct Case { const wchar_t* text; MarkupVerticalPosition position; };
    const Case kCases[] = {
        {L"center", MarkupVerticalPosition::kCenter}, {L"CENTER", MarkupVerticalPosition::kCenter},
        {L"top", MarkupVerticalPosition::kTop},       {L"Top", MarkupVerticalPosition::kTop},
        {L"bottom", MarkupVerticalPosition::kBottom}, {L"center ", MarkupVerticalPosition::kBottom},
        {L"topmost", MarkupVerticalPosition::kBottom}, {L"", MarkupVerticalPosition::kBottom},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        const ExactText text(c.text);
        EXPECT_EQ(c.position, ReadVerticalPosition(text.Begin(), text.End()));
    }
}

// The face is the first word and the size defaults to 10 when absent. Style words must match
// whole, in any case, so "boldface" sets nothing; runs of spaces between words are skipped.
TEST(MarkupTextTokens, FaceArgumentsGiveFaceSizeAndStyleWordsInAnyCase)
{
    struct Case { const wchar_t* text; const wchar_t* face; int32_t size; bool bold; bool underline; bool italic; };
    const Case kCases[] = {
        {L"Arial", L"Arial", 10, false, false, false},
        {L"Arial 12 bold italic", L"Arial", 12, true, false, true},
        {L"Tahoma BOLD Underline", L"Tahoma", 10, true, true, false},
        {L"Verdana 9 boldface", L"Verdana", 9, false, false, false},
        {L" Arial  14", L"Arial", 14, false, false, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        const ExactText text(c.text);
        const MarkupFaceRequest parsed = ReadFaceRequest(text.Begin(), text.End());
        EXPECT_EQ(std::wstring(c.face), std::wstring(parsed.face, parsed.faceEnd));
        EXPECT_EQ(c.size, parsed.size);
        EXPECT_EQ(c.bold, parsed.bold);
        EXPECT_EQ(c.underline, parsed.underline);
        EXPECT_EQ(c.italic, parsed.italic);
    }
    // An argument holding only a number, even after a space, names a declared font id; a face name
    // followed by a number does not.
    const ExactText id(L" 3");
    EXPECT_TRUE(IsFontIdArgument(id.Begin(), id.End()));
    const ExactText face(L"Arial 3");
    EXPECT_FALSE(IsFontIdArgument(face.Begin(), face.End()));
}

// The cell count defaults to 1 and a count below 1 becomes 1. An index outside 0 to count-1
// becomes 0: "icons.png 4 9" picks cell 0.
TEST(MarkupTextTokens, ImageArgumentsCutAStripIntoCellsAndKeepTheIndexInside)
{
    struct Case { const wchar_t* text; const wchar_t* name; int32_t count; int32_t index; };
    const Case kCases[] = {
        {L"icons.png", L"icons.png", 1, 0},     {L"icons.png 4 2", L"icons.png", 4, 2},
        {L"icons.png 4 9", L"icons.png", 4, 0}, {L"icons.png 4 -1", L"icons.png", 4, 0},
        {L"icons.png 0 0", L"icons.png", 1, 0}, {L"icons.png -3", L"icons.png", 1, 0},
        {L"icons.png 3", L"icons.png", 3, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        const ExactText text(c.text);
        const MarkupImageCells parsed = ReadImageCells(text.Begin(), text.End());
        EXPECT_EQ(std::wstring(c.name), std::wstring(parsed.name, parsed.nameEnd));
        EXPECT_EQ(c.count, parsed.count);
        EXPECT_EQ(c.index, parsed.index);
    }
    // Arguments of key='value' pairs, keyed by file or by res, take the descriptor path; a bare
    // name with cell numbers does not.
    const ExactText keyed(L"file='a.png' fade='9'");
    EXPECT_TRUE(IsDescriptorImageArgument(keyed.Begin(), keyed.End()));
    const ExactText resource(L"res='12' restype='PNG'");
    EXPECT_TRUE(IsDescriptorImageArgument(resource.Begin(), resource.End()));
    const ExactText plain(L"file.png 2");
    EXPECT_FALSE(IsDescriptorImageArgument(plain.Begin(), plain.End()));
}

// Without an argument the counter starts at 30000; a constructor argument sets the first candidate
// instead.
TEST(OnTheFlyFontIds, CountUpFrom30000SkippingDeclaredIdsAndNeverReuse)
{
    const std::set<int32_t> declared = {30000, 30001, 30003};
    OnTheFlyFontIds ids;
    const auto taken = [&](int32_t id) { return declared.count(id) != 0; };
    // 30000 and 30001 are taken, giving 30002; the next call starts past it, skips the taken 30003
    // and gives 30004.
    EXPECT_EQ(30002, ids.Next(taken));
    EXPECT_EQ(30004, ids.Next(taken));
    EXPECT_EQ(30005, ids.Next(taken));

    OnTheFlyFontIds nearTheEnd(INT32_MAX - 2);
    const auto none = [](int32_t) { return false; };
    EXPECT_EQ(INT32_MAX - 2, nearTheEnd.Next(none));
    EXPECT_EQ(INT32_MAX - 1, nearTheEnd.Next(none));
    // After INT32_MAX - 1 the counter yields kNoId on every later call instead of wrapping, so
    // INT32_MAX itself is never handed out.
    EXPECT_EQ(OnTheFlyFontIds::kNoId, nearTheEnd.Next(none));
    EXPECT_EQ(OnTheFlyFontIds::kNoId, nearTheEnd.Next(none));
}

// Escaped data read as markup holds no tag at all and draws exactly the data's characters:
// no image from a path, no font, no link.
TEST(MarkupEscape, EscapedDataDrawsItsOwnCharactersAndHoldsNoTag)
{
    // The data covers tags of both bracket kinds, image paths, a face request, escape forms, lone
    // and doubled brackets and raw-text markers.
    const wchar_t* const kData[] = {
        L"plain", L"<b>bold</b>", L"{c #FF0000}red{/c}", L"<i C:\\Windows\\x.png>", L"{i \\\\host\\share\\y.png}",
        L"{a http://example.com}link{/a}", L"<f Arial 200 bold>", L"<{>", L"%{1}", L"<", L"}{", L"<<>>", L"</r>{r}",
    };
    for (const wchar_t* data : kData) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(data)));
        const UIString escaped = EscapeMarkupText(data);
        const ExactText text(escaped.Text());
        std::wstring drawn;
        // The loop reads the escaped text as a renderer would: an escape adds its letter, anything
        // else is a run up to FindRunEnd. Any open or close tag fails the assertion.
        for (const wchar_t* p = text.Begin(); p < text.End();) {
            const MarkupTag tag = ReadMarkupTag(p, text.End());
            ASSERT_TRUE(tag.kind == MarkupTagKind::kNone || tag.kind == MarkupTagKind::kEscape);
            if (tag.kind == MarkupTagKind::kEscape) {
                drawn += tag.letter;
                p = tag.next;
                continue;
            }
            const wchar_t* runEnd = FindRunEnd(p, text.End(), false);
            drawn.append(p, runEnd);
            p = runEnd;
        }
        EXPECT_EQ(std::wstring(data), drawn);
    }
    // Null input escapes to an empty text.
    EXPECT_STREQ(L"", EscapeMarkupText(nullptr).Text());
}

// Relative names inside the skin pass, including ".." inside a word as in "a..b.png". Null, empty,
// drive, UNC, device, rooted and stream names, and those with a ".." path segment, are refused.
TEST(MarkupEscape, MarkupImagesAreTakenOnlyFromInsideTheSkin)
{
    struct Case {
        const wchar_t* name;
        bool inSkin;
    };
    const Case kCases[] = {
        {L"icon.png", true},           {L"icons/small.png", true},      {L"a..b.png", true},
        {L"dir\\..x.png", true},       {nullptr, false},                {L"", false},
        {L"C:\\Windows\\x.png", false}, {L"c:x.png", false},           {L"\\\\server\\share\\x.png", false},
        {L"\\\\?\\C:\\x.png", false},  {L"/etc/passwd", false},         {L"\\rooted.png", false},
        {L"..\\up.png", false},         {L"icons/../../up.png", false},  {L"icons\\..", false},
        {L"x.png:stream", false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name != nullptr ? ::testing::PrintToString(std::wstring(c.name)) : "null");
        EXPECT_EQ(c.inSkin, IsSkinImageName(c.name));
    }
}
