#pragma once

// Receives device notifications on an audio-system thread and passes every change of a default
// device on, whatever its flow and role. Embedded in its owner: Release never deletes it.

#include "app/audio/ComObjectBase.h"
#include "app/audio/CoreAudioPlatform.h"
#include "app/audio/ListenerSlot.h"

class IMMNotificationClientChangedNotificationCallback {
public:
    // `deviceId` may be null when no device of that flow and role is left.
    virtual void OnDefaultDeviceChanged(EDataFlow flow, ERole role, LPCWSTR deviceId) = 0;

protected:
    ~IMMNotificationClientChangedNotificationCallback() = default;
};

class MMNotificationClient final : public ComObjectBase<IMMNotificationClient> {
public:
    MMNotificationClient() : ComObjectBase(kIidMMNotificationClient) {}

    HRESULT STDMETHODCALLTYPE OnDeviceStateChanged(LPCWSTR deviceId, DWORD newState) override;
    HRESULT STDMETHODCALLTYPE OnDeviceAdded(LPCWSTR deviceId) override;
    HRESULT STDMETHODCALLTYPE OnDeviceRemoved(LPCWSTR deviceId) override;
    HRESULT STDMETHODCALLTYPE OnDefaultDeviceChanged(EDataFlow flow, ERole role,
                                                     LPCWSTR deviceId) override;
    HRESULT STDMETHODCALLTYPE OnPropertyValueChanged(LPCWSTR deviceId,
                                                     const PROPERTYKEY key) override;

    // Once cleared, a callback still on its way reports nothing.
    void SetListener(IMMNotificationClientChangedNotificationCallback* listener)
    {
        listener_.Set(listener);
    }

private:
    ListenerSlot<IMMNotificationClientChangedNotificationCallback> listener_;
};
