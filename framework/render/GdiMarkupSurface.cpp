/*
 * Implements the markup text surface over a GDI device context, using the host's fonts and images.
 * A null font or an entry without a handle falls back to stockFont_, drawn in the stock GUI font.
 * Select skips reselecting the entry already in the DC, and DescribeFont caches each entry's facts
 * in known_, so GDI is queried once per font. Widths come from GDI in the selected font. Images
 * are drawn by Renderer::BlitImageEntry, limited to paint_.
 */
#include "framework/render/GdiMarkupSurface.h"

#include "framework/render/Renderer.h"
#include "framework/render/portable/ColorMath.h"
#include "framework/render/portable/OnTheFlyFontIds.h"
#include "framework/resources/ImageEntry.h"

#include <cstdlib>

namespace DIDizozodor {

GdiMarkupSurface::GdiMarkupSurface(HDC dc, IMarkupTextHost& host, const RECT& paint)
    : dc_(dc), host_(host), paint_(paint)
{
    known_.reserve(8);
}

const FontEntry* GdiMarkupSurface::EntryOf(MarkupFont font) const
{
    // A null MarkupFont stands for stockFont_, so every caller gets a non-null entry.
    return font != nullptr ? static_cast<const FontEntry*>(font) : &stockFont_;
}

void GdiMarkupSurface::Select(const FontEntry* entry)
{
    // Compared by entry pointer; selected_ changes only when the DC accepted the font.
    if (entry == selected_)
        return;
    HFONT font = entry->font ? entry->font.get() : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    // Refused, the font is tried again with the next run that wants it.
    if (font_.Select(dc_, font))
        selected_ = entry;
}

MarkupFont GdiMarkupSurface::DefaultFont()
{
    const FontEntry* entry = host_.DefaultTextFont();
    // An entry without a font handle counts as none.
    return (entry != nullptr && entry->font) ? entry : &stockFont_;
}

MarkupFont GdiMarkupSurface::FontById(int32_t id)
{
    const FontEntry* entry = host_.DeclaredFont(id);
    // An id with no usable font falls back to the default font rather than null.
    return (entry != nullptr && entry->font) ? entry : DefaultFont();
}

MarkupFont GdiMarkupSurface::FontByStyle(const wchar_t* face, int32_t faceLength, int32_t size, bool bold,
                                         bool underline, bool italic)
{
    const UIString faceText(face, faceLength);
    if (FontEntry* found = host_.FontWithStyle(faceText.Text(), size, bold, underline, italic))
        return found;
    // Never an id a declared font holds: storing under it would replace that font, and free
    // it while views still draw with it.
    const int32_t id = OnTheFlyFontIds::Process().Next([this](int32_t candidate) {
        return host_.DeclaredFont(candidate) != nullptr;
    });
    // With no free id left, no font is made and the caller gets null.
    if (id == OnTheFlyFontIds::kNoId)
        return nullptr;
    FontEntry* made = host_.AddFont(id, faceText.Text(), size, bold, underline, italic);
    return (made != nullptr && made->font) ? made : nullptr;
}

MarkupFontFacts GdiMarkupSurface::DescribeFont(MarkupFont font)
{
    const FontEntry* entry = EntryOf(font);
    // Linear search keyed by entry pointer; a hit skips all GDI queries.
    for (const KnownFont& known : known_) {
        if (known.entry == entry)
            return known.facts;
    }
    MarkupFontFacts facts;
    facts.face = entry->faceName.Text();
    facts.size = entry->size;
    facts.bold = entry->bold;
    facts.underline = entry->underline;
    facts.italic = entry->italic;
    Select(entry);
    // Metrics stored in the entry are used when present; otherwise they are read from the DC, and
    // zeroed on failure so the height becomes 0.
    TEXTMETRICW metrics = entry->metrics;
    if (!entry->HasMetrics() && !::GetTextMetricsW(dc_, &metrics))
        metrics = TEXTMETRICW{};
    facts.height = metrics.tmHeight;
    facts.externalLeading = metrics.tmExternalLeading;
    facts.italic = facts.italic || metrics.tmItalic != 0;
    if (facts.italic) {
        ABC space = {};
        // The overhang is the magnitude of the space's C width, or tmOverhang when that call
        // fails.
        facts.italicOverhang = ::GetCharABCWidthsW(dc_, L' ', L' ', &space) ? std::abs(space.abcC)
                                                                              : metrics.tmOverhang;
    }
    known_.push_back(KnownFont{entry, facts});
    return facts;
}

MarkupRunFit GdiMarkupSurface::FitRun(MarkupFont font, const wchar_t* text, int32_t count, int32_t maxWidth)
{
    MarkupRunFit fit;
    // No text, a negative width or a failed measure answers the default fit.
    if (count <= 0 || maxWidth < 0)
        return fit;
    Select(EntryOf(font));
    INT fitting = 0;
    SIZE size = {};
    if (!::GetTextExtentExPointW(dc_, text, count, maxWidth, &fitting, nullptr, &size))
        return fit;
    // The whole run fits, e.g. 10 characters 80 wide within 100: count 10, width 80.
    if (size.cx <= maxWidth) {
        fit.count = count;
        fit.width = size.cx;
        return fit;
    }
    // Otherwise size holds the whole run, so the fitting prefix is clamped to [0, count] and
    // measured again, e.g. 6 characters within 50.
    fit.count = fitting < 0 ? 0 : (fitting > count ? count : fitting);
    if (fit.count > 0 && ::GetTextExtentPoint32W(dc_, text, fit.count, &size))
        fit.width = size.cx;
    return fit;
}

MarkupImage GdiMarkupSurface::ImageByName(const wchar_t* name, const wchar_t* resType, uint32_t maskColor)
{
    // A null or empty name answers null without asking the host.
    if (name == nullptr || name[0] == L'\0')
        return nullptr;
    const ImageEntry* entry = host_.ImageByNameOrLoad(name, resType, maskColor);
    return (entry != nullptr && entry->bitmap) ? entry : nullptr;
}

MarkupImageFacts GdiMarkupSurface::DescribeImage(MarkupImage image)
{
    const ImageEntry* entry = static_cast<const ImageEntry*>(image);
    // The image must be one ImageByName answered, since it is never null-checked here.
    return MarkupImageFacts{entry->width, entry->height};
}

void GdiMarkupSurface::DrawRun(MarkupFont font, int32_t x, int32_t y, const wchar_t* text, int32_t count,
                               uint32_t color, bool selected)
{
    // Only fully transparent text is skipped; TextOut draws any other alpha opaque.
    if (ColorAlpha(color) == 0)
        return;
    Select(EntryOf(font));
    ::SetTextColor(dc_, ColorToBgr(color));
    // Selected text gets an opaque background in the host's selection colour.
    if (selected) {
        ::SetBkMode(dc_, OPAQUE);
        ::SetBkColor(dc_, ColorToBgr(host_.SelectedBkColor()));
    } else {
        ::SetBkMode(dc_, TRANSPARENT);
    }
    ::TextOutW(dc_, x, y, text, count);
}

void GdiMarkupSurface::DrawImage(MarkupImage image, const PixelRect& dest, const PixelRect& source)
{
    const ImageEntry* entry = static_cast<const ImageEntry*>(image);
    const RECT destRect{dest.left, dest.top, dest.right, dest.bottom};
    const RECT sourceRect{source.left, source.top, source.right, source.bottom};
    // No corner insets, full opacity, no hole or tiling: the source is drawn onto dest where it
    // meets paint_.
    Renderer::BlitImageEntry(dc_, *entry, destRect, paint_, sourceRect, RECT{}, 255, false, false, false);
}

} // namespace DIDizozodor
