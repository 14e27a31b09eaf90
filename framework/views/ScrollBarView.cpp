/*
 * Holds the scroll bar's state and geometry. Every change to bounds, range, position or button
 * visibility re-runs LayOutParts, which packs the state into a ScrollBarShape and lets
 * LayOutScrollBarParts compute the button and thumb rectangles. A bar with an owner container
 * leaves focus and layout to it, while a free bar behaves like an ordinary view. Attributes from a
 * layout reach the setters through AttributeSink.
 */
#include "framework/views/ScrollBarView.h"

#include <algorithm>

#include "framework/render/RectConversion.h"
#include "framework/views/NotificationKinds.h"
#include "framework/views/ViewContainer.h"
#include "framework/views/ViewEvent.h"
#include "framework/views/ViewHost.h"
#include "framework/views/ViewNames.h"
#include "framework/views/portable/InteractionState.h"
#include "framework/views/portable/ScrollBarAttributeTable.h"

namespace DIDizozodor {

ScrollBarView::ScrollBarView()
{
    // The bar starts vertical, so its thickness is the preset width.
    SetPresetWidth(kDefaultThickness);
}

// The host drops the bar's timers when it forgets the view.
ScrollBarView::~ScrollBarView() = default;

const wchar_t* ScrollBarView::GetTypeName() const
{
    return ViewTypeName::kScrollBarView;
}

void* ScrollBarView::QueryViewInterface(const wchar_t* name)
{
    return IsViewInterfaceName(name, ViewInterfaceName::kScrollBar) ? this : BaseView::QueryViewInterface(name);
}

void ScrollBarView::SetBounds(RECT bounds, bool needInvalidate)
{
    // The base stores the rectangle first, because LayOutParts reads the new bounds through Shape.
    BaseView::SetBounds(bounds, needInvalidate);
    LayOutParts();
}

bool ScrollBarView::IsShown() const
{
    // Both flags must hold: an owned bar its container hid stays hidden even while the base view's
    // own flag is set.
    return ownShown_ && BaseView::IsShown();
}

void ScrollBarView::SetShown(bool shown)
{
    ownShown_ = shown;
    // A bar of its own is shown and hidden like any view: its parent makes room and repaints.
    if (owner_ == nullptr)
        BaseView::SetShown(shown);
    // A held press is ended so the repeat timer does not keep scrolling a bar that can no longer
    // be seen.
    if (!shown)
        EndPress();
}

void ScrollBarView::SetShownByParent(bool shown)
{
    BaseView::SetShownByParent(shown);
    // Hiding by the parent also ends a held press, for the same reason as SetShown.
    if (!shown)
        EndPress();
}

void ScrollBarView::SetEnabledState(bool enabled)
{
    BaseView::SetEnabledState(enabled);
    // The state is checked after the base call, not the argument.
    if (!IsEnabledState()) {
        EndPress();
        // The part states are zeroed so that no hot or pushed look survives while the bar is
        // disabled.
        button1State_ = 0;
        button2State_ = 0;
        thumbState_ = 0;
    }
}

void ScrollBarView::TakeFocus()
{
    if (owner_ != nullptr)
        owner_->TakeFocus();
    else
        BaseView::TakeFocus();
}

void ScrollBarView::SetHorizontalMode(bool horizontal)
{
    if (horizontal_ == horizontal)
        return;
    horizontal_ = horizontal;
    // The presets are swapped only when the new thickness axis has none. For example, switching to
    // horizontal with width 16 and height 0 gives width 0 and height 16; a bar whose height is
    // already set keeps both presets.
    if (horizontal && GetPresetHeight() == 0) {
        SetPresetWidth(0);
        SetPresetHeight(kDefaultThickness);
    } else if (!horizontal && GetPresetWidth() == 0) {
        SetPresetWidth(kDefaultThickness);
        SetPresetHeight(0);
    }
    // An owned bar asks its container for layout, because the container places its bars in its own
    // layout.
    if (owner_ != nullptr)
        owner_->RequestLayout();
    else
        RequestParentLayout();
}

int32_t ScrollBarView::Thickness() const
{
    return horizontal_ ? GetPresetHeight() : GetPresetWidth();
}

ScrollBarShape ScrollBarView::Shape() const
{
    const int32_t left = GetBoundsLeft();
    const int32_t top = GetBoundsTop();
    ScrollBarShape shape;
    // Bounds are rebuilt from left, top, width and height, so the part rectangles come out in the
    // same coordinates as the view's bounds.
    shape.bounds = PixelRect{left, top, left + GetBoundsWidth(), top + GetBoundsHeight()};
    shape.thickness = Thickness();
    shape.horizontal = horizontal_;
    shape.showButton1 = showButton1_;
    shape.showButton2 = showButton2_;
    shape.limit = limit_;
    shape.value = value_;
    return shape;
}

void ScrollBarView::LayOutParts()
{
    const ScrollBarParts parts = LayOutScrollBarParts(Shape());
    button1Rect_ = ToRect(parts.button1);
    button2Rect_ = ToRect(parts.button2);
    thumbRect_ = ToRect(parts.thumb);
}

void ScrollBarView::SetScrollLimit(int32_t limit)
{
    // A negative limit becomes 0. A position above the new limit is pulled down silently: value 80
    // with a new limit of 50 becomes 50, with no scroll notification.
    limit = std::max(limit, 0);
    if (limit_ == limit)
        return;
    limit_ = limit;
    value_ = std::min(value_, limit_);
    LayOutParts();
    InvalidateView();
}

void ScrollBarView::SetScrollValue(int32_t value, bool notify)
{
    // Compared after clamping: a held button at the end of the range asks for a position
    // past it at every tick, and that is no change to announce.
    const int32_t next = std::min(std::max(value, 0), limit_);
    if (next == value_)
        return;
    const int32_t previous = value_;
    value_ = next;
    LayOutParts();
    InvalidateView();
    // WParam carries the new position and LParam the previous one, so a move from 40 to 48 reports
    // 48 and 40.
    if (notify && GetHost() != nullptr)
        GetHost()->RaiseNotification(this, NotificationKind::kScroll, static_cast<uintptr_t>(value_), previous, true);
}

void ScrollBarView::SetShowButton1(bool shown)
{
    // Unlike the colour setters, this relayouts and repaints even when the flag is unchanged.
    showButton1_ = shown;
    LayOutParts();
    InvalidateView();
}

void ScrollBarView::SetShowButton2(bool shown)
{
    showButton2_ = shown;
    LayOutParts();
    InvalidateView();
}

void ScrollBarView::SetButton1Color(uint32_t color)
{
    if (button1Color_ == color)
        return;
    button1Color_ = color;
    InvalidateView();
}

void ScrollBarView::SetButton2Color(uint32_t color)
{
    if (button2Color_ == color)
        return;
    button2Color_ = color;
    InvalidateView();
}

void ScrollBarView::SetThumbColor(uint32_t color)
{
    if (thumbColor_ == color)
        return;
    thumbColor_ = color;
    InvalidateView();
}

bool ScrollBarView::IsDragging() const
{
    // Dragging is recorded only as the captured bit in the thumb's state.
    return (thumbState_ & StateCaptured) != 0;
}

class ScrollBarView::AttributeSink : public ScrollBarAttributeSink {
public:
    explicit AttributeSink(ScrollBarView& view) : view_(view) {}

    void AssignPartImage(ScrollBarPart part, ScrollBarImageState state, const wchar_t* descriptor) override
    {
        // In the order of the enumerations.
        static PartImages ScrollBarView::* const kParts[] = {
            &ScrollBarView::bkImages_, &ScrollBarView::button1Images_, &ScrollBarView::button2Images_,
            &ScrollBarView::thumbImages_, &ScrollBarView::railImages_,
        };
        // The part and state values index these tables directly, so they must be among the listed
        // enumerators.
        static ImageDescriptor PartImages::* const kStates[] = {
            &PartImages::normal, &PartImages::hot, &PartImages::pushed, &PartImages::disabled,
        };
        // Two pointer-to-member steps pick the part's PartImages inside the view, then the state's
        // descriptor inside that. For example, part 3 with state 1 gives thumbImages_.hot.
        ImageDescriptor& slot = view_.*kParts[static_cast<int>(part)].*kStates[static_cast<int>(state)];
        // Assign answers whether the descriptor changed, so an unchanged image costs no repaint.
        if (slot.Assign(descriptor))
            view_.InvalidateView();
    }
    void SetButton1Color(uint32_t color) override { view_.SetButton1Color(color); }
    void SetButton2Color(uint32_t color) override { view_.SetButton2Color(color); }
    void SetThumbColor(uint32_t color) override { view_.SetThumbColor(color); }
    void SetHorizontalMode(bool horizontal) override { view_.SetHorizontalMode(horizontal); }
    void SetLineSize(int32_t size) override { view_.SetLineSize(size); }
    void SetScrollLimit(int32_t limit) override { view_.SetScrollLimit(limit); }
    // A position set from a layout is announced, as one set by the user.
    void SetScrollValue(int32_t value) override { view_.SetScrollValue(value, true); }
    void SetShowButton1(bool shown) override { view_.SetShowButton1(shown); }
    void SetShowButton2(bool shown) override { view_.SetShowButton2(shown); }

private:
    ScrollBarView& view_;
};

void ScrollBarView::ApplyAttribute(const wchar_t* name, const wchar_t* value)
{
    AttributeSink sink(*this);
    // Names the scroll bar table does not handle fall through to the base view's attributes.
    if (!ApplyScrollBarAttribute(name, value, sink))
        BaseView::ApplyAttribute(name, value);
}

} // namespace DIDizozodor
