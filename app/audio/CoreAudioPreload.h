#pragma once

// The first Core Audio enumerator of a process is slow to make: the system picks its audio
// driver, connects to the sound server and lists the devices. CoreAudioPreload makes one on a
// thread of its own while the window thread builds the window, and holds it until Finish, so
// that the endpoint control the window makes meanwhile finds the work done. Nothing is shown
// or changed; a failure only means the window thread does the work itself.

#include "app/audio/CoreAudioPlatform.h"
#include "framework/core/StoppableThread.h"

class CoreAudioPreload {
public:
    CoreAudioPreload() = default;
    // Finishes.
    ~CoreAudioPreload();
    CoreAudioPreload(const CoreAudioPreload&) = delete;
    CoreAudioPreload& operator=(const CoreAudioPreload&) = delete;

    // Starts the thread; false (nothing started) when it cannot be made or already runs.
    bool Start(ICoreAudioPlatform& platform = SystemCoreAudio());
    // Lets go of the enumerator and ends the thread; waits for it if it is still working.
    void Finish();

    // How far the thread got, once finished: whether it made the enumerator and found a
    // default playback endpoint.
    bool MadeEnumerator() const { return madeEnumerator_; }
    bool FoundEndpoint() const { return foundEndpoint_; }

private:
    void Run(ICoreAudioPlatform& platform);

    DIDizozodor::StoppableThread thread_;
    bool madeEnumerator_ = false;
    bool foundEndpoint_ = false;
};
