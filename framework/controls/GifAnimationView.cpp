/*
 * Plays a multi-frame image inside a view by stepping GifFrames on a view timer that is stopped at
 * each tick and started again with the next frame's delay. Attributes reach the setters through
 * GifSink. The image loads lazily, at init or at the first paint after a new name, and playback
 * starts once it is loaded if autoplay is on and the view is shown. Playing and resting are
 * separate states: playing means animation is wanted, and resting means no timer runs because the
 * window cannot show frames now. A message filter on the host window calls Reconsider when
 * position, size or system settings change, and Reconsider arms or drops the timer.
 */
#include "framework/controls/GifAnimationView.h"

#include <vector>

#include "framework/controls/portable/GifAnimationAttributeTable.h"
#include "framework/resources/ImageSource.h"
#include "framework/views/GdiplusSession.h"
#include "framework/views/ViewEvent.h"
#include "framework/views/ViewHost.h"
#include "framework/views/ViewNames.h"

namespace DIDizozodor {

namespace {

// Adapts the attribute table's callbacks to this view's setters for the length of one
// ApplyAttribute call.
class GifSink final : public GifAnimationAttributeSink {
public:
    explicit GifSink(GifAnimationView& view) : view_(view) {}

    void SetImageFile(const wchar_t* name) override { view_.SetImageFile(name); }
    void SetAutoPlay(bool on) override { view_.SetAutoPlay(on); }
    void SetAutoSize(bool on) override { view_.SetAutoSize(on); }

private:
    GifAnimationView& view_;
};

bool ClientAreaAnimationOn()
{
    BOOL on = TRUE;
    // A system that cannot say has never switched it off.
    if (!::SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &on, 0))
        return true;
    return on != FALSE;
}

} // namespace

GifAnimationView::GifAnimationView() = default;

// Stops the timer and removes the window filter, which points into this object, before the view
// goes.
GifAnimationView::~GifAnimationView()
{
    DisarmTimer();
    WatchWindow(false);
}

const wchar_t* GifAnimationView::GetTypeName() const
{
    return ViewTypeName::kGifAnimationView;
}

void* GifAnimationView::QueryViewInterface(const wchar_t* name)
{
    return IsViewInterfaceName(name, ViewInterfaceName::kGifAnim) ? this : BaseView::QueryViewInterface(name);
}

void GifAnimationView::SetShown(bool shown)
{
    BaseView::SetShown(shown);
    FollowShown();
}

void GifAnimationView::SetShownByParent(bool shown)
{
    BaseView::SetShownByParent(shown);
    FollowShown();
}

// Hiding always stops and rewinds. Showing starts playback only with autoplay, so a view started
// by hand without autoplay stays stopped after being hidden and shown again.
void GifAnimationView::FollowShown()
{
    if (!IsShown())
        StopPlaying();
    else if (autoPlay_)
        StartPlaying();
}

void GifAnimationView::OnInitView()
{
    BaseView::OnInitView();
    (void)LoadIfNeeded();
}

void GifAnimationView::HandleEvent(ViewEvent& event)
{
    if (event.Kind != ViewEventKind::TimerTick || event.WParam != static_cast<uintptr_t>(kFrameTimerId))
        return;
    // Each tick stops the timer, and ArmTimer starts it again with the new frame's delay, so
    // frames with different delays each show for their own time.
    DisarmTimer();
    const uint32_t count = frames_.FrameCount();
    if (!playing_ || resting_ || count == 0)
        return;
    if (!CanShowFrames()) {
        // The window went away without a message the watch saw.
        resting_ = true;
        return;
    }
    // The new frame is selected now and drawn by the paint this asks for, so each frame shows
    // for its own delay.
    currentFrame_ = (currentFrame_ + 1) % count;
    (void)frames_.SelectFrame(currentFrame_);
    InvalidateView();
    ArmTimer();
}

void GifAnimationView::ApplyAttribute(const wchar_t* name, const wchar_t* value)
{
    GifSink sink(*this);
    // Names the table does not know come back as false and go on to BaseView.
    if (!ApplyGifAnimationAttribute(name, value, sink))
        BaseView::ApplyAttribute(name, value);
}

void GifAnimationView::PaintLayers(HDC dc, const RECT&, BaseView*)
{
    // Painting is what triggers the deferred load after SetImageFile.
    if (!LoadIfNeeded() || dc == nullptr)
        return;
    (void)frames_.Draw(dc, GetBounds());
}

void GifAnimationView::SetImageFile(const wchar_t* name)
{
    if (name == nullptr || imageFile_.SameAs(name))
        return;
    imageFile_ = UIString(name);
    StopPlaying();
    frames_.Clear();
    currentFrame_ = 0;
    // Clearing the failure lets the new name be tried once at the next paint.
    loadFailed_ = false;
    InvalidateView();
}

bool GifAnimationView::LoadIfNeeded()
{
    if (frames_.IsLoaded())
        return true;
    // A failed name is not read and decoded again at every paint.
    if (loadFailed_ || imageFile_.IsBlank())
        return false;
    // GDI+ is started on the first load and kept for the life of the view.
    if (!gdiplus_)
        gdiplus_ = std::make_unique<GdiplusSession>();
    std::vector<uint8_t> bytes;
    if (!gdiplus_->IsStarted() || !ReadImageBytes(imageFile_.Text(), 0, nullptr, &bytes) || !frames_.Load(bytes)) {
        loadFailed_ = true;
        return false;
    }
    // A fresh image starts at frame 0, and then autosize and autoplay apply.
    currentFrame_ = 0;
    (void)frames_.SelectFrame(0);
    if (autoSize_) {
        const SIZE size = frames_.ImageSize();
        SetPresetWidth(size.cx);
        SetPresetHeight(size.cy);
    }
    if (autoPlay_)
        StartPlaying();
    return true;
}

void GifAnimationView::StartPlaying()
{
    if (playing_ || !frames_.IsAnimated() || !IsShown() || GetHost() == nullptr)
        return;
    // Playback starts resting with no timer. Reconsider arms the timer only if the window can show
    // frames now; otherwise the watch installed just before resumes it later.
    playing_ = true;
    resting_ = true;
    WatchWindow(true);
    Reconsider();
}

void GifAnimationView::StopPlaying()
{
    if (!playing_)
        return;
    DisarmTimer();
    WatchWindow(false);
    playing_ = false;
    resting_ = false;
    currentFrame_ = 0;
    (void)frames_.SelectFrame(0);
    InvalidateView();
}

void GifAnimationView::ArmTimer()
{
    ViewHost* host = GetHost();
    const UINT delay = frames_.DelayMs(currentFrame_);
    // A zero delay comes from a frame out of range or an image that does not animate. In that
    // case, or when the host refuses the timer, playback rests until Reconsider tries again.
    if (host == nullptr || delay == 0 || !host->StartViewTimer(this, kFrameTimerId, delay)) {
        resting_ = true;
        return;
    }
    armedDelayMs_ = delay;
    resting_ = false;
}

void GifAnimationView::DisarmTimer()
{
    // An armed delay of 0 means no timer runs, so no stop is requested from the host.
    if (armedDelayMs_ == 0)
        return;
    armedDelayMs_ = 0;
    if (ViewHost* host = GetHost())
        (void)host->StopViewTimer(this, kFrameTimerId);
}

void GifAnimationView::Reconsider()
{
    if (!playing_)
        return;
    const bool canShow = CanShowFrames();
    // Only the two transitions act: resume when frames can be shown again, and rest when they
    // cannot. A running timer on a visible window is left alone.
    if (canShow && resting_) {
        ArmTimer();
    } else if (!canShow && !resting_) {
        DisarmTimer();
        resting_ = true;
    }
}

bool GifAnimationView::CanShowFrames() const
{
    ViewHost* host = GetHost();
    const HWND window = host != nullptr ? host->WindowHandle() : nullptr;
    return window != nullptr && ::IsWindowVisible(window) && !::IsIconic(window) && ClientAreaAnimationOn();
}

void GifAnimationView::WatchWindow(bool on)
{
    ViewHost* host = GetHost();
    if (on == watchingWindow_ || host == nullptr)
        return;
    watchingWindow_ = on;
    if (on)
        host->AddWindowFilter(&windowWatch_);
    else
        host->RemoveWindowFilter(&windowWatch_);
}

LRESULT GifAnimationView::WindowStateWatch::FilterMessage(UINT message, WPARAM, LPARAM, bool&)
{
    // Each of these comes after the state it reports has changed.
    if (message == WM_WINDOWPOSCHANGED || message == WM_SIZE || message == WM_SETTINGCHANGE)
        view_.Reconsider();
    // Never sets handled and always returns 0, so the window goes on to process these messages.
    return 0;
}

} // namespace DIDizozodor
