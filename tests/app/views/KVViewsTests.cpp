// The panel's option and slider on a real window and a DIB: the option's icon for each
// enabled state whatever the order of its attributes, swapped at every enable and disable;
// the slider's disabled thumb with its fallback, and a disabled slider that keeps its value.

#include "app/views/KVOptionUI.h"
#include "app/views/KVSliderUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/framework/views/ControlPaintFixture.h"

using namespace DIDizozodor;
using namespace HostTest;
using RenderTest::DibCanvas;

namespace {

constexpr wchar_t kOpened[] = L"file='opened.png' dest='41,0,129,86'";
constexpr wchar_t kClosed[] = L"file='closed.png' dest='41,0,129,86'";

// Views at (10,10,180,96), the size of a mode option, painted alone on black; solid images
// named by what they stand for.
class KVViewTest : public ControlPaintTest {
protected:
    void SetUp() override
    {
        ControlPaintTest::SetUp();
        const SolidImage kImages[] = {{L"opened.png", kGreen}, {L"closed.png", kGray},          {L"hot.png", kYellow},
                                      {L"thumb.png", kRed},    {L"thumb_disabled.png", kBlue}, {L"bar.png", kGray}};
        ASSERT_NO_FATAL_FAILURE(AddSolidImages(kImages));
        Attach();
    }

    template <typename View>
    View* Fresh(RECT bounds = RECT{10, 10, 180, 96})
    {
        return Replace<View>(bounds);
    }

    uint32_t PaintedAt(int x, int y)
    {
        DibCanvas canvas(300, 200, kBlack);
        current->PaintView(canvas.Dc(), current->GetBounds(), nullptr);
        return Rgb(canvas.Pixel(x, y));
    }
};

TEST_F(KVViewTest, TheOptionShowsTheIconOfItsStateWhateverTheOrderOfItsAttributes)
{
    struct Case {
        const char* name;
        std::vector<std::pair<const wchar_t*, const wchar_t*>> attributes;
        uint32_t enabledIcon;
        uint32_t disabledIcon;
    };
    const Case kCases[] = {
        {"foreimage first", {{L"foreimage", kOpened}, {L"foredisabledimage", kClosed}}, kGreen, kGray},
        {"foredisabledimage first", {{L"foredisabledimage", kClosed}, {L"foreimage", kOpened}}, kGreen, kGray},
        {"only foreimage", {{L"foreimage", kOpened}}, kGreen, kGreen},
        // No icon at all while enabled.
        {"only foredisabledimage", {{L"foredisabledimage", kClosed}}, kBlack, kGray},
        {"disabled before its icons",
         {{L"enabled", L"false"}, {L"foreimage", kOpened}, {L"foredisabledimage", kClosed}},
         kGreen,
         kGray},
        // Named the same as the first "foreimage": still the disabled icon after a new one.
        {"the disabled icon named as the enabled one",
         {{L"foreimage", kOpened}, {L"foredisabledimage", kOpened}, {L"foreimage", kClosed}},
         kGray,
         kGreen},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        auto* option = Fresh<KVOptionUI>();
        for (const auto& attribute : c.attributes) {
            option->ApplyAttribute(attribute.first, attribute.second);
            // A paint between attributes loads what is named so far.
            (void)PaintedAt(0, 0);
        }
        const bool startedEnabled = option->IsEnabledState();
        EXPECT_EQ(Rgb(startedEnabled ? c.enabledIcon : c.disabledIcon), PaintedAt(100, 50));
        // Swapped at every change, and at every call.
        for (bool enabled : {false, true, true, false, false, true}) {
            option->SetEnabledState(enabled);
            EXPECT_EQ(Rgb(enabled ? c.enabledIcon : c.disabledIcon), PaintedAt(100, 50)) << (enabled ? "enabled" : "disabled");
        }
        // The icon keeps its place: the part of the option beside it is not drawn.
        EXPECT_EQ(Rgb(kBlack), PaintedAt(30, 50));
    }
}

TEST_F(KVViewTest, ASelectedModeOptionShowsItsSelectedImageBehindTheIcon)
{
    auto* option = Fresh<KVOptionUI>();
    option->ApplyAttributePairs(L"foreimage=\"file='opened.png' dest='41,0,129,86'\" "
                                L"foredisabledimage=\"file='closed.png' dest='41,0,129,86'\" "
                                L"selectedimage=\"hot.png\" group=\"mode\"");
    option->SetSelected(true, false);
    EXPECT_EQ(Rgb(kYellow), PaintedAt(30, 50));
    EXPECT_EQ(Rgb(kGreen), PaintedAt(100, 50));
    option->SetEnabledState(false);
    EXPECT_EQ(Rgb(kYellow), PaintedAt(30, 50));
    EXPECT_EQ(Rgb(kGray), PaintedAt(100, 50));
    EXPECT_STREQ(L"OptionView", option->GetTypeName());
    EXPECT_EQ(option, option->QueryViewInterface(L"Option"));
}

// A vertical equaliser slider (10,10,34,190) of -6..6 with a 24 x 12 thumb: the thumb of 0
// covers rows 94..105.
class KVSliderTest : public KVViewTest {
protected:
    KVSliderUI* NewSlider(const wchar_t* thumbDisabled)
    {
        auto* slider = Fresh<KVSliderUI>(RECT{10, 10, 34, 190});
        slider->ApplyAttributePairs(L"orientation=\"vertical\" range=\"-6,6\" value=\"0\" thumbsize=\"24,12\" "
                                    L"foreimage=\"bar.png\" thumbimage=\"thumb.png\"");
        slider->ApplyAttribute(L"thumbdisabledimage", thumbDisabled);
        return slider;
    }
};

TEST_F(KVSliderTest, ADisabledSliderDrawsItsDisabledThumbOrThePlainOne)
{
    struct Case {
        const char* name;
        const wchar_t* thumbDisabled;
        bool hotWhenDisabled;
        uint32_t thumb;
        uint32_t thumbAfterLeave;
    };
    const Case kCases[] = {
        {"with a disabled thumb", L"thumb_disabled.png", false, kBlue, kBlue},
        {"without one", L"", false, kRed, kRed},
        // Disabled under the pointer: the hot thumb (none here, so the plain one) until it leaves.
        {"disabled while hot", L"thumb_disabled.png", true, kRed, kBlue},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        KVSliderUI* slider = NewSlider(c.thumbDisabled);
        EXPECT_EQ(Rgb(kRed), PaintedAt(22, 100));
        if (c.hotWhenDisabled)
            Dispatch(slider, ViewEventKind::PointerEntered);
        slider->SetEnabledState(false);
        EXPECT_NE(0u, slider->TrackState() & StateDisabled);
        EXPECT_EQ(Rgb(c.thumb), PaintedAt(22, 100));
        // The bar below the thumb, whatever the state.
        EXPECT_EQ(Rgb(kGray), PaintedAt(22, 150));
        Dispatch(slider, ViewEventKind::PointerLeft);
        EXPECT_EQ(Rgb(c.thumbAfterLeave), PaintedAt(22, 100));
        // A disabled slider takes no new hover.
        Dispatch(slider, ViewEventKind::PointerEntered);
        EXPECT_EQ(Rgb(c.thumbAfterLeave), PaintedAt(22, 100));
        slider->SetEnabledState(true);
        EXPECT_EQ(0u, slider->TrackState() & StateDisabled);
        EXPECT_EQ(Rgb(kRed), PaintedAt(22, 100));
    }
}

// Disabling keeps the drag, but never the value it would write: a greyed-out gain stays.
TEST_F(KVSliderTest, ASliderDisabledMidDragKeepsItsValue)
{
    KVSliderUI* slider = NewSlider(L"thumb_disabled.png");
    Press(22, 180);
    ASSERT_EQ(-6, slider->GetValue());
    slider->SetEnabledState(false);
    EXPECT_NE(0u, slider->TrackState() & StateCaptured);
    MoveTo(22, 20);
    Release(22, 20);
    EXPECT_EQ(-6, slider->GetValue());
    EXPECT_EQ(0, log.CountOf(L"valuechanged"));
    EXPECT_EQ(1, log.CountOf(L"sliderstopttracking"));
    EXPECT_EQ(0u, slider->TrackState() & StateCaptured);
    Wheel(22, 100, true);
    host.SetFocusView(slider, false);
    Key(VK_UP);
    EXPECT_EQ(-6, slider->GetValue());
    EXPECT_EQ(0, log.CountOf(L"valuechanged"));
    EXPECT_EQ(0u, slider->GetViewFlags());
    EXPECT_STREQ(L"SliderView", slider->GetTypeName());
}

} // namespace
