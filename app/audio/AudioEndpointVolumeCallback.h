#pragma once

// Receives volume and mute changes of the bound endpoint on an audio-system thread and passes
// the new percentage on. Embedded in its owner: Release never deletes it.

#include "app/audio/ComObjectBase.h"
#include "app/audio/CoreAudioPlatform.h"
#include "app/audio/ListenerSlot.h"

class IAudioEndpointVolumeChangedNotificationCallback {
public:
    virtual void OnEndpointVolumeChanged(unsigned percent) = 0;

protected:
    ~IAudioEndpointVolumeChangedNotificationCallback() = default;
};

// A scalar level 0..1 as a rounded percentage 0..100; levels out of range are held to it.
unsigned VolumePercentFromLevel(float level);

class AudioEndpointVolumeCallback final : public ComObjectBase<IAudioEndpointVolumeCallback> {
public:
    AudioEndpointVolumeCallback() : ComObjectBase(kIidAudioEndpointVolumeCallback) {}

    HRESULT STDMETHODCALLTYPE OnNotify(PAUDIO_VOLUME_NOTIFICATION_DATA data) override;

    // Once cleared, a callback still on its way reports nothing.
    void SetListener(IAudioEndpointVolumeChangedNotificationCallback* listener)
    {
        listener_.Set(listener);
    }

private:
    ListenerSlot<IAudioEndpointVolumeChangedNotificationCallback> listener_;
};
