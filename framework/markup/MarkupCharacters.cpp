/*
 * Classifies wide characters for markup names: ASCII through a 128-entry table, and other
 * characters through a range table kept in ascending order. SkipNameBeyondAscii scans over a name,
 * taking the table path below 0x80 and falling back to IsNameCharacter and NextCharacter above it,
 * so that a surrogate pair and its trailing combining marks advance as one step.
 */
#include "framework/markup/MarkupCharacters.h"

namespace DIDizozodor {
namespace MarkupCharacters {

namespace {

struct Range { unsigned long first; unsigned long last; };

// Letters and digits beyond ASCII, by block. Layout names are ASCII in practice; the table
// keeps names written in the common scripts whole instead of cutting them at the first
// non-ASCII letter.
const Range kLettersAndDigits[] = {
    {0x00AA, 0x00AA}, {0x00B5, 0x00B5}, {0x00BA, 0x00BA}, {0x00C0, 0x00D6}, {0x00D8, 0x00F6},
    {0x00F8, 0x02C1}, {0x02C6, 0x02D1}, {0x02E0, 0x02E4}, {0x0370, 0x0374}, {0x0376, 0x0377},
    {0x037A, 0x037D}, {0x0386, 0x0386}, {0x0388, 0x03FF}, {0x0400, 0x0481}, {0x048A, 0x052F},
    {0x0531, 0x0556}, {0x0561, 0x0587}, {0x05D0, 0x05EA}, {0x0620, 0x064A}, {0x0660, 0x0669},
    {0x0671, 0x06D3}, {0x06F0, 0x06FC}, {0x0904, 0x0939}, {0x0966, 0x096F}, {0x0E01, 0x0E30},
    {0x0E50, 0x0E59}, {0x10A0, 0x10FF}, {0x1100, 0x11FF}, {0x1E00, 0x1FBC}, {0x3041, 0x3096},
    {0x30A1, 0x30FA}, {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xAC00, 0xD7A3}, {0xF900, 0xFAFF},
    {0xFF10, 0xFF19}, {0xFF21, 0xFF3A}, {0xFF41, 0xFF5A}, {0xFF66, 0xFF9D},
};

bool IsHighSurrogate(wchar_t ch)
{
    return ch >= 0xD800 && ch <= 0xDBFF;
}

bool IsLowSurrogate(wchar_t ch)
{
    return ch >= 0xDC00 && ch <= 0xDFFF;
}

bool IsCombiningMark(wchar_t ch)
{
    const unsigned long c = static_cast<unsigned long>(ch);
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF)
        || (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF)
        || (c >= 0xFE20 && c <= 0xFE2F);
}


} // namespace

const unsigned char kAsciiNameCharacter[128] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // 0x00
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // 0x10
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // 0x20
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, // 0x30: digits, ':'
    0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, // 0x40: 'A'..'O'
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1, // 0x50: 'P'..'Z', '_'
    0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, // 0x60: 'a'..'o'
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, // 0x70: 'p'..'z'
};

bool IsNameCharacter(wchar_t ch)
{
    if ((ch >= L'a' && ch <= L'z') || (ch >= L'A' && ch <= L'Z') || (ch >= L'0' && ch <= L'9'))
        return true;
    if (ch == L'_' || ch == L':')
        return true;
    const unsigned long c = static_cast<unsigned long>(ch);
    // Any other ASCII character, the terminator included, is never a name character.
    if (c < 0x80)
        return false;
    // The loop stops at the first range that starts above c, so the ranges must stay ascending.
    // Example: 0x00E9 falls inside {0x00D8, 0x00F6} and answers true, while 0x00D7 answers false
    // on reaching {0x00D8, 0x00F6}.
    for (const Range& range : kLettersAndDigits) {
        if (c < range.first)
            return false;
        if (c <= range.last)
            return true;
    }
    return false;
}

size_t NextCharacter(const wchar_t* text, size_t position)
{
    // At the terminator the position does not move, so a caller looping on this function must test
    // for the end itself.
    if (text[position] == L'\0')
        return position;
    const wchar_t first = text[position++];
    // After a non-null character, text[position] is at worst the terminator, so this read stays
    // inside the string.
    if (IsHighSurrogate(first) && IsLowSurrogate(text[position]))
        ++position;
    // Example: 'e' followed by U+0301 and then 'x', read from position 0, returns 2, with the mark
    // joined to the 'e'.
    while (IsCombiningMark(text[position]))
        ++position;
    return position;
}

size_t SkipNameBeyondAscii(const wchar_t* text, size_t start, size_t position)
{
    for (;;) {
        const wchar_t ch = text[position];
        if (static_cast<unsigned long>(ch) < 0x80) {
            // The terminator maps to 0 in the table, so the scan ends at the end of the string.
            if (kAsciiNameCharacter[ch] == 0)
                return position;
            ++position;
            continue;
        }
        // A combining mark after a name character belongs to it.
        if (position > start && IsCombiningMark(ch)) {
            ++position;
            continue;
        }
        // Surrogates lie in no range, so a character written as a surrogate pair ends the name.
        if (!IsNameCharacter(ch))
            return position;
        position = NextCharacter(text, position);
    }
}

} // namespace MarkupCharacters
} // namespace DIDizozodor
