#pragma once

// The master volume of the default playback device, as a percentage, and the two kinds of
// outside change the panel follows: the endpoint's volume or mute, and the default device.
// Lives on the window thread, which it initialises for COM; the sinks report on audio threads.

#include "app/audio/AudioEndpointVolumeCallback.h"
#include "framework/core/ComPtr.h"
#include "app/audio/CoreAudioPlatform.h"
#include "app/audio/MMNotificationClient.h"

// What SetMasterVolumePercent answers while no endpoint is bound: the same "not found" the
// enumerator gives when there is no playback device.
inline const HRESULT kNoEndpointBound = HRESULT_FROM_WIN32(ERROR_NOT_FOUND);

class EndpointVolumeControl {
public:
    explicit EndpointVolumeControl(ICoreAudioPlatform& platform = SystemCoreAudio());
    // Unregisters both sinks and releases every interface before COM is uninitialised.
    ~EndpointVolumeControl();
    EndpointVolumeControl(const EndpointVolumeControl&) = delete;
    EndpointVolumeControl& operator=(const EndpointVolumeControl&) = delete;

    // Binds the current default render endpoint (console role), dropping the one bound before.
    // Called once at start and again after every default-device change.
    void BindDefaultEndpoint();
    // 0 when nothing is bound, the level cannot be read or the endpoint is muted.
    int GetMasterVolumePercent();
    // Unmutes the endpoint and sets its level; percentages outside 0..100 are held to it.
    // Answers the first failure of the endpoint (the level is then left alone), or what setting
    // the level answered.
    [[nodiscard]] HRESULT SetMasterVolumePercent(int percent);

    bool IsBound() const { return callbackRegistered_; }
    bool IsWatchingDevices() const { return clientRegistered_; }

    // The owner clears both before it goes away, so that late callbacks report nothing.
    void SetVolumeListener(IAudioEndpointVolumeChangedNotificationCallback* listener)
    {
        volumeCallback_.SetListener(listener);
    }
    void SetDeviceListener(IMMNotificationClientChangedNotificationCallback* listener)
    {
        deviceClient_.SetListener(listener);
    }

    AudioEndpointVolumeCallback& volumeCallback() { return volumeCallback_; }
    MMNotificationClient& deviceClient() { return deviceClient_; }

private:
    // Unregisters the volume callback if registered and releases the endpoint in every case.
    void ReleaseEndpoint();

    ICoreAudioPlatform& platform_;
    bool comInitialized_ = false;
    DIDizozodor::ComPtr<IMMDeviceEnumerator> enumerator_;
    DIDizozodor::ComPtr<IAudioEndpointVolume> endpointVolume_;
    bool clientRegistered_ = false;
    bool callbackRegistered_ = false;
    AudioEndpointVolumeCallback volumeCallback_;
    MMNotificationClient deviceClient_;
};
