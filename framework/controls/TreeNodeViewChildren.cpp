// A node's child nodes: recorded in order, indented one level below it, and, while the node
// belongs to a tree, given rows right after the rows of the subtree before them.

#include "framework/controls/TreeNodeView.h"

#include <memory>
#include <vector>

#include "framework/controls/TreeView.h"
#include "framework/views/CheckBoxView.h"
#include "framework/views/HorizontalLayout.h"
#include "framework/views/LabelView.h"
#include "framework/views/OptionView.h"

namespace DIDizozodor {

namespace {

constexpr int32_t kIndentStep = 16;

} // namespace

std::unique_ptr<BaseView> TreeNodeView::AppendChild(std::unique_ptr<BaseView> child)
{
    if (AsTreeNode(child.get()) != nullptr)
        return AddChildNode(std::move(child));
    return ViewContainer::AppendChild(std::move(child));
}

std::unique_ptr<BaseView> TreeNodeView::InsertChild(std::unique_ptr<BaseView> child, int32_t index)
{
    if (AsTreeNode(child.get()) == nullptr)
        return child;
    const bool atChild = index >= 0 && index < childNodes_.Size();
    return AdoptChildNode(std::move(child), atChild ? index : childNodes_.Size());
}

std::unique_ptr<BaseView> TreeNodeView::AddChildNode(std::unique_ptr<BaseView> child)
{
    return AdoptChildNode(std::move(child), childNodes_.Size());
}

std::unique_ptr<BaseView> TreeNodeView::AdoptChildNode(std::unique_ptr<BaseView> view, int32_t position)
{
    TreeNodeView* child = AsTreeNode(view.get());
    // A node already placed somewhere, or one above this, would end up in two places or in a
    // loop.
    if (child == nullptr || child->parentNode_ != nullptr || child->treeView_ != nullptr
        || child->GetParentView() != nullptr || child->IsAncestorOrSelf(this))
        return view;
    const int32_t row = treeView_ != nullptr ? RowIndexForChildAt(position) : -1;
    if (treeView_ != nullptr && row < 0)
        return view;
    if (!childNodes_.InsertBefore(position, child))
        return view;
    PrepareChildNode(child);
    if (treeView_ != nullptr && treeView_->PlaceNodeAt(child, row) < 0) {
        // Refused by the tree: the caller keeps the node, and nothing here names it.
        ForgetChildNode(child);
        child->parentNode_ = nullptr;
        return view;
    }
    // From here the node is its subtree's: this node deletes it while they are in no tree,
    // the tree's list while they are.
    (void)view.release();
    return nullptr;
}

int32_t TreeNodeView::RowIndexForChildAt(int32_t position) const
{
    if (position < childNodes_.Size())
        return ChildNodeAt(position)->RowIndex();
    const TreeNodeView* last = childNodes_.Size() > 0 ? ChildNodeAt(childNodes_.Size() - 1) : this;
    const int32_t lastRow = const_cast<TreeNodeView*>(last)->LastDescendant()->RowIndex();
    return lastRow < 0 ? -1 : lastRow + 1;
}

TreeNodeView* TreeNodeView::PrepareChildNode(TreeNodeView* child)
{
    if (child == nullptr)
        return nullptr;
    child->parentNode_ = this;
    child->itemButton_->AssignGroup(itemButton_->GroupName().Text());
    IndentChild(child);
    return child;
}

void TreeNodeView::IndentChild(TreeNodeView* child) const
{
    child->indentLine_->SetShown(true);
    child->indentLine_->SetPresetWidth(indentLine_->GetPresetWidth() + kIndentStep);
    // Children are often indented before their parent knows its own depth (layouts build
    // the deepest nodes first), so every level below is indented again from here.
    for (int32_t i = 0; i < child->childNodes_.Size(); ++i)
        child->IndentChild(child->ChildNodeAt(i));
}

bool TreeNodeView::IsAncestorOrSelf(const TreeNodeView* node) const
{
    for (const TreeNodeView* up = node; up != nullptr; up = up->parentNode_) {
        if (up == this)
            return true;
    }
    return false;
}

void TreeNodeView::ForgetChildNode(TreeNodeView* child)
{
    const int position = childNodes_.PositionOf(child);
    if (position >= 0)
        (void)childNodes_.EraseAt(position);
}

bool TreeNodeView::RemoveChildNode(TreeNodeView* child)
{
    if (child == nullptr || childNodes_.PositionOf(child) < 0)
        return false;
    if (treeView_ != nullptr)
        return treeView_->RemoveNode(child);
    ForgetChildNode(child);
    child->parentNode_ = nullptr;
    // Out of a tree the node was this one's own; its destructor takes its subtree along.
    delete child;
    return true;
}

bool TreeNodeView::RemoveChild(BaseView* child)
{
    if (TreeNodeView* node = AsTreeNode(child))
        return RemoveChildNode(node);
    // The strip of parts is the node itself; without it every part pointer would dangle.
    if (child == itemLayout_)
        return false;
    return ViewContainer::RemoveChild(child);
}

bool TreeNodeView::RemoveChildAt(int32_t index)
{
    BaseView* child = ChildAt(index);
    return child != nullptr && RemoveChild(child);
}

void TreeNodeView::RemoveAllChildren()
{
    while (childNodes_.Size() > 0) {
        if (!RemoveChildNode(ChildNodeAt(childNodes_.Size() - 1)))
            break;
    }
    for (int32_t i = ChildCount() - 1; i >= 0; --i) {
        if (ChildAt(i) != itemLayout_)
            (void)ViewContainer::RemoveChildAt(i);
    }
}

TreeNodeView* TreeNodeView::LastDescendant()
{
    TreeNodeView* node = this;
    while (node->childNodes_.Size() > 0)
        node = node->ChildNodeAt(node->childNodes_.Size() - 1);
    return node;
}

int32_t TreeNodeView::RowIndex() const
{
    if (treeView_ == nullptr)
        return -1;
    return treeView_->IndexOfChild(const_cast<TreeNodeView*>(this));
}

} // namespace DIDizozodor
