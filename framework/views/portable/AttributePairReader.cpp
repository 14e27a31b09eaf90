#include "framework/views/portable/AttributePairReader.h"

namespace DIDizozodor {

bool AttributePairReader::Next(const wchar_t** name, int* nameLength, const wchar_t** value, int* valueLength)
{
    const wchar_t* p = next_;
    next_ = nullptr;
    if (p == nullptr)
        return false;
    const wchar_t* nameStart = p;
    while (*p != L'\0' && *p != L'=')
        ++p;
    if (p[0] != L'=' || p[1] != L'"')
        return false;
    const wchar_t* nameEnd = p;
    p += 2;
    const wchar_t* valueStart = p;
    while (*p != L'\0' && *p != L'"')
        ++p;
    if (*p != L'"')
        return false;
    *name = nameStart;
    *nameLength = static_cast<int>(nameEnd - nameStart);
    *value = valueStart;
    *valueLength = static_cast<int>(p - valueStart);
    // Exactly one space leads to the next pair; anything else ends the list after this one.
    if (p[1] == L' ')
        next_ = p + 2;
    return true;
}

} // namespace DIDizozodor
