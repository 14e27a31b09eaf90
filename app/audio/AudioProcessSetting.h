#pragma once

// The store of the engine's settings: reads the engine's key into a record, writes the record
// back on every user change, and watches the key so that changes by anyone are re-read and
// reported. The listener is called on the watcher thread and should only post a message.

#include <mutex>

#include "app/audio/AudioProcessSettingRecord.h"
#include "app/audio/AudioSettingsRegistry.h"
#include "app/audio/ListenerSlot.h"
#include "app/audio/RegistryKeyWatcher.h"

class IAudioProcessSettingChangedListener {
public:
    virtual void OnAudioProcessSettingChanged(const AudioProcessSettingRecord& record) = 0;

protected:
    ~IAudioProcessSettingChangedListener() = default;
};

class AudioProcessSetting : private IRegistryKeyReader {
public:
    explicit AudioProcessSetting(const RegistryLocation& where = EngineSettingsLocation(),
                                 DWORD pollInterval = RegistryKeyWatcher::kDefaultPollInterval);
    // Stops and joins the watcher; the listener is not called after this begins.
    virtual ~AudioProcessSetting();
    AudioProcessSetting(const AudioProcessSetting&) = delete;
    AudioProcessSetting& operator=(const AudioProcessSetting&) = delete;

    // Puts the start values in the record, reads and reports the key once, and starts the
    // watcher. A missing key leaves the start values and is still reported.
    virtual void Start();

    void SetListener(IAudioProcessSettingChangedListener* listener) { listener_.Set(listener); }

    // Re-reads the key into the record and reports the record, also when the key is missing.
    AudioProcessSettingRecord LoadSettings();
    // Writes all sixteen values of `record` to the key, which is never created here, and makes
    // it the store's record. The change comes back through the watcher. When a write is
    // refused the store's record is what the key holds instead. Answers whether all sixteen
    // values were written.
    [[nodiscard]] bool SaveSettings(const AudioProcessSettingRecord& record);
    // A user's change: the fields in which `changed` differs from `base`, the copy the caller
    // started from, go into the store's record and only their values are written. A value
    // another program wrote meanwhile stays in the key and in the record, where saving the
    // whole stale copy would put the old one back. Values missing from the key are created
    // with their start values; values present are left alone. When the key refuses a write
    // (or is missing) the record is what the key holds, so the refused change is not shown.
    // `now` is the record as it then stands. Answers whether every changed value was written.
    [[nodiscard]] bool SaveChangedSettings(const AudioProcessSettingRecord& base,
                                           const AudioProcessSettingRecord& changed, AudioProcessSettingRecord& now);

    // A complete copy of the last record read or saved: never half of a save or of a read.
    AudioProcessSettingRecord record() const;

private:
    bool ReadWatchedKey(WatchPass pass) override;
    void ReportWatchedKey() override;
    // Reads into a copy and publishes it whole; the caller holds recordLock_.
    bool ReadIntoRecord();

    OwnedRegistryLocation where_;
    // Held across every save and every read, so neither sees half of the other.
    mutable std::mutex recordLock_;
    AudioProcessSettingRecord record_;
    // A save the watcher has not reported yet; under recordLock_.
    bool unreportedSave_ = false;
    ListenerSlot<IAudioProcessSettingChangedListener> listener_;
    // Last, so that it is gone before anything its thread touches.
    RegistryKeyWatcher watcher_;
};
