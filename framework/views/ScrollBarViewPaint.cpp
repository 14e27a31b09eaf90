// The scroll bar's painting: the view's own background, the rail image, the two buttons and
// the thumb with their colors and state images, the grip on the thumb and the border.

#include "framework/views/ScrollBarView.h"

#include "framework/render/Renderer.h"
#include "framework/views/portable/InteractionState.h"

namespace DIDizozodor {

void ScrollBarView::PaintLayers(HDC dc, const RECT&, BaseView*)
{
    const uint32_t disabled = IsEnabledState() ? 0 : StateDisabled;
    for (uint32_t* state : {&button1State_, &button2State_, &thumbState_})
        *state = (*state & ~StateDisabled) | disabled;

    FillBackgroundColor(dc);
    DrawBackgroundImage(dc);
    (void)DrawStateImage(dc, thumbState_, bkImages_, RECT{});
    if (showButton1_)
        PaintPart(dc, button1Rect_, button1Color_, button1State_, button1Images_);
    if (showButton2_)
        PaintPart(dc, button2Rect_, button2Color_, button2State_, button2Images_);
    if (!::IsRectEmpty(&thumbRect_)) {
        PaintPart(dc, thumbRect_, thumbColor_, thumbState_, thumbImages_);
        PaintGrip(dc);
    }
    DrawBorder(dc);
}

void ScrollBarView::PaintPart(HDC dc, const RECT& part, uint32_t color, uint32_t state, PartImages& images)
{
    if (::IsRectEmpty(&part))
        return;
    if (color != 0)
        Renderer::FillColor(dc, part, AdjustedColor(color));
    (void)DrawStateImage(dc, state, images, part);
}

void ScrollBarView::PaintGrip(HDC dc)
{
    const int32_t t = Thickness();
    RECT grip = thumbRect_;
    if (horizontal_) {
        grip.left = static_cast<LONG>((int64_t{thumbRect_.left} + thumbRect_.right) / 2 - t / 2);
        grip.right = grip.left + t;
    } else {
        grip.top = static_cast<LONG>((int64_t{thumbRect_.top} + thumbRect_.bottom) / 2 - t / 2);
        grip.bottom = grip.top + t;
    }
    (void)DrawStateImage(dc, thumbState_, railImages_, grip);
}

bool ScrollBarView::DrawStateImage(HDC dc, uint32_t state, PartImages& images, const RECT& part)
{
    ImageDescriptor* chosen = &images.normal;
    if ((state & StateDisabled) != 0)
        chosen = &images.disabled;
    else if ((state & StatePushed) != 0)
        chosen = &images.pushed;
    else if ((state & StateHot) != 0)
        chosen = &images.hot;
    if (chosen != &images.normal && DrawImageAt(dc, *chosen, part))
        return true;
    return DrawImageAt(dc, images.normal, part);
}

// `part` in client coordinates; an empty one is the whole view.
bool ScrollBarView::DrawImageAt(HDC dc, ImageDescriptor& image, const RECT& part)
{
    if (image.text.IsBlank())
        return false;
    // Loaded first: the load parses the text, and with it a destination that is replaced here.
    if (!DrawImageDescriptor(nullptr, image))
        return false;
    if (!::IsRectEmpty(&part)) {
        const RECT& bounds = GetBounds();
        image.destRect[0] = part.left - bounds.left;
        image.destRect[1] = part.top - bounds.top;
        image.destRect[2] = part.right - bounds.left;
        image.destRect[3] = part.bottom - bounds.top;
    }
    return DrawImageDescriptor(dc, image);
}

} // namespace DIDizozodor
