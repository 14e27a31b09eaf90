#pragma once

// One call of inline-markup text drawing or measuring, as a view makes it: aligned in its
// rectangle by a first measuring pass, links coloured for the pointer over them, links
// recorded into the caller's slots. Needs no operating system.

#include "framework/core/portable/UIString.h"
#include "framework/render/portable/PixelRect.h"
#include "framework/render/portable/MarkupTextSurface.h"

#include <cstdint>

namespace DIDizozodor {

struct MarkupTextCall {
    // In: the area. Out, with kMarkupCalcRect: the area the text takes.
    PixelRect rect;
    const wchar_t* text = nullptr;
    const wchar_t* textEnd = nullptr;
    uint32_t color = 0;
    uint32_t linkColor = 0;
    uint32_t linkHoverColor = 0;
    uint32_t styleFlags = 0;
    // Parallel arrays of linkCount slots, or null. In, linkCount is the number of slots, and
    // their rectangles from the previous call are hit-tested against the pointer; out, it is
    // the number of slots used, never more than there are (0 without arrays). Slots left
    // unused are emptied.
    PixelRect* linkRects = nullptr;
    UIString* linkTargets = nullptr;
    int32_t linkCount = 0;
    int32_t pointerX = -1;
    int32_t pointerY = -1;
};

// Lays out, and without kMarkupCalcRect draws, the call's text. Nothing without a text;
// nothing is drawn into a rectangle without area, nor measured in one without width.
void RunMarkupText(MarkupTextCall& call, MarkupTextSurface& surface);

} // namespace DIDizozodor
