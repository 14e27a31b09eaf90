// The scroll bar's input: presses on the buttons, the rail and the thumb, the held press's
// repeat ticks, the drag and the hover of its parts.

#include "framework/views/ScrollBarView.h"

#include <algorithm>
#include <limits>

#include "framework/render/RectConversion.h"
#include "framework/views/InputEnvironment.h"
#include "framework/views/ViewContainer.h"
#include "framework/views/ViewEvent.h"
#include "framework/views/ViewHost.h"
#include "framework/views/portable/InteractionState.h"

namespace DIDizozodor {

namespace {

constexpr uint32_t kPressBits = StatePushed | StateCaptured;

int32_t HeldSum(int64_t value, int64_t step)
{
    const int64_t sum = value + step;
    return static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(sum, std::numeric_limits<int32_t>::min()),
                                                  std::numeric_limits<int32_t>::max()));
}

// Wheel events carry 1 for a notch towards the user.
constexpr uintptr_t kWheelTowards = 1;

} // namespace

void ScrollBarView::HandleEvent(ViewEvent& event)
{
    if (!IsPointerEventKind(event.Kind) || AcceptsMouse()) {
        switch (event.Kind) {
        case ViewEventKind::FocusGained:
        case ViewEventKind::FocusLost:
        case ViewEventKind::MenuRequested:
            return;
        case ViewEventKind::PrimaryPressed:
        case ViewEventKind::PrimaryDoubleClicked:
            OnPress(event);
            return;
        case ViewEventKind::PrimaryReleased:
            OnRelease(event);
            return;
        case ViewEventKind::PointerMoved:
            OnPointerMoved(event);
            return;
        case ViewEventKind::PointerEntered:
            OnPointerEntered(event);
            return;
        case ViewEventKind::PointerLeft:
            OnPointerLeft();
            return;
        case ViewEventKind::TimerTick:
            if (event.WParam == static_cast<uintptr_t>(kRepeatTimerId)) {
                OnTimerTick();
                return;
            }
            break;
        case ViewEventKind::WheelRotated:
            // A bar of its own scrolls by its line; an owner's bar leaves the wheel to the owner.
            if (owner_ == nullptr && IsEnabledState()) {
                StepLine((event.WParam & 0xFFFF) == kWheelTowards);
                return;
            }
            break;
        default:
            break;
        }
    }
    // Wheel, keys and the rest belong to what the bar scrolls.
    if (owner_ != nullptr) {
        owner_->HandleEvent(event);
        return;
    }
    BaseView::HandleEvent(event);
}

void ScrollBarView::OnPress(const ViewEvent& event)
{
    if (!IsEnabledState())
        return;
    dragDelta_ = 0;
    repeatCount_ = 0;
    pressHeld_ = true;
    // Without the repeat timer a held press steps once, as a click does.
    if (ViewHost* host = GetHost())
        (void)host->StartViewTimer(this, kRepeatTimerId, kRepeatPeriodMs);
    const POINT point = event.Point;
    if (::PtInRect(&button1Rect_, point)) {
        button1State_ |= StatePushed;
        StepLine(false);
    } else if (::PtInRect(&button2Rect_, point)) {
        button2State_ |= StatePushed;
        StepLine(true);
    } else if (::PtInRect(&thumbRect_, point)) {
        thumbState_ |= kPressBits;
        dragOrigin_ = point;
        dragStartValue_ = value_;
    } else {
        const int32_t side = SideOfThumb(ToPixelRect(thumbRect_), horizontal_, point.x, point.y);
        if (side != 0)
            StepPage(side > 0);
    }
    InvalidateView();
}

int32_t ScrollBarView::DragDeltaAt(POINT point) const
{
    const ScrollBarShape shape = Shape();
    ScrollBarParts parts;
    parts.button1 = ToPixelRect(button1Rect_);
    parts.button2 = ToPixelRect(button2Rect_);
    parts.thumb = ToPixelRect(thumbRect_);
    const int64_t moved = horizontal_ ? int64_t{point.x} - dragOrigin_.x : int64_t{point.y} - dragOrigin_.y;
    return DragPositionDelta(moved, limit_, ThumbTravel(shape, parts));
}

void ScrollBarView::OnRelease(const ViewEvent& event)
{
    if (IsDragging()) {
        // The position follows the drag only on ticks: a fast drag released between two of
        // them would lose its last stretch.
        if (!IsLostPress(event))
            dragDelta_ = DragDeltaAt(event.Point);
        ApplyDrag();
    }
    if (EndPress())
        InvalidateView();
}

void ScrollBarView::OnPointerMoved(const ViewEvent& event)
{
    if (IsDragging()) {
        dragDelta_ = DragDeltaAt(event.Point);
        return;
    }
    const bool over = ::PtInRect(&thumbRect_, event.Point) != FALSE;
    if ((thumbState_ & StateHot) != 0 && !over) {
        thumbState_ &= ~StateHot;
        InvalidateView();
    } else if ((thumbState_ & StateHot) == 0 && over && IsEnabledState()) {
        thumbState_ |= StateHot;
        InvalidateView();
    }
}

void ScrollBarView::OnTimerTick()
{
    ViewHost* host = GetHost();
    // A press that ended without reaching the bar (another view took the press, the bar was
    // left behind by a tree change) must not keep scrolling on its own.
    if (!pressHeld_ || host == nullptr || host->PressedView() != this) {
        if (EndPress())
            InvalidateView();
        return;
    }
    ++repeatCount_;
    if (IsDragging()) {
        ApplyDrag();
        return;
    }
    if (repeatCount_ <= kRepeatDelayTicks)
        return;
    if ((button1State_ & StatePushed) != 0) {
        StepLine(false);
    } else if ((button2State_ & StatePushed) != 0) {
        StepLine(true);
    } else {
        const int32_t side = CursorSideOfThumb();
        if (side != 0)
            StepPage(side > 0);
    }
}

void ScrollBarView::OnPointerEntered(const ViewEvent& event)
{
    if (!IsEnabledState())
        return;
    button1State_ |= StateHot;
    button2State_ |= StateHot;
    if (::PtInRect(&thumbRect_, event.Point))
        thumbState_ |= StateHot;
    InvalidateView();
}

void ScrollBarView::OnPointerLeft()
{
    if (!IsEnabledState())
        return;
    button1State_ &= ~StateHot;
    button2State_ &= ~StateHot;
    thumbState_ &= ~StateHot;
    InvalidateView();
}

bool ScrollBarView::EndPress()
{
    if (pressHeld_) {
        if (ViewHost* host = GetHost())
            host->StopViewTimer(this, kRepeatTimerId);
    }
    pressHeld_ = false;
    dragDelta_ = 0;
    repeatCount_ = 0;
    const bool pressed = ((button1State_ | button2State_ | thumbState_) & kPressBits) != 0;
    button1State_ &= ~kPressBits;
    button2State_ &= ~kPressBits;
    thumbState_ &= ~kPressBits;
    return pressed;
}

void ScrollBarView::StepLine(bool forward)
{
    if (owner_ == nullptr) {
        SetScrollValue(HeldSum(value_, forward ? int64_t{lineSize_} : -int64_t{lineSize_}), true);
    } else if (horizontal_) {
        forward ? owner_->ScrollLineRight() : owner_->ScrollLineLeft();
    } else {
        forward ? owner_->ScrollLineDown() : owner_->ScrollLineUp();
    }
}

void ScrollBarView::StepPage(bool forward)
{
    if (owner_ == nullptr) {
        const int64_t page = horizontal_ ? GetBoundsWidth() : GetBoundsHeight();
        SetScrollValue(HeldSum(value_, forward ? page : -page), true);
    } else if (horizontal_) {
        forward ? owner_->ScrollPageRight() : owner_->ScrollPageLeft();
    } else {
        forward ? owner_->ScrollPageDown() : owner_->ScrollPageUp();
    }
}

void ScrollBarView::ApplyDrag()
{
    const int32_t target = HeldSum(dragStartValue_, dragDelta_);
    if (owner_ != nullptr) {
        SIZE offset = owner_->GetScrollOffset();
        (horizontal_ ? offset.cx : offset.cy) = target;
        owner_->SetScrollOffset(offset);
    } else {
        SetScrollValue(target, true);
    }
    InvalidateView();
}

int32_t ScrollBarView::CursorSideOfThumb() const
{
    ViewHost* host = GetHost();
    POINT cursor = {};
    if (host == nullptr || !ActiveInputEnvironment().GetCursorPos(cursor))
        return 0;
    // The cursor is read in screen coordinates and the thumb lies in the window's client area.
    if (!::ScreenToClient(host->WindowHandle(), &cursor))
        return 0;
    return SideOfThumb(ToPixelRect(thumbRect_), horizontal_, cursor.x, cursor.y);
}

} // namespace DIDizozodor
