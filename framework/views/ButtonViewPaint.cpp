// The button's state images and its text coloured by state.

#include "framework/views/ButtonView.h"

#include "framework/render/Renderer.h"

namespace DIDizozodor {

namespace {

void SetBit(uint32_t& state, uint32_t bit, bool on)
{
    state = on ? state | bit : state & ~bit;
}

} // namespace

// Runs at the start of both paint passes, so the focused and disabled bits follow the view as it
// is now, while the hot and pushed bits set by event handling stay as they were.
void ButtonView::RefreshStateBits()
{
    SetBit(state_, StateFocused, HasFocus());
    SetBit(state_, StateDisabled, !IsEnabledState());
}

// Loaded before the fade is set: the first load parses the descriptor's own fade over it.
bool ButtonView::DrawFaded(HDC dc, ImageDescriptor& descriptor, uint8_t fade)
{
    // A descriptor that cannot be loaded returns false with its fade untouched and nothing drawn.
    if (!DrawImageDescriptor(nullptr, descriptor))
        return false;
    descriptor.fade = fade;
    return DrawImageDescriptor(dc, descriptor);
}

void ButtonView::DrawNormalFaded(HDC dc)
{
    // With the fade off, the normal image keeps whatever fade its own descriptor gives.
    if (fadeDelta_ == 0) {
        (void)DrawImageDescriptor(dc, normalImage_);
        return;
    }
    // An alpha of 255 is all normal, so the hot image is not drawn at all.
    if (fadeAlpha_ == 255) {
        (void)DrawFaded(dc, normalImage_, 255);
        return;
    }
    (void)DrawFaded(dc, hotImage_, static_cast<uint8_t>(255 - fadeAlpha_));
    (void)DrawFaded(dc, normalImage_, fadeAlpha_);
}

bool ButtonView::DrawStateLayers(HDC dc)
{
    // The order here sets precedence: disabled over pushed over hot over focused over normal, so a
    // button that is hot and disabled shows the disabled image.
    if ((state_ & StateDisabled) != 0) {
        if (!DrawImageDescriptor(dc, disabledImage_))
            DrawNormalFaded(dc);
        return true;
    }
    if ((state_ & StatePushed) != 0) {
        if (!DrawImageDescriptor(dc, pushedImage_))
            (void)DrawImageDescriptor(dc, normalImage_);
        // A pushed foreground image, when it draws, takes the place of the general foreground
        // image.
        return !DrawImageDescriptor(dc, pushedForeImage_);
    }
    if ((state_ & StateHot) != 0) {
        if (fadeDelta_ != 0) {
            // At alpha 0 the normal layer is skipped and the hot image draws at 255; at alpha 200,
            // normal draws at 200 and hot at 55 over it.
            if (fadeAlpha_ > 0)
                (void)DrawFaded(dc, normalImage_, fadeAlpha_);
            (void)DrawFaded(dc, hotImage_, static_cast<uint8_t>(255 - fadeAlpha_));
        } else if (!DrawImageDescriptor(dc, hotImage_)) {
            (void)DrawImageDescriptor(dc, normalImage_);
        }
        // The hot background colour is used only when there is no hot foreground image; either one
        // replaces the general foreground image.
        if (DrawImageDescriptor(dc, hotForeImage_))
            return false;
        if (hotBkColor_ != 0) {
            Renderer::FillColor(dc, PaintRect(), AdjustedColor(hotBkColor_));
            return false;
        }
        return true;
    }
    // A focused image that does not draw falls through to the normal case.
    if ((state_ & StateFocused) != 0 && DrawImageDescriptor(dc, focusedImage_))
        return true;
    DrawNormalFaded(dc);
    return true;
}

void ButtonView::DrawStateImages(HDC dc)
{
    RefreshStateBits();
    // The general foreground image goes last, over the state images, and only when no state layer
    // replaced it.
    if (DrawStateLayers(dc))
        (void)DrawImageDescriptor(dc, ForegroundImageSlot());
}

void ButtonView::PaintCaptionIn(HDC dc, uint32_t color)
{
    PaintCaption(dc, TextRect(), color, GetTextStyle());
}

void ButtonView::DrawTextContent(HDC dc)
{
    RefreshStateBits();
    ResolveDefaultTextColors();
    // State colours override the base colour in the order pushed, hot, focused; a colour of 0 is
    // skipped, so a hot colour still applies while pushed if no pushed colour is set.
    uint32_t color = IsEnabledState() ? GetTextColor() : GetDisabledTextColor();
    if ((state_ & StatePushed) != 0 && pushedTextColor_ != 0)
        color = pushedTextColor_;
    else if ((state_ & StateHot) != 0 && hotTextColor_ != 0)
        color = hotTextColor_;
    else if ((state_ & StateFocused) != 0 && focusedTextColor_ != 0)
        color = focusedTextColor_;
    PaintCaptionIn(dc, color);
}

} // namespace DIDizozodor
