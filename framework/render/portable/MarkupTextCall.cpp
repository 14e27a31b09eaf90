/*
 * Runs one markup text call in one or two layouts: an optional measuring pass that aligns the
 * rectangle, then the layout that draws or measures with the caller's slots attached. linkCount is
 * zeroed before any early return and is set to the slots used only after layout. Every path ends
 * in ClearUnused, so the caller never keeps rectangles from an earlier text. The hovered link is
 * found before the slots are rewritten.
 */
#include "framework/render/portable/MarkupTextCall.h"

#include "framework/render/portable/MarkupLinkSlots.h"
#include "framework/render/portable/MarkupTextLayout.h"

#include <algorithm>

namespace DIDizozodor {

namespace {

constexpr uint32_t kAlignmentFlags = kMarkupCenter | kMarkupRight | kMarkupVCenter | kMarkupBottom;

bool Contains(const PixelRect& rect, int32_t x, int32_t y)
{
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

// Moves the rectangle to where the measured text sits in it by the alignment flags.
PixelRect AlignedRect(const MarkupTextCall& call, MarkupTextSurface& surface)
{
    const bool singleLine = (call.styleFlags & kMarkupSingleLine) != 0;
    PixelRect rect = call.rect;
    MarkupLayoutRequest measure;
    // A single line is measured in a wide box so it is not cut; wrapped text is measured in the
    // rectangle's own size so it wraps as it will be drawn.
    measure.rect = singleLine ? PixelRect{0, 0, 9999, 100} : PixelRect{0, 0, rect.Width(), rect.Height()};
    measure.text = call.text;
    measure.textEnd = call.textEnd;
    measure.styleFlags = call.styleFlags | kMarkupCalcRect;
    const PixelRect measured = LayOutMarkupText(measure, surface);
    if (singleLine) {
        // Text wider than the rectangle keeps its start at the left edge, where an ellipsis
        // or the clip then ends it, instead of losing its start on both sides.
        const int32_t width = std::min(measured.Width(), rect.Width());
        if ((call.styleFlags & kMarkupCenter) != 0) {
            // Example: with a rect 200 wide and text 120 wide, left moves by 40 and right becomes
            // left + 120.
            rect.left += (rect.Width() - width) / 2;
            rect.right = rect.left + width;
        } else if ((call.styleFlags & kMarkupRight) != 0) {
            rect.left = rect.right - width;
        }
    }
    if ((call.styleFlags & kMarkupVCenter) != 0)
        rect.top = rect.top + rect.Height() / 2 - measured.Height() / 2;
    else if ((call.styleFlags & kMarkupBottom) != 0)
        rect.top = rect.bottom - measured.Height();
    return rect;
}

} // namespace

void RunMarkupText(MarkupTextCall& call, MarkupTextSurface& surface)
{
    const bool measuring = (call.styleFlags & kMarkupCalcRect) != 0;
    const bool hasSlots = call.linkRects != nullptr && call.linkTargets != nullptr;
    const int32_t slots = hasSlots ? std::max(call.linkCount, 0) : 0;
    call.linkCount = 0;
    MarkupLinkSlots links(call.linkRects, call.linkTargets, slots);
    if (call.text == nullptr || call.textEnd < call.text) {
        links.ClearUnused();
        return;
    }
    // Measuring needs only width, so a zero height is allowed there; an empty measurement answers
    // a zero-size rectangle at the left-top corner.
    if (call.rect.Width() <= 0 || (!measuring && call.rect.Height() <= 0)) {
        if (measuring)
            call.rect = PixelRect{call.rect.left, call.rect.top, call.rect.left, call.rect.top};
        links.ClearUnused();
        return;
    }

    // The target under the pointer, taken from the previous call's rectangles before this
    // call writes the slots again.
    UIString hoveredTarget;
    bool hovered = false;
    // The first slot containing the pointer wins; its target is copied because the layout rewrites
    // the slots.
    for (int32_t i = 0; i < slots && !hovered; ++i) {
        if (Contains(call.linkRects[i], call.pointerX, call.pointerY)) {
            hoveredTarget = call.linkTargets[i];
            hovered = true;
        }
    }

    MarkupLayoutRequest request;
    request.rect = call.rect;
    if (!measuring && (call.styleFlags & kAlignmentFlags) != 0)
        request.rect = AlignedRect(call, surface);
    request.text = call.text;
    request.textEnd = call.textEnd;
    request.color = call.color;
    request.linkColor = call.linkColor;
    request.linkHoverColor = call.linkHoverColor;
    request.styleFlags = call.styleFlags;
    request.hoveredTarget = hovered ? &hoveredTarget : nullptr;
    request.links = &links;
    const PixelRect measured = LayOutMarkupText(request, surface);
    if (measuring)
        call.rect = measured;
    call.linkCount = links.Used();
    links.ClearUnused();
}

} // namespace DIDizozodor
