#include "app/audio/CoreAudioPreload.h"

#include <objbase.h>

#include "framework/core/ComPtr.h"

CoreAudioPreload::~CoreAudioPreload()
{
    Finish();
}

bool CoreAudioPreload::Start(ICoreAudioPlatform& platform)
{
    // The flags are the thread's to write: a second Start while it runs must not touch them.
    return thread_.Start([this, &platform] { Run(platform); });
}

void CoreAudioPreload::Finish()
{
    thread_.Stop();
}

void CoreAudioPreload::Run(ICoreAudioPlatform& platform)
{
    // A multithreaded apartment of its own: nothing here is ever handed to another thread.
    madeEnumerator_ = false;
    foundEndpoint_ = false;
    const bool comInitialized = SUCCEEDED(::CoInitializeEx(nullptr, COINIT_MULTITHREADED));
    {
        DIDizozodor::ComPtr<IMMDeviceEnumerator> enumerator;
        if (SUCCEEDED(platform.CreateDeviceEnumerator(enumerator.put())) && enumerator) {
            madeEnumerator_ = true;
            DIDizozodor::ComPtr<IMMDevice> device;
            // Finding the default endpoint opens the driver's device list as binding it will.
            foundEndpoint_ = SUCCEEDED(enumerator->GetDefaultAudioEndpoint(eRender, eConsole, device.put())) && device;
        }
        // While this reference lives, an enumerator made elsewhere in the process shares what
        // this one found instead of listing the devices again.
        (void)thread_.WaitForStop(INFINITE);
    }
    if (comInitialized)
        ::CoUninitialize();
}
