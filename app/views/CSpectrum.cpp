#include "app/views/CSpectrum.h"

#include "app/spectrum/SpectrumLevels.h"

CSpectrum::~CSpectrum()
{
    if (hwnd_ != nullptr)
        ::DestroyWindow(hwnd_);
}

LRESULT CSpectrum::HandleWindowMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_PRINTCLIENT: {
        RECT client = {};
        ::GetClientRect(hwnd_, &client);
        PaintMeter(reinterpret_cast<HDC>(wParam), client);
        return 0;
    }
    case WM_ERASEBKGND:
        // The paint covers everything; erasing first would only flash.
        return 1;
    default:
        return CWindowWnd::HandleWindowMessage(message, wParam, lParam);
    }
}

void CSpectrum::OnPaint()
{
    // The meter paints ten times a second. BeginPaint makes its DC ready anew for every clip
    // region (under Wine it recomputes the visible region and selects the default font again,
    // which re-reads the X resources): about a third of the meter's processor time. The own DC
    // needs none of that, so the update region is taken and validated here, exactly as it was
    // read: an area invalidated by the spectrum thread in between stays invalid for the next
    // WM_PAINT instead of being validated unpainted.
    if (!updateRegion_)
        updateRegion_.reset(::CreateRectRgn(0, 0, 0, 0));
    RECT area = {};
    if (!updateRegion_ || ::GetUpdateRgn(hwnd_, updateRegion_.get(), FALSE) == ERROR
        || ::GetRgnBox(updateRegion_.get(), &area) == ERROR) {
        // Whatever happens, the scope validates the update region, so that a failed paint
        // cannot come back as an endless stream of WM_PAINT.
        const DIDizozodor::PaintScope paint(hwnd_);
        if (paint.get() != nullptr)
            PaintMeter(paint.get(), paint.Area());
        return;
    }
    ::ValidateRgn(hwnd_, updateRegion_.get());
    if (::IsRectEmpty(&area))
        return;
    const DIDizozodor::WindowDeviceContext dc(hwnd_);
    PaintMeter(dc.get(), area);
}

void CSpectrum::PaintMeter(HDC dc, const RECT& area)
{
    if (dc == nullptr)
        return;
    RECT client = {};
    ::GetClientRect(hwnd_, &client);
    if (::IsRectEmpty(&client))
        return;
    if (!canvas_.Prepare(client.right, client.bottom)) {
        // Too small for a cell, or the pictures could not be made: black, never garbage.
        ::FillRect(dc, &area, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
        return;
    }
    float levels[kLevelCount];
    canvas_.Compose(ColumnsFromLevels(levels_.CopyLevels(levels) ? levels : nullptr));
    canvas_.CopyTo(dc, area);
}
