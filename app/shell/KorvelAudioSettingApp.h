#pragma once

// The panel's application object: one panel per user session (a second start shows the first
// one's window and ends), the audio system readied beside the window's creation, the main window
// created and run until it is gone, and everything released in the reverse order.

#include <windows.h>

#include <memory>

#include "app/audio/CoreAudioPreload.h"
#include "app/shell/ApplicationObject.h"
#include "framework/core/OwnedHandle.h"

class KorvelAudioSettingFrameWnd;

class KorvelAudioSettingApp : public ApplicationObject {
public:
    KorvelAudioSettingApp();
    ~KorvelAudioSettingApp() override;

protected:
    // Always false: the main window's own loop has run by the time it returns.
    bool InitInstance() override;
    int ExitInstance() override;

private:
    // True when another panel of this session already holds the mutex.
    bool HandOverToRunningPanel();

    DIDizozodor::KernelHandle instanceMutex_;
    CoreAudioPreload audioPreload_;
    std::unique_ptr<KorvelAudioSettingFrameWnd> mainWindow_;
};
