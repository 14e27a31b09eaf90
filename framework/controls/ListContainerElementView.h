#pragma once

// A row holding arbitrary child views laid out like a container, drawn over the owner's row
// background; the layout files' tag "ListContainerElement". Window thread only.

#include <windows.h>

#include <cstdint>

#include "framework/controls/ListInterfaces.h"
#include "framework/controls/ListRowState.h"
#include "framework/views/ViewContainer.h"

namespace DIDizozodor {

class ListContainerElementView : public ViewContainer, public IListItemUI {
public:
    const wchar_t* GetTypeName() const override;
    // "ListItem" the item part, "ListContainerElement" the view, else as ViewContainer.
    void* QueryViewInterface(const wchar_t* name) override;
    uint32_t GetViewFlags() const override;
    bool ActivateView() override;
    void SetShown(bool shown) override;
    void SetEnabledState(bool enabled) override;
    void HandleEvent(ViewEvent& event) override;
    void ApplyAttribute(const wchar_t* name, const wchar_t* value) override;
    // The row background by its state, then the container's own painting.
    void PaintLayers(HDC dc, const RECT& paint, BaseView* stop) override;

    // IListItemUI.
    int32_t ItemIndex() const override { return row_.Index(); }
    void SetItemIndex(int32_t index) override { row_.SetIndex(index); }
    IListOwnerUI* ItemOwner() const override { return row_.Owner(); }
    void SetItemOwner(BaseView* owner) override { row_.SetOwner(owner); }
    bool IsItemSelected() const override { return row_.IsSelected(); }
    bool SelectListItem(bool select, bool passOn) override { return row_.Select(select, passOn); }
    bool IsItemExpanded() const override { return false; }
    bool ExpandListItem(bool) override { return false; }
    void DrawItemText(HDC, const RECT&) override {}

    bool IsHot() const { return row_.IsHot(); }
    void InvalidateItem() { row_.Invalidate(); }

private:
    void PassToOwner(ViewEvent& event);

    ListRowState row_{*this};
};

} // namespace DIDizozodor
