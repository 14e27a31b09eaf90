/*
 * Reads markup by pointer pairs bounded by `end`. ReadMarkupTag classifies the bracket at a
 * position, and FindRunEnd marks the plain text between tags. The argument readers take the
 * [argument, argumentEnd) span that an opening tag yields. Case folding and word splitting here
 * cover only ASCII: A..Z and the ' ' character. Numbers are kept in 64 bits while they are read
 * and then clamped.
 */
#include "framework/render/portable/MarkupTextTokens.h"

namespace DIDizozodor {

namespace {

bool IsLowerLetter(wchar_t ch)
{
    return ch >= L'a' && ch <= L'z';
}

bool IsDigit(wchar_t ch)
{
    return ch >= L'0' && ch <= L'9';
}

bool IsNumberSpace(wchar_t ch)
{
    // Matches isspace in the C locale: a space, or tab, line feed, vertical tab, form feed or
    // carriage return.
    return ch == L' ' || (ch >= L'\t' && ch <= L'\r');
}

wchar_t FoldCase(wchar_t ch)
{
    return (ch >= L'A' && ch <= L'Z') ? static_cast<wchar_t>(ch - L'A' + L'a') : ch;
}

// Either kind of closing bracket ends the search, so "</a}" closes just as "</a>" does. Answering
// `end` means the bracket never came, which callers take as no tag.
const wchar_t* FindClosingBracket(const wchar_t* p, const wchar_t* end)
{
    while (p < end && !IsClosingBracket(*p))
        ++p;
    return p;
}

const wchar_t* SkipSpaces(const wchar_t* p, const wchar_t* end)
{
    while (p < end && *p == L' ')
        ++p;
    return p;
}

const wchar_t* WordEnd(const wchar_t* p, const wchar_t* end)
{
    while (p < end && *p != L' ')
        ++p;
    return p;
}

bool Contains(const wchar_t* p, const wchar_t* end, const wchar_t* text)
{
    // A case-sensitive substring search. `text` must be null-terminated, and a match may not run
    // past `end`.
    for (; p < end; ++p) {
        const wchar_t* a = p;
        const wchar_t* b = text;
        while (a < end && *b != L'\0' && *a == *b) {
            ++a;
            ++b;
        }
        if (*b == L'\0')
            return true;
    }
    return false;
}

int HexDigitValue(wchar_t ch)
{
    if (IsDigit(ch))
        return ch - L'0';
    const wchar_t folded = FoldCase(ch);
    return (folded >= L'a' && folded <= L'f') ? folded - L'a' + 10 : -1;
}

} // namespace

MarkupTag ReadMarkupTag(const wchar_t* p, const wchar_t* end)
{
    MarkupTag tag;
    if (p >= end || !IsOpeningBracket(*p))
        return tag;
    const wchar_t open = *p;
    // The four escapes: a bracket of the other kind inside a pair of the first kind.
    if (end - p >= 3) {
        const wchar_t inner = p[1];
        const wchar_t close = p[2];
        const bool angleEscape = open == L'<' && close == L'>' && (inner == L'{' || inner == L'}');
        const bool curlyEscape = open == L'{' && close == L'}' && (inner == L'<' || inner == L'>');
        if (angleEscape || curlyEscape) {
            tag.kind = MarkupTagKind::kEscape;
            tag.letter = inner;
            tag.next = p + 3;
            return tag;
        }
    }
    // "</b>" gives letter 'b', with next just past '>'. Whatever lies between the letter and the
    // closing bracket is skipped, so "</b x>" also closes b.
    if (end - p >= 3 && p[1] == L'/' && IsLowerLetter(p[2])) {
        const wchar_t* close = FindClosingBracket(p + 3, end);
        if (close == end)
            return tag;
        tag.kind = MarkupTagKind::kClose;
        tag.letter = p[2];
        tag.next = close + 1;
        return tag;
    }
    if (end - p >= 3 && IsLowerLetter(p[1])) {
        if (IsClosingBracket(p[2])) {
            tag.kind = MarkupTagKind::kOpen;
            tag.letter = p[1];
            tag.argument = tag.argumentEnd = p + 2;
            tag.next = p + 3;
            return tag;
        }
        // "<c #FF0000>" takes "#FF0000" as its argument, up to the first closing bracket of either
        // kind. A letter followed by anything else, as in "<bx>", stays kNone and is read as text.
        if (p[2] == L' ') {
            const wchar_t* close = FindClosingBracket(p + 3, end);
            if (close == end)
                return tag;
            tag.kind = MarkupTagKind::kOpen;
            tag.letter = p[1];
            tag.argument = p + 3;
            tag.argumentEnd = close;
            tag.next = close + 1;
        }
    }
    return tag;
}

bool IsRawEnd(const wchar_t* p, const wchar_t* end)
{
    if (end - p < 4)
        return false;
    return (p[0] == L'<' && p[1] == L'/' && p[2] == L'r' && p[3] == L'>')
        || (p[0] == L'{' && p[1] == L'/' && p[2] == L'r' && p[3] == L'}');
}

const wchar_t* FindRunEnd(const wchar_t* p, const wchar_t* end, bool raw)
{
    if (p >= end)
        return end;
    // Starting one past `p` makes every call advance at least one character.
    for (++p; p < end; ++p) {
        if (*p == L'\n' || *p == L'\r')
            break;
        if (raw ? IsRawEnd(p, end) : IsOpeningBracket(*p))
            break;
    }
    return p;
}

int32_t ReadMarkupNumber(const wchar_t* p, const wchar_t* end, const wchar_t** stop, int32_t limit)
{
    const wchar_t* start = p;
    while (p < end && IsNumberSpace(*p))
        ++p;
    const bool negative = p < end && *p == L'-';
    if (p < end && (*p == L'-' || *p == L'+'))
        ++p;
    const wchar_t* digits = p;
    int64_t value = 0;
    for (; p < end && IsDigit(*p); ++p) {
        // Once the value passes the limit, digits are still consumed but no longer added in. For
        // example, "-5000" with limit 4096 gives -4096, with stop after the last '0'.
        if (value <= limit)
            value = value * 10 + (*p - L'0');
    }
    // Spaces or a sign with no digits after them count as no number, and stop goes back to the
    // very start.
    if (p == digits) {
        *stop = start;
        return 0;
    }
    *stop = p;
    if (value > limit)
        value = limit;
    return static_cast<int32_t>(negative ? -value : value);
}

uint32_t ReadMarkupColor(const wchar_t* p, const wchar_t* end)
{
    while (p < end && IsNumberSpace(*p))
        ++p;
    if (p < end && *p == L'#')
        ++p;
    const bool negative = p < end && *p == L'-';
    if (p < end && (*p == L'-' || *p == L'+'))
        ++p;
    // The "0x" is skipped only when a hex digit follows it. "0x" alone reads as 0 and stops at
    // 'x'.
    if (end - p >= 3 && p[0] == L'0' && (p[1] == L'x' || p[1] == L'X') && HexDigitValue(p[2]) >= 0)
        p += 2;
    int64_t value = 0;
    for (; p < end && HexDigitValue(*p) >= 0; ++p) {
        if (value <= INT32_MAX)
            value = value * 16 + HexDigitValue(*p);
    }
    if (value > INT32_MAX)
        value = negative ? -int64_t{INT32_MIN} : INT32_MAX;
    // For example, "-1" becomes -1, whose low 24 bits are 0xFFFFFF, so the result is 0xFFFFFFFF.
    // "#FF0000" gives 0xFFFF0000.
    if (negative)
        value = -value;
    return 0xFF000000u | (static_cast<uint32_t>(value) & 0x00FFFFFFu);
}

MarkupVerticalPosition ReadVerticalPosition(const wchar_t* p, const wchar_t* end)
{
    if (SameWordIgnoringCase(p, end, L"center"))
        return MarkupVerticalPosition::kCenter;
    if (SameWordIgnoringCase(p, end, L"top"))
        return MarkupVerticalPosition::kTop;
    return MarkupVerticalPosition::kBottom;
}

MarkupFaceRequest ReadFaceRequest(const wchar_t* p, const wchar_t* end)
{
    MarkupFaceRequest parsed;
    p = SkipSpaces(p, end);
    parsed.face = p;
    parsed.faceEnd = p = WordEnd(p, end);
    p = SkipSpaces(p, end);
    const wchar_t* stop = p;
    // The size is read only within the word after the face and is capped at 4096. "Arial 12 bold"
    // gives size 12 and bold. "Arial bold" keeps size 10, and "bold" is then read below as a style
    // word.
    const int32_t size = ReadMarkupNumber(p, WordEnd(p, end), &stop, 1 << 12);
    if (stop != p) {
        parsed.size = size;
        p = stop;
    }
    while (p < end) {
        p = SkipSpaces(p, end);
        const wchar_t* wordEnd = WordEnd(p, end);
        if (SameWordIgnoringCase(p, wordEnd, L"bold"))
            parsed.bold = true;
        else if (SameWordIgnoringCase(p, wordEnd, L"underline"))
            parsed.underline = true;
        else if (SameWordIgnoringCase(p, wordEnd, L"italic"))
            parsed.italic = true;
        p = wordEnd;
    }
    return parsed;
}

bool IsFontIdArgument(const wchar_t* p, const wchar_t* end)
{
    p = SkipSpaces(p, end);
    if (p < end && (*p == L'-' || *p == L'+'))
        ++p;
    return p < end && IsDigit(*p);
}

MarkupImageCells ReadImageCells(const wchar_t* p, const wchar_t* end)
{
    MarkupImageCells parsed;
    p = SkipSpaces(p, end);
    parsed.name = p;
    parsed.nameEnd = p = WordEnd(p, end);
    const wchar_t* stop = p;
    // Unlike the face size, count and index are read across the rest of the argument. "btn 4 2"
    // gives count 4 and index 2, "btn 0" gives count 1, and "btn 4 7" gives index 0.
    const int32_t count = ReadMarkupNumber(p, end, &stop, 1 << 16);
    if (stop != p) {
        parsed.count = count < 1 ? 1 : count;
        p = stop;
        const int32_t index = ReadMarkupNumber(p, end, &stop, 1 << 16);
        if (stop != p)
            parsed.index = index;
    }
    if (parsed.index < 0 || parsed.index >= parsed.count)
        parsed.index = 0;
    return parsed;
}

bool IsDescriptorImageArgument(const wchar_t* p, const wchar_t* end)
{
    // The match is case-sensitive, so "FILE='" is not the descriptor form.
    return Contains(p, end, L"file='") || Contains(p, end, L"res='");
}

bool SameWordIgnoringCase(const wchar_t* p, const wchar_t* end, const wchar_t* word)
{
    // Only `p` is folded, so `word` must be lowercase; every call here passes a lowercase literal.
    for (; p < end && *word != L'\0'; ++p, ++word) {
        if (FoldCase(*p) != *word)
            return false;
    }
    return p == end && *word == L'\0';
}

} // namespace DIDizozodor
