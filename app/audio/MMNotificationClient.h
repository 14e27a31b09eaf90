#pragma once

// Receives device notifications on an audio-system thread and passes every change of a default
// device on, whatever its flow and role. Embedded in its owner: Release never deletes it.

#include <atomic>

#include "app/audio/CoreAudioPlatform.h"
#include "app/audio/ListenerSlot.h"

class IMMNotificationClientChangedNotificationCallback {
public:
    // `deviceId` may be null when no device of that flow and role is left.
    virtual void OnDefaultDeviceChanged(EDataFlow flow, ERole role, LPCWSTR deviceId) = 0;

protected:
    ~IMMNotificationClientChangedNotificationCallback() = default;
};

class MMNotificationClient : public IMMNotificationClient {
public:
    MMNotificationClient() = default;
    MMNotificationClient(const MMNotificationClient&) = delete;
    MMNotificationClient& operator=(const MMNotificationClient&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE OnDeviceStateChanged(LPCWSTR deviceId, DWORD newState) override;
    HRESULT STDMETHODCALLTYPE OnDeviceAdded(LPCWSTR deviceId) override;
    HRESULT STDMETHODCALLTYPE OnDeviceRemoved(LPCWSTR deviceId) override;
    HRESULT STDMETHODCALLTYPE OnDefaultDeviceChanged(EDataFlow flow, ERole role,
                                                     LPCWSTR deviceId) override;
    HRESULT STDMETHODCALLTYPE OnPropertyValueChanged(LPCWSTR deviceId,
                                                     const PROPERTYKEY key) override;
    virtual ~MMNotificationClient() = default;

    // Once cleared, a callback still on its way reports nothing.
    void SetListener(IMMNotificationClientChangedNotificationCallback* listener)
    {
        listener_.Set(listener);
    }

private:
    std::atomic<ULONG> refCount_{1};
    ListenerSlot<IMMNotificationClientChangedNotificationCallback> listener_;
};
