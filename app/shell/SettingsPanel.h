#pragma once

// The panel's controls and rules: every state the controls show is derived from the stored
// record, and every user change goes back to the store or to the endpoint. The views are
// borrowed from the window's tree, found by their layout names once it is built; a view the
// layout lacks is left out, and so is what needs it. Window thread only.

#include "app/audio/AudioProcessSettingRecord.h"
#include "app/audio/Posture.h"

namespace DIDizozodor {
class BaseView;
class OptionView;
class SliderView;
class ViewHost;
struct Notification;
} // namespace DIDizozodor
class EngineSources;

class SettingsPanel {
public:
    // `sources` must outlive the panel.
    explicit SettingsPanel(EngineSources& sources);
    SettingsPanel(const SettingsPanel&) = delete;
    SettingsPanel& operator=(const SettingsPanel&) = delete;

    // Finds the controls in `host`'s tree and makes the sliders report every drag step.
    void BindViews(DIDizozodor::ViewHost& host);

    // "selectchanged" and "valuechanged" from the panel's own controls; anything else passes.
    void OnNotification(const DIDizozodor::Notification& notification);

    // Every control from the store's record.
    void RefreshAllControls();
    // The volume section from the store's record and the endpoint's level.
    void RefreshVolumeControls();
    // Selects the posture's option and shows the group, or hides the group for an unknown id.
    void ShowPosture(int postureId);

private:
    void RefreshAllControls(const AudioProcessSettingRecord& record);
    void RefreshModeOptions(const AudioProcessSettingRecord& record);
    void RefreshEqControls(const AudioProcessSettingRecord& record);
    void RefreshVolumeControls(const AudioProcessSettingRecord& record);
    void RefreshSurroundControls(const AudioProcessSettingRecord& record);
    void OnSelectChanged(const DIDizozodor::BaseView* source);
    void OnValueChanged(const DIDizozodor::BaseView* source);
    // The band whose slider `source` is; -1 for any other view.
    int EqBandOf(const DIDizozodor::BaseView* source) const;
    void SaveSliderChange(const AudioProcessSettingRecord& base, const AudioProcessSettingRecord& changed);

    EngineSources& sources_;
    DIDizozodor::OptionView* switchOption_ = nullptr;
    // By listening mode.
    DIDizozodor::OptionView* modeOptions_[kListeningModeCount] = {};
    DIDizozodor::OptionView* eqOption_ = nullptr;
    // By band: the slider that reports a change says which band it is.
    DIDizozodor::SliderView* eqSliders_[kEqBandCount] = {};
    DIDizozodor::OptionView* volumeOption_ = nullptr;
    DIDizozodor::SliderView* volumeSlider_ = nullptr;
    DIDizozodor::OptionView* surroundOption_ = nullptr;
    DIDizozodor::SliderView* surroundSlider_ = nullptr;
    DIDizozodor::BaseView* postureLayout_ = nullptr;
    // By posture id; Posture::Unknown has none.
    DIDizozodor::OptionView* postureOptions_[kPostureCount + 1] = {};
};
