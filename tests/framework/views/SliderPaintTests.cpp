// Progress bars and sliders painted into a DIB: the bar filled by value in both directions,
// limits corrected at paint time, and the thumb of each state with its fallback.

#include "framework/views/ProgressBarView.h"
#include "framework/views/SliderView.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/framework/views/ControlPaintFixture.h"

using namespace DIDizozodor;
using namespace HostTest;
using RenderTest::DibCanvas;

namespace {

// Each test paints one of two views set up here into its own DIB, so the bar's cases do not see
// the slider, and the reverse.
class BarPaintTest : public ControlPaintTest {
protected:
    void SetUp() override
    {
        ControlPaintTest::SetUp();
        const SolidImage kImages[] = {{L"red.png", kRed}, {L"green.png", kGreen}, {L"blue.png", kBlue}, {L"yellow.png", kYellow}};
        ASSERT_NO_FATAL_FAILURE(AddSolidImages(kImages));
        bar = Add(new ProgressBarView, RECT{10, 10, 210, 30});
        bar->ApplyAttribute(L"foreimage", L"green.png");
        slider = Add(new SliderView, RECT{10, 50, 210, 70});
        // At 50 on 0..100 over the 200-pixel track, the 10 x 10 thumb is centred at x 15 + 1.9 *
        // 50 = 110, so it covers 105..114.
        slider->ApplyAttributePairs(L"foreimage=\"green.png\" thumbimage=\"red.png\" value=\"50\"");
        Attach();
    }

    // The view painted alone on black.
    void Paint(BaseView* view, DibCanvas& canvas)
    {
        // Black marks pixels the view leaves unpainted, including those just outside its bounds.
        canvas.Fill(kBlack);
        view->PaintView(canvas.Dc(), view->GetBounds(), nullptr);
    }

    ProgressBarView* bar = nullptr;
    SliderView* slider = nullptr;
};

TEST_F(BarPaintTest, TheBarFillsByValueFromTheLeftOrUpFromTheBottom)
{
    struct Case {
        const wchar_t* attributes;
        RECT bounds;
        // The first pixel of the fill along the bar, and the last one left empty.
        POINT filled;
        POINT empty;
    };
    // The same bar takes every case, so each case keeps the earlier cases' attributes unless it
    // sets them again. For example, value 1 on 0..100 fills 200 * 1 / 100 = 2 pixels (x 10..11).
    // Value -5 on -6..6 fills 180 * 1 / 12 = 15 rows up from 190 (y 175..189).
    const Case kCases[] = {
        {L"hor=\"true\" range=\"0,100\" value=\"50\"", {10, 10, 210, 30}, {109, 20}, {110, 20}},
        {L"value=\"100\"", {10, 10, 210, 30}, {209, 20}, {9, 20}},
        {L"value=\"1\"", {10, 10, 210, 30}, {11, 20}, {12, 20}},
        // Up from the bottom: half of 180 rows is 90.
        {L"orientation=\"vertical\" range=\"-6,6\" value=\"0\"", {10, 10, 30, 190}, {20, 100}, {20, 99}},
        {L"value=\"6\"", {10, 10, 30, 190}, {20, 10}, {20, 9}},
        {L"value=\"-5\"", {10, 10, 30, 190}, {20, 189}, {20, 174}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.attributes);
        // Bounds are set before the attributes, so each case's bounds are in place when that case
        // paints.
        bar->SetBounds(c.bounds, false);
        bar->ApplyAttributePairs(c.attributes);
        DibCanvas canvas(300, 200);
        Paint(bar, canvas);
        EXPECT_EQ(Rgb(kGreen), Rgb(canvas.Pixel(c.filled.x, c.filled.y)));
        EXPECT_EQ(Rgb(kBlack), Rgb(canvas.Pixel(c.empty.x, c.empty.y)));
    }
    // At the minimum nothing is filled, in either direction.
    for (const wchar_t* orientation : {L"true", L"false"}) {
        // The bar is 200 x 180 here, so the corners checked below cover both the horizontal and
        // the vertical fill.
        bar->ApplyAttribute(L"hor", orientation);
        bar->SetBounds(RECT{10, 10, 210, 190}, false);
        bar->SetValue(bar->GetMinValue());
        DibCanvas canvas(300, 200);
        Paint(bar, canvas);
        for (const POINT p : {POINT{10, 10}, POINT{10, 189}, POINT{209, 189}})
            EXPECT_EQ(Rgb(kBlack), Rgb(canvas.Pixel(p.x, p.y)));
    }
}

TEST_F(BarPaintTest, LimitsThatMeetOrCrossAreCorrectedByThePaint)
{
    struct Case {
        const wchar_t* attributes;
        int32_t min;
        int32_t max;
        int32_t value;
        int lastFilledX;
    };
    // Cases carry over too. The second case gets value 5 from the first, and the last gets value
    // 10 from the third, which the paint then holds at the new maximum of 4.
    const Case kCases[] = {
        {L"range=\"5,5\" value=\"5\"", 5, 6, 5, -1},
        {L"range=\"5,-5\"", 5, 6, 5, -1},
        {L"range=\"0,10\" value=\"10\"", 0, 10, 10, 209},
        // Raised past the limits directly: held at the maximum by the paint.
        {L"range=\"0,4\"", 0, 4, 4, 209},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.attributes);
        bar->SetBounds(RECT{10, 10, 210, 30}, false);
        bar->ApplyAttribute(L"hor", L"true");
        bar->ApplyAttributePairs(c.attributes);
        DibCanvas canvas(300, 200);
        Paint(bar, canvas);
        // Read after the paint, because the paint is what corrects the limits and the value.
        // Limits that meet or cross become min and min + 1.
        EXPECT_EQ(c.min, bar->GetMinValue());
        EXPECT_EQ(c.max, bar->GetMaxValue());
        EXPECT_EQ(c.value, bar->GetValue());
        if (c.lastFilledX >= 0)
            EXPECT_EQ(Rgb(kGreen), Rgb(canvas.Pixel(c.lastFilledX, 20)));
        else
            EXPECT_EQ(Rgb(kBlack), Rgb(canvas.Pixel(10, 20)));
    }
}

TEST_F(BarPaintTest, TheThumbOfEachStateFallsBackToThePlainThumb)
{
    struct Case {
        const char* name;
        const wchar_t* images;
        bool hot;
        bool pressed;
        uint32_t thumb;
    };
    constexpr wchar_t kAll[] = L"thumbhotimage=\"blue.png\" thumbpushedimage=\"yellow.png\"";
    // Later cases reuse the earlier cases' images until "hot without its image" clears both state
    // images. The red plain thumb is then the expected fallback.
    const Case kCases[] = {
        {"plain", kAll, false, false, kRed},
        {"hot", kAll, true, false, kBlue},
        {"dragged", kAll, true, true, kYellow},
        {"hot without its image", L"thumbhotimage=\"\" thumbpushedimage=\"\"", true, false, kRed},
        {"dragged without its image", L"thumbhotimage=\"\" thumbpushedimage=\"\"", true, true, kRed},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        slider->ApplyAttributePairs(c.images);
        // Entering makes the slider hot, and leaving clears the hot state a previous case left
        // behind.
        Dispatch(slider, c.hot ? ViewEventKind::PointerEntered : ViewEventKind::PointerLeft);
        // Pressing at 110, the thumb's centre, keeps the value at 50; the assertion below guards
        // that.
        if (c.pressed)
            Press(110, 60);
        ASSERT_EQ(50, slider->GetValue());
        DibCanvas canvas(300, 200);
        Paint(slider, canvas);
        // The 10 x 10 thumb of 50 sits at (105,55); the bar is filled up to it.
        EXPECT_EQ(Rgb(c.thumb), Rgb(canvas.Pixel(110, 60)));
        EXPECT_EQ(Rgb(c.thumb), Rgb(canvas.Pixel(105, 55)));
        // The fill stops at x 104, just before the thumb. The track right of the thumb, from 115
        // on, stays black.
        EXPECT_EQ(Rgb(kGreen), Rgb(canvas.Pixel(104, 55)));
        EXPECT_EQ(Rgb(kBlack), Rgb(canvas.Pixel(115, 55)));
        // Ends any press before the next case. A release with no press held is expected to change
        // nothing.
        Release(110, 60);
    }
}

} // namespace
