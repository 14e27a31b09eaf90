#pragma once

// The common base of the label and text rows: a view that is also a list item, selected
// through its owner, activated by a double click or Return, and passing what it does not
// handle to its owner. Not built from layouts itself. Window thread only.

#include <windows.h>

#include <cstdint>

#include "framework/controls/ListInterfaces.h"
#include "framework/controls/ListRowState.h"
#include "framework/views/BaseView.h"

namespace DIDizozodor {

class ListElementView : public BaseView, public IListItemUI {
public:
    ListElementView();

    const wchar_t* GetTypeName() const override;
    // "ListItem" the item part, "ListElement" the view, else as BaseView.
    void* QueryViewInterface(const wchar_t* name) override;
    uint32_t GetViewFlags() const override;
    // Raises "itemactivate" when the row can be activated.
    bool ActivateView() override;
    // A selected row that goes out of sight gives up the owner's selection.
    void SetShown(bool shown) override;
    // A row that ends up disabled is no longer hot.
    void SetEnabledState(bool enabled) override;
    void HandleEvent(ViewEvent& event) override;
    // "selected" asks the owner to select the row.
    void ApplyAttribute(const wchar_t* name, const wchar_t* value) override;

    // IListItemUI.
    int32_t ItemIndex() const override { return row_.Index(); }
    void SetItemIndex(int32_t index) override { row_.SetIndex(index); }
    IListOwnerUI* ItemOwner() const override { return row_.Owner(); }
    void SetItemOwner(BaseView* owner) override { row_.SetOwner(owner); }
    bool IsItemSelected() const override { return row_.IsSelected(); }
    bool SelectListItem(bool select, bool passOn) override { return row_.Select(select, passOn); }
    bool IsItemExpanded() const override { return false; }
    bool ExpandListItem(bool) override { return false; }

    bool IsHot() const { return row_.IsHot(); }
    void InvalidateItem() { row_.Invalidate(); }
    void DrawItemBackground(HDC dc, const RECT& rect) { row_.DrawBackground(dc, rect); }

protected:
    ListRowState& RowState() { return row_; }
    // A press: "itemclick", then the selection, unless a listener took the row out of its
    // list meanwhile.
    void PressRow();
    // What the row leaves to its owner (or to the base handling without one).
    void PassToOwner(ViewEvent& event);

private:
    ListRowState row_{*this};
};

} // namespace DIDizozodor
