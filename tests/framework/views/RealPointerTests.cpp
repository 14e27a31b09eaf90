// Sliders and a button under real pointer input: the steps go through the display server
// (xdotool under Wine on X), so presses, drags, captures and wheel notches reach the views as
// a user's do. Each test waits for the notification its input ends with.

#include "framework/views/ButtonView.h"
#include "framework/views/SliderView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/views/ViewHost.h"
#include "support/views/NotificationLog.h"
#include "support/views/ProbeView.h"
#include "support/views/RealPointer.h"
#include "tests/framework/views/HostTestWindow.h"
#include "support/views/HandOver.h"

using namespace DIDizozodor;
using HostTest::HostTestWindow;
using HostTest::ParkRealCursor;
using HostTest::ProbeContainer;
using HostTest::PumpMessages;
using HostTest::PumpUntil;
using HostTest::RealPointer;

namespace {

using Reports = std::vector<std::pair<std::wstring, int32_t>>;

// Only these three kinds are recorded, compared by exact string against each heard kind, so they
// must match the kinds the slider sends.
constexpr wchar_t kStart[] = L"sliderstarttracking";
constexpr wchar_t kChanged[] = L"valuechanged";
constexpr wchar_t kStop[] = L"sliderstopttracking";

// The horizontal slider (10,10,210,30) of 0..100 with a 10 x 10 thumb (x = 15 + 1.9 v), a
// vertical one (250,10,274,190) of -6..6, and a button (10,100,110,180), on a window at
// (40,40); the system's own cursor and keys.
class RealPointerTest : public ::testing::Test {
protected:
    // The cursor is parked before the window is created and again in TearDown, so each test starts
    // its input from the same cursor state.
    void SetUp() override
    {
        ParkRealCursor();
        ASSERT_NE(nullptr, window.Create(40, 40, 300, 200));
        host.AttachWindow(window.Handle());
        auto* root = new ProbeContainer(L"root", RECT{0, 0, 300, 200});
        slider = root->Add(new SliderView);
        slider->SetBounds(RECT{10, 10, 210, 30}, false);
        gain = root->Add(new SliderView);
        gain->SetBounds(RECT{250, 10, 274, 190}, false);
        // Value 0 sits in the middle of the -6..6 range, which is the vertical centre of the
        // 10..190 track.
        gain->ApplyAttributePairs(L"orientation=\"vertical\" range=\"-6,6\" value=\"0\" thumbsize=\"24,12\"");
        button = root->Add(new ButtonView);
        button->SetBounds(RECT{10, 100, 110, 180}, false);
        // Owned hands the root over to the host, and the setup stops if the host refuses it.
        ASSERT_TRUE(host.AttachRoot(Owned(root)));
        ::SetForegroundWindow(window.Handle());
        PumpMessages();
        // The hook is installed only after setup has pumped its messages, so notifications raised
        // while building the window never reach heard. Each entry pairs the kind with the slider's
        // value at the moment it was heard.
        log.onHeard = [this](const HostTest::HeardNotification& h) {
            if (h.kind == kStart || h.kind == kChanged || h.kind == kStop)
                heard.emplace_back(h.kind, static_cast<SliderView*>(h.source)->GetValue());
        };
    }
    void TearDown() override
    {
        ParkRealCursor();
        PumpMessages();
    }

    // Converts client coordinates to screen ones, since real input is positioned on the screen.
    POINT Screen(int x, int y) const
    {
        POINT point = {x, y};
        ::ClientToScreen(window.Handle(), &point);
        return point;
    }
    // Counts at least, not exactly, so waiting ends as soon as enough reports arrive and later
    // extra ones are not excluded.
    bool HeardTimes(const wchar_t* kind, size_t times = 1) const
    {
        size_t count = 0;
        for (const auto& h : heard)
            count += h.first == kind ? 1 : 0;
        return count >= times;
    }

    ViewHost host;
    HostTestWindow window{host};
    HostTest::NotificationLog log{host};
    Reports heard;
    SliderView* slider = nullptr;
    SliderView* gain = nullptr;
    ButtonView* button = nullptr;
};

TEST_F(RealPointerTest, AClickOnTheTrackSetsTheValueAndReportsOnRelease)
{
    // The thumb formula gives x = 110 for v = (110 - 15) / 1.9 = 50, so a press and release there
    // set 50 and report it three times.
    ASSERT_TRUE(RealPointer().MoveTo(Screen(110, 20)).Press().Release().Send());
    ASSERT_TRUE(PumpUntil([&] { return HeardTimes(kStop); }));
    EXPECT_EQ((Reports{{kStart, 50}, {kChanged, 50}, {kStop, 50}}), heard);
    // After release no window still holds the mouse capture.
    EXPECT_EQ(nullptr, ::GetCapture());
}

TEST_F(RealPointerTest, ADragFollowsThePointerAndReportsOnRelease)
{
    // The press at 72 gives (72 - 15) / 1.9 = 30, and the release at 148 gives 70. The move far
    // off the track at (260,150) does not end tracking, and nothing is reported between start and
    // stop.
    ASSERT_TRUE(RealPointer()
                    .MoveTo(Screen(72, 20))
                    .Press()
                    .MoveTo(Screen(110, 22))
                    .MoveTo(Screen(260, 150))
                    .MoveTo(Screen(148, 18))
                    .Release()
                    .Send());
    ASSERT_TRUE(PumpUntil([&] { return HeardTimes(kStop); }));
    EXPECT_EQ((Reports{{kStart, 30}, {kChanged, 70}, {kStop, 70}}), heard);
}

TEST_F(RealPointerTest, AnImmediateSliderReportsDuringTheDrag)
{
    slider->SetImmediate(true);
    ASSERT_TRUE(RealPointer()
                    .MoveTo(Screen(72, 20))
                    .Press()
                    .MoveTo(Screen(110, 20))
                    .MoveTo(Screen(148, 20))
                    .Release()
                    .Send());
    ASSERT_TRUE(PumpUntil([&] { return HeardTimes(kStop); }));
    // The system may merge moves, but every one that arrives reports its value.
    ASSERT_LE(4u, heard.size());
    EXPECT_EQ((std::pair<std::wstring, int32_t>{kStart, 30}), heard.front());
    EXPECT_EQ((std::pair<std::wstring, int32_t>{kStop, 70}), heard.back());
    EXPECT_EQ((std::pair<std::wstring, int32_t>{kChanged, 70}), heard[heard.size() - 2]);
    for (size_t i = 1; i + 1 < heard.size(); ++i)
        EXPECT_EQ(kChanged, heard[i].first);
}

TEST_F(RealPointerTest, WheelNotchesStepTheSliderUnderThePointer)
{
    // A click at the centre of the vertical track sets 0 and leaves the pointer over the gain
    // slider, where the wheel input that follows is sent.
    ASSERT_TRUE(RealPointer().MoveTo(Screen(262, 100)).Press().Release().Send());
    ASSERT_TRUE(PumpUntil([&] { return HeardTimes(kStop); }));
    ASSERT_EQ(0, gain->GetValue());
    heard.clear();
    ASSERT_TRUE(RealPointer().WheelAway().WheelAway().WheelTowards().Send());
    ASSERT_TRUE(PumpUntil([&] { return HeardTimes(kChanged, 3); }));
    // Each notch moves one step: away twice gives 1 then 2, and towards gives 1 again.
    EXPECT_EQ((Reports{{kChanged, 1}, {kChanged, 2}, {kChanged, 1}}), heard);
}

TEST_F(RealPointerTest, AButtonClicksOnlyWhenReleasedOverIt)
{
    // A click on the slider's current value after the button's steps marks their end.
    ASSERT_TRUE(RealPointer()
                    .MoveTo(Screen(60, 140))
                    .Press()
                    .MoveTo(Screen(200, 140))
                    .Release()
                    .MoveTo(Screen(15, 20))
                    .Press()
                    .Release()
                    .Send());
    // The second press lands at x = 15, the thumb's position for value 0, so it leaves the
    // slider's value alone but still ends with a stop report, which shows that the button's
    // earlier steps have been handled.
    ASSERT_TRUE(PumpUntil([&] { return HeardTimes(kStop); }));
    EXPECT_EQ(0, log.CountOf(L"click"));
    ASSERT_TRUE(RealPointer()
                    .MoveTo(Screen(60, 140))
                    .Press()
                    .MoveTo(Screen(200, 140))
                    .MoveTo(Screen(70, 150))
                    .Release()
                    .Send());
    // This drag leaves the button and comes back, so releasing over it gives exactly one click.
    ASSERT_TRUE(PumpUntil([&] { return log.CountOf(L"click") == 1; }));
    // Once released, the button keeps neither the pushed nor the captured state.
    EXPECT_EQ(0u, button->InteractionStateBits() & (StatePushed | StateCaptured));
}

} // namespace
