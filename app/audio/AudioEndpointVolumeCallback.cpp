#include "app/audio/AudioEndpointVolumeCallback.h"

unsigned VolumePercentFromLevel(float level)
{
    // Single-precision product, then rounding half up, as the volume slider has always shown it.
    const double percent = static_cast<double>(level * 100.0f) + 0.5;
    if (!(percent > 0.0))
        return 0;
    if (percent >= 100.0)
        return 100;
    return static_cast<unsigned>(percent);
}

HRESULT AudioEndpointVolumeCallback::QueryInterface(REFIID iid, void** object)
{
    if (object == nullptr)
        return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, kIidAudioEndpointVolumeCallback)) {
        AddRef();
        *object = static_cast<IAudioEndpointVolumeCallback*>(this);
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG AudioEndpointVolumeCallback::AddRef()
{
    return ++refCount_;
}

ULONG AudioEndpointVolumeCallback::Release()
{
    // The object lives inside its owner, so reaching zero never deletes it; a stray extra
    // Release from the audio system must not take the count below zero either.
    ULONG count = refCount_.load();
    while (count > 0 && !refCount_.compare_exchange_weak(count, count - 1)) {
    }
    return count > 0 ? count - 1 : 0;
}

HRESULT AudioEndpointVolumeCallback::OnNotify(PAUDIO_VOLUME_NOTIFICATION_DATA data)
{
    if (data == nullptr)
        return E_INVALIDARG;
    const unsigned percent = data->bMuted ? 0u : VolumePercentFromLevel(data->fMasterVolume);
    listener_.Notify([&](IAudioEndpointVolumeChangedNotificationCallback& listener) {
        listener.OnEndpointVolumeChanged(percent);
    });
    return S_OK;
}
