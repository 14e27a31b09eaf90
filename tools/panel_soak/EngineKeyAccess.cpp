/*
 * Reads and writes the engine's settings key through CRegistryHelper, one value name per ledger
 * field. It also supplies the random values and the settle wait that the soak uses around each
 * panel operation.
 */
#include "tools/panel_soak/EngineKeyAccess.h"

#include <windows.h>

#include <algorithm>

#include "app/audio/AudioSettingsRegistry.h"

bool ReadEngineKey(SettingsLedger::KeyState& key)
{
    CRegistryHelper open;
    if (!open.Open(EngineSettingsLocation(), KEY_READ))
        return false;
    for (int field = 0; field < SettingsLedger::kFieldCount; ++field) {
        int32_t number = 0;
        const bool present = open.ReadDword(SettingValueName(field), number);
        // A missing value is stored with number 0, so two readings of the same missing value
        // compare equal.
        key[field] = SettingsLedger::Value{present, present ? number : 0};
    }
    return true;
}

bool WriteEngineValue(int field, int32_t number)
{
    CRegistryHelper open;
    return open.Open(EngineSettingsLocation(), KEY_SET_VALUE) && open.WriteDword(SettingValueName(field), number);
}

int32_t RandomValueFor(int field, std::mt19937& random)
{
    auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    // Field 0 is 0 one time in 10, and fields 2, 3 and 15 are 0 one time in 4. Field 14 ranges
    // over 1..80, and every unlisted field over -6..6.
    switch (field) {
    case 0:
        return between(0, 9) == 0 ? 0 : 1;
    case 1:
        return between(0, 3);
    case 2:
    case 3:
    case 15:
        return between(0, 3) == 0 ? 0 : 1;
    case 14:
        return between(1, 80);
    default:
        return between(-6, 6);
    }
}

bool WaitForSettledKey(SettingsLedger::KeyState& key, unsigned quietMs, unsigned timeoutMs)
{
    // The deadline runs from the call itself, not from the last change.
    const ULONGLONG deadline = ::GetTickCount64() + timeoutMs;
    if (!ReadEngineKey(key))
        return false;
    ULONGLONG quietSince = ::GetTickCount64();
    while (::GetTickCount64() < deadline) {
        ::Sleep(25);
        SettingsLedger::KeyState now;
        if (!ReadEngineKey(now))
            return false;
        // Any change restarts the quiet time. With quietMs 700, the key must read the same for
        // about 28 polls of 25 ms in a row.
        if (!std::equal(now, now + SettingsLedger::kFieldCount, key)) {
            std::copy(now, now + SettingsLedger::kFieldCount, key);
            quietSince = ::GetTickCount64();
        } else if (::GetTickCount64() - quietSince >= quietMs) {
            return true;
        }
    }
    // On a timeout, key still holds the newest reading.
    return false;
}
