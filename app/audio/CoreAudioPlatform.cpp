/*
 * Defines the identifiers the header declares, and a process-wide platform that goes straight to
 * COM. It calls CoInitialize on the calling thread and CoCreateInstance for the device enumerator.
 */
#include "app/audio/CoreAudioPlatform.h"

#include <objbase.h>

const CLSID kClsidMMDeviceEnumerator = {
    0xBCDE0395, 0xE52F, 0x467C, {0x8E, 0x3D, 0xC4, 0x57, 0x92, 0x91, 0x69, 0x2E}};
const IID kIidMMDeviceEnumerator = {
    0xA95664D2, 0x9614, 0x4F35, {0xA7, 0x46, 0xDE, 0x8D, 0xB6, 0x36, 0x17, 0xE6}};
const IID kIidAudioEndpointVolume = {
    0x5CDF2C82, 0x841E, 0x4546, {0x97, 0x22, 0x0C, 0xF7, 0x40, 0x78, 0x22, 0x9A}};
const IID kIidAudioEndpointVolumeCallback = {
    0x657804FA, 0xD6AD, 0x4496, {0x8A, 0x60, 0x35, 0x27, 0x52, 0xAF, 0x4F, 0x89}};
const IID kIidMMNotificationClient = {
    0x7991EEC9, 0x7E89, 0x4D85, {0x83, 0x90, 0x6C, 0x70, 0x3C, 0xEC, 0x60, 0xC0}};

namespace {

class SystemPlatform : public ICoreAudioPlatform {
public:
    HRESULT InitializeCom() override { return ::CoInitialize(nullptr); }
    void UninitializeCom() override { ::CoUninitialize(); }
    HRESULT CreateDeviceEnumerator(IMMDeviceEnumerator** enumerator) override
    {
        // CLSCTX_ALL lets COM choose how to run the server. On success the new reference belongs
        // to the caller, who must release it.
        return ::CoCreateInstance(kClsidMMDeviceEnumerator, nullptr, CLSCTX_ALL,
                                  kIidMMDeviceEnumerator, reinterpret_cast<void**>(enumerator));
    }
};

} // namespace

ICoreAudioPlatform& SystemCoreAudio()
{
    // A function-local static, made on the first call and returned on every later one. It holds no
    // state of its own.
    static SystemPlatform platform;
    return platform;
}
