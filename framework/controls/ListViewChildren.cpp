// The list's child routing: headers and header items to their places, rows into the body,
// every row's owner and index kept current, and the selection kept on the same row through
// inserts, moves and removals.

#include "framework/controls/ListView.h"

#include <cwchar>

#include "framework/controls/ListBodyView.h"
#include "framework/controls/ListHeaderView.h"
#include "framework/views/ViewNames.h"

namespace DIDizozodor {

namespace {

IListItemUI* ItemOf(BaseView* view)
{
    return view != nullptr ? static_cast<IListItemUI*>(view->QueryViewInterface(ViewInterfaceName::kListItem))
                           : nullptr;
}

// A row that leaves the list forgets it, so a listener still holding it cannot select
// through a stale index.
void Release(BaseView* row)
{
    if (IListItemUI* item = ItemOf(row))
        item->SetItemOwner(nullptr);
}

} // namespace

ListView::ChildRole ListView::RoleOf(BaseView* view) const
{
    if (view->QueryViewInterface(ViewInterfaceName::kListHeader) != nullptr)
        return ChildRole::Header;
    if (std::wcsstr(view->GetTypeName(), ViewTypeName::kListHeaderItemView) != nullptr)
        return ChildRole::HeaderItem;
    return ChildRole::Row;
}

BaseView* ListView::ChildAt(int32_t index) const
{
    return body_->ChildAt(index);
}

int32_t ListView::ChildCount() const
{
    return body_->ChildCount();
}

int32_t ListView::IndexOfChild(BaseView* child) const
{
    if (child == nullptr)
        return -1;
    switch (RoleOf(child)) {
    case ChildRole::Header:
        return ViewContainer::IndexOfChild(child);
    case ChildRole::HeaderItem:
        return header_->IndexOfChild(child);
    case ChildRole::Row:
        break;
    }
    return body_->IndexOfChild(child);
}

void ListView::RenumberRows(int32_t first)
{
    for (int32_t i = first < 0 ? 0 : first; i < body_->ChildCount(); ++i) {
        if (IListItemUI* item = ItemOf(body_->ChildAt(i)))
            item->SetItemIndex(i);
    }
}

std::unique_ptr<BaseView> ListView::AppendChild(std::unique_ptr<BaseView> child)
{
    if (child == nullptr)
        return child;
    switch (RoleOf(child.get())) {
    case ChildRole::Header:
        return InsertChild(std::move(child), 0);
    case ChildRole::HeaderItem: {
        std::unique_ptr<BaseView> refused = header_->AppendChild(std::move(child));
        // The columns move; rows must not draw by rectangles of the old set.
        RequestLayout();
        return refused;
    }
    case ChildRole::Row:
        break;
    }
    const int32_t index = body_->ChildCount();
    BaseView* const row = child.get();
    if (std::unique_ptr<BaseView> refused = body_->AppendChild(std::move(child)))
        return refused;
    if (IListItemUI* item = ItemOf(row)) {
        item->SetItemOwner(this);
        item->SetItemIndex(index);
    }
    return nullptr;
}

std::unique_ptr<BaseView> ListView::InsertChild(std::unique_ptr<BaseView> child, int32_t index)
{
    if (child == nullptr)
        return child;
    switch (RoleOf(child.get())) {
    case ChildRole::Header: {
        // Through the interface, never a cast of the view: it answers for itself what it is.
        auto* header = static_cast<ListHeaderView*>(child->QueryViewInterface(ViewInterfaceName::kListHeader));
        if (header != header_ && header_->ChildCount() == 0) {
            ListHeaderView* old = header_;
            // Replaced first, so that nothing sees the list without a header.
            header_ = header;
            if (std::unique_ptr<BaseView> refused = ViewContainer::InsertChild(std::move(child), 0)) {
                header_ = old;
                return refused;
            }
            (void)ViewContainer::RemoveChild(old);
        } else if (std::unique_ptr<BaseView> refused = ViewContainer::InsertChild(std::move(child), 0)) {
            return refused;
        }
        RequestLayout();
        return nullptr;
    }
    case ChildRole::HeaderItem: {
        std::unique_ptr<BaseView> refused = header_->InsertChild(std::move(child), index);
        RequestLayout();
        return refused;
    }
    case ChildRole::Row:
        break;
    }
    BaseView* const row = child.get();
    if (std::unique_ptr<BaseView> refused = body_->InsertChild(std::move(child), index))
        return refused;
    if (IListItemUI* item = ItemOf(row)) {
        item->SetItemOwner(this);
        item->SetItemIndex(index);
    }
    RenumberRows(index + 1);
    if (selectedIndex_ >= index)
        ++selectedIndex_;
    if (expandedIndex_ >= index)
        ++expandedIndex_;
    return nullptr;
}

bool ListView::RemoveChild(BaseView* child)
{
    if (child == nullptr)
        return false;
    switch (RoleOf(child)) {
    case ChildRole::Header:
        // The header in use stays: the list reads it at every layout.
        if (child == header_)
            return false;
        return ViewContainer::RemoveChild(child);
    case ChildRole::HeaderItem: {
        const bool removed = header_->RemoveChild(child);
        RequestLayout();
        return removed;
    }
    case ChildRole::Row:
        break;
    }
    return RemoveChildAt(body_->IndexOfChild(child));
}

bool ListView::RemoveChildAt(int32_t index)
{
    BaseView* row = body_->ChildAt(index);
    if (row == nullptr)
        return false;
    Release(row);
    if (!body_->RemoveChildAt(index))
        return false;
    RenumberRows(index);
    if (expandedIndex_ == index)
        expandedIndex_ = -1;
    else if (expandedIndex_ > index)
        --expandedIndex_;
    RepairSelectionAfterRemoval(index);
    return true;
}

void ListView::RepairSelectionAfterRemoval(int32_t removed)
{
    if (removed == selectedIndex_ && selectedIndex_ >= 0) {
        selectedIndex_ = -1;
        (void)SelectItem(NextSelectableIndex(removed, false), false, true);
    } else if (removed < selectedIndex_) {
        --selectedIndex_;
    }
}

void ListView::RemoveAllChildren()
{
    selectedIndex_ = -1;
    expandedIndex_ = -1;
    pendingVisible_ = -1;
    for (int32_t i = 0; i < body_->ChildCount(); ++i)
        Release(body_->ChildAt(i));
    body_->RemoveAllChildren();
}

bool ListView::MoveChildTo(BaseView* child, int32_t index)
{
    if (child == nullptr)
        return false;
    switch (RoleOf(child)) {
    case ChildRole::Header:
        return ViewContainer::MoveChildTo(child, index);
    case ChildRole::HeaderItem: {
        const bool moved = header_->MoveChildTo(child, index);
        RequestLayout();
        return moved;
    }
    case ChildRole::Row:
        break;
    }
    const int32_t from = body_->IndexOfChild(child);
    // Checked here, before anything changes: a bad index keeps the row where it was.
    if (from < 0 || index < 0 || index >= body_->ChildCount())
        return false;
    if (from == index)
        return true;
    // Only a selection that exists is carried along; with none there is no row to read.
    IListItemUI* selected = selectedIndex_ >= 0 ? ItemOf(body_->ChildAt(selectedIndex_)) : nullptr;
    if (!body_->MoveChildTo(child, index))
        return false;
    RenumberRows(from < index ? from : index);
    if (selected != nullptr)
        selectedIndex_ = selected->ItemIndex();
    return true;
}

} // namespace DIDizozodor
