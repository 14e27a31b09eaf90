/*
 * Lays out a stack's children in two passes of ArrangeVertically. The first pass measures every
 * shown, non-floating child to total the fixed heights and count the stretch children, which
 * measure 0 along the axis. The second pass measures each child again against the room still left
 * and places it. A horizontal stack becomes a vertical one by exchanging x and y in the frame and,
 * through TransposedChildren, in every request, measurement and placement; the returned extent is
 * exchanged back at the end. Shown scroll bars widen the available extent by their range and move
 * positions back by their scroll position.
 */
#include "framework/views/portable/StackArrangement.h"

#include <algorithm>

namespace DIDizozodor {

namespace {

// Left trades with top and right with bottom, so (1, 2, 3, 4) becomes (2, 1, 4, 3); applied twice
// it gives the rect back, which is how Place undoes the exchange.
PixelRect Transposed(const PixelRect& r)
{
    return PixelRect{r.top, r.left, r.bottom, r.right};
}

// The horizontal stack is the vertical one with x and y exchanged: this view of the
// children exchanges them on the way in and back on the way out.
class TransposedChildren : public StackChildren {
public:
    explicit TransposedChildren(StackChildren& inner) : inner_(inner) {}

    int32_t Count() const override { return inner_.Count(); }
    StackChildRequest Request(int32_t index) const override
    {
        // The child's padding and every width limit trade places with the height ones, so the
        // vertical arithmetic reads the child's horizontal needs as heights.
        const StackChildRequest r = inner_.Request(index);
        StackChildRequest t = r;
        t.padding = Transposed(r.padding);
        t.presetWidth = r.presetHeight;
        t.presetHeight = r.presetWidth;
        t.minWidth = r.minHeight;
        t.maxWidth = r.maxHeight;
        t.minHeight = r.minWidth;
        t.maxHeight = r.maxWidth;
        return t;
    }
    PixelExtent Measure(int32_t index, PixelExtent offer) override
    {
        // The offer is exchanged before the child sees it and the answer after, so the child
        // always measures in its own orientation.
        const PixelExtent size = inner_.Measure(index, PixelExtent{offer.cy, offer.cx});
        return PixelExtent{size.cy, size.cx};
    }
    void Place(int32_t index, const PixelRect& rect) override { inner_.Place(index, Transposed(rect)); }
    // A floating child is placed by its own presets and receives no coordinates from the stack, so
    // nothing needs exchanging.
    void PlaceFloating(int32_t index) override { inner_.PlaceFloating(index); }

private:
    StackChildren& inner_;
};

int64_t Clamped(int64_t value, int64_t minimum, int64_t maximum)
{
    // The minimum first: a maximum below it wins, as the children's own limits read.
    return std::min(std::max(value, minimum), maximum);
}

int32_t HeldOffer(int64_t value)
{
    return ClampViewCoordinate(value);
}

struct Limits {
    int64_t width;
    int64_t height;
};

Limits LimitsOf(const StackChildRequest& r)
{
    // A positive preset size takes the place of the maximum as the cap on what the child is
    // offered.
    return Limits{r.presetWidth > 0 ? r.presetWidth : r.maxWidth, r.presetHeight > 0 ? r.presetHeight : r.maxHeight};
}

// The cross-axis left edge of a child `width` wide, by the alignment.
int64_t CrossLeft(const StackFrame& frame, const StackChildRequest& r, int64_t width)
{
    const PixelRect& rc = frame.content;
    const ScrollAxisState& bar = frame.horizontal;
    switch (frame.crossAlign) {
    case kAlignCenter: {
        // With a shown bar the middle moves to that of the scrolled extent: half the range is
        // added and the position subtracted. For content 0..100, range 40 and position 10, the
        // middle is 60 and a child 30 wide starts at 45. Padding plays no part here.
        int64_t middle = (int64_t{rc.left} + rc.right) / 2;
        if (bar.shown)
            middle += bar.range / 2 - bar.position;
        return middle - width / 2;
    }
    case kAlignRight: {
        int64_t right = rc.right;
        // The right edge of the whole scrolled extent, less the scroll position; only the right
        // padding keeps the child off it.
        if (bar.shown)
            right += int64_t{bar.range} - bar.position;
        return right - width - r.padding.right;
    }
    default:
        // Left alignment, and any other value: the content's left edge moved back by the scroll
        // position and in by the child's left padding.
        return int64_t{rc.left} - (bar.shown ? bar.position : 0) + r.padding.left;
    }
}

StackExtent ArrangeVertically(const StackFrame& frame, StackChildren& children)
{
    const PixelRect& rc = frame.content;
    const int64_t availWidth = int64_t{rc.right} - rc.left + (frame.horizontal.shown ? frame.horizontal.range : 0);
    const int64_t availHeight = int64_t{rc.bottom} - rc.top + (frame.vertical.shown ? frame.vertical.range : 0);
    // A negative spacing counts as 0.
    const int64_t spacing = std::max(frame.spacing, 0);
    const int32_t count = children.Count();

    int64_t neededWidth = 0;
    int64_t fixedTotal = 0;
    int64_t stretchCount = 0;
    int64_t counted = 0;
    for (int32_t i = 0; i < count; ++i) {
        const StackChildRequest r = children.Request(i);
        if (!r.shown || r.floating)
            continue;
        const Limits limit = LimitsOf(r);
        const int64_t crossPadding = int64_t{r.padding.left} + r.padding.right;
        const PixelExtent offer{HeldOffer(std::min(availWidth - crossPadding, limit.width)),
                                HeldOffer(std::min(availHeight, limit.height))};
        const PixelExtent size = children.Measure(i, offer);
        int64_t height = size.cy;
        // A stretch child adds only its paddings to fixedTotal; its height is fixed in the second
        // pass.
        if (height == 0)
            ++stretchCount;
        else
            height = Clamped(height, r.minHeight, r.maxHeight);
        fixedTotal += int64_t{r.padding.top} + r.padding.bottom + height;
        // Only the measured width of each child, clamped, decides the width the stack needs.
        const int64_t width = Clamped(std::max<int64_t>(size.cx, 0), r.minWidth, r.maxWidth);
        neededWidth = std::max(neededWidth, width + crossPadding);
        ++counted;
    }
    // One spacing between each pair of counted children, and none for zero or one child.
    const int64_t spacings = std::max<int64_t>(counted - 1, 0) * spacing;
    fixedTotal += spacings;

    // For example, availHeight 300, fixedTotal 120 and two stretch children give each child 90;
    // the share is never below 0.
    const int64_t stretchShare = stretchCount > 0 ? std::max<int64_t>(0, (availHeight - fixedTotal) / stretchCount) : 0;
    int64_t y = int64_t{rc.top} - (frame.vertical.shown ? frame.vertical.position : 0);
    // The room below the current child: each child's top padding comes off before it is measured,
    // and its height, bottom padding and spacing after it is placed.
    int64_t remaining = availHeight;
    int64_t fixedLeft = fixedTotal;
    int64_t stretchSeen = 0;
    int64_t neededHeight = 0;
    for (int32_t i = 0; i < count; ++i) {
        const StackChildRequest r = children.Request(i);
        if (!r.shown)
            continue;
        if (r.floating) {
            children.PlaceFloating(i);
            continue;
        }
        remaining -= r.padding.top;
        const Limits limit = LimitsOf(r);
        const int64_t crossPadding = int64_t{r.padding.left} + r.padding.right;
        const PixelExtent offer{HeldOffer(std::min(availWidth - crossPadding, limit.width)),
                                HeldOffer(std::min(remaining, limit.height))};
        const PixelExtent size = children.Measure(i, offer);
        int64_t height = 0;
        if (size.cy == 0) {
            ++stretchSeen;
            // The last stretch child takes what remains instead of the share, so the remainder of
            // the division is not lost. Example: spacing 0, a fixed child 100 tall with top
            // padding 10, then one stretch child without padding. fixedTotal is 110, remaining
            // becomes 190 and fixedLeft 10, so the stretch child gets 180.
            height = stretchSeen == stretchCount ? std::max<int64_t>(0, remaining - r.padding.bottom - fixedLeft)
                                                 : stretchShare;
            height = Clamped(height, r.minHeight, r.maxHeight);
        } else {
            height = Clamped(size.cy, r.minHeight, r.maxHeight);
            // fixedLeft loses only the fixed height and keeps the paddings and spacings.
            fixedLeft -= height;
        }
        // The measured width is not used: across the axis a child takes what there is.
        int64_t width = r.maxWidth != 0 ? r.maxWidth : availWidth - crossPadding;
        width = std::max<int64_t>(width, 0);
        // Never wider than the offer; a minimum above it still wins in the next step.
        width = std::min<int64_t>(width, offer.cx);
        width = std::max<int64_t>(width, r.minWidth);
        const int64_t left = CrossLeft(frame, r, width);
        const int64_t top = y + r.padding.top;
        children.Place(i, WideRect{left, top, left + width, top + height}.Held());
        y += int64_t{r.padding.top} + height + r.padding.bottom + spacing;
        // The spacings are added once at the return, not here.
        neededHeight += int64_t{r.padding.top} + height + r.padding.bottom;
        remaining -= height + r.padding.bottom + spacing;
    }
    return StackExtent{neededWidth, neededHeight + spacings};
}

int32_t TransposedAlign(int32_t verticalAlign)
{
    // Top, and any value that is not vcenter or bottom, maps to left.
    switch (verticalAlign) {
    case kAlignVCenter:
        return kAlignCenter;
    case kAlignBottom:
        return kAlignRight;
    default:
        return kAlignLeft;
    }
}

} // namespace

StackExtent ArrangeStack(StackAxis axis, const StackFrame& frame, StackChildren& children)
{
    if (axis == StackAxis::Vertical) {
        StackFrame vertical = frame;
        // Only left, center and right mean something across a vertical stack.
        if (vertical.crossAlign != kAlignCenter && vertical.crossAlign != kAlignRight)
            vertical.crossAlign = kAlignLeft;
        return ArrangeVertically(vertical, children);
    }
    // The bars trade places as well, so the vertical arithmetic scrolls along the stack's real
    // axis.
    StackFrame transposed;
    transposed.content = Transposed(frame.content);
    transposed.vertical = frame.horizontal;
    transposed.horizontal = frame.vertical;
    transposed.spacing = frame.spacing;
    transposed.crossAlign = TransposedAlign(frame.crossAlign);
    TransposedChildren transposedChildren(children);
    const StackExtent extent = ArrangeVertically(transposed, transposedChildren);
    // The extent is exchanged back into the caller's orientation.
    return StackExtent{extent.height, extent.width};
}

} // namespace DIDizozodor
