#pragma once

// A small value handle onto one element of a MarkupDocument. It owns nothing and is valid
// only while its document stays loaded.

#include <cstddef>
#include <cstdint>

namespace DIDizozodor {

class MarkupDocument;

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

    int AttributeCount() const;
    bool HasAnyAttribute() const { return AttributeCount() > 0; }
    // "" when the index is out of range; null on an invalid node.
    const wchar_t* AttributeNameAt(int index) const;
    const wchar_t* AttributeValueAt(int index) const;

    // Copies the value of the first attribute with exactly this name into a buffer of
    // `bufferChars` characters. The copy is always terminated: a value that does not fit is
    // cut to bufferChars - 1 characters (never inside a surrogate pair), and the rest of the
    // buffer is filled with terminators. False when there is no such attribute or no room.
    bool CopyAttributeValue(const wchar_t* name, wchar_t* buffer, size_t bufferChars) const;

private:
    friend class MarkupDocument;

    MarkupNode(MarkupDocument* document, uint32_t index) : index_(index), document_(document) {}
    MarkupNode NodeAt(uint32_t index) const;

    uint32_t index_ = 0;
    MarkupDocument* document_ = nullptr;
};

} // namespace DIDizozodor
