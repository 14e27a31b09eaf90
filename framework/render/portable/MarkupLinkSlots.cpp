/*
 * Records each link's hit rectangles into the caller's parallel arrays as the layout reports pen
 * positions. Open marks a start. Close or EndLine writes the part up to the pen into slot next_.
 * StartLine restarts an open link at the new line's left. EndLine completes the current line's
 * rectangles, from lineFirst_ on, with the line's bottom and offset.
 */
#include "framework/render/portable/MarkupLinkSlots.h"

namespace DIDizozodor {

MarkupLinkSlots::MarkupLinkSlots(PixelRect* rects, UIString* targets, int32_t capacity)
    : rects_(rects), targets_(targets), capacity_((rects != nullptr && targets != nullptr && capacity > 0) ? capacity : 0)
{
}

void MarkupLinkSlots::Open(const wchar_t* target, const wchar_t* targetEnd, int32_t x, int32_t lineTop)
{
    if (open_)
        Close(x);
    open_ = true;
    target_ = target;
    targetEnd_ = targetEnd;
    startX_ = x;
    startTop_ = lineTop;
}

void MarkupLinkSlots::Close(int32_t x)
{
    if (!open_)
        return;
    RecordPart(x);
    open_ = false;
}

void MarkupLinkSlots::RecordPart(int32_t x)
{
    // Only while a slot is free: a text with more links than slots must not write past the
    // caller's arrays.
    if (next_ >= capacity_ || x <= startX_)
        return;
    targets_[next_].SetText(target_, static_cast<int>(targetEnd_ - target_));
    // The bottom waits for EndLine: a part from 10 to 50 on top 20 is {10,20,50,20}, and
    // EndLine(_, 36, 5) makes it {15,20,55,36}.
    rects_[next_] = PixelRect{startX_, startTop_, x, startTop_};
    ++next_;
}

void MarkupLinkSlots::EndLine(int32_t x, int32_t lineBottom, int32_t offset)
{
    if (open_)
        RecordPart(x);
    for (int32_t i = lineFirst_; i < next_; ++i) {
        rects_[i].bottom = lineBottom;
        rects_[i].left += offset;
        rects_[i].right += offset;
    }
    lineFirst_ = next_;
}

void MarkupLinkSlots::StartLine(int32_t left, int32_t lineTop)
{
    startX_ = left;
    startTop_ = lineTop;
}

void MarkupLinkSlots::ClearUnused()
{
    for (int32_t i = next_; i < capacity_; ++i) {
        rects_[i] = PixelRect{};
        targets_[i].MakeEmpty();
    }
}

} // namespace DIDizozodor
