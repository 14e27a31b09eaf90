#pragma once

// The few Core Audio entry points the endpoint control needs, behind an interface so that tests
// can hand it an enumerator of their own (Wine neither sets the master volume nor calls the
// volume callback).

#include <windows.h>

#include <endpointvolume.h>
#include <mmdeviceapi.h>

// The identifiers of the interfaces we use, spelled out so that no import library is needed.
extern const CLSID kClsidMMDeviceEnumerator;
extern const IID kIidMMDeviceEnumerator;
extern const IID kIidAudioEndpointVolume;
extern const IID kIidAudioEndpointVolumeCallback;
extern const IID kIidMMNotificationClient;

class ICoreAudioPlatform {
public:
    // CoInitialize on the calling thread; a failure means UninitializeCom must not be called.
    virtual HRESULT InitializeCom() = 0;
    virtual void UninitializeCom() = 0;
    virtual HRESULT CreateDeviceEnumerator(IMMDeviceEnumerator** enumerator) = 0;

protected:
    ~ICoreAudioPlatform() = default;
};

// The operating system's own Core Audio.
ICoreAudioPlatform& SystemCoreAudio();
