#pragma once

// Inline-markup text on a GDI device context: fonts and images from a markup text host,
// widths measured by GDI in the font as selected (never assumed: the UI font maps to other
// faces on other systems), runs drawn with TextOut and images with the renderer's blit. The
// caller keeps the DC's state around it. UI threads only.

#include "framework/core/OwnedHandle.h"
#include "framework/render/IMarkupTextHost.h"
#include "framework/render/portable/MarkupTextSurface.h"

#include <windows.h>

#include <vector>

namespace DIDizozodor {

class GdiMarkupSurface final : public MarkupTextSurface {
public:
    // Images are drawn only where they meet `paint`.
    GdiMarkupSurface(HDC dc, IMarkupTextHost& host, const RECT& paint);
    GdiMarkupSurface(const GdiMarkupSurface&) = delete;
    GdiMarkupSurface& operator=(const GdiMarkupSurface&) = delete;

    MarkupFont DefaultFont() override;
    MarkupFont FontById(int32_t id) override;
    MarkupFont FontByStyle(const wchar_t* face, int32_t faceLength, int32_t size, bool bold, bool underline,
                           bool italic) override;
    MarkupFontFacts DescribeFont(MarkupFont font) override;
    MarkupRunFit FitRun(MarkupFont font, const wchar_t* text, int32_t count, int32_t maxWidth) override;
    MarkupImage ImageByName(const wchar_t* name, const wchar_t* resType, uint32_t maskColor) override;
    MarkupImageFacts DescribeImage(MarkupImage image) override;
    void DrawRun(MarkupFont font, int32_t x, int32_t y, const wchar_t* text, int32_t count, uint32_t color,
                 bool selected) override;
    void DrawImage(MarkupImage image, const PixelRect& dest, const PixelRect& source) override;

private:
    struct KnownFont {
        const FontEntry* entry;
        MarkupFontFacts facts;
    };

    const FontEntry* EntryOf(MarkupFont font) const;
    void Select(const FontEntry* entry);

    HDC dc_;
    IMarkupTextHost& host_;
    RECT paint_;
    // Stands for the stock GUI font when the host has no default font.
    FontEntry stockFont_;
    const FontEntry* selected_ = nullptr;
    std::vector<KnownFont> known_;
    // The DC's own font comes back when the surface goes: the fonts selected are the host's
    // and may be deleted while the DC lives on.
    KeptOriginalObject font_;
};

} // namespace DIDizozodor
