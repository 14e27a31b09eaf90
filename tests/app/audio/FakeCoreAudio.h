#pragma once

// Test doubles of the Core Audio platform: an enumerator with a settable default device, a
// device, and an endpoint volume that keeps its level and mute. Each counts its references
// (the test holds the first one) and is never deleted through Release.

#include <string>
#include <vector>

#include "app/audio/CoreAudioPlatform.h"

template <typename Interface>
class FakeComObject : public Interface {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** object) override
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++refs; }
    ULONG STDMETHODCALLTYPE Release() override { return --refs; }
    // References held by anyone but the test.
    long Outstanding() const { return refs - 1; }

    long refs = 1;
};

class FakeEndpointVolume : public FakeComObject<IAudioEndpointVolume> {
public:
    HRESULT STDMETHODCALLTYPE RegisterControlChangeNotify(IAudioEndpointVolumeCallback* notify) override;
    HRESULT STDMETHODCALLTYPE UnregisterControlChangeNotify(IAudioEndpointVolumeCallback* notify) override;
    HRESULT STDMETHODCALLTYPE GetChannelCount(UINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetMasterVolumeLevel(FLOAT, LPCGUID) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetMasterVolumeLevelScalar(FLOAT level, LPCGUID) override;
    HRESULT STDMETHODCALLTYPE GetMasterVolumeLevel(FLOAT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetMasterVolumeLevelScalar(FLOAT* level) override;
    HRESULT STDMETHODCALLTYPE SetChannelVolumeLevel(UINT, FLOAT, LPCGUID) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetChannelVolumeLevelScalar(UINT, FLOAT, LPCGUID) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetChannelVolumeLevel(UINT, FLOAT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetChannelVolumeLevelScalar(UINT, FLOAT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetMute(WINBOOL mute, LPCGUID) override;
    HRESULT STDMETHODCALLTYPE GetMute(WINBOOL* mute) override;
    HRESULT STDMETHODCALLTYPE GetVolumeStepInfo(UINT*, UINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE VolumeStepUp(LPCGUID) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE VolumeStepDown(LPCGUID) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE QueryHardwareSupport(DWORD*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetVolumeRange(FLOAT*, FLOAT*, FLOAT*) override { return E_NOTIMPL; }

    float level = 0.5f;
    BOOL muted = FALSE;
    HRESULT registerResult = S_OK;
    HRESULT getLevelResult = S_OK;
    HRESULT getMuteResult = S_OK;
    HRESULT setMuteResult = S_OK;
    HRESULT setLevelResult = S_OK;
    IAudioEndpointVolumeCallback* registered = nullptr;
    int levelSets = 0;
};

class FakeDevice : public FakeComObject<IMMDevice> {
public:
    HRESULT STDMETHODCALLTYPE Activate(REFIID iid, DWORD context, PROPVARIANT*, void** object) override;
    HRESULT STDMETHODCALLTYPE OpenPropertyStore(DWORD, IPropertyStore**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetId(LPWSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetState(DWORD*) override { return E_NOTIMPL; }

    FakeEndpointVolume volume;
    HRESULT activateResult = S_OK;
};

class FakeEnumerator : public FakeComObject<IMMDeviceEnumerator> {
public:
    HRESULT STDMETHODCALLTYPE EnumAudioEndpoints(EDataFlow, DWORD, IMMDeviceCollection**) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetDefaultAudioEndpoint(EDataFlow flow, ERole role, IMMDevice** device) override;
    HRESULT STDMETHODCALLTYPE GetDevice(LPCWSTR, IMMDevice**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE RegisterEndpointNotificationCallback(IMMNotificationClient* client) override;
    HRESULT STDMETHODCALLTYPE UnregisterEndpointNotificationCallback(IMMNotificationClient* client) override;

    // None: there is no playback device.
    FakeDevice* defaultDevice = nullptr;
    HRESULT registerResult = S_OK;
    IMMNotificationClient* registered = nullptr;
};

// Hands out one enumerator and checks, when COM is uninitialised, that nothing is still held.
class FakePlatform : public ICoreAudioPlatform {
public:
    explicit FakePlatform(FakeEnumerator* enumerator) : enumerator_(enumerator) {}

    HRESULT InitializeCom() override;
    void UninitializeCom() override;
    HRESULT CreateDeviceEnumerator(IMMDeviceEnumerator** enumerator) override;

    // Objects whose references must all be gone before COM is uninitialised.
    std::vector<FakeDevice*> watchedDevices;

    HRESULT initializeResult = S_OK;
    HRESULT createResult = S_OK;
    int initializeCalls = 0;
    int uninitializeCalls = 0;
    // What was still held or registered at CoUninitialize; empty when all was let go in time.
    std::vector<std::string> heldAtUninitialize;

private:
    FakeEnumerator* enumerator_;
};
