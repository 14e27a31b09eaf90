#pragma once

// What the spectrum thread hands each frame's levels to. The thread publishes a frame and
// then asks for a repaint; the display's own thread reads the levels whenever it paints.
// Needs no operating system.

#include <mutex>

#include "app/spectrum/SpectrumLevels.h"

class LevelDisplay {
public:
    LevelDisplay() = default;
    LevelDisplay(const LevelDisplay&) = delete;
    LevelDisplay& operator=(const LevelDisplay&) = delete;
    virtual ~LevelDisplay() = default;

    // Called on the spectrum thread: replaces levels 0..127 with `frameLevels` and marks that
    // a frame has arrived. A reader never sees half of one frame and half of another.
    void PublishLevels(const float* frameLevels);

    // Copies the current levels into `out` (128 entries). Answers false, leaving `out`
    // untouched, until the first frame has been published.
    bool CopyLevels(float* out) const;

    bool HasFrame() const;

    // Called on the spectrum thread after each frame. An implementation may only do what is
    // safe from a foreign thread: invalidate a native window it owns, or post a message.
    virtual void RequestRepaint() = 0;

private:
    mutable std::mutex lock_;
    float levels_[kLevelCount] = {};
    bool hasFrame_ = false;
};
