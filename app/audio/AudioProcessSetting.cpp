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
    CRegistryHelper key;
    const bool written = key.Open(where_.get(), KEY_READ | KEY_WRITE) && WriteSettingValues(key, record);
    if (written) {
        unreportedSave_ = true;
        for (int index = 0; index < kSettingFieldCount; ++index)
            SettingField(record_, index) = StoredSettingValue(index, SettingField(record, index));
    } else {
        // A record the key refused is not the store's: it keeps what the key holds.
        ReadIntoRecord();
    }
    return written;
}

bool AudioProcessSetting::SaveChangedSettings(const AudioProcessSettingRecord& base,
                                              const AudioProcessSettingRecord& changed, AudioProcessSettingRecord& now)
{
    std::lock_guard<std::mutex> guard(recordLock_);
    CRegistryHelper key;
    bool allWritten = key.Open(where_.get(), KEY_READ | KEY_WRITE);
    AudioProcessSettingRecord written = record_;
    if (allWritten) {
        for (int index = 0; index < kSettingFieldCount; ++index) {
            if (SettingField(changed, index) == SettingField(base, index))
                continue;
            if (WriteSettingValue(key, changed, index)) {
                SettingField(written, index) = StoredSettingValue(index, SettingField(changed, index));
                unreportedSave_ = true;
            } else {
                allWritten = false;
            }
        }
        // The engine reads a whole key: values someone deleted come back at their start values.
        // Values that are there stay as they are, whoever wrote them.
        const AudioProcessSettingRecord beforeCreating = written;
        (void)CreateMissingSettingValues(key, written);
        if (written != beforeCreating)
            unreportedSave_ = true;
    }
    if (allWritten) {
        record_ = written;
    } else {
        // A change the key refused must not show as made: the record takes what the key holds.
        ReadIntoRecord();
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
    const bool saved = unreportedSave_;
    unreportedSave_ = false;
    // Right after arming, a read only matters if something slipped in since the last one. A
    // save made before the watch was first armed slipped in too, though the record already
    // holds it: no notification will ever tell of it.
    return pass != WatchPass::Armed || changed || saved;
}

void AudioProcessSetting::ReportWatchedKey()
{
    const AudioProcessSettingRecord current = record();
    listener_.Notify([&](IAudioProcessSettingChangedListener& listener) {
        listener.OnAudioProcessSettingChanged(current);
    });
}
