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

MarkupNode MarkupNode::NodeAt(uint32_t index) const
{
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

int MarkupNode::AttributeCount() const
{
    if (document_ == nullptr)
        return 0;
    return static_cast<int>(document_->elements_[index_].attributeCount);
}

const wchar_t* MarkupNode::AttributeNameAt(int index) const
{
    if (document_ == nullptr)
        return nullptr;
    if (index < 0 || index >= AttributeCount())
        return L"";
    const uint32_t record = document_->elements_[index_].firstAttribute + static_cast<uint32_t>(index);
    return document_->text_.get() + document_->attributes_[record].nameOffset;
}

const wchar_t* MarkupNode::AttributeValueAt(int index) const
{
    if (document_ == nullptr)
        return nullptr;
    if (index < 0 || index >= AttributeCount())
        return L"";
    const uint32_t record = document_->elements_[index_].firstAttribute + static_cast<uint32_t>(index);
    return document_->text_.get() + document_->attributes_[record].valueOffset;
}

bool MarkupNode::CopyAttributeValue(const wchar_t* name, wchar_t* buffer, size_t bufferChars) const
{
    if (document_ == nullptr || name == nullptr || buffer == nullptr || bufferChars == 0)
        return false;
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
        for (size_t k = copied; k < bufferChars; ++k)
            buffer[k] = L'\0';
        return true;
    }
    return false;
}

} // namespace DIDizozodor
