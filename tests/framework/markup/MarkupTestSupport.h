#pragma once

#include <string>
#include <vector>

#include "framework/markup/MarkupDocument.h"

namespace MarkupTestSupport {

// Loads UTF-8 source text the way the layout builder does.
inline bool LoadUtf8(DIDizozodor::MarkupDocument& document, const std::string& source)
{
    return document.LoadBytes(source.data(), source.size(), DIDizozodor::MarkupEncoding::Utf8);
}

inline std::wstring Units(std::initializer_list<unsigned> units)
{
    std::wstring text;
    for (unsigned unit : units)
        text.push_back(static_cast<wchar_t>(unit));
    return text;
}

} // namespace MarkupTestSupport
