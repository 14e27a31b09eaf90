#include "framework/views/portable/ScrollBarFitting.h"

#include <algorithm>

namespace DIDizozodor {

namespace {

constexpr ScrollBarAxis kVertical = ScrollBarAxis::Vertical;
constexpr ScrollBarAxis kHorizontal = ScrollBarAxis::Horizontal;

// Content that fits needs no range at all: a negative overflow is no distance to scroll.
int32_t RangeFor(int64_t overflow)
{
    return ClampViewCoordinate(std::max<int64_t>(overflow, 0));
}

PixelRect BarRect(ScrollBarAxis axis, const WideRect& content, int32_t thickness)
{
    if (axis == kVertical)
        return WideRect{content.right, content.top, content.right + thickness, content.bottom}.Held();
    return WideRect{content.left, content.bottom, content.right, content.bottom + thickness}.Held();
}

void Relayout(ScrollBarFittingTarget& target, ScrollRelayoutState& state, bool invalidate)
{
    if (state.depth >= kMaxScrollRelayoutDepth)
        return;
    ++state.depth;
    target.Relayout(invalidate);
    --state.depth;
}

void RelayoutForNewBar(ScrollBarFittingTarget& target, ScrollRelayoutState& state)
{
    const bool previous = state.forNewBar;
    state.forNewBar = true;
    Relayout(target, state, true);
    state.forNewBar = previous;
}

void HideBar(ScrollBarFittingTarget& target, ScrollBarAxis axis)
{
    target.ShowBar(axis, false);
    target.SetBarPosition(axis, 0);
    target.SetBarRange(axis, 0);
}

// Sets the range; true when that lowered the position, so the children must follow.
bool LowersPosition(ScrollBarFittingTarget& target, ScrollBarAxis axis, int32_t range)
{
    const int32_t before = target.BarPosition(axis);
    target.SetBarRange(axis, range);
    return before > target.BarPosition(axis);
}

void FitOneBar(ScrollBarFittingTarget& target, ScrollRelayoutState& state, ScrollBarAxis axis,
               const WideRect& content, int64_t required)
{
    const int64_t overflow = required - (axis == kVertical ? content.Height() : content.Width());
    if (overflow > 0 && !target.IsBarShown(axis)) {
        target.ShowBar(axis, true);
        target.SetBarRange(axis, RangeFor(overflow));
        target.SetBarPosition(axis, 0);
        RelayoutForNewBar(target, state);
        return;
    }
    if (!target.IsBarShown(axis))
        return;
    if (overflow <= 0 && !state.forNewBar) {
        HideBar(target, axis);
        Relayout(target, state, true);
        return;
    }
    target.PlaceBar(axis, BarRect(axis, content, target.BarThickness(axis)));
    // In the layout made for a bar that has just appeared, content that fits beside it keeps
    // the bar at range 0: hiding it would leave the content laid out around a bar that is
    // gone, and the next layout would bring it back, on and off for ever.
    const int32_t range = RangeFor(overflow);
    if (target.BarRange(axis) != range && LowersPosition(target, axis, range))
        Relayout(target, state, false);
}

void FitBothBars(ScrollBarFittingTarget& target, ScrollRelayoutState& state, WideRect content,
                 int64_t requiredWidth, int64_t requiredHeight)
{
    const int32_t horizontalThickness = target.BarThickness(kHorizontal);
    bool horizontalChanged = false;
    if (requiredWidth > content.Width()) {
        if (!target.IsBarShown(kHorizontal)) {
            target.ShowBar(kHorizontal, true);
            target.SetBarPosition(kHorizontal, 0);
            content.bottom -= horizontalThickness;
            horizontalChanged = true;
        }
        target.PlaceBar(kHorizontal, BarRect(kHorizontal, content, horizontalThickness));
        const int32_t range = RangeFor(requiredWidth - content.Width());
        if (target.BarRange(kHorizontal) != range) {
            target.SetBarRange(kHorizontal, range);
            horizontalChanged = true;
        }
    } else if (target.IsBarShown(kHorizontal)) {
        // The position goes with the bar, or the content would stay scrolled sideways with
        // no bar left to bring it back; and the content takes the bar's room again.
        HideBar(target, kHorizontal);
        content.bottom += horizontalThickness;
        horizontalChanged = true;
    }

    const int32_t verticalThickness = target.BarThickness(kVertical);
    const int64_t overflow = requiredHeight - content.Height();
    if (overflow > 0 && !target.IsBarShown(kVertical)) {
        target.ShowBar(kVertical, true);
        target.SetBarRange(kVertical, RangeFor(overflow));
        target.SetBarPosition(kVertical, 0);
        content.right -= verticalThickness;
        if (target.IsBarShown(kHorizontal)) {
            target.PlaceBar(kHorizontal, BarRect(kHorizontal, content, horizontalThickness));
            target.SetBarRange(kHorizontal, RangeFor(requiredWidth - content.Width()));
        }
        RelayoutForNewBar(target, state);
        return;
    }
    if (!target.IsBarShown(kVertical)) {
        if (horizontalChanged)
            Relayout(target, state, true);
        return;
    }
    if (overflow <= 0 && !state.forNewBar) {
        HideBar(target, kVertical);
        content.right += verticalThickness;
        if (target.IsBarShown(kHorizontal)) {
            target.PlaceBar(kHorizontal, BarRect(kHorizontal, content, horizontalThickness));
            target.SetBarRange(kHorizontal, RangeFor(requiredWidth - content.Width()));
        }
        Relayout(target, state, true);
        return;
    }
    target.PlaceBar(kVertical, BarRect(kVertical, content, verticalThickness));
    const int32_t range = RangeFor(overflow);
    const bool lowered = target.BarRange(kVertical) != range && LowersPosition(target, kVertical, range);
    // A horizontal bar that came, went or changed its range needs the layout even when the
    // vertical range stayed as it was.
    if (horizontalChanged)
        Relayout(target, state, true);
    else if (lowered)
        Relayout(target, state, false);
}

} // namespace

void FitScrollBars(ScrollBarFittingTarget& target, ScrollRelayoutState& state, const PixelRect& content,
                   int64_t requiredWidth, int64_t requiredHeight)
{
    const bool vertical = target.HasBar(kVertical);
    const bool horizontal = target.HasBar(kHorizontal);
    const WideRect rc = WideRect::From(content);
    if (vertical && horizontal)
        FitBothBars(target, state, rc, requiredWidth, requiredHeight);
    else if (vertical)
        FitOneBar(target, state, kVertical, rc, requiredHeight);
    else if (horizontal)
        FitOneBar(target, state, kHorizontal, rc, requiredWidth);
}

} // namespace DIDizozodor
