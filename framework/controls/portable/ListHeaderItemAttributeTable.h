#pragma once

// The layout attributes of a list header's column, read from their text and handed to the
// column through ListHeaderItemAttributeSink, the way the common attributes go through
// ViewAttributeSink. Needs no operating system.

#include "framework/render/portable/PixelRect.h"

#include <cstdint>

namespace DIDizozodor {

// What the column table sets on a column; the names are the column's own operations. Texts
// may be null: a missing value is handed over as it came.
class ListHeaderItemAttributeSink {
public:
    virtual void SetDragEnabled(bool on) = 0;
    virtual void SetSeparatorWidth(int32_t width) = 0;
    // TextStyleBit values.
    virtual uint32_t GetTextStyle() const = 0;
    virtual void SetTextStyle(uint32_t style) = 0;
    virtual void SetFontId(int32_t id) = 0;
    virtual void SetTextColor(uint32_t color) = 0;
    virtual void SetTextPadding(const PixelRect& padding) = 0;
    virtual void SetShowHtml(bool showHtml) = 0;
    virtual void SetNormalImage(const wchar_t* descriptor) = 0;
    virtual void SetHotImage(const wchar_t* descriptor) = 0;
    virtual void SetPushedImage(const wchar_t* descriptor) = 0;
    virtual void SetFocusedImage(const wchar_t* descriptor) = 0;
    virtual void SetSeparatorImage(const wchar_t* descriptor) = 0;

protected:
    ListHeaderItemAttributeSink() = default;
    ListHeaderItemAttributeSink(const ListHeaderItemAttributeSink&) = default;
    ListHeaderItemAttributeSink& operator=(const ListHeaderItemAttributeSink&) = default;
    ~ListHeaderItemAttributeSink() = default;
};

// Applies one column attribute (name compared case-sensitively) to the sink; false when the
// name is not a column's, for the common table to take. Malformed or missing values read as
// 0, false or empty; "align" reads its words as a label's does and only "dragable" (spelt so
// in every layout) switches dragging.
bool ApplyListHeaderItemAttribute(const wchar_t* name, const wchar_t* value, ListHeaderItemAttributeSink& sink);

} // namespace DIDizozodor
