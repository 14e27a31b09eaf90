#pragma once

// The engine's settings: sixteen signed 32-bit values, in the order the engine's registry
// values are written. The layout is shared with the engine and must not change.

#include <cstdint>

constexpr int kEqBandCount = 10;
constexpr int kSettingFieldCount = 16;

// The listening modes as the engine numbers them in "Mode".
enum class ListeningMode : int32_t {
    Music = 0,
    Movie = 1,
    Game = 2,
    Voice = 3,
};
constexpr int kListeningModeCount = 4;

// Virtual surround exists in the movie and game modes only; a stored mode that is none of the
// four (another program may write anything) has none.
constexpr bool HasVirtualSurround(int32_t storedMode)
{
    return storedMode == static_cast<int32_t>(ListeningMode::Movie)
        || storedMode == static_cast<int32_t>(ListeningMode::Game);
}

struct AudioProcessSettingRecord {
    int32_t switchOn = 0;
    int32_t mode = 0;
    int32_t eqOn = 0;
    int32_t surroundOn = 0;
    int32_t eqGains[kEqBandCount] = {};
    int32_t surroundAmount = 0;
    int32_t volumeOn = 0;
};
static_assert(sizeof(AudioProcessSettingRecord) == kSettingFieldCount * sizeof(int32_t),
              "the record is sixteen packed 32-bit values");

bool operator==(const AudioProcessSettingRecord& a, const AudioProcessSettingRecord& b);
inline bool operator!=(const AudioProcessSettingRecord& a, const AudioProcessSettingRecord& b)
{
    return !(a == b);
}

// What a fresh install shows: effects on, music mode, equaliser and surround off with flat
// gains, surround amount 80, and the volume section on so that the slider can be used at once.
AudioProcessSettingRecord StartSettingsRecord();

// Field `index` (0..15) in registry order.
int32_t& SettingField(AudioProcessSettingRecord& record, int index);
int32_t SettingField(const AudioProcessSettingRecord& record, int index);

// The four on/off fields: stored as 0/1, read as on only when the stored value is positive.
bool IsSwitchField(int index);
