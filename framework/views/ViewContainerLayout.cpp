// The container's own layout (every child over the whole content area), floating children,
// moving, clipped painting with a stop view, and the search through the tree.

#include "framework/views/ViewContainer.h"

#include <initializer_list>

#include "framework/render/RectConversion.h"
#include "framework/render/Renderer.h"
#include "framework/views/ScrollBarView.h"

namespace DIDizozodor {

namespace {

// True when the two rectangles overlap; the intersection itself is thrown away. An empty rectangle
// meets nothing, because IntersectRect then reports no overlap.
bool Meets(const RECT& a, const RECT& b)
{
    RECT both = {};
    return ::IntersectRect(&both, &a, &b) != FALSE;
}

// Whether `view` is `ancestor` or lies in its subtree.
bool IsWithin(const BaseView* view, const BaseView* ancestor)
{
    for (; view != nullptr; view = view->GetParentView()) {
        if (view == ancestor)
            return true;
    }
    return false;
}

// Raises to the minimum first and then caps at the maximum, so when the minimum exceeds the
// maximum the maximum wins: Clamped(50, 80, 60) gives 60.
int32_t Clamped(int32_t value, int32_t minimum, int32_t maximum)
{
    if (value < minimum)
        value = minimum;
    return value > maximum ? maximum : value;
}

} // namespace

bool ViewContainer::IsShownBar(const ScrollBarView* bar) const
{
    return bar != nullptr && bar->IsShown();
}

// A hidden or missing bar reports the default state, so the content rectangles are computed as if
// it did not exist; a shown one gives its preset width as its room, with its limit and position.
ScrollAxisState ViewContainer::VerticalBarState() const
{
    if (!IsShownBar(vScrollBar_.get()))
        return ScrollAxisState{};
    return ScrollAxisState{true, vScrollBar_->GetPresetWidth(), vScrollBar_->GetScrollLimit(),
                           vScrollBar_->GetScrollValue()};
}

ScrollAxisState ViewContainer::HorizontalBarState() const
{
    if (!IsShownBar(hScrollBar_.get()))
        return ScrollAxisState{};
    return ScrollAxisState{true, hScrollBar_->GetPresetHeight(), hScrollBar_->GetScrollLimit(),
                           hScrollBar_->GetScrollValue()};
}

// The visible area the children are clipped to, unlike GetContentBounds, which also covers the
// scrolled-out parts.
RECT ViewContainer::ContentRect() const
{
    const RECT& bounds = const_cast<ViewContainer*>(this)->GetBounds();
    return ToRect(ContainerContentRect(ToPixelRect(bounds), ToPixelRect(inset_), VerticalBarState(),
                                       HorizontalBarState()));
}

RECT ViewContainer::GetContentBounds() const
{
    const RECT& bounds = const_cast<ViewContainer*>(this)->GetBounds();
    return ToRect(ScrolledContentRect(ToPixelRect(bounds), ToPixelRect(inset_), VerticalBarState(),
                                      HorizontalBarState()));
}

// A floating container passes its parent-relative bounds, since a floating view's SetBounds takes
// coordinates relative to its parent; any other passes its own bounds.
void ViewContainer::RelayoutInPlace(bool needInvalidate)
{
    SetBounds(IsFloating() ? GetBoundsInParent() : GetBounds(), needInvalidate);
}

void ViewContainer::SetBounds(RECT bounds, bool needInvalidate)
{
    // The container's own rectangle is set first so that GetContentBounds below reflects the new
    // bounds.
    BaseView::SetBounds(bounds, needInvalidate);
    if (OwnChildCount() == 0)
        return;
    const RECT content = GetContentBounds();
    for (int32_t i = 0; i < OwnChildCount(); ++i) {
        BaseView* child = OwnChildAt(i);
        // Hidden children keep whatever bounds they had.
        if (!child->IsShown())
            continue;
        if (child->IsFloating()) {
            PlaceFloatingChild(i);
            continue;
        }
        // Each child starts at the content's top-left with the content's size held in its limits.
        // For example, content 300 wide and a child with minimum 0 and maximum 200 gives width
        // 200, left-aligned and not centred.
        const int32_t width = Clamped(content.right - content.left, child->GetMinimumWidth(), child->GetMaximumWidth());
        const int32_t height =
            Clamped(content.bottom - content.top, child->GetMinimumHeight(), child->GetMaximumHeight());
        // False: the children are not asked to invalidate; only the container's own SetBounds got
        // needInvalidate.
        child->SetBounds(RECT{content.left, content.top, content.left + width, content.top + height}, false);
    }
}

void ViewContainer::PlaceFloatingChild(int32_t index)
{
    BaseView* child = OwnChildAt(index);
    if (child == nullptr || !child->IsShown() || !child->IsFloating())
        return;
    const RECT& bounds = GetBounds();
    const SIZE origin = child->GetPresetOrigin();
    // The width and height are taken as 64-bit differences so that extreme coordinates cannot
    // overflow, and FloatingChildRect combines them with the preset origin, size and float
    // fractions.
    const PixelRect rect = FloatingChildRect(int64_t{bounds.right} - bounds.left, int64_t{bounds.bottom} - bounds.top,
                                             origin.cx, origin.cy, child->GetPresetWidth(),
                                             child->GetPresetHeight(), child->GetFloatFractions());
    // Relative to the container: a floating view's placement adds its parent's corner.
    child->SetBounds(ToRect(rect), false);
}

void ViewContainer::MoveBy(SIZE offset, bool needInvalidate)
{
    // Shown bars and shown children move by the same offset so the subtree keeps its relative
    // positions; only the container's own move may invalidate. Hidden bars and hidden children
    // stay where they were.
    BaseView::MoveBy(offset, needInvalidate);
    if (IsShownBar(vScrollBar_.get()))
        vScrollBar_->MoveBy(offset, false);
    if (IsShownBar(hScrollBar_.get()))
        hScrollBar_->MoveBy(offset, false);
    for (int32_t i = 0; i < OwnChildCount(); ++i) {
        BaseView* child = OwnChildAt(i);
        if (child->IsShown())
            child->MoveBy(offset, false);
    }
}

void ViewContainer::PaintLayers(HDC dc, const RECT& paint, BaseView* stop)
{
    // Nothing is painted when the paint rectangle misses the container entirely.
    RECT visible = {};
    if (!::IntersectRect(&visible, &paint, &GetBounds()))
        return;
    // Nothing of the container or its subtree reaches past its own rectangle.
    ClipScope outer;
    Renderer::BeginRectClip(dc, visible, outer);
    BaseView::PaintLayers(dc, paint, stop);
    if (OwnChildCount() > 0) {
        const RECT content = ContentRect();
        RECT inside = {};
        // When the paint rectangle misses the content area, PaintChildren gets no inner scope and
        // draws only floating children, which may lie outside the content; otherwise the inner
        // clip narrows the other children to the visible content.
        if (!::IntersectRect(&inside, &paint, &content)) {
            PaintChildren(dc, paint, stop, nullptr);
        } else {
            ClipScope inner;
            Renderer::BeginRectClip(dc, inside, inner);
            PaintChildren(dc, paint, stop, &inner);
        }
    }
    // Bars are painted last, above the children and after the inner scope's block, so the content
    // clip does not cut them; they are also given the stop view.
    for (ScrollBarView* bar : {vScrollBar_.get(), hScrollBar_.get()}) {
        if (IsShownBar(bar) && Meets(bar->GetBounds(), paint))
            bar->PaintView(dc, paint, stop);
    }
}

bool ViewContainer::PaintChildren(HDC dc, const RECT& paint, BaseView* stop, ClipScope* inner)
{
    const RECT& bounds = GetBounds();
    // The content rectangle is needed only to test non-floating children, and those are painted
    // only when there is an inner scope.
    const RECT content = inner != nullptr ? ContentRect() : RECT{};
    for (int32_t i = 0; i < OwnChildCount(); ++i) {
        BaseView* child = OwnChildAt(i);
        // Reaching the stop view itself ends the walk before it is painted; children are walked
        // bottom-most first, so later ones paint over earlier ones.
        if (child == stop)
            return false;
        const RECT& place = child->GetBounds();
        if (child->IsShown() && Meets(place, paint)) {
            if (child->IsFloating()) {
                // For this child the clip switches to the saved one, the container's bounds, and
                // then back to the content clip for the children after it.
                if (Meets(place, bounds)) {
                    // A floating child may lie outside the content area, never outside the
                    // container.
                    if (inner != nullptr)
                        Renderer::SelectSavedClip(dc, *inner);
                    child->PaintView(dc, paint, stop);
                    if (inner != nullptr)
                        Renderer::SelectScopeClip(dc, *inner);
                }
            } else if (inner != nullptr && Meets(place, content)) {
                child->PaintView(dc, paint, stop);
            }
        }
        // The stop view deeper in this child's subtree ends the walk here too: everything
        // after it lies above it.
        if (stop != nullptr && IsWithin(stop, child))
            return false;
    }
    return true;
}

BaseView* ViewContainer::LocateView(ViewPredicate predicate, void* data, uint32_t findFlags)
{
    if ((findFlags & FindVisibleOnly) != 0 && !IsShown())
        return nullptr;
    if ((findFlags & FindEnabledOnly) != 0 && !IsEnabledState())
        return nullptr;
    const bool hitTest = (findFlags & FindHitTest) != 0;
    // For hit tests, data points at the POINT being tested; for any other search it is only handed
    // on to the predicate.
    const POINT point = hitTest ? *static_cast<const POINT*>(data) : POINT{};
    if (hitTest && !::PtInRect(&GetBounds(), point))
        return nullptr;
    // In an update test, a container the predicate matches ends the search with nothing: neither
    // it nor its subtree is returned.
    if ((findFlags & FindUpdateTest) != 0 && predicate(this, data) != nullptr)
        return nullptr;
    // A container that does not take the mouse is never a hit itself, but its children are.
    const bool selfQualifies = !hitTest || AcceptsMouse();
    if ((findFlags & FindSelfFirst) != 0 && selfQualifies) {
        if (BaseView* found = predicate(this, data))
            return found;
    }
    if (selfQualifies) {
        // Bars are searched before the children, so a point over a bar finds the bar even where a
        // child lies beneath. In a hit test, a container that does not take the mouse skips its
        // bars.
        for (ScrollBarView* bar : {vScrollBar_.get(), hScrollBar_.get()}) {
            if (bar == nullptr)
                continue;
            if (BaseView* found = bar->LocateView(predicate, data, findFlags))
                return found;
        }
    }
    if (!hitTest || routesMouseToChildren_) {
        const RECT content = hitTest ? ContentRect() : RECT{};
        const int32_t count = OwnChildCount();
        // FindTopmostFirst walks from the last child, the one painted on top: with 3 children the
        // indexes go 2, 1, 0.
        const bool topmostFirst = (findFlags & FindTopmostFirst) != 0;
        for (int32_t i = 0; i < count; ++i) {
            BaseView* child = OwnChildAt(topmostFirst ? count - 1 - i : i);
            // A predicate may have changed the list.
            BaseView* found = child != nullptr ? child->LocateView(predicate, data, findFlags) : nullptr;
            if (found == nullptr)
                continue;
            // Scrolled-out parts of the children are not hit.
            if (!hitTest || found->IsFloating() || ::PtInRect(&content, point))
                return found;
        }
    }
    // Without FindSelfFirst the container is tried only after its bars and children found nothing,
    // so deeper views win.
    if ((findFlags & FindSelfFirst) == 0 && selfQualifies)
        return predicate(this, data);
    return nullptr;
}

} // namespace DIDizozodor
