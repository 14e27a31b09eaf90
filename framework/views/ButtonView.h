#pragma once

// A clickable label: it tracks hover, press and focus, paints an image for each interaction
// state (optionally cross-fading between the normal and the hot image on a view timer),
// colours its text by state, and raises "click" when activated by the mouse, Space or Return.
// Used on its window's thread only.

#include <windows.h>

#include <cstdint>

#include "framework/render/ImageDescriptor.h"
#include "framework/views/LabelView.h"
#include "framework/views/portable/InteractionState.h"

namespace DIDizozodor {

struct ViewEvent;

// The view timer that steps a button's fade, and its period.
constexpr int kButtonFadeTimer = 11;
constexpr UINT kButtonFadeStepMs = 30;

class ButtonView : public LabelView {
public:
    ButtonView();
    ~ButtonView() override;

    const wchar_t* GetTypeName() const override;
    // "Button", else as LabelView.
    void* QueryViewInterface(const wchar_t* name) override;
    // A tab stop while it takes the keyboard; sets its cursor while enabled.
    uint32_t GetViewFlags() const override;
    // Raises "click" when shown and enabled.
    bool ActivateView() override;
    // Disabling clears every interaction state.
    void SetEnabledState(bool enabled) override;
    void HandleEvent(ViewEvent& event) override;
    void ApplyAttribute(const wchar_t* name, const wchar_t* value) override;
    // With a preset height the preset size; else the preset width and the font's height + 8.
    SIZE MeasureSize(SIZE available) override;
    void DrawStateImages(HDC dc) override;
    void DrawTextContent(HDC dc) override;

    // Each setter repaints unless the text is the current one and its image is loaded.
    void SetNormalImage(const wchar_t* descriptor) { AssignImage(normalImage_, descriptor); }
    void SetHotImage(const wchar_t* descriptor) { AssignImage(hotImage_, descriptor); }
    void SetHotForeImage(const wchar_t* descriptor) { AssignImage(hotForeImage_, descriptor); }
    void SetPushedImage(const wchar_t* descriptor) { AssignImage(pushedImage_, descriptor); }
    void SetPushedForeImage(const wchar_t* descriptor) { AssignImage(pushedForeImage_, descriptor); }
    void SetFocusedImage(const wchar_t* descriptor) { AssignImage(focusedImage_, descriptor); }
    void SetDisabledImage(const wchar_t* descriptor) { AssignImage(disabledImage_, descriptor); }
    const ImageDescriptor& NormalImage() const { return normalImage_; }
    const ImageDescriptor& HotImage() const { return hotImage_; }
    const ImageDescriptor& PushedImage() const { return pushedImage_; }
    const ImageDescriptor& FocusedImage() const { return focusedImage_; }
    const ImageDescriptor& DisabledImage() const { return disabledImage_; }
    // One image as a horizontal strip of five equal frames: normal, pushed, hot, focused,
    // disabled. A floating view without a preset size takes one frame's size.
    void SplitFiveStateImage(const wchar_t* descriptor);

    // 0xAARRGGBB; 0 is none. Plain stores.
    void SetHotBkColor(uint32_t color) { hotBkColor_ = color; }
    uint32_t GetHotBkColor() const { return hotBkColor_; }
    void SetHotTextColor(uint32_t color) { hotTextColor_ = color; }
    uint32_t GetHotTextColor() const { return hotTextColor_; }
    void SetPushedTextColor(uint32_t color) { pushedTextColor_ = color; }
    uint32_t GetPushedTextColor() const { return pushedTextColor_; }
    void SetFocusedTextColor(uint32_t color) { focusedTextColor_ = color; }
    uint32_t GetFocusedTextColor() const { return focusedTextColor_; }

    // The alpha step per fade tick; 0 switches the fade off.
    void SetFadeDelta(uint8_t delta) { fadeDelta_ = delta; }
    uint8_t GetFadeDelta() const { return fadeDelta_; }
    // The normal image's weight in the cross-fade (255: all normal).
    uint8_t GetFadeAlpha() const { return fadeAlpha_; }
    // State... bits.
    uint32_t InteractionStateBits() const { return state_; }

protected:
    void SetInteractionStateBits(uint32_t state) { state_ = state; }
    // The caption in `color` within the text rectangle, in the label's style.
    void PaintCaptionIn(HDC dc, uint32_t color);

private:
    void AssignImage(ImageDescriptor& slot, const wchar_t* descriptor);
    // The frame's source rectangle in a strip of five, once the image is loaded.
    void TakeStripFrame(ImageDescriptor& slot, const wchar_t* descriptor, int frame);
    void OnPress(const ViewEvent& event);
    void OnMove(const ViewEvent& event);
    void OnRelease(const ViewEvent& event);
    void OnHoverChange(bool hot);
    void OnFadeTick();
    // Refreshes the focused and disabled bits from the view.
    void RefreshStateBits();
    // The normal/hot cross-fade of the normal case.
    void DrawNormalFaded(HDC dc);
    bool DrawFaded(HDC dc, ImageDescriptor& descriptor, uint8_t fade);
    // The images of the current state; false when one of them stands in for the foreground
    // image (a hot or pushed foreground image, the hot colour).
    bool DrawStateLayers(HDC dc);

    uint32_t state_ = 0;
    uint32_t hotBkColor_ = 0;
    uint32_t hotTextColor_ = 0;
    uint32_t pushedTextColor_ = 0;
    uint32_t focusedTextColor_ = 0;
    uint8_t fadeAlpha_ = 255;
    uint8_t fadeDelta_ = 0;
    ImageDescriptor normalImage_;
    ImageDescriptor hotImage_;
    ImageDescriptor hotForeImage_;
    ImageDescriptor pushedImage_;
    ImageDescriptor pushedForeImage_;
    ImageDescriptor focusedImage_;
    ImageDescriptor disabledImage_;
};

} // namespace DIDizozodor
