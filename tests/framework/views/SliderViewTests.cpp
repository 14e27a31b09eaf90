// Sliders on a real window driven by window messages: values from presses and drags, the
// notifications and their order, wheel and key steps, what a disabled slider refuses, a press
// the window loses, and limits that meet.

#include "framework/views/SliderView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/framework/views/ControlViewFixture.h"

using namespace DIDizozodor;
using HostTest::ControlViewTest;
using HostTest::HostTestWindow;

namespace {

using Heard = std::vector<std::pair<std::wstring, int32_t>>;

constexpr wchar_t kStart[] = L"sliderstarttracking";
constexpr wchar_t kChanged[] = L"valuechanged";
constexpr wchar_t kStop[] = L"sliderstopttracking";

// A horizontal slider (10,10,210,30) of 0..100 with a 10 x 10 thumb, so that x = 15 + 1.9 v;
// and a vertical equaliser slider (250,10,274,190) of -6..6 with a 24 x 12 thumb.
class SliderTest : public ControlViewTest {
protected:
    void SetUp() override
    {
        ControlViewTest::SetUp();
        slider = Add(new SliderView, RECT{10, 10, 210, 30});
        gain = Add(new SliderView, RECT{250, 10, 274, 190});
        gain->ApplyAttributePairs(L"orientation=\"vertical\" range=\"-6,6\" value=\"0\" thumbsize=\"24,12\"");
        Attach();
        // Each slider notification with the value its source held when it was raised.
        log.onHeard = [this](const HostTest::HeardNotification& h) {
            if (h.kind == kStart || h.kind == kChanged || h.kind == kStop)
                heard.emplace_back(h.kind, static_cast<SliderView*>(h.source)->GetValue());
        };
    }

    Heard heard;
    SliderView* slider = nullptr;
    SliderView* gain = nullptr;
};

TEST_F(SliderTest, AttributesReadWithinTheirValues)
{
    struct Case {
        const wchar_t* attributes;
        int32_t min;
        int32_t max;
        int32_t value;
        SIZE thumb;
        bool horizontal;
    };
    const Case kCases[] = {
        {L"range=\"-6,6\"", -6, 6, 0, {10, 10}, true},
        // One number only: the second reads as 0, from nothing past the value's end.
        {L"range=\"5\"", 5, 0, 0, {10, 10}, true},
        {L"range=\"5,\"", 5, 0, 0, {10, 10}, true},
        {L"thumbsize=\"24\"", 0, 100, 0, {24, 0}, true},
        {L"thumbsize=\"24,12\"", 0, 100, 0, {24, 12}, true},
        {L"thumbsize=\"\"", 0, 100, 0, {0, 0}, true},
        {L"orientation=\"Vertical\"", 0, 100, 0, {10, 10}, true},
        {L"orientation=\"vertical\"", 0, 100, 0, {10, 10}, false},
        {L"hor=\"false\"", 0, 100, 0, {10, 10}, false},
        {L"min=\"abc\" max=\"50\" value=\"70\"", 0, 50, 50, {10, 10}, true},
        {L"min=\"-20x\" value=\"-30\"", -20, 100, -20, {10, 10}, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.attributes);
        SliderView view;
        view.ApplyAttributePairs(c.attributes);
        EXPECT_EQ(c.min, view.GetMinValue());
        EXPECT_EQ(c.max, view.GetMaxValue());
        EXPECT_EQ(c.value, view.GetValue());
        EXPECT_EQ(c.thumb.cx, view.GetThumbSize().cx);
        EXPECT_EQ(c.thumb.cy, view.GetThumbSize().cy);
        EXPECT_EQ(c.horizontal, view.IsHorizontal());
    }
    SliderView view;
    view.ApplyAttributePairs(L"step=\"5\" imm=\"true\"");
    EXPECT_EQ(5, view.GetStep());
    EXPECT_TRUE(view.IsImmediate());
}

TEST_F(SliderTest, AClickSetsTheValueAndReportsOnRelease)
{
    Press(110, 20);
    EXPECT_EQ(50, slider->GetValue());
    EXPECT_NE(0u, slider->TrackState() & StateCaptured);
    Release(110, 20);
    EXPECT_EQ((Heard{{kStart, 50}, {kChanged, 50}, {kStop, 50}}), heard);
    EXPECT_EQ(0u, slider->TrackState() & StateCaptured);

    // A press on the current value starts no tracking; the release still reports.
    heard.clear();
    Press(110, 20);
    Release(110, 20);
    EXPECT_EQ((Heard{{kChanged, 50}, {kStop, 50}}), heard);

    // The ends of the track, and past them.
    const struct {
        int x;
        int32_t value;
    } kPoints[] = {{15, 0}, {205, 100}, {72, 30}, {209, 100}, {11, 0}};
    for (const auto& point : kPoints) {
        Press(point.x, 20);
        Release(point.x, 20);
        EXPECT_EQ(point.value, slider->GetValue()) << "at " << point.x;
    }
}

TEST_F(SliderTest, ADragReportsOnReleaseOrAtEveryMoveWhenImmediate)
{
    struct Case {
        bool immediate;
        Heard expected;
    };
    const Case kCases[] = {
        {false, {{kStart, 30}, {kChanged, 70}, {kStop, 70}}},
        {true, {{kStart, 30}, {kChanged, 50}, {kChanged, 100}, {kChanged, 70}, {kChanged, 70}, {kStop, 70}}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.immediate ? "immediate" : "on release");
        slider->SetValue(0);
        slider->SetImmediate(c.immediate);
        heard.clear();
        Press(72, 20);
        // Followed off the track too: the value holds at the nearer end.
        MoveTo(110, 20);
        MoveTo(400, 150);
        MoveTo(148, 20);
        EXPECT_EQ(70, slider->GetValue());
        Release(148, 20);
        EXPECT_EQ(c.expected, heard);
    }
}

TEST_F(SliderTest, WheelNotchesStepAndReportEvenAtALimit)
{
    struct Case {
        int32_t step;
        bool away;
        int32_t from;
        int32_t to;
    };
    const Case kCases[] = {
        {1, true, 0, 1},  {1, false, 0, -1}, {3, true, 5, 6},   {3, false, -5, -6}, {1, true, 6, 6},
        // A step of 0 or below moves by one, in the notch's direction.
        {0, true, 0, 1},  {0, false, 0, -1}, {-2, true, 0, 1}, {-2, false, 0, -1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << (c.away ? " away" : " towards") << " from " << c.from);
        gain->SetStep(c.step);
        gain->SetValue(c.from);
        heard.clear();
        Wheel(262, 100, c.away);
        EXPECT_EQ(c.to, gain->GetValue());
        EXPECT_EQ((Heard{{kChanged, c.to}}), heard);
    }
}

TEST_F(SliderTest, ArrowKeysHomeAndEndStepTheFocusedSlider)
{
    gain->SetStep(2);
    host.SetFocusView(gain, false);
    ASSERT_EQ(gain, host.FocusView());
    struct Case {
        WPARAM key;
        int32_t value;
        bool reported;
    };
    const Case kCases[] = {
        {VK_UP, 2, true},  {VK_RIGHT, 4, true}, {VK_DOWN, 2, true}, {VK_LEFT, 0, true},
        {VK_END, 6, true}, {VK_UP, 6, false},   {VK_HOME, -6, true}, {VK_DOWN, -6, false}, {'A', -6, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key);
        heard.clear();
        Key(c.key);
        EXPECT_EQ(c.value, gain->GetValue());
        EXPECT_EQ(c.reported ? 1u : 0u, heard.size());
    }
    // Without the keyboard the keys are not the slider's.
    gain->SetAcceptsKeyboard(false);
    Key(VK_UP);
    EXPECT_EQ(-6, gain->GetValue());
}

// A greyed-out slider must not overwrite what it shows: no wheel, key, press, move or release
// changes its value or reports one.
TEST_F(SliderTest, ADisabledSliderNeverChangesItsValue)
{
    gain->SetValue(2);
    gain->SetEnabledState(false);
    EXPECT_EQ(0u, gain->GetViewFlags());
    host.SetFocusView(nullptr, false);
    Wheel(262, 100, true);
    Wheel(262, 100, false);
    Press(262, 180);
    MoveTo(262, 20);
    Release(262, 20);
    ViewEvent key;
    key.Kind = ViewEventKind::KeyPressed;
    key.KeyCode = VK_UP;
    gain->DispatchEvent(key);
    EXPECT_EQ(2, gain->GetValue());
    EXPECT_TRUE(heard.empty());

    // Disabled in the middle of a drag: the drag ends where it was.
    gain->SetEnabledState(true);
    EXPECT_EQ(static_cast<uint32_t>(ViewFlagTabStop | ViewFlagSetCursor), gain->GetViewFlags());
    Press(262, 180);
    EXPECT_EQ(-6, gain->GetValue());
    gain->SetEnabledState(false);
    EXPECT_EQ(0u, gain->TrackState());
    MoveTo(262, 20);
    Release(262, 20);
    EXPECT_EQ(-6, gain->GetValue());
    EXPECT_EQ((Heard{{kStart, -6}}), heard);
}

// Alt+Tab mid-drag, or another window taking the capture: tracking stops where the value
// was, and no value is read from where the pointer was last seen.
TEST_F(SliderTest, APressTheWindowLosesStopsTracking)
{
    ViewHost otherHost;
    HostTestWindow thief{otherHost};
    ASSERT_NE(nullptr, thief.Create(400, 40, 50, 50));
    Press(72, 20);
    MoveTo(110, 20);
    ASSERT_EQ(50, slider->GetValue());
    // The host last saw the pointer far to the right.
    Send(WM_MOUSEMOVE, MK_LBUTTON, At(205, 20));
    slider->SetValue(50);
    ::SetCapture(thief.Handle());
    EXPECT_EQ(0u, slider->TrackState() & StateCaptured);
    EXPECT_EQ((Heard{{kStart, 30}, {kChanged, 50}, {kStop, 50}}), heard);
    heard.clear();
    // Later moves are plain hovering, and the button's release ends nothing.
    MoveTo(148, 20, 0);
    Release(148, 20);
    EXPECT_EQ(50, slider->GetValue());
    EXPECT_TRUE(heard.empty());
    ::ReleaseCapture();
}

TEST_F(SliderTest, LimitsThatMeetKeepTheThumbAtTheMinimumUntilTheFirstPaintWidensThem)
{
    slider->ApplyAttributePairs(L"range=\"7,7\" value=\"7\"");
    const RECT thumb = slider->GetThumbRect();
    EXPECT_EQ(10, thumb.left);
    EXPECT_EQ(20, thumb.right);
    Press(209, 20);
    Release(209, 20);
    EXPECT_EQ(7, slider->GetValue());
    EXPECT_EQ((Heard{{kChanged, 7}, {kStop, 7}}), heard);

    // Painted as if the maximum were the minimum + 1, which the paint stores.
    HostTest::PumpMessages();
    host.MarkAllDirty();
    ::UpdateWindow(window.Handle());
    EXPECT_EQ(8, slider->GetMaxValue());
    Press(209, 20);
    Release(209, 20);
    EXPECT_EQ(8, slider->GetValue());

    // Crossed limits, and a track no longer than its thumb, divide by nothing.
    slider->ApplyAttributePairs(L"range=\"9,-9\" thumbsize=\"400,10\"");
    Press(100, 20);
    MoveTo(150, 20);
    Release(150, 20);
    EXPECT_EQ(9, slider->GetValue());
}

TEST_F(SliderTest, AnswersAsASliderAndAProgressBar)
{
    EXPECT_STREQ(L"SliderView", slider->GetTypeName());
    EXPECT_EQ(slider, slider->QueryViewInterface(L"Slider"));
    EXPECT_EQ(slider, slider->QueryViewInterface(L"Progress"));
    EXPECT_EQ(slider, slider->QueryViewInterface(L"Label"));
    EXPECT_EQ(static_cast<uint32_t>(DT_CENTER | DT_SINGLELINE), slider->GetTextStyle());
    ProgressBarView bar;
    EXPECT_STREQ(L"ProgressBarView", bar.GetTypeName());
    EXPECT_EQ(nullptr, bar.QueryViewInterface(L"Slider"));
    EXPECT_EQ(12, bar.GetPresetHeight());
}

} // namespace
