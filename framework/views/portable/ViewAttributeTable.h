#pragma once

// The layout attributes every view understands, read from their text and handed to the view
// through ViewAttributeSink. The table is the one place that knows the value syntax of each
// name; the view decides what storing a value means. Needs no operating system, so the whole
// table is also exercised natively against a small stand-in view.

#include "framework/render/portable/PixelRect.h"
#include "framework/views/portable/ViewGeometry.h"

#include <cstdint>

namespace DIDizozodor {

// What the attribute table sets on a view; the names are the view's own operations.
class ViewAttributeSink {
public:
    virtual void SetPresetOrigin(int32_t x, int32_t y) = 0;
    // "pos" and "size" hand over sizes in 64 bits: a right edge minus a left one may need them.
    virtual void SetPresetWidth(int64_t width) = 0;
    virtual void SetPresetHeight(int64_t height) = 0;
    virtual void SetPaddingRect(const PixelRect& padding) = 0;
    virtual void SetMinimumWidth(int32_t width) = 0;
    virtual void SetMinimumHeight(int32_t height) = 0;
    virtual void SetMaximumWidth(int32_t width) = 0;
    virtual void SetMaximumHeight(int32_t height) = 0;
    virtual void UpdateBackgroundColor(uint32_t color) = 0;
    virtual void UpdateBackgroundColor2(uint32_t color) = 0;
    virtual void UpdateBackgroundColor3(uint32_t color) = 0;
    virtual void UpdateBorderColor(uint32_t color) = 0;
    virtual void UpdateFocusBorderColor(uint32_t color) = 0;
    virtual void UpdateHslAdjust(bool adjust) = 0;
    virtual void UpdateBorderWidth(int32_t width) = 0;
    virtual void UpdateBorderWidths(const PixelRect& widths) = 0;
    virtual void UpdateBorderStyle(int32_t style) = 0;
    virtual void UpdateBorderRound(int32_t cx, int32_t cy) = 0;
    virtual void UpdateBackgroundImage(const wchar_t* descriptor) = 0;
    virtual void SetViewName(const wchar_t* name) = 0;
    virtual void SetViewText(const wchar_t* text) = 0;
    virtual void SetTooltipText(const wchar_t* text) = 0;
    virtual void SetUserString(const wchar_t* text) = 0;
    virtual void SetTagValue(int64_t tag) = 0;
    virtual void SetEnabledState(bool enabled) = 0;
    virtual void SetAcceptsMouse(bool accepts) = 0;
    virtual void SetAcceptsKeyboard(bool accepts) = 0;
    virtual void SetShown(bool shown) = 0;
    virtual void SetFloating(bool floating) = 0;
    virtual void SetFloatFractions(const FloatFractions& fractions) = 0;
    virtual void SetAccessKey(uint16_t key) = 0;
    virtual void SetWantsContextMenu(bool wanted) = 0;
    virtual void SetVirtualWindowName(const wchar_t* name) = 0;
    // Every name the table does not know.
    virtual void StoreCustomAttribute(const wchar_t* name, const wchar_t* value) = 0;

protected:
    ViewAttributeSink() = default;
    ViewAttributeSink(const ViewAttributeSink&) = default;
    ViewAttributeSink& operator=(const ViewAttributeSink&) = default;
    ~ViewAttributeSink() = default;
};

// Applies one attribute (name compared case-sensitively) to the sink. Malformed values never
// fail: what cannot be read is 0, false or empty.
void ApplyViewAttribute(const wchar_t* name, const wchar_t* value, ViewAttributeSink& sink);

// True exactly for the text "true".
bool ReadAttributeBool(const wchar_t* text);
// Background colors: characters 1 to 32 skipped, then an optional '#' and hexadecimal digits
// into 0xAARRGGBB, so "#FF0000" has alpha 0.
uint32_t ReadBackgroundColor(const wchar_t* text);
// Border colors: an optional '#' at the very start (no space before it), then hexadecimal.
uint32_t ReadBorderColor(const wchar_t* text);

} // namespace DIDizozodor
