#pragma once

// What a view asks of its parent's layout: the preset origin and size, the minimum and
// maximum sizes, the padding around it and the floating placement. Each setter answers
// whether the parent must lay the view out again; values are kept within the view
// coordinate limit and sizes never negative. Needs no operating system.

#include "framework/views/portable/ViewGeometry.h"

#include <algorithm>
#include <cstdint>

namespace DIDizozodor {

class ViewPlacementRequest {
public:
    static constexpr int32_t kDefaultMaximum = 9999;

    int32_t PresetX() const { return presetX_; }
    int32_t PresetY() const { return presetY_; }
    bool SetPresetOrigin(int64_t x, int64_t y);

    // 0 lets the layout decide. Negative values are ignored; an unchanged one still asks
    // for a layout.
    int32_t PresetWidth() const { return presetWidth_; }
    int32_t PresetHeight() const { return presetHeight_; }
    bool SetPresetWidth(int64_t width);
    bool SetPresetHeight(int64_t height);

    // Negative and unchanged values are ignored. A maximum below the minimum reads as the
    // minimum.
    int32_t MinimumWidth() const { return minWidth_; }
    int32_t MinimumHeight() const { return minHeight_; }
    int32_t MaximumWidth() const { return std::max(maxWidth_, minWidth_); }
    int32_t MaximumHeight() const { return std::max(maxHeight_, minHeight_); }
    bool SetMinimumWidth(int64_t width);
    bool SetMinimumHeight(int64_t height);
    bool SetMaximumWidth(int64_t width);
    bool SetMaximumHeight(int64_t height);

    // Outer spacing the parent leaves around the view (left, top, right, bottom).
    const PixelRect& Padding() const { return padding_; }
    bool SetPadding(const PixelRect& padding);

    bool IsFloating() const { return floating_; }
    // Answers whether it changed.
    bool SetFloating(bool floating);
    const FloatFractions& Fractions() const { return fractions_; }
    // Fractions that are not finite are refused (false) and the previous ones stay.
    bool SetFractions(FloatFractions fractions);

    // A floating view placed at `relative` to its parent's top-left: the presets become the
    // values from which a later layout reproduces that place.
    void AdoptFloatingRect(const PixelRect& relative, int64_t parentWidth, int64_t parentHeight);

private:
    static bool StoreSize(int64_t value, int32_t* field, bool evenUnchanged);

    int32_t presetX_ = 0;
    int32_t presetY_ = 0;
    int32_t presetWidth_ = 0;
    int32_t presetHeight_ = 0;
    int32_t minWidth_ = 0;
    int32_t minHeight_ = 0;
    int32_t maxWidth_ = kDefaultMaximum;
    int32_t maxHeight_ = kDefaultMaximum;
    PixelRect padding_;
    bool floating_ = false;
    FloatFractions fractions_;
};

} // namespace DIDizozodor
