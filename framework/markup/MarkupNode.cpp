/*
 * Gives handles onto element records. A handle stores its document, the text, its own slice of the
 * attribute table and its record index. Moving to a child or sibling reads that record's index and
 * builds a new handle from it. An index of 0 gives an invalid node. Attribute values are looked up
 * by name with a linear search.
 */
#include "framework/markup/MarkupNode.h"

#include <cwchar>

#include "framework/markup/MarkupDocument.h"

namespace DIDizozodor {

namespace {

bool IsHighSurrogate(wchar_t ch)
{
    return ch >= 0xD800 && ch <= 0xDBFF;
}

} // namespace

MarkupNode::MarkupNode(MarkupDocument* document, uint32_t index)
    : document_(document),
      text_(document->text_.get()),
      attributes_(document->attributes_ + document->elements_[index].firstAttribute),
      index_(index),
      attributeCount_(static_cast<int>(document->elements_[index].attributeCount))
{
}

MarkupNode MarkupNode::NodeAt(uint32_t index) const
{
    // Record 0 is the placeholder, so a firstChild or nextSibling of 0 means there is none.
    if (document_ == nullptr || index == 0)
        return MarkupNode();
    return MarkupNode(document_, index);
}

const wchar_t* MarkupNode::TagName() const
{
    if (document_ == nullptr)
        return nullptr;
    return document_->text_.get() + document_->elements_[index_].nameOffset;
}

MarkupNode MarkupNode::FirstChild() const
{
    return document_ == nullptr ? MarkupNode() : NodeAt(document_->elements_[index_].firstChild);
}

MarkupNode MarkupNode::NextSibling() const
{
    return document_ == nullptr ? MarkupNode() : NodeAt(document_->elements_[index_].nextSibling);
}

bool MarkupNode::HasChildElements() const
{
    return document_ != nullptr && document_->elements_[index_].firstChild != 0;
}

bool MarkupNode::CopyAttributeValue(const wchar_t* name, wchar_t* buffer, size_t bufferChars) const
{
    if (document_ == nullptr || name == nullptr || buffer == nullptr || bufferChars == 0)
        return false;
    // Only the visible attributes are searched; with duplicate names the first one wins.
    const int count = AttributeCount();
    for (int i = 0; i < count; ++i) {
        if (std::wcscmp(AttributeNameAt(i), name) != 0)
            continue;
        const wchar_t* value = AttributeValueAt(i);
        size_t copied = 0;
        while (copied + 1 < bufferChars && value[copied] != L'\0') {
            buffer[copied] = value[copied];
            ++copied;
        }
        // A cut between the halves of a surrogate pair would leave half a character.
        if (value[copied] != L'\0' && copied > 0 && IsHighSurrogate(buffer[copied - 1]))
            --copied;
        // For example, "abcdef" into 4 characters copies "abc" and writes one terminator at index
        // 3.
        for (size_t k = copied; k < bufferChars; ++k)
            buffer[k] = L'\0';
        return true;
    }
    return false;
}

} // namespace DIDizozodor
