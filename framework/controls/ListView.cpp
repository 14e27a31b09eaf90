/*
 * Builds a list from a header part and a body part, holds the selected and expanded indices, and
 * turns keys, typed letters and wheel notches into selection steps or scrolling. Rows live in the
 * body. SelectItem deselects the old row, asks the new row to select itself, scrolls it into view,
 * focuses it and raises an item-select notification. Column rectangles in listInfo_ are taken from
 * the header's children after each SetBounds and shifted by the body's horizontal scroll, and rows
 * draw their cells inside them. Scroll calls are forwarded to the body, and EnsureItemVisible
 * defers to OnBodyLaidOut while rows have no places yet.
 */
#include "framework/controls/ListView.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>

#include "framework/controls/ListBodyView.h"
#include "framework/controls/ListHeaderView.h"
#include "framework/render/portable/ColorMath.h"
#include "framework/render/portable/DecimalText.h"
#include "framework/views/InputEnvironment.h"
#include "framework/views/ViewEvent.h"
#include "framework/views/ViewHost.h"
#include "framework/views/ViewNames.h"
#include "framework/views/portable/LabelAttributeTable.h"
#include "framework/views/portable/ViewAttributeTable.h"

namespace DIDizozodor {

namespace {

// Null for a null view or for a view that does not answer the list item interface.
IListItemUI* ItemOf(BaseView* view)
{
    return view != nullptr ? static_cast<IListItemUI*>(view->QueryViewInterface(ViewInterfaceName::kListItem))
                           : nullptr;
}

// A row can be selected only if it is a list item that is both shown and enabled.
bool IsSelectable(BaseView* row)
{
    return row != nullptr && ItemOf(row) != nullptr && row->IsShown() && row->IsEnabledState();
}

} // namespace

ListView::ListView()
{
    header_ = AddOwnPart(std::make_unique<ListHeaderView>());
    body_ = AddOwnPart(std::make_unique<ListBodyView>(this));
}

ListView::~ListView() = default;

const wchar_t* ListView::GetTypeName() const
{
    return ViewTypeName::kListView;
}

void* ListView::QueryViewInterface(const wchar_t* name)
{
    if (IsViewInterfaceName(name, ViewInterfaceName::kList))
        return this;
    // Both interface names yield the same IListView pointer, so rows asking for an owner and rows
    // asking for the list get one object.
    if (IsViewInterfaceName(name, ViewInterfaceName::kIList) || IsViewInterfaceName(name, ViewInterfaceName::kIListOwner))
        return static_cast<IListView*>(this);
    return VerticalLayout::QueryViewInterface(name);
}

uint32_t ListView::GetViewFlags() const
{
    return ViewFlagTabStop;
}

void ListView::SetBounds(RECT bounds, bool needInvalidate)
{
    // The column count is set before the base layout runs, and the column rectangles are taken
    // again after it from the header's new place.
    listInfo_.columnCount = std::min(header_->ChildCount(), kMaxListColumns);
    VerticalLayout::SetBounds(bounds, needInvalidate);
    UpdateColumns();
}

// Column rectangles come from the header's children and are capped at kMaxListColumns; hidden and
// floating columns keep their previous rectangles.
void ListView::UpdateColumns()
{
    listInfo_.columnCount = std::min(header_->ChildCount(), kMaxListColumns);
    const bool hidden = !header_->IsShown();
    const RECT& bounds = GetBounds();
    const RECT inset = GetInsetRect();
    // A hidden header is laid out at zero height along the list's top edge, with its children
    // briefly marked shown so that they still get bounds.
    if (hidden) {
        // Columns still follow the items' widths while the header is not shown.
        for (int32_t i = 0; i < header_->ChildCount(); ++i)
            header_->ChildAt(i)->SetShownByParent(true);
        header_->SetBounds(RECT{bounds.left + inset.left, bounds.top, bounds.right - inset.right, bounds.top}, false);
    } else {
        // Placed afresh from the header's own place, then shifted: captions scroll only
        // sideways and never drift from repeated steps.
        header_->SetBounds(header_->GetBounds(), false);
    }
    // Columns move left by the body's horizontal scroll, so a column at left 100 with a scroll of
    // 30 records left 70.
    const int32_t hx = body_->GetScrollOffset().cx;
    for (int32_t i = 0; i < listInfo_.columnCount; ++i) {
        BaseView* item = header_->ChildAt(i);
        if (!item->IsShown() || item->IsFloating())
            continue;
        if (hx > 0)
            item->MoveBy(SIZE{-hx, 0}, false);
        listInfo_.columnRects[i] = item->GetBounds();
    }
    if (hidden) {
        for (int32_t i = 0; i < header_->ChildCount(); ++i)
            header_->ChildAt(i)->SetShownByParent(false);
    } else {
        header_->InvalidateView();
    }
}

void ListView::MoveBy(SIZE offset, bool needInvalidate)
{
    // A hidden header is moved along with the list here, keeping the rectangles that UpdateColumns
    // reads from it in step.
    VerticalLayout::MoveBy(offset, needInvalidate);
    if (!header_->IsShown())
        header_->MoveBy(offset, false);
}

// Scans from start in the given direction and returns -1 when nothing is selectable or start is
// out of range.
int32_t ListView::SelectableFrom(int32_t start, bool forward)
{
    const int32_t count = body_->ChildCount();
    for (int32_t i = start; i >= 0 && i < count; i += forward ? 1 : -1) {
        if (IsSelectable(body_->ChildAt(i)))
            return i;
    }
    return -1;
}

void ListView::StepSelection(int32_t target)
{
    // Nowhere to go (every row beyond is disabled or hidden) keeps the selection.
    if (target >= 0)
        (void)SelectItem(target, true, true);
}

// Without a selection, a page key selects the first selectable row.
void ListView::PageSelection(bool down)
{
    if (selectedIndex_ < 0) {
        StepSelection(SelectableFrom(0, true));
        return;
    }
    BaseView* current = body_->ChildAt(selectedIndex_);
    const RECT band = body_->VisibleBand();
    const int32_t rowHeight = std::max<int32_t>(1, current->GetBoundsHeight());
    // The step is the visible rows less one, and at least 1; a 200-high band with 20-high rows
    // gives 9, so from index 5 downward the target is 14, capped at the last row.
    const int32_t step = std::max<int32_t>(1, (band.bottom - band.top) / rowHeight - 1);
    const int32_t last = body_->ChildCount() - 1;
    const int32_t target = down ? std::min(last, selectedIndex_ + step) : std::max(0, selectedIndex_ - step);
    // The search first goes back towards the current row so that it lands within the page; if that
    // finds nothing beyond the current row, it searches onward.
    int32_t found = SelectableFrom(target, !down);
    if (found < 0 || (down ? found <= selectedIndex_ : found >= selectedIndex_))
        found = SelectableFrom(target, down);
    StepSelection(found);
}

void ListView::HandleEvent(ViewEvent& event)
{
    if (IsPointerEventKind(event.Kind) && !AcceptsMouse()) {
        if (BaseView* parent = GetParentView())
            parent->HandleEvent(event);
        else
            VerticalLayout::HandleEvent(event);
        return;
    }
    const int32_t count = body_->ChildCount();
    switch (event.Kind) {
    case ViewEventKind::FocusGained:
    case ViewEventKind::FocusLost:
        // The selected row is repainted so that its focus mark follows the list's focus.
        if (selectedIndex_ >= 0)
            body_->ChildAt(selectedIndex_)->InvalidateView();
        // The focused flag is what draws "focusbordercolor" round the list.
        BaseView::HandleEvent(event);
        return;
    case ViewEventKind::KeyPressed:
        switch (event.KeyCode) {
        case VK_RETURN:
            // Return activates the selected row, if there is one.
            if (BaseView* row = body_->ChildAt(selectedIndex_))
                (void)row->ActivateView();
            return;
        case VK_PRIOR:
            PageSelection(false);
            return;
        case VK_NEXT:
            PageSelection(true);
            return;
        case VK_HOME:
            StepSelection(SelectableFrom(0, true));
            return;
        case VK_END:
            StepSelection(SelectableFrom(count - 1, false));
            return;
        case VK_UP:
            StepSelection(selectedIndex_ < 0 ? SelectableFrom(0, true) : SelectableFrom(selectedIndex_ - 1, false));
            return;
        case VK_DOWN:
            StepSelection(SelectableFrom(selectedIndex_ < 0 ? 0 : selectedIndex_ + 1, true));
            return;
        default:
            break;
        }
        break;
    case ViewEventKind::CharTyped:
        if (SelectByTypedLetter(static_cast<wchar_t>(event.WParam)))
            return;
        break;
    case ViewEventKind::WheelRotated:
        // WParam 0 acts towards the start and 1 towards the end, moving the selection when
        // scrollSelect_ is set and scrolling otherwise; other values go to the base layout.
        if (event.WParam == 0) {
            if (scrollSelect_)
                StepSelection(selectedIndex_ < 0 ? SelectableFrom(0, true) : SelectableFrom(selectedIndex_ - 1, false));
            else
                ScrollByWheel(false);
            return;
        }
        if (event.WParam == 1) {
            if (scrollSelect_)
                StepSelection(SelectableFrom(selectedIndex_ < 0 ? 0 : selectedIndex_ + 1, true));
            else
                ScrollByWheel(true);
            return;
        }
        break;
    default:
        break;
    }
    VerticalLayout::HandleEvent(event);
}

bool ListView::SelectByTypedLetter(wchar_t letter)
{
    // Control characters and space are not used for type-ahead.
    if (letter <= L' ')
        return false;
    const int32_t count = body_->ChildCount();
    const wchar_t wanted = static_cast<wchar_t>(std::towlower(letter));
    // From the row after the selection round to it, so typing the same letter again cycles.
    for (int32_t step = 1; step <= count; ++step) {
        // Starting after the selection and wrapping, each row is visited once and the selected row
        // comes last; with 5 rows and index 3 the order is 4, 0, 1, 2, 3.
        const int32_t i = ((selectedIndex_ < 0 ? -1 : selectedIndex_) + step) % count;
        BaseView* row = body_->ChildAt(i);
        if (!IsSelectable(row))
            continue;
        const UIString text = row->GetViewText();
        // Matching compares only the first character of the row's view text, ignoring case.
        if (!text.IsBlank() && static_cast<wchar_t>(std::towlower(text.Text()[0])) == wanted) {
            StepSelection(i);
            return true;
        }
    }
    return false;
}

bool ListView::SelectItem(int32_t index, bool takeFocus, bool notify)
{
    const int32_t old = selectedIndex_;
    // Reselecting the current index succeeds with no notification.
    if (index == old)
        return true;
    // The old row is deselected and the index cleared before the new row is checked, so a negative
    // or refused index leaves nothing selected and returns false.
    if (old >= 0) {
        if (IListItemUI* item = ItemOf(body_->ChildAt(old)))
            (void)item->SelectListItem(false, notify);
        selectedIndex_ = -1;
    }
    if (index < 0)
        return false;
    BaseView* row = body_->ChildAt(index);
    IListItemUI* item = ItemOf(row);
    if (item == nullptr || !row->IsShown() || !row->IsEnabledState())
        return false;
    // The index is set before the row is asked, so the row's own Select sees its index as the
    // selected one and does not call back into SelectItem.
    selectedIndex_ = index;
    if (!item->SelectListItem(true, notify)) {
        selectedIndex_ = -1;
        return false;
    }
    EnsureItemVisible(index);
    if (takeFocus)
        row->TakeFocus();
    if (notify) {
        if (ViewHost* host = GetHost())
            host->RaiseNotification(this, NotificationKind::kItemSelect, static_cast<uintptr_t>(index), old);
    }
    return true;
}

bool ListView::ExpandItem(int32_t index, bool expand)
{
    // Unless multiExpandable is set, the previously expanded row is collapsed first, even when the
    // new expansion then fails.
    if (expandedIndex_ >= 0 && !listInfo_.multiExpandable) {
        if (IListItemUI* item = ItemOf(body_->ChildAt(expandedIndex_)))
            (void)item->ExpandListItem(false);
        expandedIndex_ = -1;
    }
    if (expand) {
        BaseView* row = body_->ChildAt(index);
        IListItemUI* item = ItemOf(row);
        if (item == nullptr || !row->IsShown())
            return false;
        expandedIndex_ = index;
        if (!item->ExpandListItem(true)) {
            expandedIndex_ = -1;
            return false;
        }
    }
    RequestLayout();
    return true;
}

// Scrolls the body by the least amount that brings the row into the visible band.
void ListView::EnsureItemVisible(int32_t index)
{
    BaseView* row = body_->ChildAt(index);
    if (row == nullptr)
        return;
    // Rows without their places yet would be scrolled by stale rectangles.
    if (body_->IsLayoutPending() || row->IsLayoutPending()) {
        pendingVisible_ = index;
        return;
    }
    pendingVisible_ = -1;
    const RECT r = row->GetBounds();
    const RECT band = body_->VisibleBand();
    int32_t dy = 0;
    // A row above the band aligns its top, or its bottom when it is taller than the band. With
    // band 100 to 300, a row at 80 to 120 gives -20 and a row at 280 to 330 gives 30.
    if (r.top < band.top)
        dy = r.bottom > band.bottom ? r.bottom - band.bottom : r.top - band.top;
    else if (r.bottom > band.bottom)
        dy = r.bottom - band.bottom;
    ScrollContentBy(0, dy);
}

void ListView::OnBodyLaidOut()
{
    // The pending index is cleared before the call, because EnsureItemVisible may store it again
    // if rows are still unplaced.
    if (pendingVisible_ >= 0) {
        const int32_t index = pendingVisible_;
        pendingVisible_ = -1;
        EnsureItemVisible(index);
    }
}

void ListView::ScrollContentBy(int32_t dx, int32_t dy)
{
    // The offset is relative and goes to the body unchanged; any limits are left to the body.
    if (dx == 0 && dy == 0)
        return;
    const SIZE offset = body_->GetScrollOffset();
    body_->SetScrollOffset(SIZE{offset.cx + dx, offset.cy + dy});
}

// Spacing, scroll offset, extent and scroll bars all belong to the body, which holds the rows.
int32_t ListView::GetChildSpacing() const { return body_->GetChildSpacing(); }
void ListView::SetChildSpacing(int32_t spacing) { body_->SetChildSpacing(spacing); }
SIZE ListView::GetScrollOffset() const { return body_->GetScrollOffset(); }
SIZE ListView::GetScrollExtent() const { return body_->GetScrollExtent(); }
void ListView::SetScrollOffset(SIZE offset) { body_->SetScrollOffset(offset); }
// As many lines a notch as the user set, or a page.
void ListView::ScrollByWheel(bool towardsEnd)
{
    const UINT lines = ActiveInputEnvironment().GetWheelScrollLines();
    if (lines == WHEEL_PAGESCROLL) {
        towardsEnd ? body_->ScrollPageDown() : body_->ScrollPageUp();
        return;
    }
    // A notch scrolls at most 100 lines, whatever the system setting.
    for (UINT line = 0; line < lines && line < 100; ++line)
        towardsEnd ? ScrollLineDown() : ScrollLineUp();
}

void ListView::ScrollLineUp() { body_->ScrollLineUp(); }
void ListView::ScrollLineDown() { body_->ScrollLineDown(); }
void ListView::ScrollPageUp() { body_->ScrollPageUp(); }
void ListView::ScrollPageDown() { body_->ScrollPageDown(); }
void ListView::ScrollToTop() { body_->ScrollToTop(); }
void ListView::ScrollToBottom() { body_->ScrollToBottom(); }
void ListView::ScrollLineLeft() { body_->ScrollLineLeft(); }
void ListView::ScrollLineRight() { body_->ScrollLineRight(); }
void ListView::ScrollPageLeft() { body_->ScrollPageLeft(); }
void ListView::ScrollPageRight() { body_->ScrollPageRight(); }
void ListView::ScrollToLeftEnd() { body_->ScrollToLeftEnd(); }
void ListView::ScrollToRightEnd() { body_->ScrollToRightEnd(); }
void ListView::ConfigureScrollBars(bool vertical, bool horizontal) { body_->ConfigureScrollBars(vertical, horizontal); }
ScrollBarView* ListView::GetVScrollBarView() const { return body_->GetVScrollBarView(); }
ScrollBarView* ListView::GetHScrollBarView() const { return body_->GetHScrollBarView(); }

} // namespace DIDizozodor
