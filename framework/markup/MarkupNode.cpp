#include "framework/markup/MarkupNode.h"

#include <cwchar>

#include "framework/markup/MarkupCharacters.h"
#include "framework/markup/MarkupDocument.h"

namespace DIDizozodor {

using MarkupCharacters::SkipWhitespace;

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
    if (attributeCount_ == 0)
        ScanAttributes();
    return attributeCount_;
}

const wchar_t* MarkupNode::AttributeNameAt(int index) const
{
    if (document_ == nullptr)
        return nullptr;
    if (index < 0 || index >= AttributeCount())
        return L"";
    return document_->text_.get() + attributes_[index].nameOffset;
}

const wchar_t* MarkupNode::AttributeValueAt(int index) const
{
    if (document_ == nullptr)
        return nullptr;
    if (index < 0 || index >= AttributeCount())
        return L"";
    return document_->text_.get() + attributes_[index].valueOffset;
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

// The start tag, once parsed, is the element name followed by name / value pairs, each a
// terminated string, with whitespace and the value's opening quote between them. The walk
// stops at the element's data, at the end of the start tag and at the end of the text.
void MarkupNode::ScanAttributes() const
{
    const wchar_t* text = document_->text_.get();
    const size_t textLength = document_->textLength_;
    const auto& record = document_->elements_[index_];
    const size_t dataOffset = record.dataOffset;
    auto pastString = [&](size_t position) {
        while (text[position] != L'\0')
            ++position;
        return position < textLength ? position + 1 : textLength;
    };

    int count = 0;
    size_t position = record.nameOffset;
    while (count < kMaxAttributes) {
        position = pastString(position);
        if (position >= dataOffset)
            break;
        position = SkipWhitespace(text, position);
        const wchar_t ch = text[position];
        if (ch == L'\0' || ch == L'>' || ch == L'/')
            break;
        const size_t nameOffset = position;
        position = SkipWhitespace(text, pastString(position));
        if (text[position] != L'"')
            break;
        ++position;
        attributes_[count].nameOffset = static_cast<uint32_t>(nameOffset);
        attributes_[count].valueOffset = static_cast<uint32_t>(position);
        ++count;
    }
    attributeCount_ = count;
}

} // namespace DIDizozodor
