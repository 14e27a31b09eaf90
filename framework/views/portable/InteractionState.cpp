/*
 * Pure functions over a state word built from the State bits; the caller stores each returned
 * value and passes it into the next call. A press sets Pushed and Captured, moves toggle Pushed
 * only while Captured, and a release clears both and reports whether to activate. NextFadeStep is
 * independent of these and advances the cross-fade weight by one timer tick.
 */
#include "framework/views/portable/InteractionState.h"

namespace DIDizozodor {

uint32_t StateAfterPress(uint32_t state, bool inside, bool enabled)
{
    if (!inside || !enabled)
        return state;
    // Captured stays set through later moves, which lets StateAfterMove restore Pushed when the
    // pointer comes back inside.
    return state | StatePushed | StateCaptured;
}

uint32_t StateAfterMove(uint32_t state, bool inside)
{
    if ((state & StateCaptured) == 0)
        return state;
    return inside ? state | StatePushed : state & ~StatePushed;
}

ReleaseOutcome StateAfterRelease(uint32_t state, bool inside, bool pressLost)
{
    ReleaseOutcome outcome;
    // Both bits are cleared whether or not the release activates, so no press survives a release.
    outcome.state = state & ~(StatePushed | StateCaptured);
    // Activation needs all three conditions. For example, a press dragged outside and released
    // there clears the state but returns activate false.
    outcome.activate = (state & StateCaptured) != 0 && inside && !pressLost;
    return outcome;
}

FadeStep NextFadeStep(uint8_t alpha, uint8_t delta, bool hot)
{
    FadeStep step;
    if (hot) {
        // With alpha 20 and delta 30 while hot, 30 < 20 fails, so the step ends at exactly 0
        // instead of wrapping below it.
        if (delta != 0 && delta < alpha) {
            step.alpha = static_cast<uint8_t>(alpha - delta);
        } else {
            step.alpha = 0;
            step.finished = true;
        }
        return step;
    }
    // The operands promote to int, so 255 - delta cannot wrap. With alpha 240 and delta 10, 240 <
    // 245 gives 250; on the next tick 250 < 245 fails, so the fade ends at 255.
    if (delta != 0 && alpha < 255 - delta) {
        step.alpha = static_cast<uint8_t>(alpha + delta);
    } else {
        step.alpha = 255;
        step.finished = true;
    }
    return step;
}

} // namespace DIDizozodor
