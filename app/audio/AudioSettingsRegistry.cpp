/*
 * Maps the record onto the engine's key by index, with kValueNames giving each field's value name.
 * One shared loop does every write, and a filter picks which indices it writes. Reading, full and
 * single-value writing, filling in missing values and seeding all go through this loop or through
 * ReadDword and HasValue on an open key. The one-shot helpers open the key themselves and close it
 * when they return.
 */
#include "app/audio/AudioSettingsRegistry.h"

namespace {

// Spelled out rather than formatted at run time: these names are the contract with the engine.
const wchar_t* const kValueNames[kSettingFieldCount] = {
    L"Switch", L"Mode", L"Switch_EQ", L"Switch_KVS",
    L"EQ_VALUE_0", L"EQ_VALUE_1", L"EQ_VALUE_2", L"EQ_VALUE_3", L"EQ_VALUE_4",
    L"EQ_VALUE_5", L"EQ_VALUE_6", L"EQ_VALUE_7", L"EQ_VALUE_8", L"EQ_VALUE_9",
    L"KVS_VALUE", L"Switch_Volume",
};

// The one write loop: the fields of `record` that `wanted(index)` picks, in registry order.
// Goes on past a failed write so that one bad value does not keep the others from the key.
template <typename Wanted>
bool WriteValues(const CRegistryHelper& key, const AudioProcessSettingRecord& record, Wanted wanted)
{
    bool allWritten = true;
    for (int index = 0; index < kSettingFieldCount; ++index) {
        if (!wanted(index))
            continue;
        if (!key.WriteDword(kValueNames[index], StoredSettingValue(index, SettingField(record, index))))
            allWritten = false;
    }
    return allWritten;
}

} // namespace

int32_t StoredSettingValue(int index, int32_t field)
{
    // Writing treats any nonzero switch as on, so -3 is stored as 1. Reading counts only a
    // positive value as on, so a stored -3 written by someone else reads as off.
    if (IsSwitchField(index))
        return field != 0 ? 1 : 0;
    return field;
}

RegistryLocation EngineSettingsLocation()
{
    return {HKEY_LOCAL_MACHINE, L"SOFTWARE\\Korvel\\Audio By Korvel"};
}

const wchar_t* SettingValueName(int index)
{
    if (index < 0 || index >= kSettingFieldCount)
        return nullptr;
    return kValueNames[index];
}

void ReadSettingValues(const CRegistryHelper& key, AudioProcessSettingRecord& record)
{
    for (int index = 0; index < kSettingFieldCount; ++index) {
        int32_t stored = 0;
        const bool found = key.ReadDword(kValueNames[index], stored);
        if (IsSwitchField(index)) {
            // A missing switch keeps the caller's field, so a record that starts from the start
            // values keeps them.
            if (found)
                SettingField(record, index) = stored > 0 ? 1 : 0;
        } else {
            // A missing number becomes 0 rather than keeping the value the record held before.
            SettingField(record, index) = found ? stored : 0;
        }
    }
}

bool WriteSettingValues(const CRegistryHelper& key, const AudioProcessSettingRecord& record)
{
    return WriteValues(key, record, [](int) { return true; });
}

bool WriteSettingValue(const CRegistryHelper& key, const AudioProcessSettingRecord& record, int index)
{
    // The same loop with a filter that picks one index. An index outside 0..15 matches nothing, so
    // nothing is written and the answer is true.
    return WriteValues(key, record, [&](int candidate) { return candidate == index; });
}

bool CreateMissingSettingValues(const CRegistryHelper& key, AudioProcessSettingRecord& record)
{
    const AudioProcessSettingRecord start = StartSettingsRecord();
    bool allWritten = true;
    for (int index = 0; index < kSettingFieldCount; ++index) {
        // Any value of that name counts as present, even text. SeedMissingSettingValues differs:
        // it rewrites anything ReadDword refuses.
        if (key.HasValue(kValueNames[index]))
            continue;
        if (WriteSettingValue(key, start, index))
            SettingField(record, index) = StoredSettingValue(index, SettingField(start, index));
        else
            allWritten = false;
    }
    return allWritten;
}

bool ReadSettingsRecord(const RegistryLocation& where, AudioProcessSettingRecord& record)
{
    CRegistryHelper key;
    // Open, not Create: a missing key answers false and leaves the record as it was.
    if (!key.Open(where, KEY_READ))
        return false;
    ReadSettingValues(key, record);
    return true;
}

bool WriteSettingsRecord(const RegistryLocation& where, const AudioProcessSettingRecord& record)
{
    CRegistryHelper key;
    if (!key.Open(where, KEY_READ | KEY_WRITE))
        return false;
    return WriteSettingValues(key, record);
}

bool SeedMissingSettingValues(const RegistryLocation& where)
{
    CRegistryHelper key;
    // Unlike the other helpers, this one creates the key, so an install can make it.
    if (!key.Create(where, KEY_READ | KEY_WRITE))
        return false;
    return WriteValues(key, StartSettingsRecord(), [&](int index) {
        // Checked for each index just before its own write, so a value that exists but holds text
        // or the wrong size is overwritten with its start value.
        int32_t stored = 0;
        return !key.ReadDword(kValueNames[index], stored);
    });
}
