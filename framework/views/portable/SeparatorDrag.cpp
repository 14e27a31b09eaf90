/*
 * Finds the separator's strip inside a layout rectangle and applies one pointer move of a
 * separator drag to that rectangle. The sign of the size picks the side: DragSeparator moves the
 * far edge for a positive size and the near edge for a negative one, the same edge that
 * SeparatorStrip uses. The new extent is held between the limits. Both functions widen to
 * WideRect, so the edge arithmetic cannot overflow before Held converts it back.
 */
#include "framework/views/portable/SeparatorDrag.h"

#include <algorithm>

namespace DIDizozodor {

PixelRect SeparatorStrip(StackAxis axis, const PixelRect& rect, int32_t separatorSize)
{
    const int64_t s = separatorSize;
    WideRect r = WideRect::From(rect);
    if (axis == StackAxis::Vertical) {
        // For a negative size, the strip runs down from the top edge by -s, but never past the
        // bottom.
        if (s < 0)
            r.bottom = std::min(r.top - s, r.bottom);
        else
            r.top = std::max(r.bottom - s, r.top);
    } else {
        if (s < 0)
            r.right = r.left - s;
        else
            r.left = r.right - s;
    }
    return r.Held();
}

bool DragSeparator(StackAxis axis, int32_t separatorSize, const PixelRect& dragRect, int32_t delta, int32_t pointer,
                   const SeparatorLimits& limits, PixelRect* moved)
{
    // A layout without a separator, or a move of zero, changes nothing.
    if (separatorSize == 0 || delta == 0)
        return false;
    const bool vertical = axis == StackAxis::Vertical;
    const WideRect start = WideRect::From(dragRect);
    // Along the axis only: near and far edge, and how far past an edge the pointer must be.
    const int64_t nearEdge = vertical ? start.top : start.left;
    const int64_t farEdge = vertical ? start.bottom : start.right;
    const int64_t lead = vertical ? int64_t{separatorSize} : -int64_t{separatorSize};
    const int64_t startSize = farEdge - nearEdge;
    int64_t nearNew = nearEdge;
    int64_t farNew = farEdge;
    if (separatorSize > 0) {
        // For example, in a vertical layout with far edge 100 and size 5, a downward move counts
        // only once the pointer reaches 105. An upward move counts only while the pointer is at or
        // above 100.
        if ((delta > 0 && pointer < farEdge + lead) || (delta < 0 && pointer > farEdge))
            return false;
        farNew += delta;
        // Reaching the minimum pins the edge there. If the rectangle already started at or below
        // the minimum, the move is refused instead.
        if (farNew - nearNew <= limits.minimum) {
            if (startSize <= limits.minimum)
                return false;
            farNew = nearNew + limits.minimum;
        }
        // The maximum works the same way: it pins the edge, or refuses the move when the start was
        // already at or past it.
        if (farNew - nearNew >= limits.maximum) {
            if (startSize >= limits.maximum)
                return false;
            farNew = nearNew + limits.maximum;
        }
    } else {
        // With the strip at the near edge the roles mirror: the near edge moves, and the pointer
        // is tested against nearEdge and nearEdge + lead.
        if ((delta > 0 && pointer < nearEdge) || (delta < 0 && pointer > nearEdge + lead))
            return false;
        nearNew += delta;
        if (farNew - nearNew <= limits.minimum) {
            if (startSize <= limits.minimum)
                return false;
            nearNew = farNew - limits.minimum;
        }
        if (farNew - nearNew >= limits.maximum) {
            if (startSize >= limits.maximum)
                return false;
            nearNew = farNew - limits.maximum;
        }
    }
    // Only the two coordinates along the axis change; the other two come from dragRect.
    WideRect result = start;
    if (vertical) {
        result.top = nearNew;
        result.bottom = farNew;
    } else {
        result.left = nearNew;
        result.right = farNew;
    }
    *moved = result.Held();
    return true;
}

} // namespace DIDizozodor
