/*
 * A slider built on the progress bar. A press sets StateCaptured in trackState_ and moves the
 * value to the pressed point, each pointer move during the press follows the pointer, and the
 * release stores the last point and clears the bit. The wheel and the navigation keys step the
 * value within the stored limits. Entering and leaving set and clear StateHot. Painting picks the
 * thumb image from those two bits. Attributes reach the setters through SliderSink before the
 * progress bar sees them, and notifications go to the host only when one is attached.
 */
#include "framework/views/SliderView.h"

#include "framework/views/ViewEvent.h"
#include "framework/views/ViewFlags.h"
#include "framework/views/ViewHost.h"
#include "framework/views/ViewNames.h"
#include "framework/views/portable/InteractionState.h"
#include "framework/views/portable/ProgressAttributeTable.h"

namespace DIDizozodor {

namespace {

// Forwards each slider attribute the table recognises to the matching SliderView setter, so the
// table needs no knowledge of the view itself.
class SliderSink final : public SliderAttributeSink {
public:
    explicit SliderSink(SliderView& view) : view_(view) {}

    void SetThumbImage(const wchar_t* descriptor) override { view_.SetThumbImage(descriptor); }
    void SetThumbHotImage(const wchar_t* descriptor) override { view_.SetThumbHotImage(descriptor); }
    void SetThumbPushedImage(const wchar_t* descriptor) override { view_.SetThumbPushedImage(descriptor); }
    // The table hands width and height separately; they are packed into a SIZE for the view.
    void SetThumbSize(int32_t width, int32_t height) override { view_.SetThumbSize(SIZE{width, height}); }
    void SetStep(int32_t step) override { view_.SetStep(step); }
    void SetImmediate(bool immediate) override { view_.SetImmediate(immediate); }

private:
    SliderView& view_;
};

} // namespace

namespace {

// Wheel events carry 0 for a rotation away from the user and 1 towards.
constexpr uintptr_t kWheelAway = 0;
constexpr uintptr_t kWheelTowards = 1;

} // namespace

SliderView::SliderView()
{
    InitTextStyle(DT_CENTER | DT_SINGLELINE);
}

SliderView::~SliderView() = default;

const wchar_t* SliderView::GetTypeName() const
{
    return ViewTypeName::kSliderView;
}

void* SliderView::QueryViewInterface(const wchar_t* name)
{
    return IsViewInterfaceName(name, ViewInterfaceName::kSlider) ? this : ProgressBarView::QueryViewInterface(name);
}

uint32_t SliderView::GetViewFlags() const
{
    // Disabling drops both flags, so a disabled slider is neither a tab stop nor asks to set its
    // cursor.
    return IsEnabledState() ? ViewFlagTabStop | ViewFlagSetCursor : 0;
}

void SliderView::SetEnabledState(bool enabled)
{
    ProgressBarView::SetEnabledState(enabled);
    // Checked after the base call, so the bits are cleared only when the state really ended up
    // disabled; no stop-tracking notification is raised for a drag cut short this way.
    if (!IsEnabledState())
        trackState_ = 0;
}

void SliderView::ApplyAttribute(const wchar_t* name, const wchar_t* value)
{
    SliderSink sink(*this);
    // Slider attributes are tried first; any name the sink does not take goes to the progress bar.
    if (!ApplySliderAttribute(name, value, sink))
        ProgressBarView::ApplyAttribute(name, value);
}

void SliderView::SetThumbImage(const wchar_t* descriptor)
{
    // Repaints only when Assign reports a change, so assigning the same descriptor again causes no
    // paint.
    if (thumbImage_.Assign(descriptor))
        InvalidateView();
}

void SliderView::SetThumbHotImage(const wchar_t* descriptor)
{
    if (thumbHotImage_.Assign(descriptor))
        InvalidateView();
}

void SliderView::SetThumbPushedImage(const wchar_t* descriptor)
{
    if (thumbPushedImage_.Assign(descriptor))
        InvalidateView();
}

SliderTrack SliderView::Track()
{
    const RECT& b = GetBounds();
    SliderTrack track;
    // The track covers the whole view in client coordinates, so ThumbRect and ValueAtPoint work in
    // the same space as event points.
    track.bounds = PixelRect{b.left, b.top, b.right, b.bottom};
    track.thumbWidth = thumbSize_.cx;
    track.thumbHeight = thumbSize_.cy;
    track.horizontal = IsHorizontal();
    return track;
}

RECT SliderView::GetThumbRect()
{
    const PixelRect r = ThumbRect(Track(), EffectiveValueLimits(), GetValue());
    return RECT{r.left, r.top, r.right, r.bottom};
}

PixelRect SliderView::RelativeThumbRect()
{
    const RECT r = GetThumbRect();
    const RECT& b = GetBounds();
    // For example, bounds starting at (100, 40) and a thumb at (130, 40) give a relative left of
    // 30 and top of 0, the frame the image drawing expects.
    return PixelRect{r.left - b.left, r.top - b.top, r.right - b.left, r.bottom - b.top};
}

int32_t SliderView::ValueFromPoint(POINT point)
{
    // Measured along the track with the limits it is painted with; held within the stored
    // ones, so that limits that meet keep their one value until a paint widens them.
    return ClampToLimits(ValueAtPoint(Track(), EffectiveValueLimits(), point.x, point.y), StoredValueLimits());
}

void SliderView::Raise(const wchar_t* kind)
{
    // Without a host the notification is dropped.
    if (ViewHost* host = GetHost())
        host->RaiseNotification(this, kind);
}

void SliderView::OnPress(const ViewEvent& event)
{
    if (!IsEnabledState())
        return;
    // The capture is taken even when the value does not change, so moves and the release still
    // track the press.
    trackState_ |= StateCaptured;
    const int32_t value = ValueFromPoint(event.Point);
    // A press on the point that already maps to the current value stores nothing, raises no start
    // notification and does not repaint; its release still raises the stop notification.
    if (value == GetValue())
        return;
    StoreValue(value);
    Raise(NotificationKind::kSliderStartTracking);
    InvalidateView();
}

void SliderView::OnRelease(const ViewEvent& event)
{
    if ((trackState_ & StateCaptured) == 0)
        return;
    // A disabled slider keeps its value (a greyed-out gain must not be overwritten), and a
    // lost press reads no value from where the pointer was last seen; the drag ends either way.
    if (IsEnabledState()) {
        if (!IsLostPress(event))
            StoreValue(ValueFromPoint(event.Point));
        Raise(NotificationKind::kValueChanged);
    }
    Raise(NotificationKind::kSliderStopTracking);
    trackState_ &= ~StateCaptured;
    InvalidateView();
}

void SliderView::OnMove(const ViewEvent& event)
{
    if ((trackState_ & StateCaptured) == 0 || !IsEnabledState())
        return;
    // Every move stores the value, but listeners hear it during the drag only when immediate_ is
    // set; otherwise the release raises the one change notification.
    StoreValue(ValueFromPoint(event.Point));
    if (immediate_)
        Raise(NotificationKind::kValueChanged);
    InvalidateView();
}

bool SliderView::OnStep(const ViewEvent& event)
{
    if (event.Kind == ViewEventKind::WheelRotated) {
        const uintptr_t direction = event.WParam & 0xFFFF;
        if ((direction != kWheelAway && direction != kWheelTowards) || !IsEnabledState())
            return false;
        // Rotation away from the user increases the value and rotation towards it decreases; other
        // direction values fall through to the progress bar.
        SetValue(SteppedValue(GetValue(), step_, direction == kWheelAway, StoredValueLimits()));
        // Also at a limit, so a listener hears every notch.
        Raise(NotificationKind::kValueChanged);
        return true;
    }
    if (event.Kind != ViewEventKind::KeyPressed || !IsEnabledState() || !AcceptsKeyboard())
        return false;
    int32_t value = GetValue();
    switch (event.KeyCode) {
    case VK_RIGHT:
    case VK_UP:
        value = SteppedValue(value, step_, true, StoredValueLimits());
        break;
    case VK_LEFT:
    case VK_DOWN:
        value = SteppedValue(value, step_, false, StoredValueLimits());
        break;
    case VK_HOME:
        // Home and End jump to the minimum and maximum, clamped like every other step.
        value = ClampToLimits(GetMinValue(), StoredValueLimits());
        break;
    case VK_END:
        value = ClampToLimits(GetMaxValue(), StoredValueLimits());
        break;
    default:
        return false;
    }
    if (value != GetValue()) {
        SetValue(value);
        Raise(NotificationKind::kValueChanged);
    }
    // A handled key is consumed even when the value was already at the limit, but no notification
    // is raised then.
    return true;
}

void SliderView::HandleEvent(ViewEvent& event)
{
    // Without mouse input, pointer events go to the parent view, or skip the progress bar's
    // handling and go to LabelView when there is no parent.
    if (!AcceptsMouse() && IsPointerEventKind(event.Kind)) {
        if (BaseView* parent = GetParentView())
            parent->HandleEvent(event);
        else
            LabelView::HandleEvent(event);
        return;
    }
    switch (event.Kind) {
    case ViewEventKind::PrimaryPressed:
    case ViewEventKind::PrimaryDoubleClicked:
        OnPress(event);
        return;
    case ViewEventKind::PrimaryReleased:
        OnRelease(event);
        return;
    case ViewEventKind::MenuRequested:
        return;
    case ViewEventKind::PointerMoved:
        OnMove(event);
        return;
    case ViewEventKind::CursorQuery:
        // The hand cursor shows only over the thumb of an enabled slider; elsewhere the query goes
        // on to the progress bar.
        if (IsEnabledState()) {
            const RECT thumb = GetThumbRect();
            if (::PtInRect(&thumb, event.Point)) {
                ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
                return;
            }
        }
        break;
    case ViewEventKind::PointerEntered:
        if (IsEnabledState()) {
            trackState_ |= StateHot;
            InvalidateView();
        }
        return;
    case ViewEventKind::PointerLeft:
        // Also while disabled: a slider disabled under the pointer may keep its hover, and
        // the hot thumb must not outlast the pointer.
        if ((trackState_ & StateHot) != 0) {
            trackState_ &= ~StateHot;
            InvalidateView();
        }
        return;
    case ViewEventKind::WheelRotated:
    case ViewEventKind::KeyPressed:
        if (OnStep(event))
            return;
        break;
    default:
        break;
    }
    ProgressBarView::HandleEvent(event);
}

void SliderView::DrawThumbWith(HDC dc, ImageDescriptor& preferred)
{
    // Falls back to the plain thumb when the preferred image does not draw, for example when it
    // was never set.
    if (!DrawImageIn(dc, preferred, RelativeThumbRect()))
        DrawPlainThumb(dc);
}

void SliderView::DrawPlainThumb(HDC dc)
{
    (void)DrawImageIn(dc, thumbImage_, RelativeThumbRect());
}

void SliderView::DrawStateImages(HDC dc)
{
    // The bar is drawn first so the thumb lies on top of it.
    ProgressBarView::DrawStateImages(dc);
    if ((trackState_ & StateCaptured) != 0)
        DrawThumbWith(dc, thumbPushedImage_);
    else if ((trackState_ & StateHot) != 0)
        DrawThumbWith(dc, thumbHotImage_);
    else
        DrawPlainThumb(dc);
}

} // namespace DIDizozodor
