#pragma once

// The stacking arithmetic of the vertical and horizontal layouts: children with a size along
// the axis keep it, the others (stretch children) share what is left, and across the axis
// each child takes the available extent within its own limits. The layouts hand their
// children in through StackChildren; sums run in 64 bits. Needs no operating system.
//
// Two habits of the arithmetic are kept on purpose, because existing layout files are drawn
// around them: the last stretch child's share subtracts the paddings and spacings of the
// children placed before it a second time, and a fixed child's own size is not cut down to
// the space it was offered.

#include "framework/views/portable/ContainerGeometry.h"

#include <cstdint>

namespace DIDizozodor {

enum class StackAxis { Vertical, Horizontal };

struct PixelExtent {
    int32_t cx = 0;
    int32_t cy = 0;
};

// What the layout reads of one child.
struct StackChildRequest {
    bool shown = true;
    bool floating = false;
    PixelRect padding;
    int32_t presetWidth = 0;
    int32_t presetHeight = 0;
    int32_t minWidth = 0;
    int32_t maxWidth = 0;
    int32_t minHeight = 0;
    int32_t maxHeight = 0;
};

// A layout's children, in order.
class StackChildren {
public:
    virtual int32_t Count() const = 0;
    virtual StackChildRequest Request(int32_t index) const = 0;
    // The size the child wants within `offer`; 0 along the axis makes it a stretch child.
    virtual PixelExtent Measure(int32_t index, PixelExtent offer) = 0;
    virtual void Place(int32_t index, const PixelRect& rect) = 0;
    // A shown floating child, placed by its own presets.
    virtual void PlaceFloating(int32_t index) = 0;

protected:
    StackChildren() = default;
    StackChildren(const StackChildren&) = default;
    StackChildren& operator=(const StackChildren&) = default;
    ~StackChildren() = default;
};

// Cross-axis alignment values of the layouts: childalign for the vertical layout,
// childvalign for the horizontal one (the DrawText values).
constexpr int32_t kAlignLeft = 0;
constexpr int32_t kAlignCenter = 1;
constexpr int32_t kAlignRight = 2;
constexpr int32_t kAlignTop = 0;
constexpr int32_t kAlignVCenter = 4;
constexpr int32_t kAlignBottom = 8;

struct StackFrame {
    // The content rectangle: bounds less inset, less the shown bars.
    PixelRect content;
    ScrollAxisState vertical;
    ScrollAxisState horizontal;
    int32_t spacing = 0;
    // kAlignLeft/Center/Right for a vertical stack, kAlignTop/VCenter/Bottom for a horizontal one.
    int32_t crossAlign = 0;
};

// The extent the placed children need, for fitting the scroll bars.
struct StackExtent {
    int64_t width = 0;
    int64_t height = 0;
};

// Measures and places every child along `axis`.
StackExtent ArrangeStack(StackAxis axis, const StackFrame& frame, StackChildren& children);

} // namespace DIDizozodor
