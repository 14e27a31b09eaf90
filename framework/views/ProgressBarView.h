#pragma once

// A label that shows an integer value between a minimum and a maximum as the part of its
// "foreimage" drawn over the background: from the left edge to the right, or from the bottom
// edge up. The base of the slider. Used on its window's thread only.

#include <windows.h>

#include <cstdint>

#include "framework/render/ImageDescriptor.h"
#include "framework/views/LabelView.h"
#include "framework/views/portable/SliderGeometry.h"

namespace DIDizozodor {

class ProgressBarView : public LabelView {
public:
    ProgressBarView();
    ~ProgressBarView() override;

    const wchar_t* GetTypeName() const override;
    void* QueryViewInterface(const wchar_t* name) override;
    void ApplyAttribute(const wchar_t* name, const wchar_t* value) override;
    // Limits that meet or cross are corrected here, and the value held within them, in the
    // stored fields; then the filled part of the bar image is drawn.
    void DrawStateImages(HDC dc) override;

    // Stored as given; the limits are corrected when the bar is painted.
    void SetMinValue(int32_t value);
    int32_t GetMinValue() const { return minValue_; }
    void SetMaxValue(int32_t value);
    int32_t GetMaxValue() const { return maxValue_; }
    // Held within the limits known now.
    void SetValue(int32_t value);
    int32_t GetValue() const { return value_; }
    bool IsHorizontal() const { return horizontal_; }
    void SetHorizontal(bool horizontal);
    void SetBarImage(const wchar_t* descriptor);
    const ImageDescriptor& BarImage() const { return barImage_; }

protected:
    // The limits the bar paints with and a slider measures with, whatever is stored.
    ValueLimits EffectiveValueLimits() const { return EffectiveLimits(minValue_, maxValue_); }
    // The limits as stored, for the setters' clamping.
    ValueLimits StoredValueLimits() const { return ValueLimits{minValue_, maxValue_}; }
    // For a slider that moves its value itself; no clamping, no invalidation.
    void StoreValue(int32_t value) { value_ = value; }
    // Draws the descriptor's image over `relative` (offsets from the view's top-left). An
    // empty rectangle draws nothing, since an all-zero destination would mean the whole view.
    // False when the image cannot be had.
    bool DrawImageIn(HDC dc, ImageDescriptor& descriptor, const PixelRect& relative);

private:
    bool horizontal_ = true;
    int32_t maxValue_ = 100;
    int32_t minValue_ = 0;
    int32_t value_ = 0;
    ImageDescriptor barImage_;
};

} // namespace DIDizozodor
