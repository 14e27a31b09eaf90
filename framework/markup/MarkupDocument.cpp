#include "framework/markup/MarkupDocument.h"

#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <new>
#include <utility>

#include "framework/markup/MarkupCharacters.h"
#include "framework/markup/MarkupScan.h"
#include "framework/markup/MarkupTextDecoder.h"

namespace DIDizozodor {

using MarkupCharacters::SkipName;
using MarkupCharacters::SkipWhitespace;

namespace {

const wchar_t kExpectedStartTag[] = L"Expected start tag";
const wchar_t kErrorParsingElementName[] = L"Error parsing element name";
const wchar_t kExpectedStartTagClosing[] = L"Expected start-tag closing";
const wchar_t kExpectedEndTagStart[] = L"Expected end-tag start";
const wchar_t kUnmatchedClosingTag[] = L"Unmatched closing tag";
const wchar_t kErrorParsingAttributes[] = L"Error while parsing attributes";
const wchar_t kExpectedAttributeValue[] = L"Expected attribute value";
const wchar_t kErrorParsingAttributeString[] = L"Error while parsing attribute string";
const wchar_t kUnterminatedComment[] = L"Unterminated comment";
const wchar_t kUnterminatedInstruction[] = L"Unterminated processing instruction";
const wchar_t kNestedTooDeeply[] = L"Elements nested too deeply";
const wchar_t kMissingByteOrderMark[] = L"Missing byte-order mark";
const wchar_t kOutOfMemory[] = L"Out of memory";
const wchar_t kTextTooLong[] = L"Text too long";

constexpr uint32_t kFirstGrowth = 500;
constexpr size_t kFirstPieceWindows = 16;

struct Entity { const wchar_t* name; size_t length; wchar_t value; };

const Entity kEntities[] = {
    {L"amp;", 4, L'&'}, {L"lt;", 3, L'<'}, {L"gt;", 3, L'>'}, {L"quot;", 5, L'"'}, {L"apos;", 5, L'\''},
};
constexpr size_t kLongestEntity = 5;

// Copies at most capacity - 1 units of a terminated text and terminates.
void CopyTerminated(wchar_t* target, size_t capacity, const wchar_t* source)
{
    size_t i = 0;
    while (i + 1 < capacity && source[i] != L'\0') {
        target[i] = source[i];
        ++i;
    }
    target[i] = L'\0';
}

// Compares the text at `position` with an entity name; stops at the text's terminator.
bool StartsWith(const wchar_t* text, size_t position, const wchar_t* prefix, size_t length)
{
    for (size_t i = 0; i < length; ++i) {
        if (text[position + i] != prefix[i])
            return false;
    }
    return true;
}

} // namespace

MarkupDocument::MarkupDocument() = default;

MarkupDocument::~MarkupDocument()
{
    Clear();
}

void MarkupDocument::Clear()
{
    ClearKeepingRoom();
    text_.reset();
    textRoom_ = 0;
    std::free(attributes_);
    attributes_ = nullptr;
    attributeCapacity_ = 0;
}

void MarkupDocument::ClearKeepingRoom()
{
    textLength_ = 0;
    decoder_ = nullptr;
    std::free(elements_);
    elements_ = nullptr;
    elementCount_ = 0;
    elementCapacity_ = 0;
    attributeCount_ = 0;
}

// Reloading a document of about the same size reuses its block: a fresh one of megabytes is
// new pages for the system to fault in and zero on every load.
bool MarkupDocument::ReserveText(size_t units)
{
    if (units > SIZE_MAX / sizeof(wchar_t) - 1 - MarkupScan::kScanPaddingUnits)
        return false;
    const size_t room = units + 1 + MarkupScan::kScanPaddingUnits;
    if (text_ != nullptr && textRoom_ >= room && textRoom_ / 2 <= room)
        return true;
    text_.reset();
    textRoom_ = 0;
    text_.reset(new (std::nothrow) wchar_t[room]);
    if (text_ == nullptr)
        return false;
    textRoom_ = room;
    return true;
}

bool MarkupDocument::LoadText(const wchar_t* text)
{
    if (text == nullptr)
        text = L"";
    // Copied before clearing: the text may live in this document's own buffer.
    const size_t length = std::wcslen(text);
    std::unique_ptr<wchar_t[]> copy(new (std::nothrow) wchar_t[length + 1 + MarkupScan::kScanPaddingUnits]);
    if (copy != nullptr) {
        std::memcpy(copy.get(), text, (length + 1) * sizeof(wchar_t));
        std::memset(copy.get() + length + 1, 0, MarkupScan::kScanPaddingUnits * sizeof(wchar_t));
    }
    Clear();
    if (copy == nullptr)
        return Fail(kOutOfMemory, kNoPosition);
    text_ = std::move(copy);
    textLength_ = length;
    textRoom_ = length + 1 + MarkupScan::kScanPaddingUnits;
    return Parse();
}

bool MarkupDocument::LoadBytes(const void* bytes, size_t length, MarkupEncoding encoding)
{
    const unsigned char* source = static_cast<const unsigned char*>(bytes);
    // Bytes from this document's own text (a value loaded as a document of its own) are
    // decoded into a new block: the kept one would be overwritten ahead of their reading.
    std::unique_ptr<wchar_t[]> sourceBlock;
    if (source != nullptr && text_ != nullptr) {
        const uintptr_t first = reinterpret_cast<uintptr_t>(source);
        const uintptr_t blockFirst = reinterpret_cast<uintptr_t>(text_.get());
        if (first < blockFirst + textRoom_ * sizeof(wchar_t) && blockFirst < first + length) {
            sourceBlock = std::move(text_);
            textRoom_ = 0;
        }
    }
    ClearKeepingRoom();
    {
        MarkupTextDecoder decoder(source, length, encoding);
        if (!decoder.HasByteOrderMark())
            return Fail(kMissingByteOrderMark, kNoPosition);
        if (decodeWindow_ != 0 && decoder.UnitBound() < UINT32_MAX) {
            if (!ReserveText(decoder.UnitBound()))
                return Fail(kOutOfMemory, kNoPosition);
            const bool parsed = ParseDecodingAhead(decoder);
            if (decoder.Finished())
                return parsed;
            ClearKeepingRoom();
        }
    }
    // The parse decided something at the end of the decoded units before the end of the text
    // (in a tag or whitespace longer than a window, or at a failure whose place must be shown
    // whole): the whole text is decoded and parsed again from the start.
    MarkupTextDecoder decoder(source, length, encoding);
    if (!ReserveText(decoder.UnitBound()))
        return Fail(kOutOfMemory, kNoPosition);
    // The decoder stops at a terminator inside the bytes, as any reader of the buffer would.
    do {
        decoder.Decode(text_.get(), textLength_, decoder.UnitBound());
    } while (!decoder.Finished());
    return Parse();
}

bool MarkupDocument::ParseDecodingAhead(MarkupTextDecoder& decoder)
{
    textLength_ = 0;
    // The first piece is larger: a layout of the usual size is decoded in one go, as pieces
    // only pay where the text outgrows the cache, and each costs a call.
    const size_t firstPiece = decodeWindow_ < SIZE_MAX / kFirstPieceWindows ? decodeWindow_ * kFirstPieceWindows
                                                                            : SIZE_MAX;
    decoder.Decode(text_.get(), textLength_, firstPiece);
    decoder_ = decoder.Finished() ? nullptr : &decoder;
    const bool parsed = Parse();
    decoder_ = nullptr;
    return parsed;
}

// The parse never writes ahead of its cursor and never reads further than one unit past it
// before it comes back here, so the units after the edge can be decoded under it. Once it has
// read the edge's terminator it has decided from it and must not be given more: the load then
// parses the whole text again.
void MarkupDocument::DecodeAhead(size_t cursor)
{
    if (cursor + 1 >= textLength_)
        return;
    DecodeThrough(cursor + decodeWindow_ - 1);
}

void MarkupDocument::DecodeThrough(size_t position)
{
    while (decoder_ != nullptr && textLength_ <= position) {
        decoder_->Decode(text_.get(), textLength_, decodeWindow_);
        if (decoder_->Finished())
            decoder_ = nullptr;
    }
}

// For scans that stop at a terminator and decide nothing from it but where they stopped: at
// the edge of the decoded units they go on once more have been decoded.
inline bool MarkupDocument::DecodeMore(size_t position)
{
    if (decoder_ == nullptr || position != textLength_)
        return false;
    DecodeThrough(position);
    return true;
}

bool MarkupDocument::RecordLoadFailure(const wchar_t* message)
{
    Clear();
    return Fail(message != nullptr ? message : L"", kNoPosition);
}

MarkupNode MarkupDocument::RootElement()
{
    if (elementCount_ < 2)
        return MarkupNode();
    return MarkupNode(this, 1);
}

bool MarkupDocument::Parse()
{
    lastErrorMessage_[0] = L'\0';
    lastErrorLocation_[0] = L'\0';
    // Offsets are 32-bit; one past the last unit must still fit.
    if (textLength_ >= UINT32_MAX)
        return Fail(kTextTooLong, kNoPosition);
    uint32_t placeholder = 0;
    if (!AppendElement(placeholder))
        return Fail(kOutOfMemory, kNoPosition);
    size_t cursor = 0;
    return ParseLevel(cursor, 0, 0);
}

bool MarkupDocument::AppendElement(uint32_t& index)
{
    if (elementCount_ == elementCapacity_) {
        const uint64_t grown = static_cast<uint64_t>(elementCapacity_) + elementCapacity_ / 2 + kFirstGrowth;
        if (grown > UINT32_MAX || grown > SIZE_MAX / sizeof(ElementRecord))
            return false;
        void* block = std::realloc(elements_, static_cast<size_t>(grown) * sizeof(ElementRecord));
        if (block == nullptr)
            return false;
        elements_ = static_cast<ElementRecord*>(block);
        elementCapacity_ = static_cast<uint32_t>(grown);
    }
    index = elementCount_++;
    elements_[index] = ElementRecord{0, 0, 0, 0, 0, 0, 0};
    return true;
}

bool MarkupDocument::AppendAttribute(uint32_t nameOffset, uint32_t valueOffset)
{
    if (attributeCount_ == attributeCapacity_) {
        const uint64_t grown = static_cast<uint64_t>(attributeCapacity_) + attributeCapacity_ / 2 + kFirstGrowth;
        if (grown > UINT32_MAX || grown > SIZE_MAX / sizeof(MarkupAttributePosition))
            return false;
        void* block = std::realloc(attributes_, static_cast<size_t>(grown) * sizeof(MarkupAttributePosition));
        if (block == nullptr)
            return false;
        attributes_ = static_cast<MarkupAttributePosition*>(block);
        attributeCapacity_ = static_cast<uint32_t>(grown);
    }
    attributes_[attributeCount_++] = MarkupAttributePosition{nameOffset, valueOffset};
    return true;
}

// Nothing moves until the first entity: most data holds none. The stop character, '&' and the
// terminator are single units, never part of a longer character, so the scan compares units.
inline void MarkupDocument::ReadCharacterData(const wchar_t* text, size_t& cursor, size_t& compactedEnd, wchar_t stop)
{
    cursor = MarkupScan::FindDataEnd(text, cursor, stop);
    if (text[cursor] == L'&' || (text[cursor] == L'\0' && decoder_ != nullptr))
        ReadCharacterDataOnward(text, cursor, compactedEnd, stop);
    else
        compactedEnd = cursor;
}

void MarkupDocument::ReadCharacterDataOnward(const wchar_t* text, size_t& cursor, size_t& compactedEnd, wchar_t stop)
{
    while (text[cursor] == L'\0' && DecodeMore(cursor))
        cursor = MarkupScan::FindDataEnd(text, cursor, stop);
    if (text[cursor] == L'&')
        CompactCharacterData(cursor, compactedEnd, stop);
    else
        compactedEnd = cursor;
}

bool MarkupDocument::ParseLevel(size_t& cursor, uint32_t parentIndex, int nesting)
{
    wchar_t* text = text_.get();
    uint32_t previous = 0;
    cursor = SkipWhitespace(text, cursor);
    for (;;) {
        if (decoder_ != nullptr && textLength_ - cursor < decodeWindow_)
            DecodeAhead(cursor);
        if (text[cursor] == L'\0') {
            // The root and its direct children may be left open at the end of the text.
            if (parentIndex <= 1)
                return true;
            return Fail(kExpectedStartTag, cursor);
        }
        cursor = SkipWhitespace(text, cursor);
        if (text[cursor] != L'<')
            return Fail(kExpectedStartTag, cursor);
        if (text[cursor + 1] == L'/') {
            // An end tag belongs to the caller; at the top level there is no caller, and a
            // stray end tag would otherwise end the load early with success.
            if (parentIndex == 0)
                return Fail(kUnmatchedClosingTag, cursor);
            return true;
        }
        text[cursor++] = L'\0';
        cursor = SkipWhitespace(text, cursor);

        if (text[cursor] == L'!' || text[cursor] == L'?') {
            const size_t start = cursor;
            const wchar_t closer = text[cursor] == L'!' ? L'-' : L'?';
            // Unit by unit: neither the closer nor '>' can be part of a longer character.
            for (;; ++cursor) {
                if (text[cursor] == L'\0' && !DecodeMore(cursor))
                    break;
                if (text[cursor] == closer) {
                    if (text[cursor + 1] == L'\0')
                        DecodeMore(cursor + 1);
                    if (text[cursor + 1] == L'>')
                        break;
                }
            }
            if (text[cursor] == L'\0')
                return Fail(closer == L'-' ? kUnterminatedComment : kUnterminatedInstruction, start);
            cursor = SkipWhitespace(text, cursor + 2);
            continue;
        }

        cursor = SkipWhitespace(text, cursor);
        if (nesting >= kMaxNesting)
            return Fail(kNestedTooDeeply, cursor);
        uint32_t index = 0;
        if (!AppendElement(index))
            return Fail(kOutOfMemory, kNoPosition);
        elements_[index].nameOffset = static_cast<uint32_t>(cursor);
        elements_[index].parent = parentIndex;
        if (previous != 0)
            elements_[previous].nextSibling = index;
        else if (parentIndex != 0)
            elements_[parentIndex].firstChild = index;
        previous = index;

        const size_t nameStart = cursor;
        cursor = SkipName(text, cursor);
        const size_t nameEnd = cursor;
        if (text[cursor] == L'\0')
            return Fail(kErrorParsingElementName, cursor);
        if (!ParseAttributes(cursor, index))
            return false;
        cursor = SkipWhitespace(text, cursor);

        if (text[cursor] == L'/' && text[cursor + 1] == L'>') {
            elements_[index].dataOffset = static_cast<uint32_t>(cursor);
            text[cursor] = L'\0';
            cursor += 2;
        } else {
            if (text[cursor] != L'>')
                return Fail(kExpectedStartTagClosing, cursor);
            elements_[index].dataOffset = static_cast<uint32_t>(++cursor);
            size_t dataEnd = cursor;
            ReadCharacterData(text, cursor, dataEnd, L'<');
            if (text[cursor] == L'\0' && parentIndex <= 1) {
                // Left open at the end of the text: the name still needs its terminator.
                text[nameEnd] = L'\0';
                return true;
            }
            if (text[cursor] != L'<')
                return Fail(kExpectedEndTagStart, cursor);
            if (text[cursor + 1] != L'/') {
                if (!ParseLevel(cursor, index, nesting + 1))
                    return false;
            }
            if (text[cursor] == L'<' && text[cursor + 1] == L'/') {
                text[dataEnd] = L'\0';
                text[cursor] = L'\0';
                cursor = SkipWhitespace(text, cursor + 2);
                // The name's own units are intact (only the unit after it may be a
                // terminator), so the comparison stops at the end of the text.
                for (size_t i = nameStart; i < nameEnd; ++i, ++cursor) {
                    if (text[cursor] != text[i])
                        return Fail(kUnmatchedClosingTag, cursor);
                }
                cursor = SkipWhitespace(text, cursor);
                if (text[cursor] != L'>')
                    return Fail(kUnmatchedClosingTag, cursor);
                ++cursor;
            }
        }
        text[nameEnd] = L'\0';
        cursor = SkipWhitespace(text, cursor);
    }
}

bool MarkupDocument::ParseAttributes(size_t& cursor, uint32_t elementIndex)
{
    wchar_t* text = text_.get();
    if (text[cursor] == L'>' || (text[cursor] == L'/' && text[cursor + 1] == L'>'))
        return true;
    const uint32_t firstAttribute = attributeCount_;
    uint32_t shown = 0;
    // An attribute with no name ends the visible ones: its name is an empty string, which
    // reads as the end of the start tag.
    bool visible = true;
    text[cursor++] = L'\0';
    cursor = SkipWhitespace(text, cursor);
    while (text[cursor] != L'\0' && text[cursor] != L'>' && text[cursor] != L'/') {
        const size_t nameStart = cursor;
        const size_t nameEnd = SkipName(text, cursor);
        // Layouts almost always write name="value" with nothing around the '='.
        cursor = text[nameEnd] == L'=' ? nameEnd : SkipWhitespace(text, nameEnd);
        if (text[cursor] != L'=')
            return Fail(kErrorParsingAttributes, cursor);
        text[cursor++] = L' ';
        text[nameEnd] = L'\0';
        if (text[cursor] != L'"')
            cursor = SkipWhitespace(text, cursor);
        if (text[cursor] != L'"')
            return Fail(kExpectedAttributeValue, cursor);
        ++cursor;
        const size_t valueStart = cursor;
        size_t valueEnd = cursor;
        ReadCharacterData(text, cursor, valueEnd, L'"');
        if (text[cursor] == L'\0')
            return Fail(kErrorParsingAttributeString, cursor);
        text[valueEnd] = L'\0';
        if (valueEnd != cursor)
            text[cursor] = L' ';
        cursor = SkipWhitespace(text, cursor + 1);

        visible = visible && nameEnd != nameStart;
        if (visible && shown < static_cast<uint32_t>(MarkupNode::kMaxAttributes)) {
            if (!AppendAttribute(static_cast<uint32_t>(nameStart), static_cast<uint32_t>(valueStart)))
                return Fail(kOutOfMemory, kNoPosition);
            ++shown;
        }
    }
    // Stored once: each store into the attribute table could be the record's count.
    elements_[elementIndex].firstAttribute = firstAttribute;
    elements_[elementIndex].attributeCount = shown;
    return true;
}

void MarkupDocument::CompactCharacterData(size_t& cursor, size_t& compactedEnd, wchar_t stop)
{
    wchar_t* text = text_.get();
    size_t target = cursor;
    for (;;) {
        const wchar_t ch = text[cursor];
        if (ch == stop || (ch == L'\0' && !DecodeMore(cursor)))
            break;
        if (ch == L'&') {
            // An entity becomes its character, anything else stays as it is. The longest
            // entity's name is decoded before the names are compared.
            DecodeThrough(cursor + kLongestEntity);
            const Entity* match = nullptr;
            for (const Entity& entity : kEntities) {
                if (StartsWith(text, cursor + 1, entity.name, entity.length)) {
                    match = &entity;
                    break;
                }
            }
            if (match != nullptr) {
                text[target++] = match->value;
                cursor += 1 + match->length;
            } else {
                text[target++] = text[cursor++];
            }
        }
        // The run up to the next '&' moves down a block at a time as it is scanned.
        cursor = MarkupScan::MoveDataDown(text, cursor, target, stop);
    }
    // Keep the buffer a walkable run of terminated strings separated by spaces.
    for (size_t i = target + 1; i < cursor; ++i)
        text[i] = L' ';
    // Terminated now where that cannot hide the stop character; otherwise the caller does it.
    if (target < cursor)
        text[target] = L'\0';
    compactedEnd = target;
}

bool MarkupDocument::Fail(const wchar_t* message, size_t position)
{
    CopyTerminated(lastErrorMessage_, kErrorMessageChars, message);
    if (position != kNoPosition && text_ != nullptr && position <= textLength_)
        CopyTerminated(lastErrorLocation_, kErrorLocationChars, text_.get() + position);
    else
        lastErrorLocation_[0] = L'\0';
    Clear();
    return false;
}

} // namespace DIDizozodor
