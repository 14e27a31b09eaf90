#pragma once

// A vertical run of rows under an optional header of resizable columns; the layout files'
// tag "List". The list's own children are only its header and its body: rows added through
// the IViewContainer operations go into the body, header items into the header, and every
// row learns its owner and index from here. One row at a time is selected, by a press, the
// keyboard or the wheel, and the list reports it as "itemselect". Window thread only.

#include <windows.h>

#include <cstdint>

#include "framework/controls/ListInterfaces.h"
#include "framework/views/NotificationKinds.h"
#include "framework/views/VerticalLayout.h"

namespace DIDizozodor {

class ListBodyView;
class ListHeaderView;

class ListView : public VerticalLayout, public IListView {
public:
    ListView();
    ~ListView() override;

    const wchar_t* GetTypeName() const override;
    // "List" the view, "IList" and "IListOwner" the list interface, then as VerticalLayout.
    void* QueryViewInterface(const wchar_t* name) override;
    uint32_t GetViewFlags() const override;
    // Columns placed across the width, the header and body stacked, the columns again.
    void SetBounds(RECT bounds, bool needInvalidate) override;
    void MoveBy(SIZE offset, bool needInvalidate) override;
    // Arrow keys, Home, End, Page keys and the wheel move the selection or scroll.
    void HandleEvent(ViewEvent& event) override;
    void ApplyAttribute(const wchar_t* name, const wchar_t* value) override;

    // Scrolling is the body's.
    int32_t GetChildSpacing() const override;
    void SetChildSpacing(int32_t spacing) override;
    SIZE GetScrollOffset() const override;
    SIZE GetScrollExtent() const override;
    void SetScrollOffset(SIZE offset) override;
    void ScrollLineUp() override;
    void ScrollLineDown() override;
    void ScrollPageUp() override;
    void ScrollPageDown() override;
    void ScrollToTop() override;
    void ScrollToBottom() override;
    void ScrollLineLeft() override;
    void ScrollLineRight() override;
    void ScrollPageLeft() override;
    void ScrollPageRight() override;
    void ScrollToLeftEnd() override;
    void ScrollToRightEnd() override;
    void ConfigureScrollBars(bool vertical, bool horizontal) override;
    ScrollBarView* GetVScrollBarView() const override;
    ScrollBarView* GetHScrollBarView() const override;

    // Rows are the body's children; headers and header items are routed to their places.
    BaseView* ChildAt(int32_t index) const override;
    int32_t IndexOfChild(BaseView* child) const override;
    bool MoveChildTo(BaseView* child, int32_t index) override;
    int32_t ChildCount() const override;
    [[nodiscard]] std::unique_ptr<BaseView> AppendChild(std::unique_ptr<BaseView> child) override;
    [[nodiscard]] std::unique_ptr<BaseView> InsertChild(std::unique_ptr<BaseView> child, int32_t index) override;
    // The header in use is refused: the list would be left pointing at a deleted view.
    bool RemoveChild(BaseView* child) override;
    bool RemoveChildAt(int32_t index) override;
    void RemoveAllChildren() override;

    // IListView.
    ListInfoRecord* ListInfo() override { return &listInfo_; }
    int32_t SelectedIndex() const override { return selectedIndex_; }
    bool SelectItem(int32_t index, bool takeFocus, bool notify) override;
    void ForwardItemEvent(ViewEvent& event) override { HandleEvent(event); }
    ListHeaderView* HeaderView() const override { return header_; }
    ListBodyView* BodyView() const override { return body_; }
    ItemTextProvider* TextProvider() const override { return textProvider_; }
    void SetTextProvider(ItemTextProvider* provider) override { textProvider_ = provider; }
    bool ExpandItem(int32_t index, bool expand) override;
    int32_t ExpandedIndex() const override { return expandedIndex_; }

    // Scrolls the body so the row is inside its visible band. Asked before the rows have
    // their places (before the first layout, after inserts), it is done after the body's
    // next layout instead.
    void EnsureItemVisible(int32_t index);
    void ScrollContentBy(int32_t dx, int32_t dy);
    bool ScrollSelect() const { return scrollSelect_; }
    void SetScrollSelect(bool on) { scrollSelect_ = on; }

    // Called by the body once its rows have their places.
    void OnBodyLaidOut();
    // Header items re-placed after the header's own layout, and their rectangles copied.
    void UpdateColumns();

private:
    // One notch of the wheel on a list that scrolls with it.
    void ScrollByWheel(bool towardsEnd);
    enum class ChildRole { Header, HeaderItem, Row };
    ChildRole RoleOf(BaseView* view) const;
    // Rows from `first` on learn their positions again.
    void RenumberRows(int32_t first);
    void RepairSelectionAfterRemoval(int32_t removed);
    // The selection moves by one step; when there is nowhere to go it stays.
    void StepSelection(int32_t target);
    int32_t SelectableFrom(int32_t start, bool forward);
    // The first row of the page above or below the selection.
    void PageSelection(bool down);
    // The next row after the selection whose text starts with the letter, round the end.
    bool SelectByTypedLetter(wchar_t letter);
    void ApplyListAttribute(const wchar_t* name, const wchar_t* value);

    bool scrollSelect_ = false;
    int32_t selectedIndex_ = -1;
    int32_t expandedIndex_ = -1;
    int32_t pendingVisible_ = -1;
    ItemTextProvider* textProvider_ = nullptr;
    ListBodyView* body_ = nullptr;
    ListHeaderView* header_ = nullptr;
    ListInfoRecord listInfo_;
};

} // namespace DIDizozodor
