// The volume slider over the session's real Core Audio (under Wine, its endpoint over the
// PulseAudio null sink): the panel shows the level and mute the default playback endpoint
// reports, read here beside the panel through Core Audio itself. Wine 8's endpoint volume keeps
// a level of its own (1.0, not muted) and does not follow the sink: a volume or mute set with
// pactl does not reach it, so under Wine this shows the read path, not PulseAudio's level.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "framework/core/ComPtr.h"
#include "app/audio/CoreAudioPlatform.h"
#include "tests/app/audio/FakeCoreAudio.h"
#include "tests/app/shell/PanelPixels.h"
#include "tests/app/shell/PanelTestWindow.h"

using namespace DIDizozodor;

namespace {

struct EndpointReading {
    bool read = false;
    float level = 0.0f;
    BOOL muted = FALSE;
};

// The default playback endpoint's level and mute, asked of Core Audio directly.
EndpointReading ReadDefaultEndpoint()
{
    EndpointReading reading;
    const HRESULT com = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    {
        DIDizozodor::ComPtr<IMMDeviceEnumerator> enumerator;
        DIDizozodor::ComPtr<IMMDevice> device;
        DIDizozodor::ComPtr<IAudioEndpointVolume> volume;
        if (SUCCEEDED(::CoCreateInstance(kClsidMMDeviceEnumerator, nullptr, CLSCTX_ALL, kIidMMDeviceEnumerator,
                                         enumerator.put_void())) &&
            SUCCEEDED(enumerator->GetDefaultAudioEndpoint(eRender, eConsole, device.put())) &&
            SUCCEEDED(device->Activate(kIidAudioEndpointVolume, CLSCTX_ALL, nullptr, volume.put_void())))
            reading.read = SUCCEEDED(volume->GetMasterVolumeLevelScalar(&reading.level)) &&
                           SUCCEEDED(volume->GetMute(&reading.muted));
    }
    if (SUCCEEDED(com))
        ::CoUninitialize();
    return reading;
}

class PanelEndpointVolumeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ViewHost::SetModuleInstance(::GetModuleHandleW(nullptr));
        settings_.Create();
        posture_.Create();
        posture_.SetDword(L"Mode", 1);
        ::SetCursorPos(1900, 1060);
    }

    // What a panel shows over a stand-in endpoint at `level`.
    PanelPixels StandInPanelPixels(float level, BOOL muted)
    {
        FakeDevice device;
        FakeEnumerator enumerator;
        enumerator.defaultDevice = &device;
        FakePlatform audio(&enumerator);
        device.volume.level = level;
        device.volume.muted = muted;
        PanelTestWindow window(settings_, posture_, audio);
        EXPECT_TRUE(OpenPanel(window, settings_, EverythingOnRecord()));
        ShowAt(window.Handle(), 40, 40);
        PanelPixels pixels(window);
        ::SendMessageW(window.Handle(), WM_CLOSE, 0, 0);
        return pixels;
    }

    TestRegistryKey settings_{L"PanelEndpointVolumeSettings"};
    TestRegistryKey posture_{L"PanelEndpointVolumePosture"};
};

} // namespace

TEST_F(PanelEndpointVolumeTest, TheSliderShowsTheRealDefaultEndpointsVolume)
{
    const EndpointReading endpoint = ReadDefaultEndpoint();
    ASSERT_TRUE(endpoint.read) << "no default playback endpoint in this session";
    std::printf("default playback endpoint: level %.3f, %s\n", endpoint.level, endpoint.muted ? "muted" : "not muted");
    const int expected = endpoint.muted ? 0 : static_cast<int>(std::lround(endpoint.level * 100.0f));

    PanelTestWindow window(settings_, posture_);
    ASSERT_TRUE(OpenPanel(window, settings_, EverythingOnRecord()));
    ShowAt(window.Handle(), 20, 20);
    SliderView* volume = Slider(window, L"slider_volume");
    ASSERT_NE(nullptr, volume);
    EXPECT_EQ(expected, volume->GetValue());

    // On screen: as a panel over an endpoint at that level shows it, and not as one at another.
    const PanelPixels real(window);
    POINT first = {};
    EXPECT_EQ(0, real.DifferencesFrom(StandInPanelPixels(endpoint.level, endpoint.muted), first))
        << "first difference at (" << first.x << ", " << first.y << ")";
    EXPECT_GT(real.DifferencesFrom(StandInPanelPixels(expected > 50 ? 0.2f : 0.8f, FALSE), first), 0);
    ::SendMessageW(window.Handle(), WM_CLOSE, 0, 0);
}
