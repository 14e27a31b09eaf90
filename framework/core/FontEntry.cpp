/*
 * Builds font descriptions from the stock GUI font with a chosen face, pixel height and styles,
 * and measures a font entry's text metrics by selecting its font into a device context for that
 * one call.
 */
#include "framework/core/FontEntry.h"

namespace DIDizozodor {

namespace {

// The heaviest weight a LOGFONT may ask for.
constexpr int32_t kMaxFontWeight = 1000;

} // namespace

int32_t BoldWeightFor(int32_t stockWeight)
{
    const int32_t weight = stockWeight + FW_BOLD;
    return weight > kMaxFontWeight ? kMaxFontWeight : weight;
}

LOGFONTW StyledLogFont(const wchar_t* face, int32_t size, bool bold, bool underline, bool italic)
{
    LOGFONTW font = {};
    ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof(font), &font);
    ::lstrcpynW(font.lfFaceName, face != nullptr ? face : L"", LF_FACESIZE);
    font.lfCharSet = DEFAULT_CHARSET;
    // A negative height asks for the character height rather than the cell height, so size 16
    // gives lfHeight -16.
    font.lfHeight = -size;
    if (bold)
        font.lfWeight = BoldWeightFor(font.lfWeight);
    if (underline)
        font.lfUnderline = 1;
    if (italic)
        font.lfItalic = 1;
    return font;
}

void MeasureFontMetrics(FontEntry& entry, HDC dc)
{
    if (dc == nullptr || !entry.font)
        return;
    const SelectedObject font(dc, entry.font.get());
    ::GetTextMetricsW(dc, &entry.metrics);
}

} // namespace DIDizozodor
