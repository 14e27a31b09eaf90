/*
 * Compares and folds layout names ignoring the case of A..Z only, one character at a time, with
 * null read as the empty string. SameLayoutName also serves ReadLayoutBool, and FoldedLayoutName
 * builds the lookup key that any such spelling would match.
 */
#include "framework/views/portable/LayoutNames.h"

namespace DIDizozodor {

namespace {

wchar_t FoldAscii(wchar_t ch)
{
    // Only ASCII capitals fold; accented and other non-ASCII letters are compared as they are.
    return ch >= L'A' && ch <= L'Z' ? static_cast<wchar_t>(ch - L'A' + L'a') : ch;
}

} // namespace

bool SameLayoutName(const wchar_t* a, const wchar_t* b)
{
    if (a == nullptr)
        a = L"";
    if (b == nullptr)
        b = L"";
    for (;; ++a, ++b) {
        // A mismatch returns at once, even when one string ends first, since the terminator folds
        // to itself.
        if (FoldAscii(*a) != FoldAscii(*b))
            return false;
        // This is reached only when both characters are equal, so both strings end here together.
        if (*a == L'\0')
            return true;
    }
}

UIString FoldedLayoutName(const wchar_t* name)
{
    UIString folded;
    // A null name yields an empty key.
    for (const wchar_t* p = name != nullptr ? name : L""; *p != L'\0'; ++p)
        folded.AppendText(FoldAscii(*p));
    return folded;
}

bool ReadLayoutBool(const wchar_t* text)
{
    // "TRUE" and "True" read as true; any other text, including null, reads as false.
    return SameLayoutName(text, L"true");
}

} // namespace DIDizozodor
