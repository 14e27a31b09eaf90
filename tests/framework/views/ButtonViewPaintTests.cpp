// Buttons and options painted into a DIB: the image of each state with its fallbacks, the
// foreground images and the hot colour over them, and the text colour of each state.

#include "framework/views/ButtonView.h"
#include "framework/views/OptionView.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/framework/views/ControlPaintFixture.h"

using namespace DIDizozodor;
using namespace HostTest;
using RenderTest::DibCanvas;

namespace {

// Counts the pixels that match the colour once both have gone through Rgb, the same comparison
// every check in this file makes.
int CountOf(const DibCanvas& canvas, uint32_t color)
{
    int count = 0;
    for (uint32_t pixel : canvas.Pixels())
        count += Rgb(pixel) == Rgb(color) ? 1 : 0;
    return count;
}

// Views painted one at a time at (10,10,110,90), with solid images named by their color.
class ButtonPaintTest : public ControlPaintTest {
protected:
    void SetUp() override
    {
        ControlPaintTest::SetUp();
        // Seven solid images, each filled with the colour its name gives, so the colour of a pixel
        // shows which image painted it.
        const SolidImage kImages[] = {{L"red.png", kRed},   {L"green.png", kGreen}, {L"blue.png", kBlue}, {L"yellow.png", kYellow},
                                      {L"gray.png", kGray}, {L"white.png", kWhite}, {L"cyan.png", kCyan}};
        ASSERT_NO_FATAL_FAILURE(AddSolidImages(kImages));
        // Font id 7 is the one the text cases pick with font="7".
        ASSERT_NE(nullptr, host.CreateFontEntry(7, L"Tahoma", 40, true, false, false));
        // Images and font are registered before attaching, so the views' attributes can find them.
        Attach();
    }

    // Replaces the view being painted with a fresh one.
    template <typename View>
    View* Fresh(const wchar_t* attributes)
    {
        // The fresh view takes the last one's place at (10,10,110,90), so no view state carries
        // over between cases; attributes are applied after the placement.
        View* view = Replace<View>(RECT{10, 10, 110, 90});
        view->ApplyAttributePairs(attributes);
        return view;
    }

    // Paints the current view alone into the canvas's DC, over its own bounds.
    void Paint(DibCanvas& canvas) { current->PaintView(canvas.Dc(), current->GetBounds(), nullptr); }
};

// The foreground dest 0,0,10,10 is taken from the view's corner, so it covers window pixels
// (10,10) to (20,20): pixel (14,14) shows it and (60,50) shows the state image.
constexpr wchar_t kAllImages[] =
    L"normalimage=\"red.png\" hotimage=\"green.png\" pushedimage=\"blue.png\" focusedimage=\"yellow.png\" "
    L"disabledimage=\"gray.png\" foreimage=\"file='white.png' dest='0,0,10,10'\"";

TEST_F(ButtonPaintTest, EachStatePaintsItsImageOrFallsBack)
{
    struct Case {
        const char* name;
        const wchar_t* attributes;
        std::function<void(ButtonView&)> enter;
        uint32_t middle;
        uint32_t corner;
    };
    // Hot comes from a pointer-enter event, pushed from a press at (50,50) inside the button, and
    // focused from the host's focus.
    auto hot = [](ButtonView& b) { Dispatch(&b, ViewEventKind::PointerEntered); };
    auto pushed = [this](ButtonView&) { Press(50, 50); };
    auto focused = [this](ButtonView& b) { host.SetFocusView(&b, false); };
    auto disabled = [](ButtonView& b) { b.SetEnabledState(false); };
    auto idle = [](ButtonView&) {};
    // A state without its own image falls back to the normal image, and with no foreground image
    // the corner shows the state image as well.
    const Case kCases[] = {
        {"normal", kAllImages, idle, kRed, kWhite},
        {"hot", kAllImages, hot, kGreen, kWhite},
        {"pushed", kAllImages, pushed, kBlue, kWhite},
        {"focused", kAllImages, focused, kYellow, kWhite},
        {"disabled", kAllImages, disabled, kGray, kWhite},
        {"disabled without its image", L"normalimage=\"red.png\"", disabled, kRed, kRed},
        {"hot without its image", L"normalimage=\"red.png\"", hot, kRed, kRed},
        {"pushed without its image", L"normalimage=\"red.png\" hotimage=\"green.png\"", pushed, kRed, kRed},
        {"focused without its image", L"normalimage=\"red.png\"", focused, kRed, kRed},
        // A hot foreground image stands in for the foreground image.
        {"hot with its foreground image", L"normalimage=\"red.png\" hotimage=\"green.png\" "
                                          L"hotforeimage=\"file='cyan.png' dest='0,0,10,10'\" "
                                          L"foreimage=\"file='white.png' dest='0,0,10,10'\"",
         hot, kGreen, kCyan},
        // The hot color covers the hot image, and the foreground image is not drawn.
        {"hot with a hot color", L"normalimage=\"red.png\" hotimage=\"green.png\" hotbkcolor=\"#FFFF00FF\" "
                                 L"foreimage=\"file='white.png' dest='0,0,10,10'\"",
         hot, kMagenta, kMagenta},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        auto* button = Fresh<ButtonView>(c.attributes);
        c.enter(*button);
        DibCanvas canvas(300, 200, kBlack);
        Paint(canvas);
        EXPECT_EQ(Rgb(c.middle), Rgb(canvas.Pixel(60, 50)));
        EXPECT_EQ(Rgb(c.corner), Rgb(canvas.Pixel(14, 14)));
        // (5,5) lies outside the view, so it must keep the canvas's black.
        EXPECT_EQ(Rgb(kBlack), Rgb(canvas.Pixel(5, 5)));
        // Press and focus go through the host rather than the view, so they are ended here before
        // the next case replaces the view.
        Release(290, 190);
        host.SetFocusView(nullptr, false);
    }
}

TEST_F(ButtonPaintTest, TheTextTakesTheColorOfItsState)
{
    // Each state gets a text colour of its own, so the colour drawn names the state that won.
    constexpr wchar_t kColors[] = L"text=\"MW\" font=\"7\" textcolor=\"#FFFF0000\" disabledtextcolor=\"#FF808080\" "
                                  L"hottextcolor=\"#FF00FF00\" pushedtextcolor=\"#FF0000FF\" "
                                  L"focusedtextcolor=\"#FFFFFF00\"";
    struct Case {
        const char* name;
        std::function<void(ButtonView&)> enter;
        uint32_t color;
    };
    const Case kCases[] = {
        {"normal", [](ButtonView&) {}, kRed},
        {"hot", [](ButtonView& b) { Dispatch(&b, ViewEventKind::PointerEntered); }, kGreen},
        // Pushed goes before hot, and hot before focused.
        {"hot and pushed",
         [this](ButtonView& b) {
             Dispatch(&b, ViewEventKind::PointerEntered);
             Press(50, 50);
         },
         kBlue},
        {"focused", [this](ButtonView& b) { host.SetFocusView(&b, false); }, kYellow},
        {"focused and hot",
         [this](ButtonView& b) {
             host.SetFocusView(&b, false);
             Dispatch(&b, ViewEventKind::PointerEntered);
         },
         kGreen},
        {"disabled", [](ButtonView& b) { b.SetEnabledState(false); }, kGray},
    };
    // Each state colour is counted: more than 20 pixels of the expected one and none of the
    // others, so a paint that mixes two colours also fails.
    const uint32_t kAll[] = {kRed, kGreen, kBlue, kYellow, kGray};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        auto* button = Fresh<ButtonView>(kColors);
        c.enter(*button);
        DibCanvas canvas(300, 200, kBlack);
        Paint(canvas);
        for (uint32_t color : kAll) {
            if (color == c.color) {
                EXPECT_LT(20, CountOf(canvas, color));
            } else {
                EXPECT_EQ(0, CountOf(canvas, color));
            }
        }
        Release(290, 190);
        host.SetFocusView(nullptr, false);
    }
}

constexpr wchar_t kOptionImages[] =
    L"normalimage=\"red.png\" hotimage=\"green.png\" pushedimage=\"blue.png\" selectedimage=\"yellow.png\" "
    L"foreimage=\"file='white.png' dest='0,0,10,10'\"";

TEST_F(ButtonPaintTest, AnOptionShowsItsSelectionAndNeverItsPushedImage)
{
    struct Case {
        const char* name;
        const wchar_t* attributes;
        bool selected;
        bool hot;
        bool pressed;
        uint32_t middle;
    };
    // Pressing an option never brings its pushed image: unselected it shows the normal image, or
    // the hot one when hot; selected it shows the selected image even when hot and pressed.
    const Case kCases[] = {
        {"unselected", kOptionImages, false, false, false, kRed},
        {"unselected and pressed", kOptionImages, false, false, true, kRed},
        {"unselected, hot and pressed", kOptionImages, false, true, true, kGreen},
        {"selected", kOptionImages, true, false, false, kYellow},
        {"selected and pressed", kOptionImages, true, true, true, kYellow},
        {"selected and hot with a selected hot image",
         L"normalimage=\"red.png\" selectedimage=\"yellow.png\" selectedhotimage=\"cyan.png\"", true, true, false,
         kCyan},
        {"selected with only a selected color", L"normalimage=\"red.png\" selectedbkcolor=\"#FFFF00FF\"", true, false,
         false, kMagenta},
        {"selected with nothing of its own", L"normalimage=\"red.png\" pushedimage=\"blue.png\"", true, false, true,
         kRed},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        auto* option = Fresh<OptionView>(c.attributes);
        option->SetSelected(c.selected, false);
        if (c.hot)
            Dispatch(option, ViewEventKind::PointerEntered);
        if (c.pressed)
            Press(50, 50);
        DibCanvas canvas(300, 200, kBlack);
        Paint(canvas);
        EXPECT_EQ(Rgb(c.middle), Rgb(canvas.Pixel(60, 50)));
        Release(290, 190);
    }
    // The option's own foreground image comes last, over the selected image.
    auto* option = Fresh<OptionView>(kOptionImages);
    // Selected, with nothing hot or pressed: the middle is yellow, and the corner (14,14) must be
    // the white foreground drawn over it.
    option->SetSelected(true, false);
    DibCanvas canvas(300, 200, kBlack);
    Paint(canvas);
    EXPECT_EQ(Rgb(kWhite), Rgb(canvas.Pixel(14, 14)));
}

TEST_F(ButtonPaintTest, ASelectedOptionDrawsItsSelectedTextColorAndLosesItWhenDeselected)
{
    // One option is kept through all four cases, so each case's selection and pointer event
    // replace the last case's.
    auto* option = Fresh<OptionView>(L"text=\"MW\" font=\"7\" textcolor=\"#FF00FF00\" selectedtextcolor=\"#FFFF0000\" "
                                     L"hottextcolor=\"#FF0000FF\"");
    struct Case {
        bool selected;
        bool hot;
        uint32_t color;
    };
    // Selected text takes no hot color.
    const Case kCases[] = {{true, false, kRed}, {true, true, kRed}, {false, false, kGreen}, {false, true, kBlue}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << (c.selected ? "selected" : "deselected") << (c.hot ? ", hot" : ""));
        option->SetSelected(c.selected, false);
        // Every case sends either enter or leave, so the hot state is set each time rather than
        // carried over.
        Dispatch(option, c.hot ? ViewEventKind::PointerEntered : ViewEventKind::PointerLeft);
        DibCanvas canvas(300, 200, kBlack);
        Paint(canvas);
        EXPECT_LT(20, CountOf(canvas, c.color));
        for (uint32_t other : {kRed, kGreen, kBlue}) {
            if (other != c.color) {
                EXPECT_EQ(0, CountOf(canvas, other));
            }
        }
    }
    // Selection changes only the colour drawn; the stored text colour is still the textcolor
    // attribute.
    EXPECT_EQ(0xFF00FF00u, option->GetTextColor());
}

} // namespace
