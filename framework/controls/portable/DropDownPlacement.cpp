#include "framework/controls/portable/DropDownPlacement.h"

#include <algorithm>
#include <cstdint>

namespace DIDizozodor {

namespace {

// The work area as the list may use it: never narrower or lower than the least list, so an
// empty or inverted area cannot make an empty window that takes the keys.
PixelRect UsableArea(const PixelRect& area)
{
    PixelRect usable = area;
    usable.left = std::min(usable.left, INT32_MAX - kMinimumDropExtent);
    usable.top = std::min(usable.top, INT32_MAX - kMinimumDropExtent);
    usable.right = std::max(usable.right, usable.left + kMinimumDropExtent);
    usable.bottom = std::max(usable.bottom, usable.top + kMinimumDropExtent);
    return usable;
}

} // namespace

PixelRect PlaceDropDown(const DropDownRequest& request)
{
    const PixelRect area = UsableArea(request.workArea);
    const PixelRect& box = request.box;
    const int64_t areaWidth = static_cast<int64_t>(area.right) - area.left;
    const int64_t areaHeight = static_cast<int64_t>(area.bottom) - area.top;
    // 64-bit, so boxes and sizes at the ends of the range neither wrap nor overflow.
    int64_t width = request.width > 0 ? request.width : static_cast<int64_t>(box.right) - box.left;
    width = std::clamp<int64_t>(width, kMinimumDropExtent, areaWidth);
    const int64_t maxHeight = request.maxHeight > 0 ? request.maxHeight : kDefaultDropHeight;
    int64_t height = std::clamp<int64_t>(std::min<int64_t>(request.contentHeight, maxHeight), kMinimumDropExtent,
                                         areaHeight);

    const int64_t roomBelow = static_cast<int64_t>(area.bottom) - box.bottom;
    const int64_t roomAbove = static_cast<int64_t>(box.top) - area.top;
    bool below = true;
    if (height > roomBelow) {
        const bool above = height <= roomAbove || roomAbove > roomBelow;
        below = !above;
        const int64_t room = below ? roomBelow : roomAbove;
        height = std::clamp<int64_t>(std::min(height, room), kMinimumDropExtent, areaHeight);
    }
    int64_t top = below ? static_cast<int64_t>(box.bottom) : static_cast<int64_t>(box.top) - height;
    // A box partly off the screen still opens its list on it.
    top = std::clamp<int64_t>(top, area.top, static_cast<int64_t>(area.bottom) - height);
    int64_t left = std::clamp<int64_t>(box.left, area.left, static_cast<int64_t>(area.right) - width);

    PixelRect placed;
    placed.left = static_cast<int32_t>(left);
    placed.top = static_cast<int32_t>(top);
    placed.right = static_cast<int32_t>(left + width);
    placed.bottom = static_cast<int32_t>(top + height);
    return placed;
}

} // namespace DIDizozodor
