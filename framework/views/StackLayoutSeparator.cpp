// The separator of the vertical and horizontal layouts: a press on the strip starts a drag,
// moves carry the layout's edge (as a preview through the host's overlay list, or at once
// with "sepimm"), and the release applies the new size.

#include "framework/views/StackLayout.h"

#include "framework/render/RectConversion.h"
#include "framework/render/Renderer.h"
#include "framework/views/ViewEvent.h"
#include "framework/views/ViewHost.h"
#include "framework/views/portable/SeparatorDrag.h"

namespace DIDizozodor {

namespace {

// The fill colour of the drag preview that AfterPaint draws over the strip's new place.
constexpr uint32_t kPreviewColor = 0xAA000000;

} // namespace

RECT StackLayout::SeparatorRect(bool useDragRect) const
{
    // While a drag is under way and the caller asks for it, the strip is placed on dragRect_;
    // otherwise on the live bounds. GetBounds is reached through a non-const this because it hands
    // back a writable rectangle, as DragTo and EndDrag assign through it.
    const RECT& place = useDragRect && IsDraggingSeparator() ? dragRect_ : const_cast<StackLayout*>(this)->GetBounds();
    return ToRect(SeparatorStrip(axis_, ToPixelRect(place), separatorSize_));
}

void StackLayout::SetImmediateResize(bool immediate)
{
    if (immediateResize_ == immediate)
        return;
    // The overlay entry only serves the preview, so leaving preview mode in the middle of a drag
    // drops it; the drag itself carries on and later steps resize at once.
    if (IsDraggingSeparator() && !immediateResize_)
        LeaveOverlays();
    immediateResize_ = immediate;
}

void StackLayout::JoinOverlays()
{
    // A second press without a release finds the layout listed already.
    if (overlayHost_ != nullptr || GetHost() == nullptr)
        return;
    // overlayHost_ is set only when the host accepted the entry, so LeaveOverlays never removes an
    // entry that was never added.
    if (GetHost()->AddOverlayView(this))
        overlayHost_ = GetHost();
}

void StackLayout::LeaveOverlays()
{
    if (overlayHost_ == nullptr)
        return;
    overlayHost_->RemoveOverlayView(this);
    // Clearing the pointer lets LeaveOverlays be called again from SetImmediateResize, EndDrag or
    // detachment without a second removal.
    overlayHost_ = nullptr;
}

void StackLayout::BeginDrag(POINT point)
{
    dragState_ |= kDragging;
    previousMouse_ = point;
    // The drag starts from the current bounds, so the first step is measured from where the layout
    // now is.
    dragRect_ = GetBounds();
    if (!immediateResize_)
        JoinOverlays();
}

void StackLayout::DragTo(POINT point)
{
    const bool vertical = axis_ == StackAxis::Vertical;
    // The difference is taken in 64 bits so two extreme coordinates cannot overflow; for example
    // point.y 120 after 100 gives a delta of 20, which is then clamped to the view range.
    const int64_t delta = vertical ? int64_t{point.y} - previousMouse_.y : int64_t{point.x} - previousMouse_.x;
    // Ignored moves still count as the last position.
    previousMouse_ = point;
    const SeparatorLimits limits = vertical ? SeparatorLimits{GetMinimumHeight(), GetMaximumHeight()}
                                            : SeparatorLimits{GetMinimumWidth(), GetMaximumWidth()};
    PixelRect moved;
    // When DragSeparator declines the step, dragRect_ and the layout stay as they were.
    if (!DragSeparator(axis_, separatorSize_, ToPixelRect(dragRect_), ClampViewCoordinate(delta),
                       vertical ? point.y : point.x, limits, &moved))
        return;
    // Taken before dragRect_ changes, so the area the old preview covered is repainted too.
    const RECT before = SeparatorRect(true);
    dragRect_ = ToRect(moved);
    if (immediateResize_) {
        if (vertical)
            SetPresetHeight(moved.Height());
        else
            SetPresetWidth(moved.Width());
        // In immediate mode the preset size, the bounds and the parent's layout all follow each
        // step.
        GetBounds() = dragRect_;
        RequestParentLayout();
        return;
    }
    // The preview alone moves; the layout takes its new size when the button comes up.
    RECT dirty = before;
    // The dirty area covers the old preview, the new preview and the strip at the layout's real
    // bounds.
    const RECT now = SeparatorRect(true);
    const RECT strip = SeparatorRect(false);
    ::UnionRect(&dirty, &dirty, &now);
    ::UnionRect(&dirty, &dirty, &strip);
    if (ViewHost* host = GetHost())
        host->MarkDirty(dirty);
}

void StackLayout::EndDrag(bool apply)
{
    if (!IsDraggingSeparator())
        return;
    // With the flag cleared, AfterPaint stops drawing the preview.
    dragState_ &= ~kDragging;
    const RECT preview = SeparatorRect(false);
    LeaveOverlays();
    if (!apply) {
        // What the preview showed goes with it.
        if (ViewHost* host = GetHost())
            host->MarkDirty(preview);
        return;
    }
    // On release the preset size along the axis is taken from the previewed rectangle, which the
    // parent's layout then honours.
    if (axis_ == StackAxis::Vertical)
        SetPresetHeight(dragRect_.bottom - dragRect_.top);
    else
        SetPresetWidth(dragRect_.right - dragRect_.left);
    GetBounds() = dragRect_;
    RequestParentLayout();
}

void StackLayout::HandleEvent(ViewEvent& event)
{
    // Without a separator every event goes straight to the container.
    if (separatorSize_ == 0) {
        ViewContainer::HandleEvent(event);
        return;
    }
    switch (event.Kind) {
    case ViewEventKind::PrimaryPressed: {
        const RECT strip = SeparatorRect(false);
        // Only a press on the strip of an enabled layout starts a drag, and it is consumed.
        if (IsEnabledState() && ::PtInRect(&strip, event.Point)) {
            BeginDrag(event.Point);
            return;
        }
        break;
    }
    case ViewEventKind::PrimaryReleased:
        if (IsDraggingSeparator()) {
            EndDrag(true);
            return;
        }
        break;
    case ViewEventKind::PointerMoved:
        if (IsDraggingSeparator()) {
            DragTo(event.Point);
            return;
        }
        break;
    // Over the strip the cursor is the vertical or horizontal resize arrow, matching the axis.
    case ViewEventKind::CursorQuery: {
        const RECT strip = SeparatorRect(false);
        if (IsEnabledState() && ::PtInRect(&strip, event.Point)) {
            ::SetCursor(::LoadCursorW(nullptr, axis_ == StackAxis::Vertical ? IDC_SIZENS : IDC_SIZEWE));
            return;
        }
        break;
    }
    default:
        break;
    }
    ViewContainer::HandleEvent(event);
}

void StackLayout::AfterPaint(HDC dc, const RECT& paint)
{
    // The preview is painted before the container's own after-paint, and only in preview mode.
    if (IsDraggingSeparator() && !immediateResize_)
        Renderer::FillColor(dc, SeparatorRect(true), kPreviewColor);
    ViewContainer::AfterPaint(dc, paint);
}

} // namespace DIDizozodor
