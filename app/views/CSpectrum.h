#pragma once

// The level meter's native child window: it paints the current levels of a LevelDisplay on
// every WM_PAINT and knows nothing else. Its class has no background brush, since every paint
// covers the whole client area and an erase in between would flicker. The wrapper destroys
// its window when it goes first. Window thread only.

#include <windows.h>

#include "app/spectrum/LevelDisplay.h"
#include "app/views/MeterCanvas.h"
#include "framework/core/CWindowWnd.h"
#include "framework/core/OwnedHandle.h"

class CSpectrum : public DIDizozodor::CWindowWnd {
public:
    static constexpr const wchar_t* kClassName = L"KorvelSpectrumChart";

    // `levels` must outlive the window.
    explicit CSpectrum(const LevelDisplay& levels) : levels_(levels) {}
    ~CSpectrum() override;

    const wchar_t* ClassName() const override { return kClassName; }
    // A new size changes every cell, so the whole area is painted again. The window keeps a DC
    // of its own: it paints ten times a second, and a DC from the shared cache is made ready
    // again for every paint (under some systems, its default font looked up anew each time).
    uint32_t ClassStyle() const override { return CS_HREDRAW | CS_VREDRAW | CS_OWNDC; }
    LRESULT HandleWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void OnPaint();
    // The one painting path of WM_PAINT and WM_PRINTCLIENT: the part `area` of the meter.
    void PaintMeter(HDC dc, const RECT& area);

    const LevelDisplay& levels_;
    MeterCanvas canvas_;
    // Reused by every paint for the update region.
    DIDizozodor::GdiObject<HRGN> updateRegion_;
};
