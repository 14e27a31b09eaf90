/*
 * Turns the settings key into equaliser settings for the loop. The follower seeds missing values,
 * and once started the store's watcher raises a flag that TakeChange clears while reading the
 * store's current record. The destructor removes the listener before the store is destroyed.
 */
#include "tools/demo_engine/EngineSettingsFollower.h"

#include <cwctype>

namespace {

// Compares case-insensitively and needs at least one character after the backslash: "hklm\x"
// passes, "HKCU\" alone fails.
bool StartsWithRoot(const std::wstring& text, const wchar_t* root, std::wstring& rest)
{
    const std::wstring prefix = std::wstring(root) + L"\\";
    if (text.size() <= prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::towupper(text[i]) != std::towupper(prefix[i]))
            return false;
    }
    rest = text.substr(prefix.size());
    return true;
}

} // namespace

bool ParseSettingsKey(const std::wstring& text, HKEY& root, std::wstring& subKey)
{
    if (StartsWithRoot(text, L"HKLM", subKey) || StartsWithRoot(text, L"HKEY_LOCAL_MACHINE", subKey)) {
        root = HKEY_LOCAL_MACHINE;
        return true;
    }
    if (StartsWithRoot(text, L"HKCU", subKey) || StartsWithRoot(text, L"HKEY_CURRENT_USER", subKey)) {
        root = HKEY_CURRENT_USER;
        return true;
    }
    return false;
}

EqualizerSettings EqualizerFromRecord(const AudioProcessSettingRecord& record)
{
    EqualizerSettings settings;
    // Both switches must be positive; otherwise the settings report disabled, which leaves the
    // signal flat.
    settings.enabled = record.switchOn > 0 && record.eqOn > 0;
    for (int band = 0; band < kEqualizerBands; ++band)
        settings.gainsDb[band] = record.eqGains[band];
    return settings;
}

// The location keeps subKey's character pointer, which is why the string must outlive the
// follower.
EngineSettingsFollower::EngineSettingsFollower(HKEY root, const std::wstring& subKey)
    : where_{root, subKey.c_str()}
{
}

EngineSettingsFollower::~EngineSettingsFollower()
{
    if (store_)
        store_->SetListener(nullptr);
}

bool EngineSettingsFollower::SeedStartValues()
{
    return SeedMissingSettingValues(where_);
}

void EngineSettingsFollower::Start()
{
    if (store_)
        return;
    store_ = std::make_unique<AudioProcessSetting>(where_);
    store_->SetListener(this);
    store_->Start();
}

bool EngineSettingsFollower::TakeChange(EqualizerSettings& settings)
{
    // exchange clears the flag in the same step it reads it, so a change arriving after this point
    // is reported on the next call.
    if (!store_ || !changed_.exchange(false))
        return false;
    settings = EqualizerFromRecord(store_->record());
    return true;
}

void EngineSettingsFollower::OnAudioProcessSettingChanged(const AudioProcessSettingRecord&)
{
    // Runs on the store's watcher thread: only a flag crosses over; the loop copies the record.
    changed_.store(true);
}
