#pragma once

// The layout attributes of containers, read from their text and handed to the container
// through ContainerAttributeSink, the way the common attributes go through ViewAttributeSink.
// Needs no operating system.

#include "framework/render/portable/PixelRect.h"

#include <cstdint>

namespace DIDizozodor {

// What the container table sets on a container; the names are the container's own operations.
class ContainerAttributeSink {
public:
    virtual void SetInsetRect(const PixelRect& inset) = 0;
    virtual void SetRoutesMouseToChildren(bool routes) = 0;
    virtual bool HasVerticalScrollBar() const = 0;
    virtual bool HasHorizontalScrollBar() const = 0;
    virtual void ConfigureScrollBars(bool vertical, bool horizontal) = 0;
    // Attribute pairs for the bar, when there is one.
    virtual void ApplyVerticalScrollBarPairs(const wchar_t* pairs) = 0;
    virtual void ApplyHorizontalScrollBarPairs(const wchar_t* pairs) = 0;
    virtual void SetChildSpacing(int32_t spacing) = 0;
    // The alignments take TextStyleBit values: 0, kCenter or kRight; 0, kVCenter or kBottom.
    // Stored without asking for a layout, as the attributes always have been.
    virtual void StoreChildHorzAlign(int32_t align) = 0;
    virtual void StoreChildVertAlign(int32_t align) = 0;

protected:
    ContainerAttributeSink() = default;
    ContainerAttributeSink(const ContainerAttributeSink&) = default;
    ContainerAttributeSink& operator=(const ContainerAttributeSink&) = default;
    ~ContainerAttributeSink() = default;
};

// Applies one container attribute (name compared case-sensitively) to the sink; false when
// the name is not a container's or the value is missing, for the common table to take.
// Malformed values never fail; an alignment word it does not know leaves the alignment as is.
bool ApplyContainerAttribute(const wchar_t* name, const wchar_t* value, ContainerAttributeSink& sink);

} // namespace DIDizozodor
