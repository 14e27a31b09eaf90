// The button's identity, attributes and input; its painting is in ButtonViewPaint.cpp.

#include "framework/views/ButtonView.h"

#include "framework/core/FontEntry.h"
#include "framework/resources/ImageEntry.h"
#include "framework/views/NotificationKinds.h"
#include "framework/views/ViewEvent.h"
#include "framework/views/ViewFlags.h"
#include "framework/views/ViewHost.h"
#include "framework/views/ViewNames.h"
#include "framework/views/portable/ButtonAttributeTable.h"

namespace DIDizozodor {

namespace {

// Forwards button-only attributes to the ButtonView. Names it does not take fall back to LabelView
// through ApplyAttribute.
class ButtonSink final : public ButtonAttributeSink {
public:
    explicit ButtonSink(ButtonView& view) : view_(view) {}

    void SetNormalImage(const wchar_t* descriptor) override { view_.SetNormalImage(descriptor); }
    void SetHotImage(const wchar_t* descriptor) override { view_.SetHotImage(descriptor); }
    void SetPushedImage(const wchar_t* descriptor) override { view_.SetPushedImage(descriptor); }
    void SetFocusedImage(const wchar_t* descriptor) override { view_.SetFocusedImage(descriptor); }
    void SetDisabledImage(const wchar_t* descriptor) override { view_.SetDisabledImage(descriptor); }
    void SetHotForeImage(const wchar_t* descriptor) override { view_.SetHotForeImage(descriptor); }
    void UpdateForegroundImage(const wchar_t* descriptor) override { view_.UpdateForegroundImage(descriptor); }
    void SplitFiveStateImage(const wchar_t* descriptor) override { view_.SplitFiveStateImage(descriptor); }
    void SetHotBkColor(uint32_t color) override { view_.SetHotBkColor(color); }
    void SetHotTextColor(uint32_t color) override { view_.SetHotTextColor(color); }
    void SetPushedTextColor(uint32_t color) override { view_.SetPushedTextColor(color); }
    void SetFocusedTextColor(uint32_t color) override { view_.SetFocusedTextColor(color); }
    void SetFadeDelta(uint8_t delta) override { view_.SetFadeDelta(delta); }

private:
    ButtonView& view_;
};

} // namespace

ButtonView::ButtonView()
{
    // By default, button text is a single line centered both ways.
    InitTextStyle(DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

ButtonView::~ButtonView() = default;

const wchar_t* ButtonView::GetTypeName() const
{
    return ViewTypeName::kButtonView;
}

void* ButtonView::QueryViewInterface(const wchar_t* name)
{
    // Answers the button interface name with this view and leaves every other name to LabelView.
    return IsViewInterfaceName(name, ViewInterfaceName::kButton) ? this : LabelView::QueryViewInterface(name);
}

uint32_t ButtonView::GetViewFlags() const
{
    // Both flags come from the current state each time, so disabling the button drops the cursor
    // flag at once.
    return (AcceptsKeyboard() ? ViewFlagTabStop : 0) | (IsEnabledState() ? ViewFlagSetCursor : 0);
}

// The click notification is raised only when LabelView's activation succeeds and a host exists.
bool ButtonView::ActivateView()
{
    if (!LabelView::ActivateView())
        return false;
    if (ViewHost* host = GetHost())
        host->RaiseNotification(this, NotificationKind::kClick);
    return true;
}

// Disabling clears the whole state, including the hot and captured bits, so a pending press cannot
// complete.
void ButtonView::SetEnabledState(bool enabled)
{
    LabelView::SetEnabledState(enabled);
    if (!IsEnabledState())
        state_ = 0;
}

void ButtonView::AssignImage(ImageDescriptor& slot, const wchar_t* descriptor)
{
    if (slot.Assign(descriptor))
        InvalidateView();
}

void ButtonView::ApplyAttribute(const wchar_t* name, const wchar_t* value)
{
    ButtonSink sink(*this);
    if (!ApplyButtonAttribute(name, value, sink))
        LabelView::ApplyAttribute(name, value);
}

// The image is taken as five frames of equal width placed side by side. For a strip 250 wide, each
// frame is 50 and frame 2 covers 100–150. Resetting first leaves only the text in the slot when
// loading fails. Integer division drops any leftover pixels at the right edge.
void ButtonView::TakeStripFrame(ImageDescriptor& slot, const wchar_t* descriptor, int frame)
{
    slot.Reset();
    slot.text.SetText(descriptor);
    if (!DrawImageDescriptor(nullptr, slot) || slot.entry == nullptr)
        return;
    const LONG width = slot.entry->width / 5;
    slot.sourceRect = RECT{width * frame, 0, width * (frame + 1), slot.entry->height};
}

// Frames are taken in the order normal, pushed, hot, focused, disabled. A floating view with no
// preset size takes the size of one frame.
void ButtonView::SplitFiveStateImage(const wchar_t* descriptor)
{
    TakeStripFrame(normalImage_, descriptor, 0);
    if (normalImage_.entry != nullptr && IsFloating() && GetPresetWidth() == 0 && GetPresetHeight() == 0) {
        SetPresetWidth(normalImage_.entry->width / 5);
        SetPresetHeight(normalImage_.entry->height);
    }
    TakeStripFrame(pushedImage_, descriptor, 1);
    TakeStripFrame(hotImage_, descriptor, 2);
    TakeStripFrame(focusedImage_, descriptor, 3);
    TakeStripFrame(disabledImage_, descriptor, 4);
    InvalidateView();
}

// A preset height wins. Otherwise the height is the font's tmHeight plus 8, so a 16-pixel font
// gives 24. The width stays as preset.
SIZE ButtonView::MeasureSize(SIZE available)
{
    const SIZE preset = BaseView::MeasureSize(available);
    ViewHost* host = GetHost();
    if (preset.cy != 0 || host == nullptr)
        return preset;
    // A host without a window has no DC to measure its fonts with yet.
    const FontEntry* font = host->FontEntryById(GetFontId());
    if (font == nullptr || !font->HasMetrics())
        return preset;
    return SIZE{preset.cx, font->metrics.tmHeight + 8};
}

void ButtonView::OnPress(const ViewEvent& event)
{
    // A double-click counts as a press too. State changes only through StateAfterPress, and the
    // view repaints only when that changes something.
    const uint32_t state = StateAfterPress(state_, ::PtInRect(&GetBounds(), event.Point) != FALSE, IsEnabledState());
    if (state == state_)
        return;
    state_ = state;
    InvalidateView();
}

void ButtonView::OnMove(const ViewEvent& event)
{
    // Moves matter only while a press holds the capture bit.
    if ((state_ & StateCaptured) == 0)
        return;
    state_ = StateAfterMove(state_, ::PtInRect(&GetBounds(), event.Point) != FALSE);
    InvalidateView();
}

void ButtonView::OnRelease(const ViewEvent& event)
{
    if ((state_ & StateCaptured) == 0)
        return;
    const ReleaseOutcome outcome =
        StateAfterRelease(state_, ::PtInRect(&GetBounds(), event.Point) != FALSE, IsLostPress(event));
    // Settled before the click: a listener may disable the button or select an option, and
    // what it sets must stay.
    state_ = outcome.state;
    if (outcome.activate)
        ActivateView();
    InvalidateView();
}

// A disabled button ignores hover. The fade timer starts only when fadeDelta_ is non-zero.
void ButtonView::OnHoverChange(bool hot)
{
    if (!IsEnabledState())
        return;
    state_ = hot ? state_ | StateHot : state_ & ~StateHot;
    InvalidateView();
    if (fadeDelta_ != 0) {
        if (ViewHost* host = GetHost())
            (void)host->StartViewTimer(this, kButtonFadeTimer, kButtonFadeStepMs);
    }
}

void ButtonView::OnFadeTick()
{
    // Each tick moves the alpha one step. The timer stops once NextFadeStep reports that the fade
    // has finished, and the view repaints either way.
    const FadeStep step = NextFadeStep(fadeAlpha_, fadeDelta_, (state_ & StateHot) != 0);
    fadeAlpha_ = step.alpha;
    if (step.finished) {
        if (ViewHost* host = GetHost())
            (void)host->StopViewTimer(this, kButtonFadeTimer);
    }
    InvalidateView();
}

void ButtonView::HandleEvent(ViewEvent& event)
{
    // When mouse input is off, pointer events go to the parent, or to LabelView when there is no
    // parent, so the button neither presses nor hovers.
    if (!AcceptsMouse() && IsPointerEventKind(event.Kind)) {
        if (BaseView* parent = GetParentView())
            parent->HandleEvent(event);
        else
            LabelView::HandleEvent(event);
        return;
    }
    switch (event.Kind) {
    case ViewEventKind::FocusGained:
    case ViewEventKind::FocusLost:
        InvalidateView();
        break;
    case ViewEventKind::KeyPressed:
        // Space or Return activates the button only when it takes keyboard input. All other keys
        // pass on to LabelView.
        if ((event.KeyCode == VK_SPACE || event.KeyCode == VK_RETURN) && AcceptsKeyboard()) {
            ActivateView();
            return;
        }
        break;
    case ViewEventKind::PrimaryPressed:
    case ViewEventKind::PrimaryDoubleClicked:
        OnPress(event);
        return;
    case ViewEventKind::PointerMoved:
        OnMove(event);
        return;
    case ViewEventKind::PrimaryReleased:
        OnRelease(event);
        return;
    case ViewEventKind::MenuRequested:
        if (WantsContextMenu()) {
            if (ViewHost* host = GetHost())
                host->RaiseNotification(this, NotificationKind::kMenu, event.WParam, event.LParam);
        }
        return;
    case ViewEventKind::PointerEntered:
        OnHoverChange(true);
        break;
    case ViewEventKind::PointerLeft:
        OnHoverChange(false);
        break;
    // The hand cursor is set whatever the enabled state, and the query goes no further.
    case ViewEventKind::CursorQuery:
        ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
        return;
    case ViewEventKind::TimerTick:
        // Only the fade timer is handled here. Other timer ids pass on to LabelView.
        if (event.WParam == static_cast<uintptr_t>(kButtonFadeTimer)) {
            OnFadeTick();
            return;
        }
        break;
    default:
        break;
    }
    LabelView::HandleEvent(event);
}

} // namespace DIDizozodor
