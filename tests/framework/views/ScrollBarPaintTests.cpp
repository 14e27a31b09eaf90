// Scroll bars from their attributes, painted into a DIB: the buttons, thumb and grip where
// their arithmetic puts them, each part's state image with its fallback to the normal one,
// and the disabled images of a disabled bar.

#include "framework/views/ScrollBarView.h"

#include <gtest/gtest.h>

#include "framework/views/ViewNames.h"
#include "tests/framework/views/ControlPaintFixture.h"

using namespace DIDizozodor;
using namespace HostTest;
using RenderTest::DibCanvas;

namespace {

class ScrollBarPaintTest : public ControlPaintTest {
protected:
    void SetUp() override
    {
        ControlPaintTest::SetUp();
        const SolidImage kImages[] = {{L"red.png", kRed}, {L"green.png", kGreen}, {L"blue.png", kBlue},
                                      {L"yellow.png", kYellow}, {L"gray.png", kGray}, {L"cyan.png", kCyan}};
        ASSERT_NO_FATAL_FAILURE(AddSolidImages(kImages));
        bar = Add(new ScrollBarView, RECT{10, 10, 26, 190});
        Attach();
    }

    void Paint(DibCanvas& canvas)
    {
        canvas.Fill(kBlack);
        bar->PaintView(canvas.Dc(), bar->GetBounds(), nullptr);
    }

    ScrollBarView* bar = nullptr;
};

TEST_F(ScrollBarPaintTest, AttributesSetTheBarUp)
{
    bar->ApplyAttributePairs(L"hor=\"true\" range=\"500\" value=\"20\" linesize=\"5\" showbutton1=\"false\" "
                             L"thumbcolor=\"  #FF00FF00\"");
    EXPECT_EQ(bar, bar->QueryViewInterface(ViewInterfaceName::kScrollBar));
    EXPECT_TRUE(bar->IsHorizontalMode());
    EXPECT_EQ(0, bar->GetPresetWidth());
    EXPECT_EQ(16, bar->GetPresetHeight());
    EXPECT_EQ(500, bar->GetScrollLimit());
    EXPECT_EQ(20, bar->GetScrollValue());
    EXPECT_EQ(5, bar->GetLineSize());
    EXPECT_FALSE(bar->ShowsButton1());
    EXPECT_TRUE(bar->ShowsButton2());
    // "value" announces like a user's change, and a value past the range stops at its end.
    bar->ApplyAttribute(L"value", L"900");
    EXPECT_EQ(500, bar->GetScrollValue());
}

TEST_F(ScrollBarPaintTest, ThePartsArePaintedWhereTheyLie)
{
    // 16 x 180 with range 100 at 0: buttons 10..26 and 174..190, the thumb 26..121 (95 long:
    // 148 * 180 / 280), its grip 16 high from its middle at 73 less 8.
    bar->ApplyAttributePairs(L"button1color=\"#FFFF0000\" button2color=\"#FF0000FF\" thumbcolor=\"#FF00FF00\" "
                             L"railnormalimage=\"yellow.png\"");
    DibCanvas canvas(300, 200);
    Paint(canvas);
    struct Case { int y; uint32_t color; };
    const Case kCases[] = {
        {10, kRed}, {25, kRed}, {26, kGreen}, {64, kGreen}, {65, kYellow}, {80, kYellow},
        {81, kGreen}, {120, kGreen}, {121, kBlack}, {173, kBlack}, {174, kBlue}, {189, kBlue},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.y);
        EXPECT_EQ(Rgb(c.color), Rgb(canvas.Pixel(18, c.y)));
    }
}

TEST_F(ScrollBarPaintTest, EachPartShowsItsStateImageOrElseItsNormalOne)
{
    bar->ApplyAttributePairs(L"thumbnormalimage=\"green.png\" thumbhotimage=\"red.png\" "
                             L"button1normalimage=\"blue.png\" button1pushedimage=\"nothing.png\" "
                             L"button2normalimage=\"gray.png\" button2disabledimage=\"cyan.png\" "
                             L"thumbdisabledimage=\"cyan.png\"");
    // The pointer over the thumb makes it hot; the buttons turn hot too but have no hot image.
    Dispatch(bar, ViewEventKind::PointerEntered, 0, POINT{18, 50});
    DibCanvas canvas(300, 200);
    Paint(canvas);
    EXPECT_EQ(Rgb(kRed), Rgb(canvas.Pixel(18, 50)));
    EXPECT_EQ(Rgb(kBlue), Rgb(canvas.Pixel(18, 15)));
    EXPECT_EQ(Rgb(kGray), Rgb(canvas.Pixel(18, 180)));

    bar->SetEnabledState(false);
    Paint(canvas);
    EXPECT_EQ(Rgb(kCyan), Rgb(canvas.Pixel(18, 50)));
    EXPECT_EQ(Rgb(kCyan), Rgb(canvas.Pixel(18, 180)));
    // No disabled image: the normal one.
    EXPECT_EQ(Rgb(kBlue), Rgb(canvas.Pixel(18, 15)));
}

} // namespace
