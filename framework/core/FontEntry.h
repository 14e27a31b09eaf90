#pragma once

// One font of a host's font table (or a default font): the GDI font, the style it was asked
// for and its text metrics, measured once when first needed.

#include <windows.h>

#include <cstdint>

#include "framework/core/OwnedHandle.h"
#include "framework/core/portable/UIString.h"

namespace DIDizozodor {

struct FontEntry {
    GdiObject<HFONT> font;
    UIString faceName;
    int32_t size = 0; // character height in pixels
    bool bold = false;
    bool underline = false;
    bool italic = false;
    TEXTMETRICW metrics = {};

    bool HasMetrics() const { return metrics.tmHeight != 0; }
};

// The weight a bold font gets: the stock weight plus 700, which passes the top of the valid
// range (1000) for any stock font heavier than 300, so it is held there.
int32_t BoldWeightFor(int32_t stockWeight);

// A font description derived from the stock GUI font: `face` (at most 31 characters reach
// it), character height `size`, the three styles added to the stock ones, any character set.
LOGFONTW StyledLogFont(const wchar_t* face, int32_t size, bool bold, bool underline, bool italic);

// Measures `entry.metrics` with `dc`; nothing without a dc or a font.
void MeasureFontMetrics(FontEntry& entry, HDC dc);

} // namespace DIDizozodor
