#pragma once

// A small value handle onto one element of a MarkupDocument. It owns nothing and is valid
// only while its document stays loaded. The attribute accessors are inline: the layout
// builder reads every attribute of every element.

#include <cstddef>
#include <cstdint>

namespace DIDizozodor {

class MarkupDocument;

// Where an attribute's name and value start in the document's text.
struct MarkupAttributePosition {
    uint32_t nameOffset;
    uint32_t valueOffset;
};

class MarkupNode {
public:
    // Attributes past this many are not visible.
    static constexpr int kMaxAttributes = 64;

    // An invalid node.
    MarkupNode() = default;

    bool Exists() const { return document_ != nullptr; }
    // Null on an invalid node.
    const wchar_t* TagName() const;
    MarkupNode FirstChild() const;
    MarkupNode NextSibling() const;
    bool HasChildElements() const;

    int AttributeCount() const { return attributeCount_; }
    bool HasAnyAttribute() const { return attributeCount_ > 0; }
    // "" when the index is out of range; null on an invalid node.
    const wchar_t* AttributeNameAt(int index) const
    {
        if (document_ == nullptr)
            return nullptr;
        return index >= 0 && index < attributeCount_ ? text_ + attributes_[index].nameOffset : L"";
    }
    const wchar_t* AttributeValueAt(int index) const
    {
        if (document_ == nullptr)
            return nullptr;
        return index >= 0 && index < attributeCount_ ? text_ + attributes_[index].valueOffset : L"";
    }

    // Copies the value of the first attribute with exactly this name into a buffer of
    // `bufferChars` characters. The copy is always terminated: a value that does not fit is
    // cut to bufferChars - 1 characters (never inside a surrogate pair), and the rest of the
    // buffer is filled with terminators. False when there is no such attribute or no room.
    bool CopyAttributeValue(const wchar_t* name, wchar_t* buffer, size_t bufferChars) const;

private:
    friend class MarkupDocument;

    MarkupNode(MarkupDocument* document, uint32_t index);
    MarkupNode NodeAt(uint32_t index) const;

    // The attributes are copied into the handle so that reading them needs no document.
    MarkupDocument* document_ = nullptr;
    const wchar_t* text_ = nullptr;
    const MarkupAttributePosition* attributes_ = nullptr;
    uint32_t index_ = 0;
    int attributeCount_ = 0;
};

} // namespace DIDizozodor
