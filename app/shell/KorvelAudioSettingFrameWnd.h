#pragma once

// The panel's only top-level window: a skinned window of the framework that owns every
// application object (settings store, posture watcher, endpoint volume, captions, the shared
// sample block and the spectrum thread), binds the layout's views by name, makes the layout's
// three custom views and hears all four change sources. The sources report on their own
// threads; here they only post a message, so all the work happens on the window thread.

#include <windows.h>

#include <memory>
#include <optional>

#include "app/audio/AudioEndpointVolumeCallback.h"
#include "app/audio/AudioProcessSetting.h"
#include "app/audio/CustomSetting.h"
#include "app/audio/EndpointVolumeControl.h"
#include "app/audio/MMNotificationClient.h"
#include "app/shell/LabelTranslations.h"
#include "app/shell/PanelTray.h"
#include "app/shell/SystemTrayShell.h"
#include "app/spectrum/SharedFrameBlock.h"
#include "app/spectrum/SpectrumThread.h"
#include "framework/views/WindowBase.h"

namespace DIDizozodor {
class OptionView;
class SliderView;
class VerticalLayout;
} // namespace DIDizozodor
class SpectrumUI;

class KorvelAudioSettingFrameWnd : public DIDizozodor::WindowBase,
                                   public IAudioProcessSettingChangedListener,
                                   public ICustomSettingChangedListener,
                                   public IAudioEndpointVolumeChangedNotificationCallback,
                                   public IMMNotificationClientChangedNotificationCallback {
public:
    KorvelAudioSettingFrameWnd();
    // Stops and joins the spectrum thread and destroys a window still open before anything
    // the thread or the window's handlers use goes away.
    ~KorvelAudioSettingFrameWnd() override;

    const wchar_t* ClassName() const override;
    LRESULT HandleWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnWindowReady() override;
    void OnSystemButtonClick(DIDizozodor::Notification& notification) override;
    bool OnDefaultKey(WPARAM key) override;
    DIDizozodor::UIString SkinFolderName() const override;
    DIDizozodor::UIString SkinFileName() const override;
    DIDizozodor::SkinKind SkinSourceKind() const override;
    const wchar_t* SkinResourceName() const override;

    void OnNotification(DIDizozodor::Notification& notification) override;
    // "Spectrum", "KVSlider" and "KVOption" in any letter case; none for any other tag.
    std::unique_ptr<DIDizozodor::BaseView> CreateCustomView(const wchar_t* tagName) override;

    void OnAudioProcessSettingChanged(const AudioProcessSettingRecord& record) override;
    void OnCustomSettingChanged(int postureId) override;
    void OnEndpointVolumeChanged(unsigned percent) override;
    void OnDefaultDeviceChanged(EDataFlow flow, ERole role, LPCWSTR deviceId) override;

    // For tests and the start-up check: whether the meter's worker runs.
    bool IsSpectrumRunning() const { return spectrumThread_ && spectrumThread_->IsRunning(); }
    const PanelTray& Tray() const { return tray_; }

protected:
    // Settings and posture watched elsewhere than at the engine's and the PC maker's keys.
    KorvelAudioSettingFrameWnd(const RegistryLocation& settingsAt, const RegistryLocation& postureAt);
    // ... and an audio system of the caller's, which must outlive the window object.
    KorvelAudioSettingFrameWnd(const RegistryLocation& settingsAt, const RegistryLocation& postureAt,
                               ICoreAudioPlatform& audio);
    // ... and captions in the user-interface language `uiLanguage` (a LANGID) instead of the
    // user's own.
    KorvelAudioSettingFrameWnd(const RegistryLocation& settingsAt, const RegistryLocation& postureAt,
                               ICoreAudioPlatform& audio, LANGID uiLanguage);

    // The primary screen's width, which picks the layout; a test can pretend another screen.
    virtual int PrimaryScreenWidth() const;

private:
    void BindViews();
    void StartSources();
    void ApplyLabelTexts();
    void StartSpectrum();
    void StopSpectrum();
    void ClearListeners();
    void AddTrayIcon();
    void OnFirstPaintTimer();
    void OnDefaultDeviceMessage();

    void RefreshAllControls(const AudioProcessSettingRecord& record);
    void RefreshModeOptions(const AudioProcessSettingRecord& record);
    void RefreshEqControls(const AudioProcessSettingRecord& record);
    void RefreshVolumeControls(const AudioProcessSettingRecord& record);
    void RefreshSurroundControls(const AudioProcessSettingRecord& record);
    void ShowPosture(int postureId);
    void OnSelectChanged(DIDizozodor::BaseView* source);
    void OnValueChanged(DIDizozodor::BaseView* source);
    void SaveSliderChange(const AudioProcessSettingRecord& base, const AudioProcessSettingRecord& changed);

    // Borrowed from the view tree; any of them is none when the layout lacks it, and what
    // needs a missing view is then left out.
    DIDizozodor::OptionView* switchOption_ = nullptr;
    DIDizozodor::OptionView* musicOption_ = nullptr;
    DIDizozodor::OptionView* movieOption_ = nullptr;
    DIDizozodor::OptionView* gameOption_ = nullptr;
    DIDizozodor::OptionView* voiceOption_ = nullptr;
    DIDizozodor::OptionView* eqOption_ = nullptr;
    DIDizozodor::SliderView* eqSliders_[kEqBandCount] = {};
    DIDizozodor::OptionView* volumeOption_ = nullptr;
    DIDizozodor::SliderView* volumeSlider_ = nullptr;
    DIDizozodor::OptionView* surroundOption_ = nullptr;
    DIDizozodor::SliderView* surroundSlider_ = nullptr;
    SpectrumUI* spectrumView_ = nullptr;
    DIDizozodor::BaseView* postureLayout_ = nullptr;
    // Laptop, stand, tablet, tent.
    DIDizozodor::OptionView* postureOptions_[4] = {};

    SystemTrayShell trayShell_;
    PanelTray tray_;
    ICoreAudioPlatform& audio_;
    // Made when the window is ready rather than with the object, so that the start-up's slow
    // Core Audio work overlaps the window's creation (see CoreAudioPreload).
    std::optional<EndpointVolumeControl> endpoint_;
    LabelTranslations translations_;
    AudioProcessSetting settings_;
    CustomSetting posture_;
    SharedFrameBlock frameBlock_;
    // After the block, so that the worker is joined before the block is unmapped.
    std::unique_ptr<SpectrumThread> spectrumThread_;
};
