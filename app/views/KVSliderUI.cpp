/*
 * Adds a disabled thumb to SliderView. SetEnabledState flips only StateDisabled in the track
 * state, and DrawStateImages picks the thumb by priority: captured, then hot, then enabled, then
 * disabled.
 */
#include "app/views/KVSliderUI.h"

#include <cwchar>

#include "framework/views/portable/InteractionState.h"

namespace DIDizozodor {

KVSliderUI::KVSliderUI() = default;

KVSliderUI::~KVSliderUI() = default;

void KVSliderUI::SetEnabledState(bool enabled)
{
    // Not SliderView's, which would forget the hover and the drag.
    BaseView::SetEnabledState(enabled);
    const uint32_t state = TrackState();
    // The other bits are untouched; for example, a track state holding StateHot keeps it through
    // both branches.
    SetTrackState(IsEnabledState() ? state & ~StateDisabled : state | StateDisabled);
    InvalidateView();
}

void KVSliderUI::ApplyAttribute(const wchar_t* name, const wchar_t* value)
{
    // A null value becomes an empty descriptor instead of being passed on as null.
    if (name != nullptr && std::wcscmp(name, L"thumbdisabledimage") == 0)
        SetThumbDisabledImage(value != nullptr ? value : L"");
    else
        SliderView::ApplyAttribute(name, value);
}

void KVSliderUI::SetThumbDisabledImage(const wchar_t* descriptor)
{
    if (thumbDisabledImage_.Assign(descriptor))
        InvalidateView();
}

void KVSliderUI::DrawStateImages(HDC dc)
{
    ProgressBarView::DrawStateImages(dc);
    const uint32_t state = TrackState();
    // Captured is tested before the disabled bit, so a slider disabled during a drag still shows
    // the pushed thumb.
    if ((state & StateCaptured) != 0)
        DrawThumbWith(dc, ThumbPushedImageSlot());
    else if ((state & StateHot) != 0)
        DrawThumbWith(dc, ThumbHotImageSlot());
    else if ((state & StateDisabled) == 0)
        DrawPlainThumb(dc);
    else
        DrawThumbWith(dc, thumbDisabledImage_);
}

} // namespace DIDizozodor
