/*
 * Computes container rectangles by widening the PixelRect edges into a WideRect, adding and
 * subtracting in 64 bits, and then holding each edge with ClampViewCoordinate. The content
 * rectangle takes away the inset and the thickness of each shown bar. The scrolled rectangle also
 * shifts by each shown bar's position and grows by its range. The floating child rectangle adds
 * the parent-size fractions to the child's preset origin and size.
 */
#include "framework/views/portable/ContainerGeometry.h"

namespace DIDizozodor {

PixelRect WideRect::Held() const
{
    return PixelRect{ClampViewCoordinate(left), ClampViewCoordinate(top), ClampViewCoordinate(right),
                     ClampViewCoordinate(bottom)};
}

PixelRect ContainerContentRect(const PixelRect& bounds, const PixelRect& inset, const ScrollAxisState& vertical,
                               const ScrollAxisState& horizontal)
{
    // Widening before the inset is subtracted means that large edges and insets cannot overflow
    // int32 in the intermediate sums.
    WideRect rc = WideRect::From(bounds);
    rc.left += inset.left;
    rc.top += inset.top;
    rc.right -= inset.right;
    rc.bottom -= inset.bottom;
    // A vertical bar sits on the right, so only the right edge gives up its thickness.
    if (vertical.shown)
        rc.right -= vertical.thickness;
    if (horizontal.shown)
        rc.bottom -= horizontal.thickness;
    return rc.Held();
}

PixelRect ScrolledContentRect(const PixelRect& bounds, const PixelRect& inset, const ScrollAxisState& vertical,
                              const ScrollAxisState& horizontal)
{
    WideRect rc = WideRect::From(bounds);
    rc.left += inset.left;
    rc.top += inset.top;
    rc.right -= inset.right;
    rc.bottom -= inset.bottom;
    // With bounds top 0 and bottom 100, no inset, position 30 and range 200, top becomes -30 and
    // bottom becomes 100 - 30 + 200 = 270. Only a shown bar contributes its scroll offsets.
    if (vertical.shown) {
        rc.top -= vertical.position;
        rc.bottom -= vertical.position;
        rc.bottom += vertical.range;
        rc.right -= vertical.thickness;
    }
    if (horizontal.shown) {
        rc.left -= horizontal.position;
        rc.right -= horizontal.position;
        rc.right += horizontal.range;
        rc.bottom -= horizontal.thickness;
    }
    return rc.Held();
}

PixelRect FloatingChildRect(int64_t parentWidth, int64_t parentHeight, int32_t originX, int32_t originY,
                            int32_t width, int32_t height, const FloatFractions& fractions)
{
    WideRect rc;
    // The left and right edges use separate fractions of the same parent width, so a child can
    // stretch as its parent grows.
    rc.left = ScaleByFraction(parentWidth, fractions.left) + originX;
    rc.top = ScaleByFraction(parentHeight, fractions.top) + originY;
    rc.right = ScaleByFraction(parentWidth, fractions.right) + originX + width;
    rc.bottom = ScaleByFraction(parentHeight, fractions.bottom) + originY + height;
    return rc.Held();
}

} // namespace DIDizozodor
