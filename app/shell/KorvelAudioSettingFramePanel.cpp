// The panel's controls: every state they show is derived here from the stored record, and
// every user change goes back to the store or the endpoint. A change writes only the value the
// user changed, so that one written meanwhile by another program is never put back. A change
// the key or the device refuses is taken back at once: the controls show what is stored.
// Refreshing sets selections and values without notifications, so it never feeds back into the
// handlers. A view the layout lacks is skipped.

#include <cwchar>

#include "app/shell/KorvelAudioSettingFrameWnd.h"
#include "framework/views/OptionView.h"
#include "framework/views/SliderView.h"

using namespace DIDizozodor;

namespace {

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

} // namespace

void KorvelAudioSettingFrameWnd::RefreshAllControls(const AudioProcessSettingRecord& record)
{
    Select(switchOption_, record.switchOn != 0);
    RefreshModeOptions(record);
    RefreshEqControls(record);
    RefreshVolumeControls(record);
    RefreshSurroundControls(record);
}

void KorvelAudioSettingFrameWnd::RefreshModeOptions(const AudioProcessSettingRecord& record)
{
    OptionView* const modes[] = {musicOption_, movieOption_, gameOption_, voiceOption_};
    const bool on = record.switchOn != 0;
    for (int mode = 0; mode < 4; ++mode)
        Select(modes[mode], on && record.mode == mode);
    for (OptionView* option : modes)
        Enable(option, on);
}

void KorvelAudioSettingFrameWnd::RefreshEqControls(const AudioProcessSettingRecord& record)
{
    const bool on = record.eqOn != 0 && record.switchOn != 0;
    Select(eqOption_, on);
    for (int band = 0; band < kEqBandCount; ++band) {
        ShowValue(eqSliders_[band], on ? record.eqGains[band] : 0);
        Enable(eqSliders_[band], on);
    }
    Enable(eqOption_, record.switchOn != 0);
}

void KorvelAudioSettingFrameWnd::RefreshVolumeControls(const AudioProcessSettingRecord& record)
{
    const bool on = record.switchOn != 0 && record.volumeOn != 0;
    Select(volumeOption_, on);
    ShowValue(volumeSlider_, on && endpoint_ ? endpoint_->GetMasterVolumePercent() : 0);
    Enable(volumeOption_, record.switchOn != 0);
    Enable(volumeSlider_, on);
}

void KorvelAudioSettingFrameWnd::RefreshSurroundControls(const AudioProcessSettingRecord& record)
{
    const bool available = record.switchOn != 0 && static_cast<uint32_t>(record.mode) - 1u <= 1u;
    const bool on = available && record.surroundOn != 0;
    Select(surroundOption_, on);
    ShowValue(surroundSlider_, on ? record.surroundAmount : 0);
    Enable(surroundOption_, available);
    Enable(surroundSlider_, on);
}

void KorvelAudioSettingFrameWnd::ShowPosture(int postureId)
{
    // The ids are laptop 1, tablet 2, stand 3, tent 4; the options are laptop, stand, tablet, tent.
    static const int kOptionForId[] = {-1, 0, 2, 1, 3};
    const bool known = postureId >= 1 && postureId <= 4;
    if (known)
        Select(postureOptions_[kOptionForId[postureId]], true);
    if (postureLayout_)
        postureLayout_->SetShown(known);
}

void KorvelAudioSettingFrameWnd::OnNotification(Notification& notification)
{
    if (wcscmp(notification.Kind.Text(), L"selectchanged") == 0)
        OnSelectChanged(notification.Source);
    else if (wcscmp(notification.Kind.Text(), L"valuechanged") == 0)
        OnValueChanged(notification.Source);
    WindowBase::OnNotification(notification);
}

void KorvelAudioSettingFrameWnd::OnSelectChanged(BaseView* source)
{
    if (!source)
        return;
    const AudioProcessSettingRecord base = settings_.record();
    AudioProcessSettingRecord record = base;
    OptionView* const modes[] = {musicOption_, movieOption_, gameOption_, voiceOption_};
    bool changed = true;
    if (source == switchOption_) {
        record.switchOn = switchOption_->QuerySelected() ? 1 : 0;
    } else if (source == eqOption_) {
        record.eqOn = eqOption_->QuerySelected() ? 1 : 0;
    } else if (source == surroundOption_) {
        record.surroundOn = surroundOption_->QuerySelected() ? 1 : 0;
    } else if (source == volumeOption_) {
        record.volumeOn = volumeOption_->QuerySelected() ? 1 : 0;
    } else {
        changed = false;
        for (int mode = 0; mode < 4; ++mode) {
            if (modes[mode] && source == modes[mode]) {
                record.mode = mode;
                changed = true;
            }
        }
    }
    if (changed)
        (void)settings_.SaveChangedSettings(base, record, record);
    RefreshAllControls(record);
}

void KorvelAudioSettingFrameWnd::OnValueChanged(BaseView* source)
{
    // A greyed slider stands for a section that is off: a value it still reports (a drag that
    // began before the section went off) must neither be stored nor reach the endpoint.
    if (!source || !source->IsEnabledState())
        return;
    if (source == surroundSlider_) {
        const AudioProcessSettingRecord base = settings_.record();
        AudioProcessSettingRecord record = base;
        record.surroundAmount = surroundSlider_->GetValue();
        SaveSliderChange(base, record);
        return;
    }
    if (source == volumeSlider_) {
        // Nothing comes back from a device that refused the level: the slider shows its own.
        if (!endpoint_ || FAILED(endpoint_->SetMasterVolumePercent(volumeSlider_->GetValue())))
            RefreshVolumeControls(settings_.record());
        return;
    }
    BaseView* parent = source->GetParentView();
    if (!parent || wcscmp(parent->GetViewName().Text(), L"titlelayout_eq") != 0)
        return;
    const int64_t band = source->GetTagValue();
    if (band < 0 || band >= kEqBandCount || !eqSliders_[band])
        return;
    const AudioProcessSettingRecord base = settings_.record();
    AudioProcessSettingRecord record = base;
    record.eqGains[band] = eqSliders_[band]->GetValue();
    SaveSliderChange(base, record);
}

void KorvelAudioSettingFrameWnd::SaveSliderChange(const AudioProcessSettingRecord& base,
                                                  const AudioProcessSettingRecord& changed)
{
    // A stored change comes back as a report; a refused one never would, and the slider
    // would go on showing a value that is nowhere.
    AudioProcessSettingRecord now;
    if (!settings_.SaveChangedSettings(base, changed, now))
        RefreshAllControls(now);
}
