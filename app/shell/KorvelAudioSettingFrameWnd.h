#pragma once

// The panel's only top-level window: a skinned window of the framework that composes the
// panel's parts. The engine's sources (settings, posture, endpoint volume) report to it by
// private messages; the settings panel binds the layout's controls and applies their rules;
// the tray, the captions and the level meter's worker complete it. It makes the layout's three
// custom views and handles its own messages in one place, before the window base's handling.

#include <windows.h>

#include <memory>

#include "framework/views/WindowBase.h"

class EngineSources;
class ICoreAudioPlatform;
class LabelTranslations;
class PanelTray;
class SettingsPanel;
class SpectrumThread;
class SpectrumUI;
class SystemTrayShell;
struct RegistryLocation;
struct SharedFrameBlock;

class KorvelAudioSettingFrameWnd : public DIDizozodor::WindowBase {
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

    // The panel's rules first, then the window base's routing (the system buttons).
    void OnNotification(DIDizozodor::Notification& notification) override;
    // "Spectrum", "KVSlider" and "KVOption" in any letter case; none for any other tag.
    std::unique_ptr<DIDizozodor::BaseView> CreateCustomView(const wchar_t* tagName) override;

    // For tests and the start-up check: whether the meter's worker runs.
    bool IsSpectrumRunning() const;
    const PanelTray& Tray() const;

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
    void ApplyLabelTexts();
    void StartSpectrum();
    void StopSpectrum();
    void OnFirstPaintTimer();
    void OnDefaultDeviceChanged();

    std::unique_ptr<SystemTrayShell> trayShell_;
    std::unique_ptr<PanelTray> tray_;
    std::unique_ptr<LabelTranslations> translations_;
    std::unique_ptr<EngineSources> sources_;
    std::unique_ptr<SettingsPanel> panel_;
    // Borrowed from the view tree; none when the layout has no meter.
    SpectrumUI* spectrumView_ = nullptr;
    std::unique_ptr<SharedFrameBlock> frameBlock_;
    // After the block, so that the worker is joined before the block is unmapped.
    std::unique_ptr<SpectrumThread> spectrumThread_;
};
