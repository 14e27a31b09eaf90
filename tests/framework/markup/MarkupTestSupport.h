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

inline void DescribeElements(const DIDizozodor::MarkupNode& first, std::wstring& out)
{
    for (DIDizozodor::MarkupNode node = first; node.Exists(); node = node.NextSibling()) {
        out += L"<";
        out += node.TagName();
        for (int i = 0; i < node.AttributeCount(); ++i) {
            out += L" [";
            out += node.AttributeNameAt(i);
            out += L"]=[";
            out += node.AttributeValueAt(i);
            out += L"]";
        }
        out += L">";
        DescribeElements(node.FirstChild(), out);
        out += L"</>";
    }
}

// Everything a load shows through the document and its nodes, as one text: its answer, the
// error fields, the record count and every element's name and attributes in document order.
inline std::wstring DescribeLoad(DIDizozodor::MarkupDocument& document, bool loaded)
{
    std::wstring out = loaded ? L"loaded " : L"failed ";
    out += document.LastErrorMessage();
    out += L" at [";
    out += document.LastErrorLocation();
    out += L"] records " + std::to_wstring(document.ElementCount()) + L": ";
    DescribeElements(document.RootElement(), out);
    return out;
}

} // namespace MarkupTestSupport
