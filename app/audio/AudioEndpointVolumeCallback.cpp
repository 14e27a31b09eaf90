/*
 * Turns a volume notification into a whole percentage and passes it to whatever listener is set. A
 * muted endpoint reports 0 whatever its level.
 */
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
