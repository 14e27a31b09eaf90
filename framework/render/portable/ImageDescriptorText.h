#pragma once

// The image descriptor language of the layout files: either a bare image name, or items
// key='value' separated by a space ("file='knob.png' corner='4,4,4,4' fade='200'"). Needs no
// operating system.

#include "framework/core/portable/UIString.h"
#include "framework/render/portable/PixelRect.h"

#include <cstdint>

namespace DIDizozodor {

// What a descriptor text says. Defaults are those of an image drawn whole and plain.
struct ImageDescriptorFields {
    UIString imageName;
    // "restype" as written; used only when `fromResource` ("res" was given).
    UIString resType;
    bool fromResource = false;
    uint32_t maskColor = 0;
    bool hslAdjustable = false;
    // Offsets from the view's top-left corner; all zero means the whole view.
    PixelRect dest;
    // Part of the bitmap; all zero means the whole bitmap.
    PixelRect source;
    // Nine-grid insets (widths of the left and right borders, heights of top and bottom).
    PixelRect corner;
    uint8_t fade = 255;
    bool hole = false;
    bool tileX = false;
    bool tileY = false;
};

// Parses `text` (null counts as empty) into `fields`, which is first reset to the defaults
// with `imageName` the whole text. Never reads past the terminator; malformed items end the
// list, and what was read before them stays.
void ParseImageDescriptorText(const wchar_t* text, ImageDescriptorFields* fields);

// Four signed decimal numbers, each read from the character after the one where the previous
// stopped; a missing number reads as 0. Numbers beyond the 32-bit range saturate.
PixelRect ParseRectText(const wchar_t* text, const wchar_t* end);

} // namespace DIDizozodor
