#pragma once

// The panel as the screen shows it, for tests that compare what two panels show.

#include <windows.h>

#include <cstdint>
#include <vector>

#include "tests/app/shell/PanelTestWindow.h"
#include "tests/app/views/MeterPixels.h"

// The client area as the screen shows it, without the meter, whose chart draws on a clock.
class PanelPixels {
public:
    explicit PanelPixels(PanelTestWindow& window)
    {
        RECT client = {};
        ::GetClientRect(window.Handle(), &client);
        width_ = client.right;
        height_ = client.bottom;
        if (DIDizozodor::BaseView* meter = window.Host().FindViewByName(L"spectrum_music"))
            meter_ = meter->GetBounds();
        ::UpdateWindow(window.Handle());
        MeterTest::PixelCanvas canvas(width_, height_, 0);
        if (!canvas.IsValid() || !MeterTest::ReadWindowPixels(window.Handle(), canvas))
            return;
        ::GdiFlush();
        pixels_.assign(canvas.Bits(), canvas.Bits() + static_cast<size_t>(width_) * static_cast<size_t>(height_));
        read_ = true;
    }

    // Pixels outside the meter that differ, and the first of them.
    int DifferencesFrom(const PanelPixels& other, POINT& first) const
    {
        if (!read_ || !other.read_ || width_ != other.width_ || height_ != other.height_)
            return -1;
        int count = 0;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const POINT at = {x, y};
                if (::PtInRect(&meter_, at))
                    continue;
                const size_t index = static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
                // A window surface may keep no alpha.
                if ((pixels_[index] ^ other.pixels_[index]) & 0xFFFFFF) {
                    if (count++ == 0)
                        first = at;
                }
            }
        }
        return count;
    }

private:
    bool read_ = false;
    int width_ = 0;
    int height_ = 0;
    RECT meter_ = {};
    std::vector<uint32_t> pixels_;
};

inline void ShowAt(HWND window, int x, int y)
{
    ::SetWindowPos(window, HWND_TOP, x, y, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW | SWP_NOACTIVATE);
    ::UpdateWindow(window);
}
