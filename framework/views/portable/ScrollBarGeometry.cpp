/*
 * Computes the rectangles of a scroll bar's two buttons and its thumb from a ScrollBarShape, then
 * the thumb's free travel and the position change a drag asks for. LayOutScrollBarParts works in
 * coordinates along and across the bar, and MakePart turns them into a rectangle for either
 * orientation. ThumbTravel reads the parts LayOutScrollBarParts produced, and DragPositionDelta
 * takes that travel as its divisor. Intermediate arithmetic is 64-bit and is held back into the
 * 32-bit range at the end.
 */
#include "framework/views/portable/ScrollBarGeometry.h"

#include <algorithm>
#include <limits>

namespace DIDizozodor {

namespace {

// Clamps value to low..high. If high is below low, the range collapses to low, so the result
// always lies within whichever bound is larger.
int32_t Held(int64_t value, int64_t low, int64_t high)
{
    return static_cast<int32_t>(std::min(std::max(value, low), std::max(low, high)));
}

// A part as its extent along the bar (start..end) and across it (from..to).
struct AxisSpan {
    int64_t start;
    int64_t end;
};

// Each coordinate is clamped on its own to the int32_t range, so an end computed past the
// representable range still converts.
PixelRect MakePart(const ScrollBarShape& shape, AxisSpan along, int64_t acrossFrom, int64_t acrossTo)
{
    const int64_t low = std::numeric_limits<int32_t>::min();
    const int64_t high = std::numeric_limits<int32_t>::max();
    const int32_t a0 = Held(along.start, low, high);
    const int32_t a1 = Held(along.end, low, high);
    const int32_t c0 = Held(acrossFrom, low, high);
    const int32_t c1 = Held(acrossTo, low, high);
    return shape.horizontal ? PixelRect{a0, c0, a1, c1} : PixelRect{c0, a0, c1, a1};
}

} // namespace

ScrollBarParts LayOutScrollBarParts(const ScrollBarShape& shape)
{
    const PixelRect& r = shape.bounds;
    // start..end runs along the bar and across is its near side, which lets one body of code serve
    // both orientations.
    const int64_t start = shape.horizontal ? r.left : r.top;
    const int64_t end = shape.horizontal ? r.right : r.bottom;
    const int64_t across = shape.horizontal ? r.top : r.left;
    // A negative thickness counts as 0.
    const int64_t t = std::max<int64_t>(shape.thickness, 0);
    const int64_t length = end - start;
    const int64_t track = length - (shape.showButton1 ? t : 0) - (shape.showButton2 ? t : 0);

    ScrollBarParts parts;
    // The full layout needs the track between the buttons to be longer than one thickness.
    // Otherwise only the buttons are placed and the thumb is left empty.
    if (t < track) {
        const AxisSpan b1 = {start, shape.showButton1 ? start + t : start};
        const AxisSpan b2 = {shape.showButton2 ? end - t : end, end};
        parts.button1 = MakePart(shape, b1, across, shape.showButton1 ? across + t : across);
        parts.button2 = MakePart(shape, b2, across, shape.showButton2 ? across + t : across);
        AxisSpan thumb = {b1.end, b2.start};
        // With a limit below 1, the thumb fills the whole track.
        if (shape.limit >= 1) {
            const int64_t limit = shape.limit;
            const int64_t value = std::min<int64_t>(std::max<int32_t>(shape.value, 0), limit);
            // The thumb takes the share track * length / (limit + length) of the track, at least
            // one thickness and at most the whole track. For example, length 200 and thickness 16
            // with both buttons give a track of 168; with limit 100 the size is 168 * 200 / 300 =
            // 112.
            const int64_t size = std::min(track, std::max(t, track * length / (limit + length)));
            // The thumb's start moves across track - size in proportion to value / limit. With the
            // numbers above and value 50, this gives 56 * 50 / 100 = 28 past the first button.
            int64_t top = b1.end + (track - size) * value / limit;
            // The start is held between the buttons; since size never exceeds track, the thumb
            // overlaps neither one.
            top = std::min(std::max(top, b1.end), b2.start - size);
            thumb = {top, top + size};
        }
        parts.thumb = MakePart(shape, thumb, across, across + t);
    } else {
        // Each shown button gets at most half the length, so the two never overlap on a short bar.
        const int64_t d = std::min(t, length / 2);
        parts.button1 = shape.showButton1 ? MakePart(shape, {start, start + d}, across, across + t)
                                          : MakePart(shape, {start, start}, across, across);
        parts.button2 = shape.showButton2 ? MakePart(shape, {end - d, end}, across, across + t)
                                          : MakePart(shape, {end, end}, across, across);
        parts.thumb = PixelRect{};
    }
    return parts;
}

int32_t ThumbTravel(const ScrollBarShape& shape, const ScrollBarParts& parts)
{
    if (parts.thumb.IsEmpty())
        return 0;
    // Measured between the buttons actually shown: a bar without buttons has their room too,
    // and counting it anyway made the travel negative and a drag down scroll up.
    const int64_t room = shape.horizontal ? int64_t{parts.button2.left} - parts.button1.right
                                          : int64_t{parts.button2.top} - parts.button1.bottom;
    const int64_t thumb = shape.horizontal ? parts.thumb.Width() : parts.thumb.Height();
    return Held(room - thumb, 0, std::numeric_limits<int32_t>::max());
}

int32_t DragPositionDelta(int64_t pointerDelta, int32_t limit, int32_t travel)
{
    // With no travel or no limit, the drag cannot move the position.
    if (travel <= 0 || limit <= 0)
        return 0;
    // The pointer cannot lie more than 2^32 pixels away, so the product fits 64 bits.
    const int64_t delta = pointerDelta * limit / travel;
    // A single drag asks for at most the full limit in either direction. For example, 28 pixels
    // over a travel of 56 with limit 100 gives 50.
    return Held(delta, -int64_t{limit}, limit);
}

int32_t SideOfThumb(const PixelRect& thumb, bool horizontal, int32_t x, int32_t y)
{
    if (thumb.IsEmpty())
        return 0;
    const int32_t along = horizontal ? x : y;
    const int32_t thumbStart = horizontal ? thumb.left : thumb.top;
    const int32_t thumbEnd = horizontal ? thumb.right : thumb.bottom;
    // The thumb's start counts as level with it, and its end counts as past it, so a point exactly
    // at thumbEnd returns 1.
    if (along < thumbStart)
        return -1;
    if (along >= thumbEnd)
        return 1;
    return 0;
}

} // namespace DIDizozodor
