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
    PAINTSTRUCT paint = {};
    const HDC dc = ::BeginPaint(hwnd_, &paint);
    if (dc != nullptr)
        PaintMeter(dc, paint.rcPaint);
    // Whatever happened above, the update region is validated here, so that a failed paint
    // cannot come back as an endless stream of WM_PAINT.
    ::EndPaint(hwnd_, &paint);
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
