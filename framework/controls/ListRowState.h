#pragma once

// The part every row class shares whatever view it is built on: its index, owner, selected
// and hot state, and the selection, repaint and background rules that go with them. A row
// holds one and forwards its IListItemUI operations here. Window thread only.

#include <windows.h>

#include <cstdint>

#include "framework/controls/ListInterfaces.h"

namespace DIDizozodor {

class BaseView;

class ListRowState {
public:
    explicit ListRowState(BaseView& row) : row_(row) {}

    int32_t Index() const { return index_; }
    void SetIndex(int32_t index) { index_ = index; }
    IListOwnerUI* Owner() const { return owner_; }
    // Removal from the owner clears both owner and index: a row that is no longer listed
    // must not select whatever row took its place.
    void SetOwner(BaseView* owner);
    bool IsListed() const { return owner_ != nullptr && index_ >= 0; }
    ListInfoRecord* Info() const { return owner_ != nullptr ? owner_->ListInfo() : nullptr; }

    bool IsSelected() const { return selected_; }
    // Selecting goes through the owner and sticks only when the owner accepts; deselecting
    // always succeeds, even while disabled, so two rows never show as selected.
    bool Select(bool select, bool passOn);
    // Hiding a selected row clears the owner's selection without a notification.
    void OnHidden();

    bool IsHot() const { return hot_; }
    void SetHot(bool hot);

    // Repaints the row clipped to the scrolled area of its parent and every ancestor.
    void Invalidate();
    // The owner's background rules for this row, into rect.
    void DrawBackground(HDC dc, const RECT& rect);
    // The dotted focus rectangle on the selected row while its list or the row has the focus,
    // so keyboard users see where Return and the arrows act.
    void DrawFocusMark(HDC dc, const RECT& rect);
    // The text colour for the row's state.
    uint32_t TextColor() const;

private:
    BaseView& row_;
    IListOwnerUI* owner_ = nullptr;
    int32_t index_ = -1;
    bool selected_ = false;
    bool hot_ = false;
};

} // namespace DIDizozodor
