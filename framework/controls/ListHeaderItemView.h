#pragma once

// One column of a list's header: a caption, state images, and a separator strip the user
// drags to change the column's width; the layout files' tag "ListHeaderItem". A press
// elsewhere raises "headerclick". Window thread only.

#include <windows.h>

#include <cstdint>

#include "framework/render/ImageDescriptor.h"
#include "framework/views/BaseView.h"

namespace DIDizozodor {

class ListHeaderItemView : public BaseView {
public:
    static constexpr uint32_t kFocused = 0x1;
    static constexpr uint32_t kHot = 0x8;
    static constexpr uint32_t kPushed = 0x10;
    static constexpr uint32_t kDragging = 0x40;

    ListHeaderItemView();

    const wchar_t* GetTypeName() const override;
    // "ListHeaderItem", else as BaseView.
    void* QueryViewInterface(const wchar_t* name) override;
    // The size cursor is asked for while the separator can be dragged.
    uint32_t GetViewFlags() const override;
    // A view that ends up disabled forgets its states and any drag.
    void SetEnabledState(bool enabled) override;
    void HandleEvent(ViewEvent& event) override;
    void ApplyAttribute(const wchar_t* name, const wchar_t* value) override;
    // The preset size; without a preset height, the default font's height plus 14.
    SIZE MeasureSize(SIZE available) override;
    void DrawStateImages(HDC dc) override;
    void DrawTextContent(HDC dc) override;

    uint32_t HeaderState() const { return headerState_; }
    bool DragEnabled() const { return dragEnabled_; }
    void SetDragEnabled(bool on);
    int32_t SeparatorWidth() const { return separatorWidth_; }
    void SetSeparatorWidth(int32_t width) { separatorWidth_ = width; }
    // The strip along the right edge (positive width) or the left edge (negative).
    RECT SeparatorRect();

private:
    class AttributeSink;

    // The separator widened by 4 pixels into the item.
    RECT GrabZone();
    void BeginDrag(POINT point);
    void DragTo(POINT point);
    void SetState(uint32_t bit, bool on);

    POINT dragOrigin_ = {0, 0};
    // The width when the drag began: every step is measured from there, so moves that come
    // faster than the layouts lose nothing.
    int32_t dragStartWidth_ = 0;
    bool dragEnabled_ = true;
    uint32_t headerState_ = 0;
    int32_t separatorWidth_ = 4;
    uint32_t textColor_ = 0;
    int32_t fontId_ = -1;
    uint32_t textStyle_ = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    bool showHtml_ = false;
    RECT textPadding_ = {2, 0, 2, 0};
    ImageDescriptor normalImage_;
    ImageDescriptor hotImage_;
    ImageDescriptor pushedImage_;
    ImageDescriptor focusedImage_;
    ImageDescriptor separatorImage_;
};

} // namespace DIDizozodor
