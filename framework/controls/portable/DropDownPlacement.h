#pragma once

// Where a drop-down list opens: under its box when it fits there, else above it, else on the
// side with more room and cut to it; never wider than the screen, moved sideways to stay on
// it, and never so small that an open list cannot be seen. Screen coordinates throughout.
// Needs no operating system.

#include "framework/render/portable/PixelRect.h"

#include <cstdint>

namespace DIDizozodor {

// The maximum height a list takes when it is given none (or one of 0 or less).
constexpr int32_t kDefaultDropHeight = 150;
// The least width and height of an open list: its border and inset and a little of a row.
constexpr int32_t kMinimumDropExtent = 8;

struct DropDownRequest {
    PixelRect box;              // the closed box on the screen
    int32_t width = 0;          // 0 or less: the box's width
    int32_t contentHeight = 0;  // the rows, border and inset
    int32_t maxHeight = kDefaultDropHeight;
    PixelRect workArea;         // of the monitor that shows the box
};

PixelRect PlaceDropDown(const DropDownRequest& request);

} // namespace DIDizozodor
