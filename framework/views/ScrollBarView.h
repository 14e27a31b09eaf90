#pragma once

// The framework's own scroll bar (no native one): two arrow buttons, a proportional thumb and
// the rail between them. It either scrolls the container that owns it or, made from a layout
// tag, keeps its own position and raises the queued "scroll" notification (WParam the new
// position, LParam the previous one). Presses on a button or the rail repeat on the bar's
// view timer while held; a thumb drag moves the position on the same ticks and once more at
// the release. Its painting is in ScrollBarViewPaint.cpp, its input in ScrollBarViewInput.cpp.
// Window thread only.

#include <cstdint>

#include "framework/render/ImageDescriptor.h"
#include "framework/views/BaseView.h"
#include "framework/views/portable/ScrollBarGeometry.h"

namespace DIDizozodor {

class ViewContainer;

class ScrollBarView : public BaseView {
public:
    static constexpr int32_t kDefaultThickness = 16;
    // The view timer of a held press, and its period.
    static constexpr int kRepeatTimerId = 10;
    static constexpr UINT kRepeatPeriodMs = 50;
    // Ticks a held button or rail press waits before it repeats (300 ms).
    static constexpr int32_t kRepeatDelayTicks = 5;

    // The images of one part, chosen by its state bits.
    struct PartImages {
        ImageDescriptor normal;
        ImageDescriptor hot;
        ImageDescriptor pushed;
        ImageDescriptor disabled;
    };

    // A vertical bar kDefaultThickness wide.
    ScrollBarView();
    ~ScrollBarView() override;

    const wchar_t* GetTypeName() const override;
    void* QueryViewInterface(const wchar_t* name) override;
    // The parts follow the new rectangle.
    void SetBounds(RECT bounds, bool needInvalidate) override;
    // A container's bar keeps its own flag, without repaint or layout request: the owning
    // container shows, hides and places its bars itself, in the middle of its own layout.
    // Hiding ends a held press and its timer.
    bool IsShown() const override;
    void SetShown(bool shown) override;
    void SetShownByParent(bool shown) override;
    // Disabling ends a held press and clears the parts' states.
    void SetEnabledState(bool enabled) override;
    // A bar never takes the focus from the container it scrolls.
    void TakeFocus() override;
    void HandleEvent(ViewEvent& event) override;
    void ApplyAttribute(const wchar_t* name, const wchar_t* value) override;
    void PaintLayers(HDC dc, const RECT& paint, BaseView* stop) override;

    // The container this bar scrolls; not owned.
    void SetOwnerView(ViewContainer* owner) { owner_ = owner; }
    ViewContainer* OwnerView() const { return owner_; }
    // A horizontal bar's thickness is its preset height, a vertical bar's its preset width.
    void SetHorizontalMode(bool horizontal);
    bool IsHorizontalMode() const { return horizontal_; }
    int32_t Thickness() const;

    // The largest position, never below 0; a position above a new range comes down to it,
    // without an announcement.
    int32_t GetScrollLimit() const { return limit_; }
    void SetScrollLimit(int32_t limit);
    // Held within 0..range. With `notify` and a host, a change raises the queued "scroll"
    // notification; a value that clamps to the current position changes nothing.
    int32_t GetScrollValue() const { return value_; }
    void SetScrollValue(int32_t value, bool notify);
    // The step of the arrow buttons of a bar without an owner.
    int32_t GetLineSize() const { return lineSize_; }
    void SetLineSize(int32_t size) { lineSize_ = size; }
    bool ShowsButton1() const { return showButton1_; }
    void SetShowButton1(bool shown);
    bool ShowsButton2() const { return showButton2_; }
    void SetShowButton2(bool shown);
    void SetButton1Color(uint32_t color);
    void SetButton2Color(uint32_t color);
    void SetThumbColor(uint32_t color);

    // Window client coordinates; a hidden button is empty, and so is the thumb of a bar too
    // short for one.
    const RECT& Button1Rect() const { return button1Rect_; }
    const RECT& Button2Rect() const { return button2Rect_; }
    const RECT& ThumbRect() const { return thumbRect_; }
    // State... bits of each part.
    uint32_t Button1State() const { return button1State_; }
    uint32_t Button2State() const { return button2State_; }
    uint32_t ThumbState() const { return thumbState_; }
    bool IsDragging() const;
    // Whether a press is held (its repeat timer runs).
    bool IsPressHeld() const { return pressHeld_; }

private:
    class AttributeSink;

    ScrollBarShape Shape() const;
    void LayOutParts();

    // Input, in ScrollBarViewInput.cpp.
    void OnPress(const ViewEvent& event);
    // The change of position the thumb dragged to `point` asks for.
    int32_t DragDeltaAt(POINT point) const;
    void OnRelease(const ViewEvent& event);
    void OnPointerMoved(const ViewEvent& event);
    void OnTimerTick();
    void OnPointerEntered(const ViewEvent& event);
    void OnPointerLeft();
    // Stops the repeat timer and drops every pushed and dragging bit; true when a bit went.
    bool EndPress();
    void StepLine(bool forward);
    void StepPage(bool forward);
    // Moves to dragStartValue + dragDelta: the owner's offset along the bar, or the own position.
    void ApplyDrag();
    // -1, 0 or 1 for the cursor's side of the thumb, read now.
    int32_t CursorSideOfThumb() const;

    // Painting, in ScrollBarViewPaint.cpp.
    void PaintPart(HDC dc, const RECT& part, uint32_t color, uint32_t state, PartImages& images);
    void PaintGrip(HDC dc);
    bool DrawImageAt(HDC dc, ImageDescriptor& image, const RECT& part);
    bool DrawStateImage(HDC dc, uint32_t state, PartImages& images, const RECT& part);

    ViewContainer* owner_ = nullptr;
    bool horizontal_ = false;
    bool ownShown_ = true;
    int32_t limit_ = 100;
    int32_t value_ = 0;
    int32_t lineSize_ = 8;
    POINT dragOrigin_ = {0, 0};
    int32_t dragStartValue_ = 0;
    int32_t dragDelta_ = 0;
    int32_t repeatCount_ = 0;
    bool pressHeld_ = false;
    PartImages bkImages_;
    bool showButton1_ = true;
    RECT button1Rect_ = {};
    uint32_t button1State_ = 0;
    uint32_t button1Color_ = 0;
    PartImages button1Images_;
    bool showButton2_ = true;
    RECT button2Rect_ = {};
    uint32_t button2State_ = 0;
    uint32_t button2Color_ = 0;
    PartImages button2Images_;
    RECT thumbRect_ = {};
    uint32_t thumbState_ = 0;
    uint32_t thumbColor_ = 0;
    PartImages thumbImages_;
    PartImages railImages_;
};

} // namespace DIDizozodor
