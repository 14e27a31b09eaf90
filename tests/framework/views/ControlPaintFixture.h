#pragma once

// The control host of ControlViewFixture.h for tests that paint one view at a time into a
// DIB: solid test images named by their colour, and the view under test replaced at will.

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "tests/framework/render/support/DibCanvas.h"
#include "tests/framework/views/ControlViewFixture.h"

namespace HostTest {

constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kGreen = 0xFF00FF00;
constexpr uint32_t kBlue = 0xFF0000FF;
constexpr uint32_t kYellow = 0xFFFFFF00;
constexpr uint32_t kGray = 0xFF808080;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kCyan = 0xFF00FFFF;
constexpr uint32_t kMagenta = 0xFFFF00FF;
constexpr uint32_t kBlack = 0xFF000000;

// Painted pixels compare without their alpha, which GDI text leaves at zero.
inline uint32_t Rgb(uint32_t pixel)
{
    return pixel & 0xFFFFFF;
}

struct SolidImage {
    const wchar_t* name;
    uint32_t color;
};

class ControlPaintTest : public ControlViewTest {
protected:
    // Call through ASSERT_NO_FATAL_FAILURE: a missing image ends the set-up.
    template <size_t N>
    void AddSolidImages(const SolidImage (&images)[N])
    {
        for (const SolidImage& image : images)
            ASSERT_NE(nullptr, host.AddImageEntry(image.name, RenderTest::MakeImage(4, 4, std::vector<uint32_t>(16, image.color), false)));
    }

    // Puts a new view of the type in place of the one before.
    template <typename View>
    View* Replace(RECT bounds)
    {
        if (current != nullptr)
            root->RemoveChild(current);
        auto* view = new View;
        current = view;
        return Add(view, bounds);
    }

    BaseView* current = nullptr;
};

} // namespace HostTest
