/*
 * Shows rows that belong to another view in a vertical layout without owning them. BorrowRow lists
 * a row and adopts it, and the count and child-at overrides expose only that list. Every way out
 * (ReturnRows, RemoveChild, destruction) reattaches the row to its current host with no parent.
 * Append and insert hand the view straight back, which tells the caller it was refused.
 */
#include "framework/controls/DropDownRowsLayout.h"

#include <algorithm>

#include "framework/views/BaseView.h"

namespace DIDizozodor {

DropDownRowsLayout::~DropDownRowsLayout()
{
    for (BaseView* row : rows_)
        row->AttachHost(row->GetHost(), nullptr, false);
}

void DropDownRowsLayout::BorrowRow(BaseView* row)
{
    // A null row or one already listed is ignored, so each row appears at most once.
    if (row == nullptr || std::find(rows_.begin(), rows_.end(), row) != rows_.end())
        return;
    rows_.push_back(row);
    Adopt(row);
}

void DropDownRowsLayout::ReturnRows()
{
    std::vector<BaseView*> rows;
    // The list is emptied by the swap before any row is reattached.
    rows.swap(rows_);
    for (BaseView* row : rows)
        row->AttachHost(row->GetHost(), nullptr, false);
    RequestLayout();
}

std::unique_ptr<BaseView> DropDownRowsLayout::AppendChild(std::unique_ptr<BaseView> child)
{
    // Returning the child unconsumed is the refusal: the caller keeps ownership.
    return child;
}

std::unique_ptr<BaseView> DropDownRowsLayout::InsertChild(std::unique_ptr<BaseView> child, int32_t)
{
    return child;
}

bool DropDownRowsLayout::MoveChildTo(BaseView*, int32_t)
{
    // The rows' order is the box's.
    return false;
}

bool DropDownRowsLayout::RemoveChild(BaseView* child)
{
    const auto found = std::find(rows_.begin(), rows_.end(), child);
    if (child == nullptr || found == rows_.end())
        return false;
    rows_.erase(found);
    child->AttachHost(child->GetHost(), nullptr, false);
    RequestLayout();
    return true;
}

bool DropDownRowsLayout::RemoveChildAt(int32_t index)
{
    // An index out of range gives null, which RemoveChild rejects.
    return RemoveChild(OwnChildAt(index));
}

void DropDownRowsLayout::RemoveAllChildren()
{
    ReturnRows();
}

int32_t DropDownRowsLayout::OwnChildCount() const
{
    return static_cast<int32_t>(rows_.size());
}

BaseView* DropDownRowsLayout::OwnChildAt(int32_t index) const
{
    return index >= 0 && index < OwnChildCount() ? rows_[static_cast<size_t>(index)] : nullptr;
}

} // namespace DIDizozodor
