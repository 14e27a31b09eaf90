#include "app/audio/EndpointVolumeControl.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "FakeCoreAudio.h"

namespace {

// One enumerator with one default device, and a platform that hands them out.
struct FakeAudio {
    FakeAudio()
    {
        enumerator.defaultDevice = &device;
        platform.watchedDevices = {&device, &otherDevice};
    }
    FakeEnumerator enumerator;
    FakeDevice device;
    FakeDevice otherDevice;
    FakePlatform platform{&enumerator};
};

struct VolumeReports : IAudioEndpointVolumeChangedNotificationCallback {
    void OnEndpointVolumeChanged(unsigned percent) override { percents.push_back(percent); }
    std::vector<unsigned> percents;
};

struct DeviceChange {
    EDataFlow flow;
    ERole role;
    std::wstring id;
};

// Does what the main window does on a default-device change: bind again, then read.
struct RebindingListener : IMMNotificationClientChangedNotificationCallback {
    explicit RebindingListener(EndpointVolumeControl& control) : control(control) {}
    void OnDefaultDeviceChanged(EDataFlow flow, ERole role, LPCWSTR id) override
    {
        changes.push_back({flow, role, id != nullptr ? id : L"(none)"});
        control.BindDefaultEndpoint();
        shown = control.GetMasterVolumePercent();
    }
    EndpointVolumeControl& control;
    std::vector<DeviceChange> changes;
    int shown = -1;
};

// One control on the fakes, for the tests that set up one device one way. Nothing is bound
// yet: the test changes the fakes it needs first. The control goes before the fakes.
class EndpointVolumeControlTest : public ::testing::Test {
protected:
    FakeAudio audio;
    EndpointVolumeControl control{audio.platform};
};

// The real default endpoint's level and mute, put back when the test ends however it ends, so
// that a test setting the volume leaves the machine as it found it.
class SystemVolumeRestorer {
public:
    SystemVolumeRestorer()
    {
        comInitialized_ = SUCCEEDED(SystemCoreAudio().InitializeCom());
        DIDizozodor::ComPtr<IMMDeviceEnumerator> enumerator;
        DIDizozodor::ComPtr<IMMDevice> device;
        if (FAILED(SystemCoreAudio().CreateDeviceEnumerator(enumerator.put())) ||
            FAILED(enumerator->GetDefaultAudioEndpoint(eRender, eConsole, device.put())) ||
            FAILED(device->Activate(kIidAudioEndpointVolume, CLSCTX_ALL, nullptr, volume_.put_void())))
            return;
        saved_ = SUCCEEDED(volume_->GetMasterVolumeLevelScalar(&level_)) &&
                 SUCCEEDED(volume_->GetMute(&muted_));
    }
    ~SystemVolumeRestorer()
    {
        if (saved_) {
            volume_->SetMasterVolumeLevelScalar(level_, nullptr);
            volume_->SetMute(muted_, nullptr);
        }
        // Every reference goes before COM does.
        volume_.reset();
        if (comInitialized_)
            SystemCoreAudio().UninitializeCom();
    }
    SystemVolumeRestorer(const SystemVolumeRestorer&) = delete;
    SystemVolumeRestorer& operator=(const SystemVolumeRestorer&) = delete;

private:
    bool comInitialized_ = false;
    DIDizozodor::ComPtr<IAudioEndpointVolume> volume_;
    bool saved_ = false;
    float level_ = 0.0f;
    BOOL muted_ = FALSE;
};

} // namespace

TEST(EndpointVolumeControl, ReadsTheLevelAsARoundedPercentage)
{
    struct Case { float level; BOOL muted; HRESULT getLevel; HRESULT getMute; int shown; };
    const Case kCases[] = {
        {0.555f, FALSE, S_OK, S_OK, 56},
        {0.004f, FALSE, S_OK, S_OK, 0},
        {0.005f, FALSE, S_OK, S_OK, 1},
        {1.0f, FALSE, S_OK, S_OK, 100},
        {0.55f, TRUE, S_OK, S_OK, 0},            // muted reads 0 whatever the level
        {0.5f, FALSE, E_FAIL, S_OK, 0},          // level unreadable
        {0.5f, TRUE, S_OK, E_FAIL, 50},          // mute unreadable: the level stands
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.level);
        FakeAudio audio;
        audio.device.volume.level = c.level;
        audio.device.volume.muted = c.muted;
        audio.device.volume.getLevelResult = c.getLevel;
        audio.device.volume.getMuteResult = c.getMute;
        EndpointVolumeControl control(audio.platform);
        control.BindDefaultEndpoint();
        ASSERT_TRUE(control.IsBound());
        EXPECT_EQ(c.shown, control.GetMasterVolumePercent());
    }
}

TEST_F(EndpointVolumeControlTest, SettingUnmutesThenSetsTheLevel)
{
    FakeEndpointVolume& volume = audio.device.volume;
    control.BindDefaultEndpoint();

    volume.level = 0.55f;
    volume.muted = TRUE;
    EXPECT_EQ(S_OK, control.SetMasterVolumePercent(30));
    EXPECT_FALSE(volume.muted);
    EXPECT_FLOAT_EQ(0.30f, volume.level);
    EXPECT_EQ(30, control.GetMasterVolumePercent());

    // Out of range is held to 0..100 instead of being refused by the device.
    struct Case { int asked; float level; };
    const Case kCases[] = {{150, 1.0f}, {-5, 0.0f}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.asked);
        EXPECT_EQ(S_OK, control.SetMasterVolumePercent(c.asked));
        EXPECT_FLOAT_EQ(c.level, volume.level);
    }
}

// The endpoint's first refusal is what the caller hears, and the level is left alone; Wine, for
// one, refuses to set the level at all.
TEST(EndpointVolumeControl, ARefusalOfTheEndpointIsPassedUp)
{
    struct Case {
        const char* what;
        BOOL muted;
        HRESULT getMute, setMute, setLevel;
        HRESULT answer;
    };
    const Case kCases[] = {
        {"will not unmute", TRUE, S_OK, E_FAIL, S_OK, E_FAIL},
        {"mute unreadable", FALSE, E_ACCESSDENIED, S_OK, S_OK, E_ACCESSDENIED},
        {"level not settable", FALSE, S_OK, S_OK, E_NOTIMPL, E_NOTIMPL},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        FakeAudio audio;
        FakeEndpointVolume& volume = audio.device.volume;
        volume.level = 0.4f;
        volume.muted = c.muted;
        volume.getMuteResult = c.getMute;
        volume.setMuteResult = c.setMute;
        volume.setLevelResult = c.setLevel;
        EndpointVolumeControl control(audio.platform);
        control.BindDefaultEndpoint();
        EXPECT_EQ(c.answer, control.SetMasterVolumePercent(80));
        EXPECT_FLOAT_EQ(0.4f, volume.level);
    }
}

TEST(EndpointVolumeControl, NothingBindsWithoutAWatchedEnumerator)
{
    struct Case { const char* what; HRESULT create; HRESULT registerClient; };
    const Case kCases[] = {
        {"no enumerator", REGDB_E_CLASSNOTREG, S_OK},
        {"device client refused", S_OK, E_FAIL},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        FakeAudio audio;
        audio.platform.createResult = c.create;
        audio.enumerator.registerResult = c.registerClient;
        {
            EndpointVolumeControl control(audio.platform);
            control.BindDefaultEndpoint();
            EXPECT_FALSE(control.IsBound());
            EXPECT_EQ(0, control.GetMasterVolumePercent());
            EXPECT_EQ(kNoEndpointBound, control.SetMasterVolumePercent(30));
            EXPECT_EQ(0, audio.device.volume.levelSets);
        }
        EXPECT_EQ(1, audio.platform.uninitializeCalls);
        EXPECT_TRUE(audio.platform.heldAtUninitialize.empty());
        EXPECT_EQ(0, audio.enumerator.Outstanding());
    }
}

TEST_F(EndpointVolumeControlTest, NoDefaultDeviceUntilOneAppears)
{
    audio.enumerator.defaultDevice = nullptr;
    control.BindDefaultEndpoint();
    EXPECT_FALSE(control.IsBound());
    EXPECT_EQ(0, control.GetMasterVolumePercent());

    audio.enumerator.defaultDevice = &audio.device;
    audio.device.volume.level = 0.25f;
    control.BindDefaultEndpoint();
    EXPECT_TRUE(control.IsBound());
    EXPECT_EQ(25, control.GetMasterVolumePercent());
}

// An endpoint whose callback could not be registered reads as unbound, and the next bind lets
// go of it instead of leaking the reference.
TEST_F(EndpointVolumeControlTest, RebindReleasesAnEndpointWhoseCallbackFailed)
{
    audio.device.volume.registerResult = E_NOTIMPL;
    control.BindDefaultEndpoint();
    EXPECT_FALSE(control.IsBound());
    EXPECT_EQ(0, control.GetMasterVolumePercent());
    EXPECT_EQ(1, audio.device.volume.Outstanding());

    audio.enumerator.defaultDevice = &audio.otherDevice;
    control.BindDefaultEndpoint();
    EXPECT_TRUE(control.IsBound());
    EXPECT_EQ(0, audio.device.volume.Outstanding());
    EXPECT_EQ(0, audio.device.Outstanding());
    EXPECT_EQ(1, audio.otherDevice.volume.Outstanding());
}

// Whatever the state at teardown, every interface is unregistered and released before COM is
// uninitialised, and COM is uninitialised exactly when it was initialised.
TEST(EndpointVolumeControl, TeardownReleasesEverythingBeforeUninitialising)
{
    struct Case { const char* what; HRESULT initialize; bool bind; HRESULT registerCallback; int uninitialized; };
    const Case kCases[] = {
        {"bound", S_OK, true, S_OK, 1},
        {"already initialised", S_FALSE, true, S_OK, 1},
        {"other apartment", RPC_E_CHANGED_MODE, true, S_OK, 0},
        {"callback refused", S_OK, true, E_FAIL, 1},
        {"never bound", S_OK, false, S_OK, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        FakeAudio audio;
        audio.platform.initializeResult = c.initialize;
        audio.device.volume.registerResult = c.registerCallback;
        {
            EndpointVolumeControl control(audio.platform);
            if (c.bind)
                control.BindDefaultEndpoint();
        }
        EXPECT_EQ(1, audio.platform.initializeCalls);
        EXPECT_EQ(c.uninitialized, audio.platform.uninitializeCalls);
        EXPECT_TRUE(audio.platform.heldAtUninitialize.empty());
        EXPECT_EQ(0, audio.enumerator.Outstanding());
        EXPECT_EQ(nullptr, audio.enumerator.registered);
        EXPECT_EQ(0, audio.device.volume.Outstanding());
        EXPECT_EQ(nullptr, audio.device.volume.registered);
    }
}

TEST_F(EndpointVolumeControlTest, VolumeCallbackReportsPercentUntilCleared)
{
    control.BindDefaultEndpoint();
    IAudioEndpointVolumeCallback* callback = audio.device.volume.registered;
    ASSERT_EQ(static_cast<IAudioEndpointVolumeCallback*>(&control.volumeCallback()), callback);

    EXPECT_EQ(E_INVALIDARG, callback->OnNotify(nullptr));
    AUDIO_VOLUME_NOTIFICATION_DATA data = {};
    data.fMasterVolume = 0.555f;
    EXPECT_EQ(S_OK, callback->OnNotify(&data));  // no listener yet: nothing to report

    VolumeReports reports;
    control.SetVolumeListener(&reports);
    EXPECT_EQ(S_OK, callback->OnNotify(&data));
    data.bMuted = TRUE;
    EXPECT_EQ(S_OK, callback->OnNotify(&data));
    data.bMuted = FALSE;
    data.fMasterVolume = 0.004f;
    EXPECT_EQ(S_OK, callback->OnNotify(&data));
    EXPECT_EQ((std::vector<unsigned>{56, 0, 0}), reports.percents);

    // A callback arriving after the owner let go reports nothing.
    control.SetVolumeListener(nullptr);
    data.fMasterVolume = 0.9f;
    EXPECT_EQ(S_OK, callback->OnNotify(&data));
    EXPECT_EQ(3u, reports.percents.size());
}

// The sinks live inside the control: the audio system may release them to zero, and they must
// neither delete themselves nor stop working.
TEST_F(EndpointVolumeControlTest, SinksAnswerTheirInterfacesAndSurviveRelease)
{
    const IID kUnrelated = kIidAudioEndpointVolume;
    struct Sink { const char* what; IUnknown* unknown; IID own; };
    const Sink kSinks[] = {
        {"volume callback", &control.volumeCallback(), kIidAudioEndpointVolumeCallback},
        {"device client", &control.deviceClient(), kIidMMNotificationClient},
    };
    for (const Sink& s : kSinks) {
        SCOPED_TRACE(s.what);
        for (const IID& iid : {IID_IUnknown, s.own}) {
            void* object = nullptr;
            EXPECT_EQ(S_OK, s.unknown->QueryInterface(iid, &object));
            EXPECT_EQ(static_cast<void*>(s.unknown), object);
            EXPECT_EQ(1u, s.unknown->Release());
        }
        void* object = &audio;
        EXPECT_EQ(E_NOINTERFACE, s.unknown->QueryInterface(kUnrelated, &object));
        EXPECT_EQ(nullptr, object);

        EXPECT_EQ(0u, s.unknown->Release());
        EXPECT_EQ(0u, s.unknown->Release());
        EXPECT_EQ(1u, s.unknown->AddRef());
    }
    control.BindDefaultEndpoint();
    EXPECT_TRUE(control.IsBound());
}

// Every default-device change is passed on, whatever its role; the owner binds again and shows
// the new device's volume.
TEST_F(EndpointVolumeControlTest, DefaultDeviceChangeOfAnyRoleRebinds)
{
    audio.device.volume.level = 0.2f;
    audio.otherDevice.volume.level = 0.7f;
    control.BindDefaultEndpoint();
    RebindingListener listener(control);
    control.SetDeviceListener(&listener);
    IMMNotificationClient* client = audio.enumerator.registered;
    ASSERT_EQ(static_cast<IMMNotificationClient*>(&control.deviceClient()), client);

    struct Case { EDataFlow flow; ERole role; FakeDevice* newDefault; int shown; };
    const Case kCases[] = {
        {eRender, eCommunications, &audio.otherDevice, 70},
        {eRender, eMultimedia, &audio.device, 20},
        {eCapture, eConsole, &audio.otherDevice, 70},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.role);
        audio.enumerator.defaultDevice = c.newDefault;
        EXPECT_EQ(S_OK, client->OnDefaultDeviceChanged(c.flow, c.role, L"{0.0.0.00000000}.{x}"));
        ASSERT_FALSE(listener.changes.empty());
        EXPECT_EQ(c.flow, listener.changes.back().flow);
        EXPECT_EQ(c.role, listener.changes.back().role);
        EXPECT_EQ(L"{0.0.0.00000000}.{x}", listener.changes.back().id);
        EXPECT_EQ(c.shown, listener.shown);
        FakeDevice* old = c.newDefault == &audio.device ? &audio.otherDevice : &audio.device;
        EXPECT_EQ(nullptr, old->volume.registered);
        EXPECT_EQ(0, old->volume.Outstanding());
    }

    // No device left: the id is null and the control reads 0.
    audio.enumerator.defaultDevice = nullptr;
    EXPECT_EQ(S_OK, client->OnDefaultDeviceChanged(eRender, eConsole, nullptr));
    EXPECT_EQ(L"(none)", listener.changes.back().id);
    EXPECT_EQ(0, listener.shown);

    // The other notifications are answered and ignored.
    EXPECT_EQ(S_OK, client->OnDeviceAdded(L"x"));
    EXPECT_EQ(S_OK, client->OnDeviceRemoved(L"x"));
    EXPECT_EQ(S_OK, client->OnDeviceStateChanged(L"x", DEVICE_STATE_ACTIVE));
    EXPECT_EQ(4u, listener.changes.size());

    control.SetDeviceListener(nullptr);
    EXPECT_EQ(S_OK, client->OnDefaultDeviceChanged(eRender, eConsole, L"late"));
    EXPECT_EQ(4u, listener.changes.size());
}

// The real thing: Wine's Core Audio over the PulseAudio null sink (or Windows' own). Setting
// the level is answered, not assumed: Windows sets it, Wine does not implement it and says so.
TEST(EndpointVolumeControl, SmokeBindsAndSetsTheRealDefaultEndpoint)
{
    const SystemVolumeRestorer restorer;
    EndpointVolumeControl control;
    ASSERT_TRUE(control.IsWatchingDevices());
    control.BindDefaultEndpoint();
    EXPECT_TRUE(control.IsBound());
    const int percent = control.GetMasterVolumePercent();
    EXPECT_GE(percent, 0);
    EXPECT_LE(percent, 100);

    const int asked = percent == 100 ? 99 : percent + 1;
    const HRESULT set = control.SetMasterVolumePercent(asked);
    if (SUCCEEDED(set))
        EXPECT_EQ(asked, control.GetMasterVolumePercent());
    else
        EXPECT_EQ(E_NOTIMPL, set);
    std::printf("default endpoint bound: %s, volume %d%%, setting %d%% answered 0x%08lX\n",
                control.IsBound() ? "yes" : "no", percent, asked, static_cast<unsigned long>(set));
}
