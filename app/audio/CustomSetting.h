#pragma once

// Watches the posture (laptop, tablet, stand, tent) that the PC maker's software keeps in the
// registry, and reports every reading. Only reads: the key is never created or written.

#include <atomic>

#include "app/audio/CRegistryHelper.h"
#include "app/audio/ListenerSlot.h"
#include "app/audio/Posture.h"
#include "app/audio/RegistryKeyWatcher.h"

// HKEY_LOCAL_MACHINE "SOFTWARE\Quenby\FoldaMode".
RegistryLocation PostureLocation();

class ICustomSettingChangedListener {
public:
    // 0 when the key or the value is missing, or the value is text or not four bytes long.
    virtual void OnCustomSettingChanged(int postureId) = 0;

protected:
    ~ICustomSettingChangedListener() = default;
};

class CustomSetting : private IRegistryKeyReader {
public:
    explicit CustomSetting(const RegistryLocation& where = PostureLocation(),
                           DWORD pollInterval = RegistryKeyWatcher::kDefaultPollInterval);
    virtual ~CustomSetting();
    CustomSetting(const CustomSetting&) = delete;
    CustomSetting& operator=(const CustomSetting&) = delete;

    // Reads and reports once, then starts the watcher.
    virtual void Start();

    void SetListener(ICustomSettingChangedListener* listener) { listener_.Set(listener); }

    // Reads "Mode" and reports it; answers the id read.
    int ReadPosture();
    int postureId() const { return postureId_; }

private:
    int ReadMode() const;
    bool ReadWatchedKey(WatchPass pass) override;
    void ReportWatchedKey() override;

    OwnedRegistryLocation where_;
    std::atomic<int> postureId_{0};
    ListenerSlot<ICustomSettingChangedListener> listener_;
    RegistryKeyWatcher watcher_;
};
