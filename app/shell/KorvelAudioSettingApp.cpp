#include "app/shell/KorvelAudioSettingApp.h"

#include <imm.h>

#include "app/shell/KorvelAudioSettingFrameWnd.h"
#include "app/shell/PanelMessages.h"
#include "framework/controls/FrameworkStart.h"

namespace {

// The style the window is asked for; the window base takes the caption bits off again and
// sizes the window from its layout.
constexpr DWORD kMainWindowStyle =
    WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU;

} // namespace

KorvelAudioSettingApp::KorvelAudioSettingApp()
    : ApplicationObject(kRestartManagerRestartOnly)
{
}

KorvelAudioSettingApp::~KorvelAudioSettingApp() = default;

bool KorvelAudioSettingApp::HandOverToRunningPanel()
{
    HANDLE mutex = ::CreateMutexW(nullptr, FALSE, kSingleInstanceMutexName);
    const DWORD error = ::GetLastError();
    instanceMutex_.reset(mutex);
    // Without a mutex at all the program carries on as the first copy.
    if (!instanceMutex_ || error != ERROR_ALREADY_EXISTS)
        return false;
    // A copy still starting has no window yet; this one then ends without a word.
    if (HWND running = ::FindWindowW(kMainWindowClassName, nullptr))
        ::PostMessageW(running, kMsgShowExisting, 0, 0);
    return true;
}

bool KorvelAudioSettingApp::InitInstance()
{
    if (HandOverToRunningPanel())
        return false;

    // The panel takes no text, so its thread needs no input method: without one, the system
    // makes no input-method window and context when the window is first activated.
    ::ImmDisableIME(0);
    // Runs beside the window's creation; the window's own endpoint control then finds the
    // audio system ready.
    (void)audioPreload_.Start();
    ApplicationObject::InitInstance();
    DIDizozodor::StartFramework(Instance());

    mainWindow_ = std::make_unique<KorvelAudioSettingFrameWnd>();
    if (!mainWindow_->CreateNative(nullptr, L"", kMainWindowStyle, WS_EX_WINDOWEDGE,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT))
        return false;
    audioPreload_.Finish();
    mainWindow_->CenterOnOwner();
    mainWindow_->RunModal();
    return false;
}

int KorvelAudioSettingApp::ExitInstance()
{
    instanceMutex_.reset();
    // Its destructor destroys a window the loop left open before anything the window uses goes.
    mainWindow_.reset();
    return ApplicationObject::ExitInstance();
}
