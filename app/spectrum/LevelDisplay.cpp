/*
 * Keeps the latest frame of levels behind one mutex, so a whole frame is copied in, or out, under
 * that lock.
 */
#include "app/spectrum/LevelDisplay.h"

#include <cstring>

void LevelDisplay::PublishLevels(const float* frameLevels)
{
    std::lock_guard<std::mutex> hold(lock_);
    // Copies all kLevelCount floats, so `frameLevels` must hold that many.
    std::memcpy(levels_, frameLevels, sizeof levels_);
    hasFrame_ = true;
}

bool LevelDisplay::CopyLevels(float* out) const
{
    std::lock_guard<std::mutex> hold(lock_);
    if (!hasFrame_)
        return false;
    std::memcpy(out, levels_, sizeof levels_);
    return true;
}

bool LevelDisplay::HasFrame() const
{
    std::lock_guard<std::mutex> hold(lock_);
    return hasFrame_;
}
