#pragma once

// Follows the panel's settings for the demo engine: seeds the key the way the engine's
// installer would, then keeps the latest switch and equaliser values as they change.

#include <atomic>
#include <memory>
#include <string>

#include "app/audio/AudioProcessSetting.h"
#include "tools/demo_engine/PeakingEqualizer.h"

// "HKLM\path" or "HKCU\path" (also the long root names); answers false for anything else.
bool ParseSettingsKey(const std::wstring& text, HKEY& root, std::wstring& subKey);

// Effects and equaliser both on: the bands as stored. Otherwise: flat.
EqualizerSettings EqualizerFromRecord(const AudioProcessSettingRecord& record);

class EngineSettingsFollower : private IAudioProcessSettingChangedListener {
public:
    // `subKey` must outlive the follower.
    EngineSettingsFollower(HKEY root, const std::wstring& subKey);
    ~EngineSettingsFollower();
    EngineSettingsFollower(const EngineSettingsFollower&) = delete;
    EngineSettingsFollower& operator=(const EngineSettingsFollower&) = delete;

    // Creates the key if needed and writes the start value of each value that is missing;
    // values that exist are left as they are. Answers false if the key cannot be written.
    [[nodiscard]] bool SeedStartValues();
    // Reads the key once and starts watching it.
    void Start();
    // Answers true, with the current settings, once after each change (and after Start).
    bool TakeChange(EqualizerSettings& settings);

private:
    void OnAudioProcessSettingChanged(const AudioProcessSettingRecord& record) override;

    RegistryLocation where_;
    std::atomic<bool> changed_{false};
    std::unique_ptr<AudioProcessSetting> store_;
};
