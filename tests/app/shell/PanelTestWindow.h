#pragma once

// The real main window in the test's process, watching test keys instead of the engine's and
// the PC maker's, and the message pumps the panel tests wait with.

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>

#include "app/audio/AudioSettingsRegistry.h"
#include "app/audio/CoreAudioPlatform.h"
#include "app/shell/KorvelAudioSettingFrameWnd.h"
#include "framework/views/OptionView.h"
#include "framework/views/SliderView.h"
#include "framework/views/ViewNames.h"
#include "tests/app/audio/TestRegistryKey.h"

constexpr DWORD kHiddenPanelStyle = WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU;

class PanelTestWindow : public KorvelAudioSettingFrameWnd {
public:
    PanelTestWindow(const TestRegistryKey& settings, const TestRegistryKey& posture)
        : KorvelAudioSettingFrameWnd(settings.Location(), posture.Location())
    {
    }

    PanelTestWindow(const TestRegistryKey& settings, const TestRegistryKey& posture, ICoreAudioPlatform& audio)
        : KorvelAudioSettingFrameWnd(settings.Location(), posture.Location(), audio)
    {
    }

    // As a user of another user-interface language (a LANGID) would see it.
    PanelTestWindow(const TestRegistryKey& settings, const TestRegistryKey& posture, LANGID uiLanguage)
        : KorvelAudioSettingFrameWnd(settings.Location(), posture.Location(), SystemCoreAudio(), uiLanguage)
    {
    }

protected:
    // The small layout whatever the test display's width.
    int PrimaryScreenWidth() const override { return 1920; }
};

inline void PumpPending()
{
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

// Handles this thread's messages until `done` holds or five seconds have passed.
inline bool PumpUntil(const std::function<bool()>& done)
{
    const DWORD deadline = ::GetTickCount() + 5000;
    for (;;) {
        PumpPending();
        if (done())
            return true;
        const DWORD now = ::GetTickCount();
        if (static_cast<int32_t>(deadline - now) <= 0)
            return false;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, deadline - now, QS_ALLINPUT);
    }
}

// Handles this thread's messages one at a time until `window` has handled a posted `number`,
// or five seconds have passed; answers how many of them it handled (0 or 1).
inline int PumpUntilHandled(HWND window, UINT number)
{
    const DWORD deadline = ::GetTickCount() + 5000;
    for (;;) {
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
            if (message.hwnd == window && message.message == number)
                return 1;
        }
        const DWORD now = ::GetTickCount();
        if (static_cast<int32_t>(deadline - now) <= 0)
            return 0;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, deadline - now, QS_ALLINPUT);
    }
}

inline void WriteSettings(const TestRegistryKey& key, const AudioProcessSettingRecord& record)
{
    for (int field = 0; field < kSettingFieldCount; ++field)
        key.SetDword(SettingValueName(field), SettingField(record, field));
}

// Stores `record`, opens the panel hidden on it and handles the sources' first reports.
inline bool OpenPanel(PanelTestWindow& window, const TestRegistryKey& settings, const AudioProcessSettingRecord& record)
{
    WriteSettings(settings, record);
    if (!window.CreateNative(nullptr, L"", kHiddenPanelStyle, WS_EX_WINDOWEDGE, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT))
        return false;
    PumpPending();
    return true;
}

inline DIDizozodor::OptionView* Option(DIDizozodor::WindowBase& window, const wchar_t* name)
{
    DIDizozodor::BaseView* view = window.Host().FindViewByName(name);
    return view ? static_cast<DIDizozodor::OptionView*>(view->QueryViewInterface(DIDizozodor::ViewInterfaceName::kOption))
                : nullptr;
}

inline DIDizozodor::SliderView* Slider(DIDizozodor::WindowBase& window, const std::wstring& name)
{
    DIDizozodor::BaseView* view = window.Host().FindViewByName(name.c_str());
    return view ? static_cast<DIDizozodor::SliderView*>(view->QueryViewInterface(DIDizozodor::ViewInterfaceName::kSlider))
                : nullptr;
}

inline std::wstring EqSliderName(int band)
{
    return L"slider_eq_" + std::to_wstring(band + 1);
}

// Effects on in movie mode with every section on, and values that differ from the layout's.
inline AudioProcessSettingRecord EverythingOnRecord()
{
    AudioProcessSettingRecord record = StartSettingsRecord();
    record.switchOn = 1;
    record.mode = 1;
    record.eqOn = 1;
    record.surroundOn = 1;
    record.volumeOn = 1;
    record.surroundAmount = 40;
    for (int band = 0; band < kEqBandCount; ++band)
        record.eqGains[band] = band - 4;
    return record;
}
