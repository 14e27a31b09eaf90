#pragma once

// What the label and text view tests share: a host on a real window (fonts are measured
// with its DC), and the ink a drawing left on a DIB found by comparing with the background,
// since fonts map to other faces under Wine and no pixel position can be written down.

#include <windows.h>

#include <cstdint>
#include <vector>

#include "framework/views/ViewHost.h"
#include "tests/framework/render/support/DibCanvas.h"
#include "tests/framework/views/HostTestWindow.h"

namespace LabelTest {

// The smallest rectangle holding every pixel whose colour is not the background's; empty
// when there is none.
inline RECT InkBox(const RenderTest::DibCanvas& canvas, uint32_t background)
{
    const std::vector<uint32_t> pixels = canvas.Pixels();
    RECT box{canvas.Width(), canvas.Height(), 0, 0};
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            if ((pixels[y * canvas.Width() + x] & 0xFFFFFF) == (background & 0xFFFFFF))
                continue;
            box.left = x < box.left ? x : box.left;
            box.top = y < box.top ? y : box.top;
            box.right = x + 1 > box.right ? x + 1 : box.right;
            box.bottom = y + 1 > box.bottom ? y + 1 : box.bottom;
        }
    }
    return box.right > box.left ? box : RECT{};
}

inline bool HasInk(const RenderTest::DibCanvas& canvas, uint32_t background)
{
    const RECT box = InkBox(canvas, background);
    return box.right > box.left;
}

// The pixels of `canvas` closer to `color` than to the background, per channel within
// `tolerance`.
inline int CountNear(const RenderTest::DibCanvas& canvas, uint32_t color, int tolerance = 40)
{
    int count = 0;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const uint32_t pixel = canvas.Pixel(x, y);
            bool within = true;
            for (int shift = 0; shift < 24; shift += 8) {
                const int a = static_cast<int>((pixel >> shift) & 0xFF);
                const int b = static_cast<int>((color >> shift) & 0xFF);
                within = within && (a - b <= tolerance && b - a <= tolerance);
            }
            count += within ? 1 : 0;
        }
    }
    return count;
}

// A host on a visible window, so its fonts can be measured.
class WindowedHost {
public:
    WindowedHost(int width = 320, int height = 200)
    {
        window.Create(40, 40, width, height);
        host.AttachWindow(window.Handle());
    }
    DIDizozodor::ViewHost host;
    HostTest::HostTestWindow window{host};
};

} // namespace LabelTest
