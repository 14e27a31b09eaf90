#pragma once

// The caller's link slots of one markup text: a hit rectangle and a target per slot. A link
// takes a slot when it opens and one more for each further line it covers; a link that
// finds no slot free is still drawn as a link, but nothing is written for it. Needs no
// operating system.

#include "framework/core/portable/UIString.h"
#include "framework/render/portable/PixelRect.h"

#include <cstdint>

namespace DIDizozodor {

class MarkupLinkSlots {
public:
    // Without either array there are no slots, whatever `capacity` says.
    MarkupLinkSlots(PixelRect* rects, UIString* targets, int32_t capacity);

    // Starts a link at the pen; a link still open ends there first.
    void Open(const wchar_t* target, const wchar_t* targetEnd, int32_t x, int32_t lineTop);
    // Ends the open link at the pen; nothing when none is open.
    void Close(int32_t x);
    // The line ends with the pen at x (at most the right edge): an open link's part on it
    // ends there; the line's rectangles reach down to lineBottom and move right by `offset`,
    // as the line is drawn.
    void EndLine(int32_t x, int32_t lineBottom, int32_t offset);
    // The next line begins: an open link continues in a new slot from its left edge.
    void StartLine(int32_t left, int32_t lineTop);
    // Empties the slots not used, so that no rectangle of an earlier text stays to be hit.
    void ClearUnused();

    bool IsOpen() const { return open_; }
    const wchar_t* OpenTarget() const { return target_; }
    const wchar_t* OpenTargetEnd() const { return targetEnd_; }
    // At most the capacity.
    int32_t Used() const { return next_; }

private:
    // Writes the open link's part from its start to x into the current slot; an empty part
    // leaves the slot free for the next.
    void RecordPart(int32_t x);

    PixelRect* rects_;
    UIString* targets_;
    int32_t capacity_;
    int32_t next_ = 0;
    int32_t lineFirst_ = 0;
    bool open_ = false;
    const wchar_t* target_ = nullptr;
    const wchar_t* targetEnd_ = nullptr;
    int32_t startX_ = 0;
    int32_t startTop_ = 0;
};

} // namespace DIDizozodor
