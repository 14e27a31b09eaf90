// A button's press state machine and its fade steps, natively.

#include "framework/views/portable/InteractionState.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace DIDizozodor {
namespace {

// Each act is a press, move or release with the pointer inside (In) or outside (Out), and Lost
// ends a press without a release.
enum class Act { PressIn, PressOut, MoveIn, MoveOut, ReleaseIn, ReleaseOut, Lost };

// Walks each act sequence from the hot state, feeding the state back through StateAfterPress,
// StateAfterMove or StateAfterRelease; pushed records the pushed bit after the last press or move
// only, since releases leave it untouched.
TEST(InteractionState, OnlyACapturedPressReleasedInsideActivates)
{
    struct Case {
        const char* name;
        bool enabled;
        std::vector<Act> acts;
        uint32_t pushedAfterLastMove;
        int activations;
    };
    // Moving out clears the pushed bit and moving back in sets it again; a press outside or a
    // disabled press never sets it, so a later move in or release does nothing; a lost capture
    // keeps the bit from the last move yet activates nothing.
    const Case kCases[] = {
        {"press, release", true, {Act::PressIn, Act::ReleaseIn}, StatePushed, 1},
        {"press, move out, release", true, {Act::PressIn, Act::MoveOut, Act::ReleaseOut}, 0, 0},
        {"press, out, back in, release", true, {Act::PressIn, Act::MoveOut, Act::MoveIn, Act::ReleaseIn}, StatePushed, 1},
        {"press outside, move in, release", true, {Act::PressOut, Act::MoveIn, Act::ReleaseIn}, 0, 0},
        {"disabled press", false, {Act::PressIn, Act::MoveIn, Act::ReleaseIn}, 0, 0},
        {"press lost inside", true, {Act::PressIn, Act::MoveIn, Act::Lost}, StatePushed, 0},
        {"release without a press", true, {Act::MoveIn, Act::ReleaseIn}, 0, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        uint32_t state = StateHot;
        uint32_t pushed = 0;
        int activations = 0;
        for (Act act : c.acts) {
            switch (act) {
            case Act::PressIn:
            case Act::PressOut:
                state = StateAfterPress(state, act == Act::PressIn, c.enabled);
                pushed = state & StatePushed;
                break;
            case Act::MoveIn:
            case Act::MoveOut:
                state = StateAfterMove(state, act == Act::MoveIn);
                pushed = state & StatePushed;
                break;
            case Act::ReleaseIn:
            case Act::ReleaseOut:
            case Act::Lost: {
                const ReleaseOutcome outcome =
                    StateAfterRelease(state, act != Act::ReleaseOut, act == Act::Lost);
                state = outcome.state;
                activations += outcome.activate ? 1 : 0;
                break;
            }
            }
        }
        EXPECT_EQ(c.pushedAfterLastMove, pushed);
        EXPECT_EQ(c.activations, activations);
        // Every press ends with its release; the hover stays.
        EXPECT_EQ(StateHot, state);
    }
}

// By the rows, NextFadeStep moves alpha by delta toward 0 while hot and toward 255 otherwise,
// stops at that end and reports finished only there: 55 - 100 gives 0, 254 + 1 gives 255, and a
// delta of 0 jumps straight to the end.
TEST(InteractionState, TheFadeStepsEndExactlyAtItsEnds)
{
    struct Case { uint8_t delta; bool hot; uint8_t from; std::vector<uint8_t> steps; };
    const Case kCases[] = {
        // Five ticks of 51: the last, at 51, sets 0 and ends.
        {51, true, 255, {204, 153, 102, 51, 0}},
        {51, false, 0, {51, 102, 153, 204, 255}},
        {100, true, 255, {155, 55, 0}},
        {100, false, 55, {155, 255}},
        {255, true, 255, {0}},
        {1, false, 254, {255}},
        // Switched off while running: the timer ends at the next tick.
        {0, true, 128, {0}},
        {0, false, 128, {255}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "delta " << int{c.delta} << (c.hot ? " hot" : " leaving"));
        uint8_t alpha = c.from;
        // Each step's alpha is fed back as the next input, and finished must be false on every
        // earlier step and true only on the last.
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const FadeStep step = NextFadeStep(alpha, c.delta, c.hot);
            EXPECT_EQ(c.steps[i], step.alpha);
            EXPECT_EQ(i + 1 == c.steps.size(), step.finished);
            alpha = step.alpha;
        }
    }
}

} // namespace
} // namespace DIDizozodor
