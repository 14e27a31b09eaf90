#pragma once

// Reader of the framework's XML layout files: elements, attribute values in double quotes,
// five named entities; comments and processing instructions are skipped. It parses in
// place: names and values become terminated strings inside the one text buffer it owns, and
// elements and attributes become records of two tables, so parsing makes no allocation per
// element. Layout
// files may come from a skin folder on disk, so the input is untrusted: no scan leaves the
// buffer and nesting is bounded.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "framework/markup/MarkupEncoding.h"
#include "framework/markup/MarkupNode.h"

namespace DIDizozodor {

class MarkupTextDecoder;

class MarkupDocument {
public:
    // Deeper nesting fails the load instead of exhausting the stack; layouts use a dozen.
    static constexpr int kMaxNesting = 256;
    static constexpr size_t kErrorMessageChars = 100;
    static constexpr size_t kErrorLocationChars = 50;

    MarkupDocument();
    MarkupDocument(const MarkupDocument&) = delete;
    MarkupDocument& operator=(const MarkupDocument&) = delete;
    ~MarkupDocument();

    // Each load starts from a cleared document. On failure the answer is false, the document
    // is left cleared and LastErrorMessage / LastErrorLocation say what and where.
    // A null text counts as "".
    [[nodiscard]] bool LoadText(const wchar_t* text);
    [[nodiscard]] bool LoadBytes(const void* bytes, size_t length, MarkupEncoding encoding);
    void Clear();
    // For loaders that could not get the bytes to parse: clears the document and records
    // `message` as the reason, with no location. Always answers false.
    bool RecordLoadFailure(const wchar_t* message);

    // Record 1, or an invalid node when the text held no element.
    MarkupNode RootElement();

    const wchar_t* LastErrorMessage() const { return lastErrorMessage_; }
    // Up to 49 characters of the text where the parse stopped; empty when there is no place.
    const wchar_t* LastErrorLocation() const { return lastErrorLocation_; }

    // Units LoadBytes decodes ahead of the parse, a piece at a time, so that the parse reads
    // them while they are still in the nearest cache; 0 decodes the whole text first. Data,
    // attribute values and comments of any length go on across the pieces; where the rest of
    // a tag or a run of whitespace is longer than a window, the whole text is decoded and
    // parsed again. The answer of a load never depends on it: tests and the fuzz entry choose
    // small windows to cross the edges.
    static constexpr size_t kDefaultDecodeWindow = 1024;
    void SetDecodeWindow(size_t units) { decodeWindow_ = units; }

    // Records in use, including the placeholder record 0, and records allocated.
    uint32_t ElementCount() const { return elementCount_; }
    uint32_t ElementCapacity() const { return elementCapacity_; }

private:
    friend class MarkupNode;

    struct ElementRecord {
        uint32_t nameOffset;
        uint32_t firstChild;
        uint32_t nextSibling;
        uint32_t parent;
        uint32_t dataOffset; // after the start tag's '>'; for an empty-element tag, its '/'
        uint32_t firstAttribute;
        uint32_t attributeCount; // visible ones: at most MarkupNode::kMaxAttributes
    };

    bool Parse();
    // Parses text decoded by `decoder` a window at a time; false with `decoder` unfinished
    // when the answer must come from a parse of the whole text instead.
    bool ParseDecodingAhead(MarkupTextDecoder& decoder);
    // At the start of an element, with the parse sure to have read nothing past cursor + 1:
    // decodes a window ahead of it.
    void DecodeAhead(size_t cursor);
    void DecodeThrough(size_t position);
    bool DecodeMore(size_t position);
    // Clears everything but the blocks of the text and of the attribute table, whose room the
    // next load can use: growing a table of a large document anew copies it a dozen times.
    // The element table starts empty on every load, as its capacity shows.
    void ClearKeepingRoom();
    bool ReserveText(size_t units);
    bool ParseLevel(size_t& cursor, uint32_t parentIndex, int nesting);
    bool ParseAttributes(size_t& cursor, uint32_t elementIndex);
    // Moves `cursor` to the stop character or the end of the text, turning entities into their
    // characters; `compactedEnd` is where the data now ends.
    void ReadCharacterData(const wchar_t* text, size_t& cursor, size_t& compactedEnd, wchar_t stop);
    // The part of it where the scan stopped at an '&' or at the edge of the decoded units.
    void ReadCharacterDataOnward(const wchar_t* text, size_t& cursor, size_t& compactedEnd, wchar_t stop);
    // The part of it that runs from the first '&'.
    void CompactCharacterData(size_t& cursor, size_t& compactedEnd, wchar_t stop);
    bool AppendElement(uint32_t& index);
    bool AppendAttribute(uint32_t nameOffset, uint32_t valueOffset);

    // Records the failure and answers false; `position` is an offset into the text or
    // kNoPosition.
    bool Fail(const wchar_t* message, size_t position);
    static constexpr size_t kNoPosition = static_cast<size_t>(-1);

    std::unique_ptr<wchar_t[]> text_;
    size_t textLength_ = 0; // while decoding ahead: the units decoded so far
    size_t textRoom_ = 0;   // units allocated, padding included
    MarkupTextDecoder* decoder_ = nullptr; // while decoding ahead and not finished
    size_t decodeWindow_ = kDefaultDecodeWindow;
    ElementRecord* elements_ = nullptr; // malloc'ed: the table grows by moving into a larger block
    uint32_t elementCount_ = 0;
    uint32_t elementCapacity_ = 0;
    MarkupAttributePosition* attributes_ = nullptr; // malloc'ed, grown like the element table, kept by loads
    uint32_t attributeCount_ = 0;
    uint32_t attributeCapacity_ = 0;
    wchar_t lastErrorMessage_[kErrorMessageChars] = {};
    wchar_t lastErrorLocation_[kErrorLocationChars] = {};
};

} // namespace DIDizozodor
