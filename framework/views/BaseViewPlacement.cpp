// The common view's placement: its bounds, the layout requests it makes of its parent, and
// the invalidation that follows a move. The arithmetic is the OS-free ViewGeometry's, so
// that no sum of coordinates can overflow.

#include "framework/views/BaseView.h"

#include "framework/render/RectConversion.h"
#include "framework/views/ViewHost.h"

namespace DIDizozodor {

RECT& BaseView::GetBounds()
{
    return bounds_;
}

// A view without a parent gets an empty RECT. Otherwise the parent's origin is subtracted in 64
// bits: a left of 110 under a parent at 100 gives 10.
RECT BaseView::GetBoundsInParent() const
{
    if (parent_ == nullptr)
        return RECT{};
    const RECT& parent = parent_->GetBounds();
    return ToRect(OffsetViewRect(ToPixelRect(bounds_), -int64_t{parent.left}, -int64_t{parent.top}));
}

RECT BaseView::GetContentBounds() const
{
    return bounds_;
}

// The rect is normalized first. before is taken from the new rect while bounds_ is still empty, so
// the dirty union does not reach back to an empty origin rect. A floating view's rect is relative
// to its parent: it is shifted by the parent's origin, and the parent's size is passed to
// AdoptFloatingRect. A floating view without a parent keeps its old bounds.
void BaseView::SetBounds(RECT rect, bool needInvalidate)
{
    const PixelRect normal = NormalizeViewRect(ToPixelRect(rect));
    RECT before = ::IsRectEmpty(&bounds_) ? ToRect(normal) : bounds_;
    if (!placement_.IsFloating()) {
        bounds_ = ToRect(normal);
    } else if (parent_ != nullptr) {
        const RECT& parent = parent_->GetBounds();
        bounds_ = ToRect(OffsetViewRect(normal, parent.left, parent.top));
        placement_.AdoptFloatingRect(normal, int64_t{parent.right} - parent.left, int64_t{parent.bottom} - parent.top);
    }
    // Without a host, size handlers, the layout flag and invalidation are all skipped.
    if (host_ == nullptr)
        return;
    // inSizeHandlers_ blocks re-entry, so a size handler that calls SetBounds cannot start the
    // handlers again.
    if (!inSizeHandlers_ && sizeHandlers.HasDelegates()) {
        inSizeHandlers_ = true;
        sizeHandlers.InvokeAll(this);
        inSizeHandlers_ = false;
    }
    layoutPending_ = false;
    if (needInvalidate && IsShown())
        InvalidateMove(before);
}

// Only shifts the bounds. Size handlers do not run and layoutPending_ stays as it was.
void BaseView::MoveBy(SIZE offset, bool needInvalidate)
{
    const RECT before = bounds_;
    bounds_ = ToRect(OffsetViewRect(ToPixelRect(bounds_), offset.cx, offset.cy));
    if (needInvalidate && host_ != nullptr && IsShown())
        InvalidateMove(before);
}

// Returns false as soon as any ancestor is hidden or shares no area with the rect. rect is
// narrowed in place along the way, even when false is returned.
bool BaseView::ClipToShownAncestors(RECT* rect) const
{
    for (BaseView* ancestor = parent_; ancestor != nullptr; ancestor = ancestor->GetParentView()) {
        if (!ancestor->IsShown() || !::IntersectRect(rect, rect, &ancestor->GetBounds()))
            return false;
    }
    return true;
}

// Both the old and the new spot are repainted: moving (0,0,10,10) to (20,0,30,10) marks
// (0,0,30,10) dirty.
void BaseView::InvalidateMove(const RECT& before)
{
    RECT dirty = ToRect(UnionViewRects(ToPixelRect(before), ToPixelRect(bounds_)));
    if (host_ != nullptr && ClipToShownAncestors(&dirty))
        host_->MarkDirty(dirty);
}

int32_t BaseView::GetBoundsWidth() const
{
    return bounds_.right - bounds_.left;
}

int32_t BaseView::GetBoundsHeight() const
{
    return bounds_.bottom - bounds_.top;
}

int32_t BaseView::GetBoundsLeft() const
{
    return bounds_.left;
}

int32_t BaseView::GetBoundsTop() const
{
    return bounds_.top;
}

RECT BaseView::GetPaddingRect() const
{
    return ToRect(placement_.Padding());
}

// Each placement setter returns whether layout is due, and only then is the parent asked to lay
// out again.
void BaseView::SetPaddingRect(RECT padding)
{
    RequestParentLayoutIf(placement_.SetPadding(ToPixelRect(padding)));
}

SIZE BaseView::GetPresetOrigin() const
{
    return SIZE{placement_.PresetX(), placement_.PresetY()};
}

void BaseView::SetPresetOrigin(SIZE origin)
{
    RequestParentLayoutIf(placement_.SetPresetOrigin(origin.cx, origin.cy));
}

FloatFractions BaseView::GetFloatFractions() const
{
    return placement_.Fractions();
}

void BaseView::SetFloatFractions(FloatFractions fractions)
{
    RequestParentLayoutIf(placement_.SetFractions(fractions));
}

int32_t BaseView::GetPresetWidth() const
{
    return placement_.PresetWidth();
}

void BaseView::SetPresetWidth(int32_t width)
{
    RequestParentLayoutIf(placement_.SetPresetWidth(width));
}

int32_t BaseView::GetPresetHeight() const
{
    return placement_.PresetHeight();
}

void BaseView::SetPresetHeight(int32_t height)
{
    RequestParentLayoutIf(placement_.SetPresetHeight(height));
}

int32_t BaseView::GetMinimumWidth() const
{
    return placement_.MinimumWidth();
}

void BaseView::SetMinimumWidth(int32_t width)
{
    RequestParentLayoutIf(placement_.SetMinimumWidth(width));
}

int32_t BaseView::GetMaximumWidth() const
{
    return placement_.MaximumWidth();
}

void BaseView::SetMaximumWidth(int32_t width)
{
    RequestParentLayoutIf(placement_.SetMaximumWidth(width));
}

int32_t BaseView::GetMinimumHeight() const
{
    return placement_.MinimumHeight();
}

void BaseView::SetMinimumHeight(int32_t height)
{
    RequestParentLayoutIf(placement_.SetMinimumHeight(height));
}

int32_t BaseView::GetMaximumHeight() const
{
    return placement_.MaximumHeight();
}

void BaseView::SetMaximumHeight(int32_t height)
{
    RequestParentLayoutIf(placement_.SetMaximumHeight(height));
}

bool BaseView::IsFloating() const
{
    return placement_.IsFloating();
}

void BaseView::SetFloating(bool floating)
{
    RequestParentLayoutIf(placement_.SetFloating(floating));
}

// The available size is ignored. The preset size, which may be zero, is the measured size.
SIZE BaseView::MeasureSize(SIZE)
{
    return SIZE{placement_.PresetWidth(), placement_.PresetHeight()};
}

void BaseView::RequestParentLayoutIf(bool due)
{
    if (due)
        RequestParentLayout();
}

void BaseView::InvalidateView()
{
    // Another thread never reads the tree: the host repeats the request on its own thread.
    ViewHost* host = host_;
    // Calls from other threads go to the host and return at once, with no check of visibility or
    // bounds here.
    if (host != nullptr && !host->OnWindowThread()) {
        host->PostViewInvalidation(this);
        return;
    }
    if (!IsShown())
        return;
    RECT dirty = bounds_;
    // Each ancestor's bounds clip the dirty rect, and no overlap means nothing is marked. Unlike
    // ClipToShownAncestors, this loop does not check whether ancestors are shown.
    for (BaseView* ancestor = parent_; ancestor != nullptr; ancestor = ancestor->GetParentView()) {
        if (!::IntersectRect(&dirty, &dirty, &ancestor->GetBounds()))
            return;
    }
    if (host != nullptr)
        host->MarkDirty(dirty);
}

// A hidden view neither marks itself for layout nor invalidates.
void BaseView::RequestLayout()
{
    if (!IsShown())
        return;
    layoutPending_ = true;
    InvalidateView();
    if (host_ != nullptr)
        host_->SetLayoutPending();
}

// The parent is both laid out and repainted, and a root view lays itself out. The host is flagged
// here as well, even when a hidden parent did nothing.
void BaseView::RequestParentLayout()
{
    if (BaseView* parent = GetParentView()) {
        parent->RequestLayout();
        parent->InvalidateView();
    } else {
        RequestLayout();
    }
    if (host_ != nullptr)
        host_->SetLayoutPending();
}

} // namespace DIDizozodor
