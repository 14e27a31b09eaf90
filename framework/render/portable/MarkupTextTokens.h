#pragma once

// The tags of inline text markup: `<b>`, `{c #FF0000}`, `</a}` and the four bracket escapes,
// read from a text held within [begin, end), and the small argument forms the tags take. A
// bracket that does not start a tag is ordinary text. Needs no operating system.

#include <cstdint>

namespace DIDizozodor {

enum class MarkupTagKind {
    kNone,    // no tag here: the character is text
    kOpen,    // bracket, a lowercase letter, then a closing bracket or a space and an argument
    kClose,   // bracket, '/', a lowercase letter, anything up to a closing bracket
    kEscape,  // one of <{> <}> {<} {>}, drawing one bracket character
};

struct MarkupTag {
    MarkupTagKind kind = MarkupTagKind::kNone;
    wchar_t letter = 0;
    // The argument of an opening tag (empty for the others); the escaped character is `letter`.
    const wchar_t* argument = nullptr;
    const wchar_t* argumentEnd = nullptr;
    // The first character after the tag.
    const wchar_t* next = nullptr;
};

constexpr bool IsOpeningBracket(wchar_t ch) { return ch == L'<' || ch == L'{'; }
constexpr bool IsClosingBracket(wchar_t ch) { return ch == L'>' || ch == L'}'; }

// The tag starting at `p` (p < end). A tag whose closing bracket never comes is no tag, so
// reading never passes `end`.
MarkupTag ReadMarkupTag(const wchar_t* p, const wchar_t* end);

// True when a raw section ends at `p`: exactly "</r>" or "{/r}".
bool IsRawEnd(const wchar_t* p, const wchar_t* end);

// Where the text run starting at `p` ends: at a line end, at the next opening bracket (or,
// in raw text, the next raw end), or at `end`. The character at `p` always belongs to the
// run, so a bracket that is no tag is drawn as text.
const wchar_t* FindRunEnd(const wchar_t* p, const wchar_t* end, bool raw);

// A signed decimal number as the C library reads one (spaces, a sign, digits); `stop` is
// where it stopped, or `p` when there was no digit. Held within +-limit.
int32_t ReadMarkupNumber(const wchar_t* p, const wchar_t* end, const wchar_t** stop, int32_t limit);

// The colour of a `c` tag: an optional '#', then a signed hexadecimal number (an optional
// "0x" too) of which the low 24 bits are the colour; values of 0x80000000 or more saturate
// to 0x7FFFFFFF, as the C library's conversion does. Answered opaque.
uint32_t ReadMarkupColor(const wchar_t* p, const wchar_t* end);

enum class MarkupVerticalPosition { kBottom, kCenter, kTop };

// "center" or "top", compared ignoring case over the whole argument; anything else is bottom.
MarkupVerticalPosition ReadVerticalPosition(const wchar_t* p, const wchar_t* end);

// The argument of `<f face size bold underline italic>`: the face is the first word, the
// size the number after it (10 when missing), and the style words count in any case
// anywhere after the face.
struct MarkupFaceRequest {
    const wchar_t* face = nullptr;
    const wchar_t* faceEnd = nullptr;
    int32_t size = 10;
    bool bold = false;
    bool underline = false;
    bool italic = false;
};
MarkupFaceRequest ReadFaceRequest(const wchar_t* p, const wchar_t* end);

// True when an `f` argument names a font by id (its first character after spaces is a digit
// or a sign followed by one).
bool IsFontIdArgument(const wchar_t* p, const wchar_t* end);

// The argument of an image tag in its short form `<i name count index>`: a count below 1
// counts as 1 and an index outside 0..count-1 as 0.
struct MarkupImageCells {
    const wchar_t* name = nullptr;
    const wchar_t* nameEnd = nullptr;
    int32_t count = 1;
    int32_t index = 0;
};
MarkupImageCells ReadImageCells(const wchar_t* p, const wchar_t* end);

// True when an image argument is in descriptor form (it holds "file='" or "res='").
bool IsDescriptorImageArgument(const wchar_t* p, const wchar_t* end);

// True when [p, end) equals `word` ignoring the case of A..Z.
bool SameWordIgnoringCase(const wchar_t* p, const wchar_t* end, const wchar_t* word);

} // namespace DIDizozodor
