/*
 * Turns encoded image bytes into an ImageEntry whose pixels live in a DIB section. The image is
 * decoded, a bitmap of its size is made through the given factory, and the pixels are written into
 * the bitmap's memory as premultiplied BGRA. ReleaseImageEntry undoes this, freeing the pixels
 * before the record.
 */
#include "framework/resources/ImageEntry.h"

#include "framework/resources/portable/ImagePixels.h"

#include <atomic>

namespace DIDizozodor {

uint64_t NextImageGeneration()
{
    static std::atomic<uint64_t> last{0};
    // Pre-incrementing from 0 makes the first generation 1. The atomic keeps concurrent callers
    // from drawing the same value.
    return ++last;
}

HBITMAP CreateTopDownDib(int width, int height, void** bits)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // negative: the first row in memory is the top one
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    info.bmiHeader.biSizeImage = static_cast<DWORD>(width) * static_cast<DWORD>(height) * 4;
    *bits = nullptr;
    return ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, bits, nullptr, 0);
}

std::unique_ptr<ImageEntry> DecodeImageBytes(const void* bytes, size_t length, uint32_t maskColor,
                                             DibFactory makeDib)
{
    DecodedImage image;
    if (!image.Decode(bytes, length))
        return nullptr;
    void* bits = nullptr;
    GdiObject<HBITMAP> bitmap(makeDib(image.Width(), image.Height(), &bits));
    // A bitmap without pixel memory is as useless as none; both fail without writing.
    if (!bitmap || bits == nullptr)
        return nullptr;

    auto entry = std::make_unique<ImageEntry>();
    // The pixel count is taken in size_t so that width times height cannot overflow int. hasAlpha
    // is whatever the conversion reports.
    const size_t count = static_cast<size_t>(image.Width()) * static_cast<size_t>(image.Height());
    entry->hasAlpha = ConvertToPremultipliedBgra(image.Rgba(), count, maskColor, static_cast<uint8_t*>(bits));
    entry->bitmap = std::move(bitmap);
    entry->bits = static_cast<uint32_t*>(bits);
    entry->width = image.Width();
    entry->height = image.Height();
    return entry;
}

void ReleaseImageEntry(ImageEntry* entry, bool deleteRecord)
{
    if (entry == nullptr)
        return;
    entry->bitmap.reset();
    // `bits` pointed into the bitmap just freed, so it is cleared rather than left dangling.
    // Without deleteRecord, the emptied record stays with its caller.
    entry->bits = nullptr;
    entry->unshiftedBits.reset();
    if (deleteRecord)
        delete entry;
}

} // namespace DIDizozodor
