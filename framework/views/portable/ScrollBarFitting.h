#pragma once

// Fitting a container's scroll bars to the extent its layout needs: a bar appears when the
// content overflows, takes the overflow as its range, and goes when the content fits. A bar
// appearing or going changes the room the content has, so the container is laid out again,
// which fits the bars again; the state here makes sure that chain always ends. Needs no
// operating system.

#include "framework/views/portable/ContainerGeometry.h"

#include <cstdint>

namespace DIDizozodor {

enum class ScrollBarAxis { Vertical, Horizontal };

// The container's side: its bars and its layout.
class ScrollBarFittingTarget {
public:
    virtual bool HasBar(ScrollBarAxis axis) const = 0;
    virtual bool IsBarShown(ScrollBarAxis axis) const = 0;
    virtual void ShowBar(ScrollBarAxis axis, bool shown) = 0;
    // Preset width of the vertical bar, preset height of the horizontal one.
    virtual int32_t BarThickness(ScrollBarAxis axis) const = 0;
    virtual int32_t BarRange(ScrollBarAxis axis) const = 0;
    // A position above the new range comes down to it.
    virtual void SetBarRange(ScrollBarAxis axis, int32_t range) = 0;
    virtual int32_t BarPosition(ScrollBarAxis axis) const = 0;
    // Held within 0..range; a change is announced.
    virtual void SetBarPosition(ScrollBarAxis axis, int32_t position) = 0;
    virtual void PlaceBar(ScrollBarAxis axis, const PixelRect& rect) = 0;
    // Lays the container out again in its current rectangle, which fits the bars again.
    virtual void Relayout(bool invalidate) = 0;

protected:
    ScrollBarFittingTarget() = default;
    ScrollBarFittingTarget(const ScrollBarFittingTarget&) = default;
    ScrollBarFittingTarget& operator=(const ScrollBarFittingTarget&) = default;
    ~ScrollBarFittingTarget() = default;
};

// Kept by the container between the nested layouts one fitting starts.
struct ScrollRelayoutState {
    // Set while the container is laid out again because a bar has just appeared.
    bool forNewBar = false;
    // Nested layouts started by fittings.
    int32_t depth = 0;
};

// More nested layouts than the longest honest chain (a bar goes, the content then overflows,
// the bar comes back, its range then lowers the position) only happen for content whose size
// keeps changing with the room it gets; the chain is cut there.
constexpr int32_t kMaxScrollRelayoutDepth = 4;

// `content` is the rectangle the layout used (without the room of shown bars); the required
// sizes are the extent of its children.
void FitScrollBars(ScrollBarFittingTarget& target, ScrollRelayoutState& state, const PixelRect& content,
                   int64_t requiredWidth, int64_t requiredHeight);

} // namespace DIDizozodor
