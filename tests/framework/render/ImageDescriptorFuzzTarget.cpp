// Fuzz entry for the image descriptor language and the image piece geometry. Bytes 0..3 are
// the bitmap's and the view's sizes, byte 4 bit 0 asks for an opaque image, the rest is the
// descriptor text as UTF-16LE. The pieces planned for it must read inside the bitmap, stay
// inside the destination, and be finitely many.

#include "framework/render/portable/ImageBlitPlan.h"
#include "framework/render/portable/ImageDescriptorText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

class CheckingSink : public DIDizozodor::BlitPieceSink {
public:
    CheckingSink(const DIDizozodor::PixelRect& dest, int width, int height) : dest_(dest), width_(width), height_(height) {}

    void DrawPiece(const DIDizozodor::PixelRect& dest, const DIDizozodor::PixelRect& source) override
    {
        Check(!dest.IsEmpty() && !source.IsEmpty());
        Check(source.left >= 0 && source.top >= 0 && source.right <= width_ && source.bottom <= height_);
        Check(dest.left >= dest_.left && dest.top >= dest_.top && dest.right <= dest_.right && dest.bottom <= dest_.bottom);
        area_ += int64_t{dest.Width()} * dest.Height();
    }

    int64_t Area() const { return area_; }

private:
    DIDizozodor::PixelRect dest_;
    int width_;
    int height_;
    int64_t area_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace DIDizozodor;
    if (size < 5)
        return 0;
    const int bitmapWidth = data[0] & 63;
    const int bitmapHeight = data[1] & 63;
    const PixelRect view{7, 9, 7 + (data[2] & 127), 9 + (data[3] & 127)};
    const bool opaque = (data[4] & 1) != 0;
    std::vector<wchar_t> text;
    for (size_t i = 5; i + 1 < size; i += 2) {
        const wchar_t unit = static_cast<wchar_t>(data[i] | (data[i + 1] << 8));
        if (unit == 0)
            break;
        text.push_back(unit);
    }
    text.push_back(L'\0');

    ImageDescriptorFields fields;
    ParseImageDescriptorText(text.data(), &fields);
    Check(fields.imageName.CharCount() <= static_cast<int>(text.size()));
    Check(!fields.imageName.IsBlank() || text.size() == 1);

    ImageBlitRequest request;
    request.dest = DescriptorDestination(view, fields.dest);
    request.paint = view;
    request.source = fields.source.IsZero() ? PixelRect{0, 0, bitmapWidth, bitmapHeight} : fields.source;
    request.corner = fields.corner;
    request.bitmapWidth = bitmapWidth;
    request.bitmapHeight = bitmapHeight;
    request.opaque = opaque && fields.fade == 255;
    request.hole = fields.hole;
    request.tileX = fields.tileX;
    request.tileY = fields.tileY;
    const PixelRect bounded = IntersectRects(request.dest, view);
    CheckingSink sink(request.dest, bitmapWidth, bitmapHeight);
    const size_t pieces = PlanImageBlit(request, sink);
    // Every piece has at least one pixel and no two overlap, so neither the count nor the
    // area can pass the destination's own.
    const int64_t destArea = request.dest.IsEmpty() ? 0 : int64_t{request.dest.Width()} * request.dest.Height();
    Check(static_cast<int64_t>(pieces) <= destArea);
    Check(sink.Area() <= destArea);
    Check(pieces == 0 || !bounded.IsEmpty());
    return 0;
}
