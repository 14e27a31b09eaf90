#pragma once

// Draws a label's text effects with GDI+ as a TextEffectPlan lays them out: the glow, the
// outline, the shadow, then the text. GDI+ must be started. UI thread only.

#include <windows.h>

#include <cstdint>

#include "framework/views/portable/TextEffectPlan.h"

namespace DIDizozodor {

class TextEffectPainter {
public:
    // The text in `font` (the dc's own font when null), aligned within the plan's rectangles
    // as `textStyle`'s DT_ flags say. False when GDI+ failed somewhere; what failed and what
    // would have come after it is not drawn.
    static bool Paint(HDC dc, HFONT font, uint32_t textStyle, const wchar_t* text, const TextEffectPlan& plan);
};

} // namespace DIDizozodor
