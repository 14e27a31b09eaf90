#pragma once

// One loaded image: a premultiplied 32-bit top-down DIB section and its properties. Owned by
// the image table that holds it; views only borrow it.

#include "framework/core/OwnedHandle.h"
#include "framework/core/portable/UIString.h"

#include <cstddef>
#include <cstdint>
#include <memory>

#include <windows.h>

namespace DIDizozodor {

// A value no image has had before in this process; never 0.
uint64_t NextImageGeneration();

struct ImageEntry {
    GdiObject<HBITMAP> bitmap;
    // The DIB's own pixel memory: bytes B, G, R, A per pixel, colors premultiplied by alpha.
    uint32_t* bits = nullptr;
    // Kept only for images that take part in the global color shift.
    std::unique_ptr<uint32_t[]> unshiftedBits;
    int32_t width = 0;
    int32_t height = 0;
    bool hasAlpha = false;
    bool hslAdjustable = false;
    UIString resType;
    uint32_t maskColor = 0;
    // New whenever the record may hold other pixels, so that copies made from the old ones
    // are known to be stale: an image moved into the record brings its own, and whatever
    // changes `bits` in place (the color shift) takes a new one. Never reused.
    uint64_t generation = NextImageGeneration();
};

// Makes a 32-bit top-down DIB section of width x height; the platform's own by default, a
// stand-in in tests. Answers the bitmap and its pixel memory, or null.
using DibFactory = HBITMAP (*)(int width, int height, void** bits);
[[nodiscard]] HBITMAP CreateTopDownDib(int width, int height, void** bits);

// Decodes image file bytes into a new entry (mask applied, hslAdjustable false, no copy of
// the pixels). None when the bytes do not decode, exceed the caps, or the bitmap cannot be
// made; nothing is left allocated then.
[[nodiscard]]
std::unique_ptr<ImageEntry> DecodeImageBytes(const void* bytes, size_t length, uint32_t maskColor,
                                             DibFactory makeDib = CreateTopDownDib);

// Deletes the bitmap (and with it `bits`) and the pixel copy; with deleteRecord also the
// record, which must have come from DecodeImageBytes.
void ReleaseImageEntry(ImageEntry* entry, bool deleteRecord);

} // namespace DIDizozodor
