/*
 * Tests a preload that does the Core Audio startup work on a thread of its own. Start launches
 * that thread once, and Finish ends it and releases the enumerator and device. MadeEnumerator and
 * FoundEndpoint then report how far it got. The first test drives it through a fake platform whose
 * outstanding counts show what is still held; the second uses the real system beside an
 * EndpointVolumeControl.
 */
#include "app/audio/CoreAudioPreload.h"

#include <gtest/gtest.h>

#include "FakeCoreAudio.h"
#include "app/audio/EndpointVolumeControl.h"

namespace {

TEST(CoreAudioPreloadTest, ReportsHowFarItGotAndLetsGoOfEverythingOnFinish)
{
    struct Case {
        const char* what;
        bool hasDevice;
        HRESULT createResult;
        bool madeEnumerator;
        bool foundEndpoint;
    };
    const Case kCases[] = {
        {"a default playback device", true, S_OK, true, true},
        {"no playback device", false, S_OK, true, false},
        {"no enumerator", true, REGDB_E_CLASSNOTREG, false, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        FakeDevice device;
        FakeEnumerator enumerator;
        // A null default device leaves the enumerator with no endpoint to find, while
        // REGDB_E_CLASSNOTREG stops the preload before any enumerator exists.
        enumerator.defaultDevice = c.hasDevice ? &device : nullptr;
        FakePlatform platform(&enumerator);
        platform.createResult = c.createResult;
        {
            CoreAudioPreload preload;
            ASSERT_TRUE(preload.Start(platform));
            EXPECT_FALSE(preload.Start(platform)) << "a second thread while the first runs";
            preload.Finish();
            EXPECT_EQ(c.madeEnumerator, preload.MadeEnumerator());
            EXPECT_EQ(c.foundEndpoint, preload.FoundEndpoint());
            EXPECT_EQ(0, enumerator.Outstanding());
            EXPECT_EQ(0, device.Outstanding());
        }
        EXPECT_EQ(0, platform.initializeCalls) << "the preload's apartment is its own, not the platform's";
    }
}

// The window thread binds the system's default endpoint while the preload still holds its
// enumerator, as at the panel's start.
TEST(CoreAudioPreloadTest, TheWindowThreadBindsWhileThePreloadHoldsTheSystemEnumerator)
{
    CoreAudioPreload preload;
    ASSERT_TRUE(preload.Start());
    {
        EndpointVolumeControl control;
        control.BindDefaultEndpoint();
        EXPECT_TRUE(control.IsWatchingDevices());
        preload.Finish();
        EXPECT_TRUE(preload.MadeEnumerator());
        // Both the control and the preload look for the system's default playback endpoint, so one
        // binds exactly when the other found it.
        EXPECT_EQ(preload.FoundEndpoint(), control.IsBound());
    }
    // Finishing again does nothing.
    preload.Finish();
}

} // namespace
