#include "app/shell/KorvelAudioSettingFrameWnd.h"

#include <cwchar>

#include "app/audio/AudioSettingsRegistry.h"
#include "app/audio/CoreAudioPlatform.h"
#include "app/shell/EngineSources.h"
#include "app/shell/LabelTranslations.h"
#include "app/shell/PanelLayoutChoice.h"
#include "app/shell/PanelMessages.h"
#include "app/shell/PanelTray.h"
#include "app/shell/SettingsPanel.h"
#include "app/shell/SystemTrayShell.h"
#include "app/shell/TrayIds.h"
#include "app/shell/WindowCommands.h"
#include "app/spectrum/SharedFrameBlock.h"
#include "app/spectrum/SpectrumThread.h"
#include "app/views/KVOptionUI.h"
#include "app/views/KVSliderUI.h"
#include "app/views/SpectrumUI.h"

using namespace DIDizozodor;

namespace {

// Outside the ranges the view host gives its own timers.
constexpr UINT_PTR kAfterFirstPaintTimer = 0x2101;

} // namespace

KorvelAudioSettingFrameWnd::KorvelAudioSettingFrameWnd()
    : KorvelAudioSettingFrameWnd(EngineSettingsLocation(), PostureLocation())
{
}

KorvelAudioSettingFrameWnd::KorvelAudioSettingFrameWnd(const RegistryLocation& settingsAt,
                                                       const RegistryLocation& postureAt)
    : KorvelAudioSettingFrameWnd(settingsAt, postureAt, SystemCoreAudio())
{
}

KorvelAudioSettingFrameWnd::KorvelAudioSettingFrameWnd(const RegistryLocation& settingsAt,
                                                       const RegistryLocation& postureAt, ICoreAudioPlatform& audio)
    : KorvelAudioSettingFrameWnd(settingsAt, postureAt, audio, ::GetUserDefaultUILanguage())
{
}

KorvelAudioSettingFrameWnd::KorvelAudioSettingFrameWnd(const RegistryLocation& settingsAt,
                                                       const RegistryLocation& postureAt, ICoreAudioPlatform& audio,
                                                       LANGID uiLanguage)
    : trayShell_(std::make_unique<SystemTrayShell>()),
      tray_(std::make_unique<PanelTray>(*trayShell_, ::GetModuleHandleW(nullptr))),
      translations_(std::make_unique<LabelTranslations>(uiLanguage)),
      sources_(std::make_unique<EngineSources>(settingsAt, postureAt, audio)),
      panel_(std::make_unique<SettingsPanel>(*sources_)), frameBlock_(std::make_unique<SharedFrameBlock>())
{
    translations_->FillTranslations();
}

KorvelAudioSettingFrameWnd::~KorvelAudioSettingFrameWnd()
{
    sources_->StopReports();
    // The worker writes into the meter view and reads the block: it ends before either goes.
    StopSpectrum();
    // A loop that ended without the window's close (a WM_QUIT from elsewhere) leaves it open;
    // destroyed here, its handlers still find this object whole.
    if (Handle() && ::IsWindow(Handle()))
        ::DestroyWindow(Handle());
    frameBlock_->Detach();
}

const wchar_t* KorvelAudioSettingFrameWnd::ClassName() const
{
    return kMainWindowClassName;
}

LRESULT KorvelAudioSettingFrameWnd::HandleWindowMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (tray_->HandleMessage(message, wParam, lParam, result))
        return result;
    // The private messages end here, with 0. WM_CLOSE, WM_DESTROY and the timers that are not
    // ours are only watched and go on to the base.
    switch (message) {
    case kMsgShowExisting:
        WindowCommands::ShowAndActivate(Handle());
        return 0;
    case kMsgSettingsChanged:
        panel_->RefreshAllControls();
        return 0;
    case kMsgEndpointVolumeChanged:
        panel_->RefreshVolumeControls();
        return 0;
    case kMsgDefaultDeviceChanged:
        OnDefaultDeviceChanged();
        return 0;
    case kMsgPostureChanged:
        panel_->ShowPosture(static_cast<int>(wParam));
        return 0;
    case WM_TIMER:
        if (wParam != kAfterFirstPaintTimer)
            break;
        OnFirstPaintTimer();
        return 0;
    case WM_CLOSE:
        // No report may be posted to a window on its way out, and the worker writes into the
        // meter: both stop before the default processing destroys the window.
        sources_->StopReports();
        StopSpectrum();
        break;
    case WM_DESTROY:
        // A destroy without a close first (the loop ended some other way) stops the worker too.
        StopSpectrum();
        break;
    default:
        break;
    }
    return WindowBase::HandleWindowMessage(message, wParam, lParam);
}

int KorvelAudioSettingFrameWnd::PrimaryScreenWidth() const
{
    return ::GetSystemMetrics(SM_CXSCREEN);
}

UIString KorvelAudioSettingFrameWnd::SkinFolderName() const
{
    return UIString(L"");
}

UIString KorvelAudioSettingFrameWnd::SkinFileName() const
{
    return UIString(LayoutFileForScreenWidth(PrimaryScreenWidth()));
}

SkinKind KorvelAudioSettingFrameWnd::SkinSourceKind() const
{
    return SkinKind::ResourceArchive;
}

const wchar_t* KorvelAudioSettingFrameWnd::SkinResourceName() const
{
    return MAKEINTRESOURCEW(132);
}

std::unique_ptr<BaseView> KorvelAudioSettingFrameWnd::CreateCustomView(const wchar_t* tagName)
{
    if (!tagName)
        return nullptr;
    if (_wcsicmp(tagName, L"Spectrum") == 0)
        return std::make_unique<SpectrumUI>(Handle());
    if (_wcsicmp(tagName, L"KVSlider") == 0)
        return std::make_unique<KVSliderUI>();
    if (_wcsicmp(tagName, L"KVOption") == 0)
        return std::make_unique<KVOptionUI>();
    return nullptr;
}

bool KorvelAudioSettingFrameWnd::IsSpectrumRunning() const
{
    return spectrumThread_ && spectrumThread_->IsRunning();
}

const PanelTray& KorvelAudioSettingFrameWnd::Tray() const
{
    return *tray_;
}

void KorvelAudioSettingFrameWnd::OnWindowReady()
{
    WindowBase::OnWindowReady();
    panel_->BindViews(host_);
    // Only the view this window made for the tag is a meter; a plain view of that name is not.
    spectrumView_ = dynamic_cast<SpectrumUI*>(host_.FindViewByName(L"spectrum_music"));
    sources_->Start(Handle());
    // The window is not shown yet: the first state the user sees is the stored one, not the
    // layout's. The reports the sources posted meanwhile repeat it harmlessly.
    panel_->RefreshAllControls();
    panel_->ShowPosture(sources_->PostureId());
    ApplyLabelTexts();
    StartSpectrum();
    // "Settings" and "Quit" work at once, a quit posted before the icon came included.
    tray_->AttachWindow(Handle());
    // The shell takes a while to take an icon, and the system to turn the window's icons into
    // the taskbar's, while nobody looks at either before the window: a timer comes only
    // after the first paint.
    ::SetTimer(Handle(), kAfterFirstPaintTimer, USER_TIMER_MINIMUM, nullptr);
}

void KorvelAudioSettingFrameWnd::ApplyLabelTexts()
{
    static const wchar_t* const kLabels[][2] = {
        {L"eq", L"label_eq"},
        {L"volume", L"label_volume"},
        {L"virtual_surround", L"label_virtual_surround"},
    };
    for (const auto& label : kLabels) {
        if (BaseView* view = host_.FindViewByName(label[1]))
            view->SetViewText(translations_->Lookup(label[0]).c_str());
    }
}

void KorvelAudioSettingFrameWnd::StartSpectrum()
{
    // Without the meter there is nothing to compute for.
    if (spectrumThread_ || !spectrumView_)
        return;
    spectrumThread_ = std::make_unique<SpectrumThread>(*frameBlock_, spectrumView_);
    if (!spectrumThread_->Start())
        spectrumThread_.reset();
}

void KorvelAudioSettingFrameWnd::StopSpectrum()
{
    if (spectrumThread_) {
        spectrumThread_->Stop();
        spectrumThread_.reset();
    }
}

void KorvelAudioSettingFrameWnd::OnFirstPaintTimer()
{
    ::KillTimer(Handle(), kAfterFirstPaintTimer);
    SetWindowIcons(kPanelIconResource);
    tray_->AddTrayIcon(Handle());
}

void KorvelAudioSettingFrameWnd::OnDefaultDeviceChanged()
{
    sources_->RebindEndpoint();
    panel_->RefreshVolumeControls();
}

void KorvelAudioSettingFrameWnd::OnSystemButtonClick(Notification& notification)
{
    // The close button hides: the panel keeps running and is quit from the tray.
    UIString name = notification.Source ? notification.Source->GetViewName() : UIString();
    if (!WindowCommands::HandleSystemButton(Handle(), name.Text()))
        WindowBase::OnSystemButtonClick(notification);
}

bool KorvelAudioSettingFrameWnd::OnDefaultKey(WPARAM key)
{
    return WindowCommands::HandleDefaultKey(Handle(), key);
}

void KorvelAudioSettingFrameWnd::OnNotification(Notification& notification)
{
    panel_->OnNotification(notification);
    WindowBase::OnNotification(notification);
}
