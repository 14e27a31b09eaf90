#pragma once

// The engine's settings key: its location, its sixteen value names, and reading and writing the
// record there. Used by the settings store and by tools that stand in for the engine.

#include "app/audio/AudioProcessSettingRecord.h"
#include "app/audio/CRegistryHelper.h"

// HKEY_LOCAL_MACHINE "SOFTWARE\Korvel\Audio By Korvel".
RegistryLocation EngineSettingsLocation();

// "Switch", "Mode", "Switch_EQ", "Switch_KVS", "EQ_VALUE_0".."EQ_VALUE_9", "KVS_VALUE",
// "Switch_Volume" for fields 0..15.
const wchar_t* SettingValueName(int index);

// Reads every value of an open key into `record`. A missing switch keeps the field as it was; a
// missing number reads as 0. Text, and a value of any size but four bytes, counts as missing.
void ReadSettingValues(const CRegistryHelper& key, AudioProcessSettingRecord& record);
// Writes the sixteen values in order, switches as 0/1. Answers whether every write succeeded.
[[nodiscard]] bool WriteSettingValues(const CRegistryHelper& key, const AudioProcessSettingRecord& record);
// Writes field `index` (0..15) of `record` alone, a switch as 0/1.
[[nodiscard]] bool WriteSettingValue(const CRegistryHelper& key, const AudioProcessSettingRecord& record, int index);
// Field `index` (0..15) as the key stores it: a switch as 0/1, a number as it is.
int32_t StoredSettingValue(int index, int32_t field);
// Gives the key every value it lacks altogether, with its start value, and puts that value in
// `record`; a value that is there, whatever it holds, is left alone. Answers whether every
// value the key lacked was written.
[[nodiscard]] bool CreateMissingSettingValues(const CRegistryHelper& key, AudioProcessSettingRecord& record);

// One-shot helpers for callers without a store. Both answer false when the key cannot be opened
// (reading leaves `record` untouched then); neither creates the key.
bool ReadSettingsRecord(const RegistryLocation& where, AudioProcessSettingRecord& record);
[[nodiscard]] bool WriteSettingsRecord(const RegistryLocation& where, const AudioProcessSettingRecord& record);

// For an engine being installed: creates the key if needed and writes the start value of every
// value that is missing or does not read as a number, leaving good values alone.
[[nodiscard]] bool SeedMissingSettingValues(const RegistryLocation& where = EngineSettingsLocation());
