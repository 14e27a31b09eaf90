#pragma once

// What the panel shows comes from three sources: the engine's settings key, the posture the PC
// maker's software keeps, and the default playback device's volume. This owns them and hears
// them; they report on their own threads, so hearing is only posting one of the window's
// private messages, and all the work happens on the window thread.

#include <windows.h>

#include <optional>

#include "app/audio/AudioEndpointVolumeCallback.h"
#include "app/audio/AudioProcessSetting.h"
#include "app/audio/CustomSetting.h"
#include "app/audio/EndpointVolumeControl.h"
#include "app/audio/MMNotificationClient.h"

class EngineSources final : private IAudioProcessSettingChangedListener,
                            private ICustomSettingChangedListener,
                            private IAudioEndpointVolumeChangedNotificationCallback,
                            private IMMNotificationClientChangedNotificationCallback {
public:
    // `audio` must outlive the sources.
    EngineSources(const RegistryLocation& settingsAt, const RegistryLocation& postureAt, ICoreAudioPlatform& audio);
    // No report is posted once destruction begins; the watchers are joined by their owners.
    ~EngineSources();
    EngineSources(const EngineSources&) = delete;
    EngineSources& operator=(const EngineSources&) = delete;

    // Starts the watchers, binds the default endpoint and from then on posts every report to
    // `window`. The first reports arrive after this returns.
    void Start(HWND window);
    // No more reports are posted; the watchers keep running until the object goes.
    void StopReports();

    AudioProcessSetting& Settings() { return settings_; }
    int PostureId() const { return posture_.postureId(); }
    // None before Start.
    EndpointVolumeControl* Endpoint() { return endpoint_ ? &*endpoint_ : nullptr; }
    // The default playback device changed: the endpoint follows it.
    void RebindEndpoint();

private:
    void OnAudioProcessSettingChanged(const AudioProcessSettingRecord& record) override;
    void OnCustomSettingChanged(int postureId) override;
    void OnEndpointVolumeChanged(unsigned percent) override;
    void OnDefaultDeviceChanged(EDataFlow flow, ERole role, LPCWSTR deviceId) override;

    ICoreAudioPlatform& audio_;
    // Made at Start rather than with the object, so that the start-up's slow Core Audio work
    // overlaps the window's creation (see CoreAudioPreload).
    std::optional<EndpointVolumeControl> endpoint_;
    AudioProcessSetting settings_;
    // The posture's watcher is joined first, then the settings', then the endpoint unregisters.
    CustomSetting posture_;
    // Written once by Start on the window thread before any source can report.
    HWND window_ = nullptr;
};
