#pragma once

// The interaction state of a clickable view: the state bits every control that tracks
// interaction shares, what a press, a move and a release do to them, and the steps of the
// normal/hot cross-fade. Needs no operating system.

#include <cstdint>

namespace DIDizozodor {

constexpr uint32_t StateFocused = 0x01;
constexpr uint32_t StateSelected = 0x02;
constexpr uint32_t StateDisabled = 0x04;
constexpr uint32_t StateHot = 0x08;      // the pointer is over the view
constexpr uint32_t StatePushed = 0x10;   // pressed, and the pointer is over the view
constexpr uint32_t StateCaptured = 0x40; // the press began on the view and the button is held

// A primary press: an enabled view pressed inside is pushed and captured; anything else
// leaves the state as it was.
uint32_t StateAfterPress(uint32_t state, bool inside, bool enabled);

// A move while captured pushes the view when the pointer is inside and lets go when it is
// outside; without a press a move changes nothing.
uint32_t StateAfterMove(uint32_t state, bool inside);

struct ReleaseOutcome {
    uint32_t state = 0;
    // The view is activated: a captured press released inside.
    bool activate = false;
};

// The end of a press. A press the window lost (the capture taken away, the window closing)
// ends without activating wherever the pointer was last seen.
ReleaseOutcome StateAfterRelease(uint32_t state, bool inside, bool pressLost);

struct FadeStep {
    uint8_t alpha = 255;
    // The fade reached its end: 0 while hot, 255 while not; its timer stops.
    bool finished = false;
};

// One tick of the fade: the normal image's weight goes down by `delta` while hot and up
// while not, ending exactly at 0 or 255. A delta of 0 ends at once, so that a timer still
// running after the fade was switched off stops instead of ticking for ever.
FadeStep NextFadeStep(uint8_t alpha, uint8_t delta, bool hot);

} // namespace DIDizozodor
