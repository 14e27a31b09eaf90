#pragma once

// The soak's own reads and writes of the engine's key, value by value, as another program
// that changes the engine's settings would make them.

#include <cstdint>
#include <random>

#include "tools/panel_soak/SettingsLedger.h"

// Every value as it stands; a value the panel would not read as a number reads as missing. False
// when the key cannot be opened.
bool ReadEngineKey(SettingsLedger::KeyState& key);
// One REG_DWORD write; false when the key cannot be opened or the write fails.
bool WriteEngineValue(int field, int32_t number);

// A value a user could have chosen for the field: switches 0 or 1 (mostly on, so that the
// panel's controls are mostly usable), modes 0..3, gains -6..6, a surround amount 1..80.
int32_t RandomValueFor(int field, std::mt19937& random);

// Waits until the key has not changed for `quietMs`, reading it every 25 ms; false when it is
// still changing after `timeoutMs`. `key` holds the last reading.
bool WaitForSettledKey(SettingsLedger::KeyState& key, unsigned quietMs, unsigned timeoutMs);
