/*
 * Turns the default playback endpoint's scalar level into a percentage and back, and registers the
 * two sinks. The constructor readies COM and the enumerator, and BindDefaultEndpoint must run
 * before the volume calls do anything. callbackRegistered_ is the "bound" flag that guards every
 * use of endpointVolume_.
 */
#include "app/audio/EndpointVolumeControl.h"

#include <algorithm>

EndpointVolumeControl::EndpointVolumeControl(ICoreAudioPlatform& platform) : platform_(platform)
{
    // S_FALSE (already initialised on this thread) still needs its CoUninitialize; a failure,
    // such as a thread already in another apartment, must not get one.
    comInitialized_ = SUCCEEDED(platform_.InitializeCom());
    // Without an enumerator clientRegistered_ stays false, so BindDefaultEndpoint does nothing
    // from then on.
    if (FAILED(platform_.CreateDeviceEnumerator(enumerator_.put()))) {
        enumerator_.reset();
        return;
    }
    if (enumerator_)
        clientRegistered_ =
            SUCCEEDED(enumerator_->RegisterEndpointNotificationCallback(&deviceClient_));
}

EndpointVolumeControl::~EndpointVolumeControl()
{
    // Listeners are cleared before anything is unregistered, so a notification already under way
    // on an audio thread reports nothing.
    volumeCallback_.SetListener(nullptr);
    deviceClient_.SetListener(nullptr);
    ReleaseEndpoint();
    if (clientRegistered_) {
        enumerator_->UnregisterEndpointNotificationCallback(&deviceClient_);
        clientRegistered_ = false;
    }
    enumerator_.reset();
    if (comInitialized_)
        platform_.UninitializeCom();
}

void EndpointVolumeControl::ReleaseEndpoint()
{
    if (callbackRegistered_) {
        endpointVolume_->UnregisterControlChangeNotify(&volumeCallback_);
        callbackRegistered_ = false;
    }
    endpointVolume_.reset();
}

void EndpointVolumeControl::BindDefaultEndpoint()
{
    if (!clientRegistered_)
        return;
    // Releasing first means a failed rebind leaves nothing bound, so the volume calls answer 0 or
    // kNoEndpointBound instead of using the old device.
    ReleaseEndpoint();

    DIDizozodor::ComPtr<IMMDevice> device;
    if (FAILED(enumerator_->GetDefaultAudioEndpoint(eRender, eConsole, device.put())) || !device)
        return;
    if (FAILED(device->Activate(kIidAudioEndpointVolume, CLSCTX_ALL, nullptr,
                                endpointVolume_.put_void())) ||
        !endpointVolume_) {
        endpointVolume_.reset();
        return;
    }
    // An endpoint whose callback registration failed stays held, but the volume calls never use
    // it.
    callbackRegistered_ =
        SUCCEEDED(endpointVolume_->RegisterControlChangeNotify(&volumeCallback_));
}

int EndpointVolumeControl::GetMasterVolumePercent()
{
    if (!callbackRegistered_)
        return 0;
    float level = 0.0f;
    if (FAILED(endpointVolume_->GetMasterVolumeLevelScalar(&level)))
        return 0;
    const int percent = static_cast<int>(VolumePercentFromLevel(level));
    BOOL muted = FALSE;
    // A mute state that cannot be read is ignored, and the level read still counts.
    if (FAILED(endpointVolume_->GetMute(&muted)))
        return percent;
    return muted ? 0 : percent;
}

HRESULT EndpointVolumeControl::SetMasterVolumePercent(int percent)
{
    if (!callbackRegistered_)
        return kNoEndpointBound;
    BOOL muted = FALSE;
    HRESULT result = endpointVolume_->GetMute(&muted);
    if (FAILED(result))
        return result;
    if (muted) {
        result = endpointVolume_->SetMute(FALSE, nullptr);
        if (FAILED(result))
            return result;
    }
    // For example, 150 is held to 100 and sent as 1.0, and -5 is sent as 0.0.
    const int held = std::clamp(percent, 0, 100);
    return endpointVolume_->SetMasterVolumeLevelScalar(static_cast<float>(held) / 100.0f, nullptr);
}
