/*
 * Gives each of the record's fields an index in registry order, so that comparison, storing and
 * the start values can loop over all sixteen by number. The six named fields have fixed indices,
 * and every other index falls into the ten gains.
 */
#include "app/audio/AudioProcessSettingRecord.h"

namespace {

constexpr int kSwitchOn = 0;
constexpr int kMode = 1;
constexpr int kEqOn = 2;
constexpr int kSurroundOn = 3;
constexpr int kFirstGain = 4;
constexpr int kSurroundAmount = 14;
constexpr int kVolumeOn = 15;

} // namespace

bool operator==(const AudioProcessSettingRecord& a, const AudioProcessSettingRecord& b)
{
    for (int index = 0; index < kSettingFieldCount; ++index) {
        if (SettingField(a, index) != SettingField(b, index))
            return false;
    }
    return true;
}

AudioProcessSettingRecord StartSettingsRecord()
{
    AudioProcessSettingRecord record;
    record.switchOn = 1;
    record.surroundAmount = 80;
    record.volumeOn = 1;
    return record;
}

int32_t& SettingField(AudioProcessSettingRecord& record, int index)
{
    switch (index) {
    case kSwitchOn: return record.switchOn;
    case kMode: return record.mode;
    case kEqOn: return record.eqOn;
    case kSurroundOn: return record.surroundOn;
    case kSurroundAmount: return record.surroundAmount;
    case kVolumeOn: return record.volumeOn;
    // Indices 4..13 are the gains: index 9 gives eqGains[9 - 4], which is eqGains[5].
    default: return record.eqGains[index - kFirstGain];
    }
}

int32_t SettingField(const AudioProcessSettingRecord& record, int index)
{
    // The cast only lets the mutable overload be reused; this overload reads the field and never
    // writes it.
    return SettingField(const_cast<AudioProcessSettingRecord&>(record), index);
}

bool IsSwitchField(int index)
{
    return index == kSwitchOn || index == kEqOn || index == kSurroundOn || index == kVolumeOn;
}
