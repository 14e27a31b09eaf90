#pragma once

// The panel's slider: a SliderView whose thumb shows "thumbdisabledimage" while the slider is
// disabled (falling back to the plain thumb). Disabling keeps the hover and drag states, so a
// slider disabled under the pointer keeps its hot thumb until the pointer leaves; like every
// slider it changes no value while disabled. Window thread only.

#include "framework/render/ImageDescriptor.h"
#include "framework/views/SliderView.h"

namespace DIDizozodor {

class KVSliderUI : public SliderView {
public:
    KVSliderUI();
    ~KVSliderUI() override;

    // The common view's enabled state, and StateDisabled in the track state.
    void SetEnabledState(bool enabled) override;
    void ApplyAttribute(const wchar_t* name, const wchar_t* value) override;
    // The bar, then the thumb: pushed while dragged, hot under the pointer, plain while
    // enabled, else the disabled thumb; each falls back to the plain one.
    void DrawStateImages(HDC dc) override;

    void SetThumbDisabledImage(const wchar_t* descriptor);
    const ImageDescriptor& ThumbDisabledImage() const { return thumbDisabledImage_; }

private:
    ImageDescriptor thumbDisabledImage_;
};

} // namespace DIDizozodor
