#pragma once

// What laying out and drawing inline-markup text asks of the platform: fonts and their
// measures, the width of a run of characters, images and their sizes, and the drawing of
// runs and images. GDI answers it on Windows; tests answer it with made-up measures. Needs no
// operating system.

#include "framework/render/portable/PixelRect.h"

#include <cstdint>

namespace DIDizozodor {

// A font or an image as the surface knows it; the layout only hands it back. Null is none.
using MarkupFont = const void*;
using MarkupImage = const void*;

struct MarkupFontFacts {
    // The face the font was asked for; valid while the font lives.
    const wchar_t* face = L"";
    int32_t size = 0;
    bool bold = false;
    bool underline = false;
    bool italic = false;
    int32_t height = 0;
    int32_t externalLeading = 0;
    // Room an italic font's slant takes past the pen: the magnitude of the space
    // character's trailing (C) spacing.
    int32_t italicOverhang = 0;
};

struct MarkupImageFacts {
    int32_t width = 0;
    int32_t height = 0;
};

struct MarkupRunFit {
    // How many of the characters fit, and their width.
    int32_t count = 0;
    int32_t width = 0;
};

class MarkupTextSurface {
public:
    // The font text starts in; never null.
    virtual MarkupFont DefaultFont() = 0;
    // The font declared under `id`, or the default font when none is.
    virtual MarkupFont FontById(int32_t id) = 0;
    // A font of exactly this style, found or made; null when none can be had. `face` holds
    // `faceLength` characters and need not be terminated.
    virtual MarkupFont FontByStyle(const wchar_t* face, int32_t faceLength, int32_t size, bool bold,
                                   bool underline, bool italic) = 0;
    virtual MarkupFontFacts DescribeFont(MarkupFont font) = 0;
    // The longest start of text[0..count) whose width in `font` is at most maxWidth (all of
    // it when it fits; none when maxWidth is below the first character's width).
    virtual MarkupRunFit FitRun(MarkupFont font, const wchar_t* text, int32_t count, int32_t maxWidth) = 0;
    // The image of that name (a resource id with a resource type), loaded on first use; null
    // when it cannot be had.
    virtual MarkupImage ImageByName(const wchar_t* name, const wchar_t* resType, uint32_t maskColor) = 0;
    virtual MarkupImageFacts DescribeImage(MarkupImage image) = 0;

    // Draws `count` characters with the top-left of their cell at (x, y); on the host's
    // selected-background colour when `selected`. Colours are 0xAARRGGBB.
    virtual void DrawRun(MarkupFont font, int32_t x, int32_t y, const wchar_t* text, int32_t count, uint32_t color,
                         bool selected) = 0;
    virtual void DrawImage(MarkupImage image, const PixelRect& dest, const PixelRect& source) = 0;

protected:
    ~MarkupTextSurface() = default;
};

// The style flags the layout reads; they are the platform's DrawText values.
constexpr uint32_t kMarkupCenter = 0x1;
constexpr uint32_t kMarkupRight = 0x2;
constexpr uint32_t kMarkupVCenter = 0x4;
constexpr uint32_t kMarkupBottom = 0x8;
constexpr uint32_t kMarkupWordBreak = 0x10;
constexpr uint32_t kMarkupSingleLine = 0x20;
constexpr uint32_t kMarkupCalcRect = 0x400;
constexpr uint32_t kMarkupEndEllipsis = 0x8000;

} // namespace DIDizozodor
