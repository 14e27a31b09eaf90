/*
 * Places the pieces of one laid-out markup line vertically and draws them. PieceTop turns a
 * vertical position into a top edge, and MarkupLine::Place applies it to each piece after shifting
 * the piece right by the line's offset.
 */
#include "framework/render/portable/MarkupLine.h"

namespace DIDizozodor {

int32_t PieceTop(MarkupVerticalPosition position, int32_t lineTop, int32_t lineHeight, int32_t height)
{
    switch (position) {
    case MarkupVerticalPosition::kTop:
        return lineTop;
    case MarkupVerticalPosition::kCenter:
        // Halves the spare height, rounding toward zero: lineTop 10, lineHeight 20 and height 7
        // give 16.
        return lineTop + (lineHeight - height) / 2;
    case MarkupVerticalPosition::kBottom:
        break;
    }
    // kBottom and any value outside the enum both end here; a piece taller than the line gets a
    // top above lineTop.
    return lineTop + lineHeight - height;
}

int32_t MarkupLine::Place(MarkupTextSurface* surface, int32_t lineTop, int32_t lineHeight, int32_t offset) const
{
    int32_t imageBottom = INT32_MIN;
    for (const MarkupPiece& piece : pieces_) {
        const int32_t x = piece.x + offset;
        if (piece.image != nullptr) {
            // An image as high as the line or higher sits on the line's bottom whatever the
            // position asks.
            const MarkupVerticalPosition position =
                piece.height < lineHeight ? piece.position : MarkupVerticalPosition::kBottom;
            const int32_t top = PieceTop(position, lineTop, lineHeight, piece.height);
            // Recorded even without a surface or for a zero-sized image, so a call with a null
            // surface still measures where the images end.
            imageBottom = top + piece.height;
            if (surface != nullptr && piece.width > 0 && piece.height > 0)
                surface->DrawImage(piece.image, PixelRect{x, top, x + piece.width, top + piece.height}, piece.source);
        } else if (surface != nullptr && piece.count > 0) {
            const int32_t top = PieceTop(piece.position, lineTop, lineHeight, piece.height);
            surface->DrawRun(piece.font, x, top, piece.text, piece.count, piece.color, piece.selected);
        }
    }
    return imageBottom;
}

} // namespace DIDizozodor
