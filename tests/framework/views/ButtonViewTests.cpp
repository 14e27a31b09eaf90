// Buttons on a real window: the clicks that sequences of presses, moves and releases give,
// a press the window loses, Space and Return, the fade on the view timer, and the size.

#include "framework/views/ButtonView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/render/Renderer.h"
#include "tests/framework/render/support/DibCanvas.h"
#include "tests/framework/views/ControlViewFixture.h"

using namespace DIDizozodor;
using HostTest::ControlViewTest;
using HostTest::HostTestWindow;
using HostTest::PumpUntil;

namespace {

// A button (10,10,110,90) beside the root's empty space.
class ButtonTest : public ControlViewTest {
protected:
    void SetUp() override
    {
        ControlViewTest::SetUp();
        // At (10,10,110,90), the points (50,50) and (60,50) fall inside the button, while
        // (200,150) and (290,190) fall in the root's empty space.
        button = Add(new ButtonView, RECT{10, 10, 110, 90});
        button->SetViewName(L"button");
        Attach();
    }

    ButtonView* button = nullptr;
};

// In means a point inside the button, Out means (200,150) beside it.
enum class Step { PressIn, PressOut, MoveIn, MoveOut, ReleaseIn, ReleaseOut };

TEST_F(ButtonTest, SequencesOfPressMoveAndReleaseClickOnlyWhenReleasedInside)
{
    struct Case {
        const char* name;
        std::vector<Step> steps;
        // StatePushed after each step.
        std::vector<bool> pushed;
        int clicks;
    };
    // Moving out while pressed drops the pushed state and moving back in restores it, because the
    // capture keeps the press; only a release inside clicks, and a press that starts beside the
    // button never pushes it.
    const Case kCases[] = {
        {"press, release", {Step::PressIn, Step::ReleaseIn}, {true, false}, 1},
        {"press, move out, release", {Step::PressIn, Step::MoveOut, Step::ReleaseOut}, {true, false, false}, 0},
        {"press, move out, move back in, release",
         {Step::PressIn, Step::MoveOut, Step::MoveIn, Step::ReleaseIn},
         {true, false, true, false},
         1},
        {"press, move out, release, move back in",
         {Step::PressIn, Step::MoveOut, Step::ReleaseOut, Step::MoveIn},
         {true, false, false, false},
         0},
        {"press beside it, move in, release", {Step::PressOut, Step::MoveIn, Step::ReleaseIn}, {false, false, false}, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        for (size_t i = 0; i < c.steps.size(); ++i) {
            switch (c.steps[i]) {
            case Step::PressIn: Press(50, 50); break;
            case Step::PressOut: Press(200, 150); break;
            case Step::MoveIn: MoveTo(60, 50); break;
            case Step::MoveOut: MoveTo(200, 150); break;
            case Step::ReleaseIn: Release(60, 50); break;
            case Step::ReleaseOut: Release(200, 150); break;
            }
            EXPECT_EQ(c.pushed[i], (button->InteractionStateBits() & StatePushed) != 0) << "after step " << i;
        }
        EXPECT_EQ(c.clicks, log.CountOf(L"click"));
        // Whatever the sequence, it ends with the button neither pushed nor captured.
        EXPECT_EQ(0u, button->InteractionStateBits() & (StatePushed | StateCaptured));
        // Moves the pointer to the far corner before the next case.
        MoveTo(290, 190, 0);
    }
}

// Alt+Tab mid-press, or another window taking the capture, must not click the button.
TEST_F(ButtonTest, APressTheWindowLosesEndsWithoutAClick)
{
    // A second window with its own host, at (400,40), gives the capture somewhere else to go.
    ViewHost otherHost;
    HostTestWindow thief{otherHost};
    ASSERT_NE(nullptr, thief.Create(400, 40, 50, 50));
    struct Case {
        const char* name;
        void (*takeAway)(HWND thief);
    };
    const Case kCases[] = {
        {"released behind the host's back", [](HWND) { ::ReleaseCapture(); }},
        {"taken by another window", [](HWND other) { ::SetCapture(other); }},
        // What the system sends a window that Alt+Tab deactivates.
        {"cancelled with the window's mode", [](HWND) { ::SendMessageW(::GetCapture(), WM_CANCELMODE, 0, 0); }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        // The press captures the pointer, and each case then takes the capture away from the host
        // window.
        Press(50, 50);
        ASSERT_NE(0u, button->InteractionStateBits() & StateCaptured);
        c.takeAway(thief.Handle());
        // Losing the capture clears pushed and captured at once.
        EXPECT_EQ(0u, button->InteractionStateBits() & (StatePushed | StateCaptured));
        // The button's own release, when it comes, finds no press to end.
        Release(50, 50);
        EXPECT_EQ(0, log.CountOf(L"click"));
        ::ReleaseCapture();
    }
}

TEST_F(ButtonTest, SpaceAndReturnClickOnlyWhileTheButtonTakesTheKeyboard)
{
    struct Case {
        WPARAM key;
        bool keyboard;
        int clicks;
    };
    // Space and Return click only while keyboard input is on; 'A' never clicks.
    const Case kCases[] = {
        {VK_SPACE, true, 1}, {VK_RETURN, true, 1}, {VK_SPACE, false, 0}, {VK_RETURN, false, 0}, {'A', true, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << (c.keyboard ? " keyboard on" : " keyboard off"));
        log.Clear();
        button->SetAcceptsKeyboard(c.keyboard);
        // The focus is given even with keyboard input off, so only the keyboard setting decides
        // whether a key clicks.
        host.SetFocusView(button, false);
        ASSERT_EQ(button, host.FocusView());
        Key(c.key);
        EXPECT_EQ(c.clicks, log.CountOf(L"click"));
        // Turning keyboard input on or off also sets or clears the tab-stop flag.
        EXPECT_EQ(c.keyboard, (button->GetViewFlags() & ViewFlagTabStop) != 0);
    }
}

TEST_F(ButtonTest, ADisabledButtonForgetsItsStatesAndIgnoresPressesAndKeys)
{
    Dispatch(button, ViewEventKind::PointerEntered);
    Press(50, 50);
    // The focus bit follows the focus at each paint.
    ASSERT_EQ(StateHot | StatePushed | StateCaptured, button->InteractionStateBits() & ~StateFocused);
    button->SetEnabledState(false);
    // Disabling clears every interaction bit, the focus bit included.
    EXPECT_EQ(0u, button->InteractionStateBits());
    Release(50, 50);
    Press(50, 50);
    Release(50, 50);
    host.SetFocusView(nullptr, false);
    Key(VK_SPACE);
    EXPECT_FALSE(button->ActivateView());
    EXPECT_EQ(0, log.CountOf(L"click"));
    // A disabled button also drops its cursor flag.
    EXPECT_EQ(0u, button->GetViewFlags() & ViewFlagSetCursor);
}

TEST_F(ButtonTest, TheFadeStepsOnItsViewTimerUntilItsEnd)
{
    // At 51 per tick the alpha crosses the whole 0 to 255 range in five steps.
    button->ApplyAttribute(L"fadedelta", L"51");
    ASSERT_EQ(51, button->GetFadeDelta());
    struct Case {
        ViewEventKind event;
        uint8_t end;
    };
    const Case kCases[] = {{ViewEventKind::PointerEntered, 0}, {ViewEventKind::PointerLeft, 255}};
    for (const Case& c : kCases) {
        Dispatch(button, c.event);
        // PumpUntil lets the host's real view timer deliver the ticks.
        ASSERT_TRUE(PumpUntil([&] { return button->GetFadeAlpha() == c.end; }));
        // The last tick stopped the timer.
        EXPECT_FALSE(host.StopViewTimer(button, kButtonFadeTimer));
    }
    // The fade's ticks stay with the button: none reaches listeners as "timer".
    EXPECT_EQ(0, log.CountOf(L"timer"));
}

TEST_F(ButtonTest, FadeTicksStepTheAlphaAndOtherTimersReachListeners)
{
    button->SetFadeDelta(51);
    Dispatch(button, ViewEventKind::PointerEntered);
    std::vector<int> alphas;
    for (int i = 0; i < 6; ++i) {
        Dispatch(button, ViewEventKind::TimerTick, kButtonFadeTimer);
        alphas.push_back(button->GetFadeAlpha());
    }
    // From 255 each tick takes away 51, giving 204, 153, 102, 51 and 0; the sixth tick stays at 0.
    EXPECT_EQ((std::vector<int>{204, 153, 102, 51, 0, 0}), alphas);
    // A timer id other than kButtonFadeTimer is passed on and reaches listeners as one "timer"
    // entry.
    Dispatch(button, ViewEventKind::TimerTick, 5);
    EXPECT_EQ(1, log.CountOf(L"timer"));
}

TEST_F(ButtonTest, MeasuresItsPresetHeightOrItsFontPlusEight)
{
    ASSERT_NE(nullptr, host.CreateFontEntry(3, L"Tahoma", 20, false, false, false));
    button->SetFontId(3);
    const FontEntry* font = host.FontEntryById(3);
    ASSERT_NE(nullptr, font);
    button->SetPresetWidth(70);
    ASSERT_TRUE(font->HasMetrics());
    // The width is the preset 70; with no preset height, the height is the font's tmHeight plus 8.
    const SIZE measured = button->MeasureSize(SIZE{300, 200});
    EXPECT_EQ(70, measured.cx);
    EXPECT_EQ(font->metrics.tmHeight + 8, measured.cy);
    button->SetPresetHeight(33);
    // A preset height replaces the height taken from the font.
    EXPECT_EQ(33, button->MeasureSize(SIZE{300, 200}).cy);
}

TEST_F(ButtonTest, AFiveStateStripGivesFiveFramesInItsOrder)
{
    // A 250 x 40 strip is split into five frames of 50 x 40.
    ASSERT_NE(nullptr, host.AddImageEntry(L"strip.png", RenderTest::MakeImage(250, 40, std::vector<uint32_t>(250 * 40, 0xFF336699), false)));
    // Floating is set first, so that when the strip is applied a button with no preset size takes
    // one frame's size.
    button->SetFloating(true);
    button->ApplyAttribute(L"fivestatusimage", L"strip.png");
    struct Case {
        const char* name;
        const ImageDescriptor& image;
        RECT source;
    };
    // The frames run normal, pushed, hot, focused, disabled, each 50 pixels to the right of the
    // last.
    const Case kCases[] = {
        {"normal", button->NormalImage(), {0, 0, 50, 40}},
        {"pushed", button->PushedImage(), {50, 0, 100, 40}},
        {"hot", button->HotImage(), {100, 0, 150, 40}},
        {"focused", button->FocusedImage(), {150, 0, 200, 40}},
        {"disabled", button->DisabledImage(), {200, 0, 250, 40}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(::EqualRect(&c.source, &c.image.sourceRect));
    }
    // A floating button without a preset size takes one frame's.
    EXPECT_EQ(50, button->GetPresetWidth());
    EXPECT_EQ(40, button->GetPresetHeight());
}

TEST_F(ButtonTest, AnswersAsAButton)
{
    // The button answers to both Button and Label but not Option, and its text is centred on a
    // single line.
    EXPECT_STREQ(L"ButtonView", button->GetTypeName());
    EXPECT_EQ(button, button->QueryViewInterface(L"Button"));
    EXPECT_EQ(button, button->QueryViewInterface(L"Label"));
    EXPECT_EQ(nullptr, button->QueryViewInterface(L"Option"));
    EXPECT_EQ(static_cast<uint32_t>(DT_CENTER | DT_VCENTER | DT_SINGLELINE), button->GetTextStyle());
}

} // namespace
