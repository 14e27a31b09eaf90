#include "app/shell/KorvelAudioSettingFrameWnd.h"

#include <cwchar>

#include "app/shell/PanelLayoutChoice.h"
#include "app/shell/PanelMessages.h"
#include "app/shell/TrayIds.h"
#include "app/shell/WindowCommands.h"
#include "app/views/KVOptionUI.h"
#include "app/views/KVSliderUI.h"
#include "app/views/SpectrumUI.h"
#include "framework/views/OptionView.h"
#include "framework/views/SliderView.h"
#include "framework/views/ViewNames.h"

using namespace DIDizozodor;

namespace {

// Outside the ranges the view host gives its own timers.
constexpr UINT_PTR kAfterFirstPaintTimer = 0x2101;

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
    : tray_(trayShell_, ::GetModuleHandleW(nullptr)), audio_(audio), translations_(uiLanguage),
      settings_(settingsAt), posture_(postureAt)
{
    translations_.FillTranslations();
}

KorvelAudioSettingFrameWnd::~KorvelAudioSettingFrameWnd()
{
    ClearListeners();
    // The worker writes into the meter view and reads the block: it ends before either goes.
    StopSpectrum();
    // A loop that ended without the window's close (a WM_QUIT from elsewhere) leaves it open;
    // destroyed here, its handlers still find this object whole.
    if (Handle() && ::IsWindow(Handle()))
        ::DestroyWindow(Handle());
    frameBlock_.Detach();
}

const wchar_t* KorvelAudioSettingFrameWnd::ClassName() const
{
    return kMainWindowClassName;
}

LRESULT KorvelAudioSettingFrameWnd::HandleWindowMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (tray_.HandleMessage(message, wParam, lParam, result))
        return result;
    // The private messages end here, with 0. WM_CLOSE, WM_DESTROY and the timers that are not
    // ours are only watched and go on to the base.
    switch (message) {
    case kMsgShowExisting:
        WindowCommands::ShowAndActivate(Handle());
        return 0;
    case kMsgSettingsChanged:
        RefreshAllControls(settings_.record());
        return 0;
    case kMsgEndpointVolumeChanged:
        RefreshVolumeControls(settings_.record());
        return 0;
    case kMsgDefaultDeviceChanged:
        OnDefaultDeviceMessage();
        return 0;
    case kMsgPostureChanged:
        ShowPosture(static_cast<int>(wParam));
        return 0;
    case WM_TIMER:
        if (wParam != kAfterFirstPaintTimer)
            break;
        OnFirstPaintTimer();
        return 0;
    case WM_CLOSE:
        // No report may be posted to a window on its way out, and the worker writes into the
        // meter: both stop before the default processing destroys the window.
        ClearListeners();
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

void KorvelAudioSettingFrameWnd::OnWindowReady()
{
    WindowBase::OnWindowReady();
    BindViews();
    StartSources();
    ApplyLabelTexts();
    StartSpectrum();
    // "Settings" and "Quit" work at once, a quit posted before the icon came included.
    tray_.AttachWindow(Handle());
    // The shell takes a while to take an icon, and the system to turn the window's icons into
    // the taskbar's, while nobody looks at either before the window: a timer comes only
    // after the first paint.
    ::SetTimer(Handle(), kAfterFirstPaintTimer, USER_TIMER_MINIMUM, nullptr);
}

void KorvelAudioSettingFrameWnd::BindViews()
{
    switchOption_ = FindOption(host_, L"option_switch");
    musicOption_ = FindOption(host_, L"option_music");
    movieOption_ = FindOption(host_, L"option_movie");
    gameOption_ = FindOption(host_, L"option_game");
    voiceOption_ = FindOption(host_, L"option_voice");
    eqOption_ = FindOption(host_, L"option_eq");
    for (int band = 0; band < kEqBandCount; ++band) {
        wchar_t name[32];
        std::swprintf(name, 32, L"slider_eq_%d", band + 1);
        eqSliders_[band] = FindImmediateSlider(host_, name);
    }
    volumeOption_ = FindOption(host_, L"option_volume");
    volumeSlider_ = FindImmediateSlider(host_, L"slider_volume");
    surroundOption_ = FindOption(host_, L"option_virtual_surround");
    surroundSlider_ = FindImmediateSlider(host_, L"slider_virtual_surround");
    BaseView* spectrum = host_.FindViewByName(L"spectrum_music");
    // Only the view this window made for the tag is a meter; a plain view of that name is not.
    spectrumView_ = dynamic_cast<SpectrumUI*>(spectrum);
    postureLayout_ = host_.FindViewByName(L"verticallayout_tarsa_mode");
    postureOptions_[0] = FindOption(host_, L"option_tarsa_laptop");
    postureOptions_[1] = FindOption(host_, L"option_tarsa_stand");
    postureOptions_[2] = FindOption(host_, L"option_tarsa_tablet");
    postureOptions_[3] = FindOption(host_, L"option_tarsa_tent");
}

void KorvelAudioSettingFrameWnd::StartSources()
{
    settings_.SetListener(this);
    settings_.Start();
    posture_.SetListener(this);
    posture_.Start();
    endpoint_.emplace(audio_);
    endpoint_->SetVolumeListener(this);
    endpoint_->SetDeviceListener(this);
    endpoint_->BindDefaultEndpoint();
    // The window is not shown yet: the first state the user sees is the stored one, not the
    // layout's. The reports the sources posted meanwhile repeat it harmlessly.
    RefreshAllControls(settings_.record());
    ShowPosture(posture_.postureId());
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
            view->SetViewText(translations_.Lookup(label[0]).c_str());
    }
}

void KorvelAudioSettingFrameWnd::StartSpectrum()
{
    // Without the meter there is nothing to compute for.
    if (spectrumThread_ || !spectrumView_)
        return;
    spectrumThread_ = std::make_unique<SpectrumThread>(frameBlock_, spectrumView_);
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

void KorvelAudioSettingFrameWnd::ClearListeners()
{
    settings_.SetListener(nullptr);
    posture_.SetListener(nullptr);
    if (endpoint_) {
        endpoint_->SetVolumeListener(nullptr);
        endpoint_->SetDeviceListener(nullptr);
    }
}

void KorvelAudioSettingFrameWnd::AddTrayIcon()
{
    tray_.AddTrayIcon(Handle());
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

void KorvelAudioSettingFrameWnd::OnFirstPaintTimer()
{
    ::KillTimer(Handle(), kAfterFirstPaintTimer);
    SetWindowIcons(kPanelIconResource);
    AddTrayIcon();
}

void KorvelAudioSettingFrameWnd::OnDefaultDeviceMessage()
{
    if (endpoint_)
        endpoint_->BindDefaultEndpoint();
    RefreshVolumeControls(settings_.record());
}

void KorvelAudioSettingFrameWnd::OnAudioProcessSettingChanged(const AudioProcessSettingRecord&)
{
    ::PostMessageW(Handle(), kMsgSettingsChanged, 0, 0);
}

void KorvelAudioSettingFrameWnd::OnCustomSettingChanged(int postureId)
{
    ::PostMessageW(Handle(), kMsgPostureChanged, static_cast<WPARAM>(postureId), 0);
}

void KorvelAudioSettingFrameWnd::OnEndpointVolumeChanged(unsigned percent)
{
    ::PostMessageW(Handle(), kMsgEndpointVolumeChanged, percent, 0);
}

void KorvelAudioSettingFrameWnd::OnDefaultDeviceChanged(EDataFlow, ERole, LPCWSTR)
{
    ::PostMessageW(Handle(), kMsgDefaultDeviceChanged, 0, 0);
}
