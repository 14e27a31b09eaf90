#include "framework/controls/GifFrames.h"

#include <cstring>

#include "framework/core/ComPtr.h"
#include "framework/core/OwnedHandle.h"

namespace DIDizozodor {

namespace {

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

constexpr PROPID kFrameDelayTag = 0x5100;
constexpr UINT kFastestDelayMs = 100;

struct GlobalMemoryTraits {
    using Handle = HGLOBAL;
    static Handle Invalid() { return nullptr; }
    static bool IsValid(Handle handle) { return handle != nullptr; }
    static void Close(Handle handle) { ::GlobalFree(handle); }
};
using OwnedGlobalMemory = OwnedHandle<GlobalMemoryTraits>;

// A stream over a copy of the bytes that frees the copy with its last reference. GDI+ keeps
// a reference of its own for as long as the image lives, so ours goes as soon as the image
// is loaded or has failed to load.
ComPtr<IStream> StreamOver(const std::vector<uint8_t>& bytes)
{
    OwnedGlobalMemory memory(::GlobalAlloc(GMEM_MOVEABLE, bytes.size()));
    if (!memory)
        return nullptr;
    void* at = ::GlobalLock(memory.get());
    if (at == nullptr)
        return nullptr;
    std::memcpy(at, bytes.data(), bytes.size());
    ::GlobalUnlock(memory.get());
    ComPtr<IStream> stream;
    if (FAILED(::CreateStreamOnHGlobal(memory.get(), TRUE, stream.put())) || stream == nullptr)
        return nullptr;
    // The stream frees the block from now on.
    (void)memory.release();
    return stream;
}

std::vector<UINT> ReadDelays(GpImage* image)
{
    UINT size = 0;
    if (GdipGetPropertyItemSize(image, kFrameDelayTag, &size) != Ok || size < sizeof(PropertyItem))
        return {};
    // Aligned for the item header; the values follow it in the same block.
    std::vector<uint64_t> block((size + sizeof(uint64_t) - 1) / sizeof(uint64_t));
    PropertyItem* item = reinterpret_cast<PropertyItem*>(block.data());
    if (GdipGetPropertyItem(image, kFrameDelayTag, size, item) != Ok || item->value == nullptr)
        return {};
    const char* blockEnd = reinterpret_cast<const char*>(block.data()) + size;
    const char* valuesAt = static_cast<const char*>(item->value);
    if (valuesAt < reinterpret_cast<const char*>(block.data()) || valuesAt > blockEnd)
        return {};
    // Never past what GDI+ wrote, whatever the item's own length claims.
    const size_t available = static_cast<size_t>(blockEnd - valuesAt);
    const size_t count = (item->length < available ? item->length : available) / sizeof(uint32_t);
    std::vector<UINT> delays(count);
    for (size_t i = 0; i < count; ++i) {
        uint32_t stored = 0;
        std::memcpy(&stored, valuesAt + i * sizeof(uint32_t), sizeof(stored));
        delays[i] = GifFrames::DelayFromStored(stored);
    }
    return delays;
}

} // namespace

UINT GifFrames::DelayFromStored(uint32_t stored)
{
    const uint64_t centiseconds = stored & 0xFFFFu;
    if (centiseconds <= 1)
        return kFastestDelayMs;
    return static_cast<UINT>(centiseconds * 10u);
}

bool GifFrames::Load(const std::vector<uint8_t>& bytes)
{
    Clear();
    if (bytes.empty())
        return false;
    ComPtr<IStream> stream = StreamOver(bytes);
    if (!stream)
        return false;
    GpImage* loaded = nullptr;
    if (GdipLoadImageFromStream(stream.get(), &loaded) != Ok || loaded == nullptr)
        return false;
    GdiplusImage image(loaded);
    UINT dimensions = 0;
    GUID dimension = {};
    UINT frames = 0;
    // The first dimension is time for a GIF and a page or resolution for others; any of them
    // is a list of frames.
    if (GdipImageGetFrameDimensionsCount(image.get(), &dimensions) != Ok || dimensions == 0
        || GdipImageGetFrameDimensionsList(image.get(), &dimension, 1) != Ok
        || GdipImageGetFrameCount(image.get(), &dimension, &frames) != Ok || frames == 0)
        return false;
    delaysMs_ = ReadDelays(image.get());
    image_ = std::move(image);
    dimension_ = dimension;
    frameCount_ = frames;
    return true;
}

void GifFrames::Clear()
{
    image_.reset();
    dimension_ = GUID{};
    frameCount_ = 0;
    delaysMs_.clear();
}

UINT GifFrames::DelayMs(uint32_t frame) const
{
    return IsAnimated() && frame < frameCount_ ? delaysMs_[frame] : 0;
}

SIZE GifFrames::ImageSize() const
{
    UINT width = 0;
    UINT height = 0;
    if (!image_ || GdipGetImageWidth(image_.get(), &width) != Ok || GdipGetImageHeight(image_.get(), &height) != Ok)
        return SIZE{0, 0};
    return SIZE{static_cast<LONG>(width), static_cast<LONG>(height)};
}

bool GifFrames::SelectFrame(uint32_t frame)
{
    return image_ && frame < frameCount_ && GdipImageSelectActiveFrame(image_.get(), &dimension_, frame) == Ok;
}

bool GifFrames::Draw(HDC dc, const RECT& target) const
{
    if (!image_ || dc == nullptr || target.right <= target.left || target.bottom <= target.top)
        return false;
    GpGraphics* made = nullptr;
    if (GdipCreateFromHDC(dc, &made) != Ok || made == nullptr)
        return false;
    GdiplusGraphics graphics(made);
    // The default filter samples past the frame's edge and leaves a half-transparent rim
    // around a stretched frame; whole source pixels, centred, keep the edges opaque.
    GdipSetInterpolationMode(graphics.get(), InterpolationModeNearestNeighbor);
    GdipSetPixelOffsetMode(graphics.get(), PixelOffsetModeHalf);
    return GdipDrawImageRectI(graphics.get(), image_.get(), target.left, target.top, target.right - target.left,
                              target.bottom - target.top) == Ok;
}

} // namespace DIDizozodor
