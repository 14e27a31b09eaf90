#pragma once

// One image slot of a view: the descriptor text as written, what it says once parsed, and
// the image it borrows from a host's table.

#include "framework/core/portable/UIString.h"

#include <cstdint>

#include <windows.h>

namespace DIDizozodor {

struct ImageEntry;

struct ImageDescriptor {
    UIString text;
    UIString imageName;
    // Set once a load was tried for this text; a failed load is not tried again until the
    // text is given anew.
    bool parseAttempted = false;
    ImageEntry* entry = nullptr;
    // Offsets from the view's top-left corner (left, top, right, bottom); all zero = the view.
    int32_t destRect[4] = {0, 0, 0, 0};
    RECT sourceRect = {};
    RECT cornerRect = {};
    uint8_t fade = 255;
    bool hole = false;
    bool tileX = false;
    bool tileY = false;

    // Back to the defaults (text included).
    void Reset();
    // What a view does with a new descriptor text: nothing when it equals the current text and
    // the image is loaded; otherwise the record is reset and takes the text, so that giving
    // the same text again retries an image that failed. Answers whether it changed (the view
    // then invalidates itself).
    bool Assign(const wchar_t* newText);
};

} // namespace DIDizozodor
