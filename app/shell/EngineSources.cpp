/*
 * Wires the three sources to this object and turns each report into a posted window message. Start
 * sets window_ before any listener is set, so no report posts to a null window.
 */
#include "app/shell/EngineSources.h"

#include "app/shell/PanelMessages.h"

EngineSources::EngineSources(const RegistryLocation& settingsAt, const RegistryLocation& postureAt,
                             ICoreAudioPlatform& audio)
    : audio_(audio), settings_(settingsAt), posture_(postureAt)
{
}

EngineSources::~EngineSources()
{
    StopReports();
}

void EngineSources::Start(HWND window)
{
    window_ = window;
    settings_.SetListener(this);
    settings_.Start();
    posture_.SetListener(this);
    posture_.Start();
    // The listeners are set before binding, so a volume change right after the bind is already
    // heard.
    endpoint_.emplace(audio_);
    endpoint_->SetVolumeListener(this);
    endpoint_->SetDeviceListener(this);
    endpoint_->BindDefaultEndpoint();
}

void EngineSources::StopReports()
{
    settings_.SetListener(nullptr);
    posture_.SetListener(nullptr);
    // Before Start there is no endpoint, and so nothing to clear.
    if (endpoint_) {
        endpoint_->SetVolumeListener(nullptr);
        endpoint_->SetDeviceListener(nullptr);
    }
}

void EngineSources::RebindEndpoint()
{
    if (endpoint_)
        endpoint_->BindDefaultEndpoint();
}

void EngineSources::OnAudioProcessSettingChanged(const AudioProcessSettingRecord&)
{
    // The record is read again on the window thread: the store hands it over whole there.
    ::PostMessageW(window_, kMsgSettingsChanged, 0, 0);
}

// The id read rides in wParam.
void EngineSources::OnCustomSettingChanged(int postureId)
{
    ::PostMessageW(window_, kMsgPostureChanged, static_cast<WPARAM>(postureId), 0);
}

void EngineSources::OnEndpointVolumeChanged(unsigned percent)
{
    ::PostMessageW(window_, kMsgEndpointVolumeChanged, percent, 0);
}

// The message carries no arguments: a default change of any flow or role posts the same message.
void EngineSources::OnDefaultDeviceChanged(EDataFlow, ERole, LPCWSTR)
{
    ::PostMessageW(window_, kMsgDefaultDeviceChanged, 0, 0);
}
