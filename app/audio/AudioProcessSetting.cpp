#include "app/audio/AudioProcessSetting.h"

AudioProcessSetting::AudioProcessSetting(const RegistryLocation& where, DWORD pollInterval)
    : where_(where), watcher_(where, *this, &recordLock_, pollInterval)
{
}

AudioProcessSetting::~AudioProcessSetting()
{
    watcher_.Stop();
    listener_.Set(nullptr);
}

void AudioProcessSetting::Start()
{
    {
        std::lock_guard<std::mutex> guard(recordLock_);
        record_ = StartSettingsRecord();
    }
    LoadSettings();
    watcher_.Start();
}

AudioProcessSettingRecord AudioProcessSetting::LoadSettings()
{
    {
        std::lock_guard<std::mutex> guard(recordLock_);
        ReadIntoRecord();
    }
    ReportWatchedKey();
    return record();
}

bool AudioProcessSetting::SaveSettings(const AudioProcessSettingRecord& record)
{
    std::lock_guard<std::mutex> guard(recordLock_);
    record_ = record;
    return WriteSettingsRecord(where_.get(), record);
}

bool AudioProcessSetting::SaveChangedSettings(const AudioProcessSettingRecord& base,
                                              const AudioProcessSettingRecord& changed, AudioProcessSettingRecord& now)
{
    std::lock_guard<std::mutex> guard(recordLock_);
    CRegistryHelper key;
    const bool opened = key.Open(where_.get(), KEY_READ | KEY_WRITE);
    bool allWritten = opened;
    for (int index = 0; index < kSettingFieldCount; ++index) {
        if (SettingField(changed, index) == SettingField(base, index))
            continue;
        SettingField(record_, index) = SettingField(changed, index);
        if (opened && !WriteSettingValue(key, record_, index))
            allWritten = false;
    }
    now = record_;
    return allWritten;
}

AudioProcessSettingRecord AudioProcessSetting::record() const
{
    std::lock_guard<std::mutex> guard(recordLock_);
    return record_;
}

bool AudioProcessSetting::ReadIntoRecord()
{
    AudioProcessSettingRecord fresh = record_;
    ReadSettingsRecord(where_.get(), fresh);
    const bool changed = fresh != record_;
    record_ = fresh;
    return changed;
}

bool AudioProcessSetting::ReadWatchedKey(WatchPass pass)
{
    const bool changed = ReadIntoRecord();
    // Right after arming, a read only matters if something slipped in since the last one.
    return pass != WatchPass::Armed || changed;
}

void AudioProcessSetting::ReportWatchedKey()
{
    const AudioProcessSettingRecord current = record();
    listener_.Notify([&](IAudioProcessSettingChangedListener& listener) {
        listener.OnAudioProcessSettingChanged(current);
    });
}
