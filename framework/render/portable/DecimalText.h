#pragma once

// Decimal numbers and lists of them as layout attributes and image descriptors write them
// ("10,20,110,50", "0.5,0,0.5,0"). Every reader stays within [text, end), so a value cut off
// anywhere, or one that ends in a separator, never leads past its own end. Needs no
// operating system.

#include <cstdint>

namespace DIDizozodor {

// A signed decimal number as the C library's wcstol reads one: leading spaces, one sign,
// digits. Numbers beyond the 32-bit range saturate. `stop` (may be null) gets where reading
// stopped, or `text` itself when no digit was found, which reads as 0.
int32_t ReadDecimalInt(const wchar_t* text, const wchar_t* end, const wchar_t** stop);

// A signed decimal fraction as wcstod reads the plain ones: leading spaces, one sign, digits
// with an optional '.' and more digits, an optional exponent. Only finite values come out:
// "nan", "inf" and hexadecimal forms are no number here (0), and a magnitude too large for a
// double saturates at the largest finite one. `stop` as for ReadDecimalInt.
double ReadDecimalDouble(const wchar_t* text, const wchar_t* end, const wchar_t** stop);

// `count` numbers, each read from the character after the one at which the previous stopped
// (one separator of any kind, normally a comma). A missing number reads as 0.
void ReadDecimalIntList(const wchar_t* text, const wchar_t* end, int32_t* values, int count);
void ReadDecimalDoubleList(const wchar_t* text, const wchar_t* end, double* values, int count);

// The end of a terminated text; null reads as empty.
const wchar_t* TextEnd(const wchar_t* text);

} // namespace DIDizozodor
