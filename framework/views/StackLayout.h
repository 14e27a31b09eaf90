#pragma once

// What the vertical and horizontal layouts share: children stacked along one axis, those
// with a size along it keeping it and the others sharing the rest, each taking the extent
// across the axis within its limits; and a separator strip along one edge that the user
// drags to change the layout's own size along the axis, previewed through the host's
// overlay list until the button comes up (or applied at each step with "sepimm").
// VerticalLayout and HorizontalLayout are the classes layout files name.

#include <windows.h>

#include <cstdint>

#include "framework/views/ViewContainer.h"
#include "framework/views/portable/StackArrangement.h"

namespace DIDizozodor {

class StackLayout : public ViewContainer {
public:
    // A drag in progress leaves the host's overlay list with the layout.
    ~StackLayout() override;

    // ViewFlagSetCursor while enabled with a separator.
    uint32_t GetViewFlags() const override;
    // Moving into another tree, or out of one, ends a drag.
    void AttachHost(ViewHost* host, BaseView* parent, bool initNow) override;
    // The stacking layout, then the scroll bars fitted to what it placed.
    void SetBounds(RECT bounds, bool needInvalidate) override;
    // Presses, moves and releases on the separator, and its cursor.
    void HandleEvent(ViewEvent& event) override;
    void ApplyAttribute(const wchar_t* name, const wchar_t* value) override;
    // The drag preview: the strip where it will be, translucent black.
    void AfterPaint(HDC dc, const RECT& paint) override;

    // Negative: a strip that many pixels thick along the top (left) edge; positive: along
    // the bottom (right) edge; 0: none. No layout is asked for.
    void SetSeparatorSize(int32_t size) { separatorSize_ = size; }
    int32_t SeparatorSize() const { return separatorSize_; }
    // True: the layout takes each drag step at once instead of a preview.
    void SetImmediateResize(bool immediate);
    bool ImmediateResize() const { return immediateResize_; }
    // The strip at the place the drag will leave the layout when `useDragRect` and dragging,
    // else at the layout's bounds.
    RECT SeparatorRect(bool useDragRect) const;
    bool IsDraggingSeparator() const { return (dragState_ & kDragging) != 0; }

protected:
    // `separatorAttribute` is the attribute that sets the separator's size.
    StackLayout(StackAxis axis, const wchar_t* separatorAttribute);

private:
    class StackedChildren;

    static constexpr uint32_t kDragging = 0x40;

    void BeginDrag(POINT point);
    void DragTo(POINT point);
    void EndDrag(bool apply);
    void JoinOverlays();
    void LeaveOverlays();

    const StackAxis axis_;
    const wchar_t* const separatorAttribute_;
    int32_t separatorSize_ = 0;
    uint32_t dragState_ = 0;
    POINT previousMouse_ = {0, 0};
    RECT dragRect_ = {};
    bool immediateResize_ = false;
    // The host whose overlay list holds the layout, while one does: at most one entry, and
    // it goes with the drag wherever the drag ends.
    ViewHost* overlayHost_ = nullptr;
};

} // namespace DIDizozodor
