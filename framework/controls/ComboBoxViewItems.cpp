// The combo box's rows and selection, and its side of the drop-down list window.

#include "framework/controls/CComboWnd.h"
#include "framework/controls/ComboBoxView.h"
#include "framework/views/ViewHost.h"
#include "framework/views/ViewNames.h"

namespace DIDizozodor {

namespace {

IListItemUI* ItemOf(BaseView* view)
{
    return view != nullptr ? static_cast<IListItemUI*>(view->QueryViewInterface(ViewInterfaceName::kListItem))
                           : nullptr;
}

// A row that leaves the box forgets it, so a listener still holding it cannot select here.
void Disown(BaseView* item)
{
    if (IListItemUI* row = ItemOf(item))
        row->SetItemOwner(nullptr);
}

} // namespace

void ComboBoxView::CloseList()
{
    CComboWnd* window = dropWindow_;
    if (window == nullptr)
        return;
    // Detach gives the rows back at once and makes no call back here, so the box finishes
    // what DropDownClosed would do itself.
    dropWindow_ = nullptr;
    window->Detach();
    ClearItemPlaces();
    SetStateBit(StatePushed, false);
}

void ComboBoxView::RenumberItems(int32_t first)
{
    for (int32_t i = first < 0 ? 0 : first; i < ChildCount(); ++i) {
        if (IListItemUI* row = ItemOf(ChildAt(i)))
            row->SetItemIndex(i);
    }
}

std::unique_ptr<BaseView> ComboBoxView::AppendChild(std::unique_ptr<BaseView> child)
{
    CloseList();
    BaseView* const added = child.get();
    if (std::unique_ptr<BaseView> refused = ViewContainer::AppendChild(std::move(child)))
        return refused;
    if (IListItemUI* row = ItemOf(added)) {
        row->SetItemOwner(this);
        row->SetItemIndex(ChildCount() - 1);
    }
    return nullptr;
}

std::unique_ptr<BaseView> ComboBoxView::InsertChild(std::unique_ptr<BaseView> child, int32_t index)
{
    CloseList();
    BaseView* const added = child.get();
    if (std::unique_ptr<BaseView> refused = ViewContainer::InsertChild(std::move(child), index))
        return refused;
    const int32_t at = IndexOfChild(added);
    if (IListItemUI* row = ItemOf(added))
        row->SetItemOwner(this);
    RenumberItems(at);
    if (selectedIndex_ >= at)
        ++selectedIndex_;
    return nullptr;
}

bool ComboBoxView::RemoveChild(BaseView* child)
{
    const int32_t index = IndexOfChild(child);
    return index >= 0 && RemoveChildAt(index);
}

bool ComboBoxView::RemoveChildAt(int32_t index)
{
    if (index < 0 || index >= ChildCount())
        return false;
    CloseList();
    Disown(ChildAt(index));
    if (!ViewContainer::RemoveChildAt(index))
        return false;
    RenumberItems(index);
    if (index == selectedIndex_) {
        selectedIndex_ = -1;
        (void)SelectItem(NextSelectableIndex(index, false), false, true);
    } else if (index < selectedIndex_) {
        --selectedIndex_;
    }
    return true;
}

void ComboBoxView::RemoveAllChildren()
{
    CloseList();
    selectedIndex_ = -1;
    for (int32_t i = 0; i < ChildCount(); ++i)
        Disown(ChildAt(i));
    ViewContainer::RemoveAllChildren();
}

bool ComboBoxView::MoveChildTo(BaseView* child, int32_t index)
{
    const int32_t from = IndexOfChild(child);
    if (from < 0)
        return false;
    if (from == index)
        return true;
    CloseList();
    BaseView* selected = selectedIndex_ >= 0 ? ChildAt(selectedIndex_) : nullptr;
    if (!ViewContainer::MoveChildTo(child, index))
        return false;
    RenumberItems(from < index ? from : index);
    if (selected != nullptr)
        selectedIndex_ = IndexOfChild(selected);
    return true;
}

bool ComboBoxView::SelectItem(int32_t index, bool takeFocus, bool notify)
{
    if (selectClosesList_ && dropWindow_ != nullptr)
        dropWindow_->CloseSoon();
    const int32_t old = selectedIndex_;
    if (index == old)
        return true;
    // The rows, the focus change and the listeners all run code of others, and any of it
    // may delete the box.
    DeathWatch watch(DeathWatches());
    if (old >= 0) {
        if (IListItemUI* row = ItemOf(ChildAt(old)))
            (void)row->SelectListItem(false, notify);
        if (watch.ObjectDied())
            return false;
        selectedIndex_ = -1;
    }
    // Past the end is refused rather than taken for the last row: the caller asked for a row
    // that is not there.
    BaseView* item = index >= 0 && index < ChildCount() ? ChildAt(index) : nullptr;
    IListItemUI* row = ItemOf(item);
    bool selected = row != nullptr && item->IsShown() && item->IsEnabledState();
    if (selected) {
        selectedIndex_ = index;
        if (dropWindow_ != nullptr || takeFocus)
            item->TakeFocus();
        if (watch.ObjectDied())
            return false;
        selected = row->SelectListItem(true, notify);
        if (watch.ObjectDied())
            return false;
    }
    if (!selected) {
        selectedIndex_ = -1;
        // Going back to no selection is a change a listener must hear of too.
        if (old >= 0 && notify)
            RaiseSelectionChange(-1, old);
    } else if (notify) {
        RaiseSelectionChange(index, old);
    }
    if (watch.ObjectDied())
        return selected;
    InvalidateView();
    return selected;
}

void ComboBoxView::RaiseSelectionChange(int32_t now, int32_t before)
{
    if (ViewHost* host = GetHost())
        host->RaiseNotification(this, NotificationKind::kItemSelect, static_cast<uintptr_t>(static_cast<intptr_t>(now)),
                                before);
}

void ComboBoxView::DropDownInput(ViewEvent& event)
{
    HandleEvent(event);
}

void ComboBoxView::DropDownCancelled()
{
    (void)SelectItem(selectionAtOpen_, true, true);
}

void ComboBoxView::DropDownClosed(bool byUser)
{
    dropWindow_ = nullptr;
    ClearItemPlaces();
    BaseView::SetBounds(IsFloating() ? GetBoundsInParent() : GetBounds(), false);
    SetStateBit(StatePushed, false);
    if (byUser)
        TakeFocus();
}

} // namespace DIDizozodor
