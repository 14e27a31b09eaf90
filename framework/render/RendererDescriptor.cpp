// Image descriptors: parsed and their image looked up once, then clamped and blitted.

#include "framework/render/Renderer.h"

#include "framework/render/ImageDescriptor.h"
#include "framework/render/RectConversion.h"
#include "framework/render/portable/ImageBlitPlan.h"
#include "framework/render/portable/ImageDescriptorText.h"
#include "framework/resources/ImageEntry.h"

#include <algorithm>

namespace DIDizozodor {

namespace {

bool IsZero(const RECT& rect)
{
    return rect.left == 0 && rect.top == 0 && rect.right == 0 && rect.bottom == 0;
}

// Parses the text into the descriptor and asks for its image; none when it cannot be had.
ImageEntry* LoadDescriptorImage(Renderer::ImageLookup lookup, void* context, ImageDescriptor& d)
{
    ImageDescriptorFields fields;
    ParseImageDescriptorText(d.text.Text(), &fields);
    d.imageName = fields.imageName;
    d.destRect[0] = fields.dest.left;
    d.destRect[1] = fields.dest.top;
    d.destRect[2] = fields.dest.right;
    d.destRect[3] = fields.dest.bottom;
    d.sourceRect = ToRect(fields.source);
    d.cornerRect = ToRect(fields.corner);
    d.fade = fields.fade;
    d.hole = fields.hole;
    d.tileX = fields.tileX;
    d.tileY = fields.tileY;
    if (d.imageName.IsBlank())
        return nullptr;
    const wchar_t* resType = fields.fromResource && !fields.resType.IsBlank() ? fields.resType.Text() : nullptr;
    return lookup(context, d.imageName.Text(), resType, fields.maskColor, fields.hslAdjustable);
}

} // namespace

bool Renderer::PaintImageDescriptorFrom(HDC dc, ImageLookup lookup, void* context, const RECT& viewRect,
                                        const RECT& paint, ImageDescriptor& d)
{
    if (d.entry == nullptr) {
        // Without a table there was no real try: the view may get a host later.
        if (lookup == nullptr || d.parseAttempted)
            return false;
        d.parseAttempted = true;
        if (d.text.IsBlank())
            return false;
        ImageEntry* entry = LoadDescriptorImage(lookup, context, d);
        if (entry == nullptr)
            return false;
        d.entry = entry;
        if (IsZero(d.sourceRect))
            d.sourceRect = RECT{0, 0, entry->width, entry->height};
    }
    // The image may have been replaced in its table by one of another size.
    d.sourceRect.right = std::min<LONG>(d.sourceRect.right, d.entry->width);
    d.sourceRect.bottom = std::min<LONG>(d.sourceRect.bottom, d.entry->height);
    if (dc == nullptr)
        return true;
    const PixelRect view = ToPixelRect(viewRect);
    const PixelRect dest =
        DescriptorDestination(view, PixelRect{d.destRect[0], d.destRect[1], d.destRect[2], d.destRect[3]});
    if (RectsOverlap(dest, view) && RectsOverlap(dest, ToPixelRect(paint)))
        BlitImageEntry(dc, *d.entry, ToRect(dest), paint, d.sourceRect, d.cornerRect, d.fade, d.hole, d.tileX,
                       d.tileY);
    return true;
}

} // namespace DIDizozodor
