/*
 * Each fake call first returns its configured failure HRESULT, if any; otherwise it reads or
 * writes plain fields that the tests set and inspect. Activate, GetDefaultAudioEndpoint and
 * CreateDeviceEnumerator AddRef the object they hand out, so Outstanding shows exactly what the
 * code under test still holds. Register and unregister keep a single registered pointer.
 * FakePlatform::UninitializeCom writes into heldAtUninitialize every reference or registration
 * still alive at that moment, which is how tests show that teardown lets go of everything before
 * COM goes.
 */
#include "FakeCoreAudio.h"

HRESULT FakeEndpointVolume::RegisterControlChangeNotify(IAudioEndpointVolumeCallback* notify)
{
    // The forced failure comes first, so a refused registration leaves `registered` as it was.
    if (FAILED(registerResult))
        return registerResult;
    registered = notify;
    return S_OK;
}

HRESULT FakeEndpointVolume::UnregisterControlChangeNotify(IAudioEndpointVolumeCallback* notify)
{
    // Only the current registration can be removed. Passing nullptr while nothing is registered
    // also succeeds.
    if (notify != registered)
        return E_INVALIDARG;
    registered = nullptr;
    return S_OK;
}

HRESULT FakeEndpointVolume::SetMasterVolumeLevelScalar(FLOAT newLevel, LPCGUID)
{
    if (FAILED(setLevelResult))
        return setLevelResult;
    // The range is checked only after the forced failure. For example, 1.5 gets E_INVALIDARG, so a
    // caller asking for 150% must clamp to 1.0 before calling.
    if (newLevel < 0.0f || newLevel > 1.0f)
        return E_INVALIDARG;
    level = newLevel;
    // Only accepted sets are counted, which lets a test prove that no level reached the device.
    ++levelSets;
    return S_OK;
}

HRESULT FakeEndpointVolume::GetMasterVolumeLevelScalar(FLOAT* out)
{
    // On failure *out is left untouched, so the caller keeps whatever value it started with.
    if (FAILED(getLevelResult))
        return getLevelResult;
    *out = level;
    return S_OK;
}

HRESULT FakeEndpointVolume::SetMute(WINBOOL mute, LPCGUID)
{
    if (FAILED(setMuteResult))
        return setMuteResult;
    muted = mute;
    return S_OK;
}

HRESULT FakeEndpointVolume::GetMute(WINBOOL* out)
{
    if (FAILED(getMuteResult))
        return getMuteResult;
    *out = muted;
    return S_OK;
}

HRESULT FakeDevice::Activate(REFIID iid, DWORD context, PROPVARIANT*, void** object)
{
    *object = nullptr;
    if (FAILED(activateResult))
        return activateResult;
    // Only the endpoint-volume interface activated with CLSCTX_ALL is served.
    if (!IsEqualIID(iid, kIidAudioEndpointVolume) || context != CLSCTX_ALL)
        return E_NOINTERFACE;
    // The embedded volume gains a reference, so its Outstanding becomes 1 while the caller holds
    // it.
    volume.AddRef();
    *object = static_cast<IAudioEndpointVolume*>(&volume);
    return S_OK;
}

HRESULT FakeEnumerator::GetDefaultAudioEndpoint(EDataFlow flow, ERole role, IMMDevice** device)
{
    *device = nullptr;
    // Only the render/console default is answered; any other flow or role gets E_INVALIDARG.
    if (flow != eRender || role != eConsole)
        return E_INVALIDARG;
    // A null default device means there is no playback device, reported as ERROR_NOT_FOUND.
    if (defaultDevice == nullptr)
        return HRESULT_FROM_WIN32(ERROR_NOT_FOUND);
    defaultDevice->AddRef();
    *device = defaultDevice;
    return S_OK;
}

HRESULT FakeEnumerator::RegisterEndpointNotificationCallback(IMMNotificationClient* client)
{
    if (FAILED(registerResult))
        return registerResult;
    registered = client;
    return S_OK;
}

HRESULT FakeEnumerator::UnregisterEndpointNotificationCallback(IMMNotificationClient* client)
{
    if (client != registered)
        return E_INVALIDARG;
    registered = nullptr;
    return S_OK;
}

HRESULT FakePlatform::InitializeCom()
{
    ++initializeCalls;
    // The configured result is passed through unchanged. S_FALSE and RPC_E_CHANGED_MODE reach the
    // caller, which decides whether it owes an uninitialise.
    return initializeResult;
}

void FakePlatform::UninitializeCom()
{
    ++uninitializeCalls;
    if (enumerator_ != nullptr) {
        // One object can add two entries: one for a reference and one for a registration.
        if (enumerator_->Outstanding() != 0)
            heldAtUninitialize.push_back("enumerator");
        if (enumerator_->registered != nullptr)
            heldAtUninitialize.push_back("device client");
    }
    for (FakeDevice* device : watchedDevices) {
        if (device->Outstanding() != 0)
            heldAtUninitialize.push_back("device");
        if (device->volume.Outstanding() != 0)
            heldAtUninitialize.push_back("endpoint volume");
        if (device->volume.registered != nullptr)
            heldAtUninitialize.push_back("volume callback");
    }
}

HRESULT FakePlatform::CreateDeviceEnumerator(IMMDeviceEnumerator** enumerator)
{
    *enumerator = nullptr;
    // With no enumerator, even a successful createResult fails with REGDB_E_CLASSNOTREG.
    if (FAILED(createResult) || enumerator_ == nullptr)
        return FAILED(createResult) ? createResult : REGDB_E_CLASSNOTREG;
    enumerator_->AddRef();
    *enumerator = enumerator_;
    return S_OK;
}
