#pragma once

// Plays a multi-frame image (a GIF, or anything else GDI+ reads frames from) stretched over
// its rectangle, each frame for its own delay from the file, on view timer 100. The file is
// named like any skin image but decoded by GDI+, which yields the frames and their delays.
// A one-frame image or one without delays shows its first frame and does not animate.
// Playback rests while the window is minimised or hidden and when the system's client-area
// animation is switched off. Window thread only.

#include <windows.h>

#include <cstdint>
#include <memory>

#include "framework/controls/GifFrames.h"
#include "framework/core/portable/UIString.h"
#include "framework/views/BaseView.h"
#include "framework/views/IMessageFilterUI.h"

namespace DIDizozodor {

class GdiplusSession;

class GifAnimationView : public BaseView {
public:
    static constexpr int kFrameTimerId = 100;

    GifAnimationView();
    ~GifAnimationView() override;

    const wchar_t* GetTypeName() const override;
    // "GifAnim", else as BaseView.
    void* QueryViewInterface(const wchar_t* name) override;
    // Showing plays from frame 0 when autoplay is on; hiding stops and rewinds.
    void SetShown(bool shown) override;
    void SetShownByParent(bool shown) override;
    // Loads the image, sizes the view to it with autosize, plays it with autoplay.
    void OnInitView() override;
    // Only the frame timer's ticks; nothing goes on to the parent.
    void HandleEvent(ViewEvent& event) override;
    // "bkimage", "autoplay", "autosize"; the rest as BaseView.
    void ApplyAttribute(const wchar_t* name, const wchar_t* value) override;
    // The current frame over the whole rectangle; no background, images or border.
    void PaintLayers(HDC dc, const RECT& paint, BaseView* stop) override;

    // A new name stops, drops the image and loads the new one at the next paint; the same
    // name or none changes nothing.
    void SetImageFile(const wchar_t* name);
    const UIString& ImageFile() const { return imageFile_; }
    // Nothing while playing, with nothing loaded, for an image that does not animate or while
    // the view is hidden. Playing rests (no timer) while the window is minimised or hidden or
    // the system's client-area animation is off, and goes on when that ends.
    void StartPlaying();
    // Back to frame 0.
    void StopPlaying();
    bool IsPlaying() const { return playing_; }
    // Playing, but the window is minimised or hidden or animation is off, so no timer runs.
    bool IsResting() const { return playing_ && resting_; }
    bool AutoPlays() const { return autoPlay_; }
    void SetAutoPlay(bool on) { autoPlay_ = on; }
    bool AutoSizes() const { return autoSize_; }
    void SetAutoSize(bool on) { autoSize_ = on; }
    uint32_t CurrentFrame() const { return currentFrame_; }
    uint32_t FrameCount() const { return frames_.FrameCount(); }
    // The delay the running timer was started with, 0 when none runs.
    UINT ArmedDelayMs() const { return armedDelayMs_; }
    // The last load of the current name failed; it is not tried again until the name changes.
    bool LoadFailed() const { return loadFailed_; }
    const GifFrames& Frames() const { return frames_; }

private:
    // Rests playback while the window is minimised or hidden or animation is switched off,
    // and resumes it after.
    class WindowStateWatch : public IMessageFilterUI {
    public:
        explicit WindowStateWatch(GifAnimationView& view) : view_(view) {}
        LRESULT FilterMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override;

    private:
        GifAnimationView& view_;
    };

    // True when an image is held after the call.
    bool LoadIfNeeded();
    void ArmTimer();
    void DisarmTimer();
    // Rests or resumes as the window and the system setting now allow.
    void Reconsider();
    void WatchWindow(bool on);
    void FollowShown();
    bool CanShowFrames() const;

    // Declared before the frames, so GDI+ outlives the image.
    std::unique_ptr<GdiplusSession> gdiplus_;
    GifFrames frames_;
    uint32_t currentFrame_ = 0;
    UIString imageFile_;
    bool autoPlay_ = true;
    bool autoSize_ = false;
    bool playing_ = false;
    bool resting_ = false;
    bool loadFailed_ = false;
    UINT armedDelayMs_ = 0;
    WindowStateWatch windowWatch_{*this};
    bool watchingWindow_ = false;
};

} // namespace DIDizozodor
