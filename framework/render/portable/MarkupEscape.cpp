/*
 * Builds escaped copies of text for inline markup and checks image names written in markup.
 * EscapeMarkupText swaps each bracket for its escape sequence and copies every other character as
 * it is. IsSkinImageName rejects names that are rooted, contain ':' or step up to a parent
 * segment.
 */
#include "framework/render/portable/MarkupEscape.h"

namespace DIDizozodor {

UIString EscapeMarkupText(const wchar_t* text)
{
    UIString escaped;
    // Null gives an empty string.
    if (text == nullptr)
        return escaped;
    for (const wchar_t* p = text; *p != L'\0'; ++p) {
        switch (*p) {
        // An angle escape draws a curly bracket and a curly escape an angle one.
        case L'<':
            escaped.AppendText(L"{<}");
            break;
        case L'>':
            escaped.AppendText(L"{>}");
            break;
        case L'{':
            escaped.AppendText(L"<{>");
            break;
        case L'}':
            escaped.AppendText(L"<}>");
            break;
        default:
            escaped.AppendText(*p);
            break;
        }
    }
    return escaped;
}

bool IsSkinImageName(const wchar_t* name)
{
    if (name == nullptr || name[0] == L'\0' || name[0] == L'\\' || name[0] == L'/')
        return false;
    for (const wchar_t* p = name; *p != L'\0'; ++p) {
        if (*p == L':')
            return false;
        const bool segmentStart = p == name || p[-1] == L'\\' || p[-1] == L'/';
        // ".." counts only as a whole segment: "a..b" and "..." pass, while "..", "a/../b" and
        // "a\..\b" fail; p[2] is read only after p[1] has proved not to be the terminator.
        const bool parent = segmentStart && p[0] == L'.' && p[1] == L'.'
            && (p[2] == L'\0' || p[2] == L'\\' || p[2] == L'/');
        if (parent)
            return false;
    }
    return true;
}

} // namespace DIDizozodor
