#pragma once

// A progress bar with a thumb the user drags, clicks to a place, steps with the wheel and the
// arrow keys. It raises "sliderstarttracking" when a press moves the value, "valuechanged"
// when the press ends (and during the drag when immediate) and after every step, and
// "sliderstopttracking" when the press ends. Only an enabled slider changes its value. Used
// on its window's thread only.

#include <windows.h>

#include <cstdint>

#include "framework/render/ImageDescriptor.h"
#include "framework/views/NotificationKinds.h"
#include "framework/views/ProgressBarView.h"
#include "framework/views/portable/InteractionState.h"

namespace DIDizozodor {

struct ViewEvent;

class SliderView : public ProgressBarView {
public:
    SliderView();
    ~SliderView() override;

    const wchar_t* GetTypeName() const override;
    void* QueryViewInterface(const wchar_t* name) override;
    // A tab stop that sets its cursor while enabled; nothing while disabled.
    uint32_t GetViewFlags() const override;
    // Disabling ends a drag and the hover.
    void SetEnabledState(bool enabled) override;
    void HandleEvent(ViewEvent& event) override;
    void ApplyAttribute(const wchar_t* name, const wchar_t* value) override;
    // The bar, then the thumb: pushed while dragged, hot under the pointer, else plain; a
    // pushed or hot thumb without an image falls back to the plain one.
    void DrawStateImages(HDC dc) override;

    // The wheel and arrow-key step; a step below 1 moves by 1.
    void SetStep(int32_t step) { step_ = step; }
    int32_t GetStep() const { return step_; }
    // Whether "valuechanged" is raised at every move of a drag, not only when it ends.
    void SetImmediate(bool immediate) { immediate_ = immediate; }
    bool IsImmediate() const { return immediate_; }
    void SetThumbSize(SIZE size) { thumbSize_ = size; }
    SIZE GetThumbSize() const { return thumbSize_; }
    void SetThumbImage(const wchar_t* descriptor);
    void SetThumbHotImage(const wchar_t* descriptor);
    void SetThumbPushedImage(const wchar_t* descriptor);
    // Window client coordinates.
    RECT GetThumbRect();
    // State... bits: StateHot while the pointer is over it, StateCaptured while dragged.
    uint32_t TrackState() const { return trackState_; }

protected:
    void SetTrackState(uint32_t state) { trackState_ = state; }
    // The thumb's rectangle relative to the view's top-left.
    PixelRect RelativeThumbRect();
    // `preferred` at the thumb's place, or the plain thumb when it has no image.
    void DrawThumbWith(HDC dc, ImageDescriptor& preferred);
    void DrawPlainThumb(HDC dc);
    ImageDescriptor& ThumbPushedImageSlot() { return thumbPushedImage_; }
    ImageDescriptor& ThumbHotImageSlot() { return thumbHotImage_; }

private:
    SliderTrack Track();
    int32_t ValueFromPoint(POINT point);
    void Raise(const wchar_t* kind);
    void OnPress(const ViewEvent& event);
    void OnRelease(const ViewEvent& event);
    void OnMove(const ViewEvent& event);
    // True when the event was a step: wheel rotation or a navigation key.
    bool OnStep(const ViewEvent& event);

    SIZE thumbSize_ = {10, 10};
    uint32_t trackState_ = 0;
    int32_t step_ = 1;
    bool immediate_ = false;
    ImageDescriptor thumbImage_;
    ImageDescriptor thumbHotImage_;
    ImageDescriptor thumbPushedImage_;
};

} // namespace DIDizozodor
