// Fuzz entry for the markup reader. The first byte picks the encoding; the rest is the file.
// Every load that succeeds is walked completely so that the node operations read the
// parsed buffer too. The same bytes are loaded again decoded whole, and a few units at a time
// (the first byte picks how many) into a document reused twice: all must show the same.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <string>

#include "framework/markup/MarkupDocument.h"
#include "tests/framework/markup/MarkupTestSupport.h"

namespace {

using DIDizozodor::MarkupDocument;
using DIDizozodor::MarkupEncoding;
using DIDizozodor::MarkupNode;

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

void ReadNode(const MarkupNode& node)
{
    Check(std::wcslen(node.TagName()) < 0x7FFFFFFF);
    const int count = node.AttributeCount();
    Check(count >= 0 && count <= MarkupNode::kMaxAttributes);
    for (int i = 0; i < count; ++i) {
        const wchar_t* name = node.AttributeNameAt(i);
        (void)std::wcslen(node.AttributeValueAt(i));
        wchar_t buffer[4];
        for (size_t size = 1; size <= 4; size += 3) {
            Check(node.CopyAttributeValue(name, buffer, size));
            Check(buffer[size - 1] == L'\0');
        }
    }
    Check(*node.AttributeNameAt(count) == L'\0');
}

// Recursion is bounded by the reader's nesting limit.
void Walk(const MarkupNode& first, int depth)
{
    Check(depth <= MarkupDocument::kMaxNesting);
    for (MarkupNode node = first; node.Exists(); node = node.NextSibling()) {
        ReadNode(node);
        Walk(node.FirstChild(), depth + 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const MarkupEncoding encoding = static_cast<MarkupEncoding>(data[0] % 3);
    MarkupDocument document;
    const bool loaded = document.LoadBytes(data + 1, size - 1, encoding);
    if (loaded) {
        Check(document.LastErrorMessage()[0] == L'\0');
        Walk(document.RootElement(), 1);
    } else {
        Check(document.LastErrorMessage()[0] != L'\0');
        Check(std::wcslen(document.LastErrorLocation()) < MarkupDocument::kErrorLocationChars);
        Check(!document.RootElement().Exists());
    }
    const std::wstring seen = MarkupTestSupport::DescribeLoad(document, loaded);

    MarkupDocument whole;
    whole.SetDecodeWindow(0);
    Check(MarkupTestSupport::DescribeLoad(whole, whole.LoadBytes(data + 1, size - 1, encoding)) == seen);
    MarkupDocument pieces;
    pieces.SetDecodeWindow(data[0] / 3 + 1);
    for (int load = 0; load < 2; ++load)
        Check(MarkupTestSupport::DescribeLoad(pieces, pieces.LoadBytes(data + 1, size - 1, encoding)) == seen);
    return 0;
}
