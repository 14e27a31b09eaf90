// A change writes only the value the user changed, so that one written meanwhile by another
// program is never put back. A change the key or the device refuses is taken back at once: the
// controls show what is stored. Refreshing sets selections and values without notifications,
// so it never feeds back into the handlers.

#include "app/shell/SettingsPanel.h"

#include <cwchar>

#include "app/audio/AudioProcessSetting.h"
#include "app/audio/EndpointVolumeControl.h"
#include "app/shell/EngineSources.h"
#include "framework/views/Notification.h"
#include "framework/views/NotificationKinds.h"
#include "framework/views/OptionView.h"
#include "framework/views/SliderView.h"
#include "framework/views/ViewHost.h"
#include "framework/views/ViewNames.h"

using namespace DIDizozodor;

namespace {

struct ModeOption {
    ListeningMode mode;
    const wchar_t* name;
};

const ModeOption kModeOptions[] = {
    {ListeningMode::Music, L"option_music"},
    {ListeningMode::Movie, L"option_movie"},
    {ListeningMode::Game, L"option_game"},
    {ListeningMode::Voice, L"option_voice"},
};

struct PostureOption {
    Posture posture;
    const wchar_t* name;
};

const PostureOption kPostureOptions[] = {
    {Posture::Laptop, L"option_tarsa_laptop"},
    {Posture::Tablet, L"option_tarsa_tablet"},
    {Posture::Stand, L"option_tarsa_stand"},
    {Posture::Tent, L"option_tarsa_tent"},
};

OptionView* FindOption(ViewHost& host, const wchar_t* name)
{
    BaseView* view = host.FindViewByName(name);
    return view ? static_cast<OptionView*>(view->QueryViewInterface(ViewInterfaceName::kOption)) : nullptr;
}

SliderView* FindImmediateSlider(ViewHost& host, const wchar_t* name)
{
    BaseView* view = host.FindViewByName(name);
    auto* slider = view ? static_cast<SliderView*>(view->QueryViewInterface(ViewInterfaceName::kSlider)) : nullptr;
    // Every drag step reports, so the engine follows the thumb as it moves.
    if (slider)
        slider->SetImmediate(true);
    return slider;
}

void Select(OptionView* option, bool selected)
{
    if (option)
        option->SetSelected(selected, false);
}

void Enable(BaseView* view, bool enabled)
{
    if (view)
        view->SetEnabledState(enabled);
}

void ShowValue(SliderView* slider, int32_t value)
{
    if (slider)
        slider->SetValue(value);
}

int32_t Stored(bool on)
{
    return on ? 1 : 0;
}

} // namespace

SettingsPanel::SettingsPanel(EngineSources& sources) : sources_(sources)
{
}

void SettingsPanel::BindViews(ViewHost& host)
{
    switchOption_ = FindOption(host, L"option_switch");
    for (const ModeOption& option : kModeOptions)
        modeOptions_[static_cast<int>(option.mode)] = FindOption(host, option.name);
    eqOption_ = FindOption(host, L"option_eq");
    for (int band = 0; band < kEqBandCount; ++band) {
        wchar_t name[32];
        std::swprintf(name, 32, L"slider_eq_%d", band + 1);
        eqSliders_[band] = FindImmediateSlider(host, name);
    }
    volumeOption_ = FindOption(host, L"option_volume");
    volumeSlider_ = FindImmediateSlider(host, L"slider_volume");
    surroundOption_ = FindOption(host, L"option_virtual_surround");
    surroundSlider_ = FindImmediateSlider(host, L"slider_virtual_surround");
    postureLayout_ = host.FindViewByName(L"verticallayout_tarsa_mode");
    for (const PostureOption& option : kPostureOptions)
        postureOptions_[static_cast<int>(option.posture)] = FindOption(host, option.name);
}

void SettingsPanel::RefreshAllControls()
{
    RefreshAllControls(sources_.Settings().record());
}

void SettingsPanel::RefreshVolumeControls()
{
    RefreshVolumeControls(sources_.Settings().record());
}

void SettingsPanel::RefreshAllControls(const AudioProcessSettingRecord& record)
{
    Select(switchOption_, record.switchOn != 0);
    RefreshModeOptions(record);
    RefreshEqControls(record);
    RefreshVolumeControls(record);
    RefreshSurroundControls(record);
}

void SettingsPanel::RefreshModeOptions(const AudioProcessSettingRecord& record)
{
    const bool on = record.switchOn != 0;
    for (int mode = 0; mode < kListeningModeCount; ++mode)
        Select(modeOptions_[mode], on && record.mode == mode);
    for (OptionView* option : modeOptions_)
        Enable(option, on);
}

void SettingsPanel::RefreshEqControls(const AudioProcessSettingRecord& record)
{
    const bool on = record.eqOn != 0 && record.switchOn != 0;
    Select(eqOption_, on);
    for (int band = 0; band < kEqBandCount; ++band) {
        ShowValue(eqSliders_[band], on ? record.eqGains[band] : 0);
        Enable(eqSliders_[band], on);
    }
    Enable(eqOption_, record.switchOn != 0);
}

void SettingsPanel::RefreshVolumeControls(const AudioProcessSettingRecord& record)
{
    const bool on = record.switchOn != 0 && record.volumeOn != 0;
    EndpointVolumeControl* endpoint = sources_.Endpoint();
    Select(volumeOption_, on);
    ShowValue(volumeSlider_, on && endpoint ? endpoint->GetMasterVolumePercent() : 0);
    Enable(volumeOption_, record.switchOn != 0);
    Enable(volumeSlider_, on);
}

void SettingsPanel::RefreshSurroundControls(const AudioProcessSettingRecord& record)
{
    const bool available = record.switchOn != 0 && HasVirtualSurround(record.mode);
    const bool on = available && record.surroundOn != 0;
    Select(surroundOption_, on);
    ShowValue(surroundSlider_, on ? record.surroundAmount : 0);
    Enable(surroundOption_, available);
    Enable(surroundSlider_, on);
}

void SettingsPanel::ShowPosture(int postureId)
{
    const Posture posture = PostureFromId(postureId);
    const bool known = posture != Posture::Unknown;
    // The group's other options clear themselves.
    if (known)
        Select(postureOptions_[static_cast<int>(posture)], true);
    if (postureLayout_)
        postureLayout_->SetShown(known);
}

void SettingsPanel::OnNotification(const Notification& notification)
{
    if (notification.Kind.SameAs(NotificationKind::kSelectChanged))
        OnSelectChanged(notification.Source);
    else if (notification.Kind.SameAs(NotificationKind::kValueChanged))
        OnValueChanged(notification.Source);
}

void SettingsPanel::OnSelectChanged(const BaseView* source)
{
    if (!source)
        return;
    const AudioProcessSettingRecord base = sources_.Settings().record();
    AudioProcessSettingRecord record = base;
    bool changed = true;
    if (source == switchOption_) {
        record.switchOn = Stored(switchOption_->QuerySelected());
    } else if (source == eqOption_) {
        record.eqOn = Stored(eqOption_->QuerySelected());
    } else if (source == surroundOption_) {
        record.surroundOn = Stored(surroundOption_->QuerySelected());
    } else if (source == volumeOption_) {
        record.volumeOn = Stored(volumeOption_->QuerySelected());
    } else {
        changed = false;
        for (int mode = 0; mode < kListeningModeCount; ++mode) {
            if (modeOptions_[mode] && source == modeOptions_[mode]) {
                record.mode = mode;
                changed = true;
            }
        }
    }
    if (changed)
        (void)sources_.Settings().SaveChangedSettings(base, record, record);
    RefreshAllControls(record);
}

void SettingsPanel::OnValueChanged(const BaseView* source)
{
    // A greyed slider stands for a section that is off: a value it still reports (a drag that
    // began before the section went off) must neither be stored nor reach the endpoint.
    if (!source || !source->IsEnabledState())
        return;
    if (source == volumeSlider_) {
        // Nothing comes back from a device that refused the level: the slider shows its own.
        EndpointVolumeControl* endpoint = sources_.Endpoint();
        if (!endpoint || FAILED(endpoint->SetMasterVolumePercent(volumeSlider_->GetValue())))
            RefreshVolumeControls();
        return;
    }
    const AudioProcessSettingRecord base = sources_.Settings().record();
    AudioProcessSettingRecord record = base;
    if (source == surroundSlider_) {
        record.surroundAmount = surroundSlider_->GetValue();
    } else {
        // The slider itself says which band it is: a skin's tags or parent names may say otherwise.
        const int band = EqBandOf(source);
        if (band < 0)
            return;
        record.eqGains[band] = eqSliders_[band]->GetValue();
    }
    SaveSliderChange(base, record);
}

int SettingsPanel::EqBandOf(const BaseView* source) const
{
    for (int band = 0; band < kEqBandCount; ++band) {
        if (eqSliders_[band] && source == eqSliders_[band])
            return band;
    }
    return -1;
}

void SettingsPanel::SaveSliderChange(const AudioProcessSettingRecord& base, const AudioProcessSettingRecord& changed)
{
    // A stored change comes back as a report; a refused one never would, and the slider
    // would go on showing a value that is nowhere.
    AudioProcessSettingRecord now;
    if (!sources_.Settings().SaveChangedSettings(base, changed, now))
        RefreshAllControls(now);
}
