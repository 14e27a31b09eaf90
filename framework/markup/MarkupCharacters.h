#pragma once

// Character classes and stepping of the markup reader. The reader writes its own instead of
// asking the platform so that it behaves the same in both builds. Text is UTF-16 units, one
// per wchar_t; every function stops at a terminator and never steps past one.

#include <cstddef>

namespace DIDizozodor {
namespace MarkupCharacters {

// Code units 0x01..0x20. The terminator is not whitespace: a scan that skips whitespace must
// stop at the end of the text.
inline bool IsWhitespace(wchar_t ch)
{
    return ch != L'\0' && static_cast<unsigned long>(ch) <= 0x20;
}

// '_', ':' and letters and digits. '-' and '.' are not name characters.
bool IsNameCharacter(wchar_t ch);

// Index of the next character after `position`: a surrogate pair and the combining marks
// that follow a character are stepped over with it. At a terminator the answer is
// `position` itself.
size_t NextCharacter(const wchar_t* text, size_t position);

inline size_t SkipWhitespace(const wchar_t* text, size_t position)
{
    while (IsWhitespace(text[position]))
        ++position;
    return position;
}

// 1 for the ASCII name characters ('_', ':', letters and digits), 0 for the other ASCII units.
extern const unsigned char kAsciiNameCharacter[128];

// SkipName's way past units beyond ASCII, stepping by whole characters; `start` is where the
// name began.
size_t SkipNameBeyondAscii(const wchar_t* text, size_t start, size_t position);

// Steps over whole characters while their first unit is a name character. Names are ASCII in
// practice: those units are decided here by the table.
inline size_t SkipName(const wchar_t* text, size_t position)
{
    const size_t start = position;
    for (;;) {
        const wchar_t ch = text[position];
        if (static_cast<unsigned long>(ch) >= 0x80)
            return SkipNameBeyondAscii(text, start, position);
        if (kAsciiNameCharacter[ch] == 0)
            return position;
        ++position;
    }
}

} // namespace MarkupCharacters
} // namespace DIDizozodor
