/*
 * Holds a view's placement wishes. Each setter clamps through ViewGeometry and answers whether a
 * new layout is needed. AdoptFloatingRect reads the stored fractions_, so SetFractions must come
 * first when both change.
 */
#include "framework/views/portable/ViewPlacementRequest.h"

namespace DIDizozodor {

// A negative value is ignored and answers false. Otherwise the value is clamped. Unless
// evenUnchanged is set, storing the value already held (say a minimum of 5 over 5) also answers
// false.
bool ViewPlacementRequest::StoreSize(int64_t value, int32_t* field, bool evenUnchanged)
{
    if (value < 0)
        return false;
    const int32_t clamped = ClampViewCoordinate(value);
    if (!evenUnchanged && clamped == *field)
        return false;
    *field = clamped;
    return true;
}

bool ViewPlacementRequest::SetPresetOrigin(int64_t x, int64_t y)
{
    // This always answers true, changed or not, and each coordinate is clamped on its own.
    presetX_ = ClampViewCoordinate(x);
    presetY_ = ClampViewCoordinate(y);
    return true;
}

bool ViewPlacementRequest::SetPresetWidth(int64_t width)
{
    return StoreSize(width, &presetWidth_, true);
}

bool ViewPlacementRequest::SetPresetHeight(int64_t height)
{
    return StoreSize(height, &presetHeight_, true);
}

bool ViewPlacementRequest::SetMinimumWidth(int64_t width)
{
    return StoreSize(width, &minWidth_, false);
}

bool ViewPlacementRequest::SetMinimumHeight(int64_t height)
{
    return StoreSize(height, &minHeight_, false);
}

bool ViewPlacementRequest::SetMaximumWidth(int64_t width)
{
    return StoreSize(width, &maxWidth_, false);
}

bool ViewPlacementRequest::SetMaximumHeight(int64_t height)
{
    return StoreSize(height, &maxHeight_, false);
}

bool ViewPlacementRequest::SetPadding(const PixelRect& padding)
{
    // Edges are clamped independently, and negative padding is kept, not refused.
    padding_.left = ClampViewCoordinate(padding.left);
    padding_.top = ClampViewCoordinate(padding.top);
    padding_.right = ClampViewCoordinate(padding.right);
    padding_.bottom = ClampViewCoordinate(padding.bottom);
    return true;
}

bool ViewPlacementRequest::SetFloating(bool floating)
{
    if (floating_ == floating)
        return false;
    floating_ = floating;
    return true;
}

bool ViewPlacementRequest::SetFractions(FloatFractions fractions)
{
    // Only the local copy is sanitized, so a refusal leaves fractions_ as it was.
    if (!SanitizeFloatFractions(&fractions))
        return false;
    fractions_ = fractions;
    return true;
}

void ViewPlacementRequest::AdoptFloatingRect(const PixelRect& relative, int64_t parentWidth, int64_t parentHeight)
{
    const FloatingPresets presets = PresetsForFloatingRect(relative, parentWidth, parentHeight, fractions_);
    presetX_ = presets.originX;
    presetY_ = presets.originY;
    presetWidth_ = presets.width;
    presetHeight_ = presets.height;
}

} // namespace DIDizozodor
