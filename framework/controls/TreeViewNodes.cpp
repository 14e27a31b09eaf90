// The tree's rows as nodes: every node placed with its whole subtree after it, hooked to the
// tree as it arrives, and taken out again with its whole subtree, detached from its parent.

#include "framework/controls/TreeView.h"

#include "framework/controls/TreeNodeView.h"
#include "framework/core/portable/Delegate.h"
#include "framework/views/CheckBoxView.h"

namespace DIDizozodor {

std::unique_ptr<BaseView> TreeView::AppendChild(std::unique_ptr<BaseView> child)
{
    if (AsTreeNode(child.get()) != nullptr)
        return AddNode(std::move(child));
    return ListView::AppendChild(std::move(child));
}

std::unique_ptr<BaseView> TreeView::InsertChild(std::unique_ptr<BaseView> child, int32_t index)
{
    if (AsTreeNode(child.get()) == nullptr)
        return ListView::InsertChild(std::move(child), index);
    // A node that cannot be placed stays in `child`, and goes back.
    (void)AddNodeAt(child, index);
    return child;
}

bool TreeView::MoveChildTo(BaseView* child, int32_t index)
{
    const int32_t row = IndexOfChild(child);
    // Headers and their items answer an index of their own and are no rows.
    if (row < 0 || ChildAt(row) != child)
        return ListView::MoveChildTo(child, index);
    return row == index;
}

std::unique_ptr<BaseView> TreeView::AddNode(std::unique_ptr<BaseView> node)
{
    return InsertChild(std::move(node), ChildCount());
}

std::unique_ptr<BaseView> TreeView::AddNodeBefore(std::unique_ptr<BaseView> node, BaseView* row)
{
    const int32_t index = row != nullptr ? IndexOfChild(row) : -1;
    if (index < 0 || AsTreeNode(node.get()) == nullptr)
        return node;
    return InsertChild(std::move(node), index);
}

int32_t TreeView::AddNodeAt(std::unique_ptr<BaseView>& node, int32_t index)
{
    const int32_t next = PlaceNodeAt(node.get(), index);
    // Its row holds it now.
    if (next >= 0)
        (void)node.release();
    return next;
}

int32_t TreeView::PlaceNodeAt(BaseView* view, int32_t index)
{
    TreeNodeView* node = AsTreeNode(view);
    // A node of a tree already has its rows; a second set would be a second owner.
    if (node == nullptr || node->OwnerTree() != nullptr || index < 0 || index > ChildCount())
        return -1;
    // A child node comes here from its parent, which must be in this tree to place it.
    if (node->ParentNode() != nullptr && node->ParentNode()->OwnerTree() != this)
        return -1;
    const int32_t next = PlaceSubtree(node, index);
    if (next >= 0) {
        SyncSubtreeVisibility(node);
        SelectMarkedNode(node);
    }
    return next;
}

void TreeView::SelectMarkedNode(TreeNodeView* node)
{
    std::vector<TreeNodeView*> subtree;
    CollectSubtree(node, subtree);
    TreeNodeView* marked = nullptr;
    // As with rows marked one after the other, the last one marked ends up selected.
    for (TreeNodeView* member : subtree) {
        if (member->selectWhenPlaced_)
            marked = member;
        member->selectWhenPlaced_ = false;
    }
    if (marked != nullptr)
        (void)SelectItem(IndexOfChild(marked), false, true);
}

int32_t TreeView::PlaceSubtree(TreeNodeView* node, int32_t index)
{
    // The node comes from its caller or its parent's record, which keep it when the list
    // refuses it; taken, it is the list's row.
    std::unique_ptr<BaseView> refused = ListView::InsertChild(std::unique_ptr<BaseView>(node), index);
    if (refused != nullptr) {
        (void)refused.release();
        return -1;
    }
    HookNode(node);
    node->treeView_ = this;
    int32_t next = index + 1;
    for (int32_t i = 0; i < node->ChildNodeCount();) {
        TreeNodeView* child = node->ChildNodeAt(i);
        const int32_t after = child->OwnerTree() == nullptr ? PlaceSubtree(child, next) : -1;
        if (after >= 0) {
            next = after;
            ++i;
            continue;
        }
        // A child the list refuses is held by something else: the node lets go of it rather
        // than keep a child without a row.
        node->ForgetChildNode(child);
        child->parentNode_ = nullptr;
    }
    return next;
}

void TreeView::HookNode(TreeNodeView* node)
{
    // A list keeps one delegate per target, so a node that comes back is not hooked twice.
    (void)node->notifyHandlers.AddDelegate(CDelegate<TreeView, TreeView>(this, &TreeView::NodeNotified));
    (void)node->FolderButton()->notifyHandlers.AddDelegate(
        CDelegate<TreeView, TreeView>(this, &TreeView::FolderNotified));
    (void)node->CheckBox()->notifyHandlers.AddDelegate(
        CDelegate<TreeView, TreeView>(this, &TreeView::CheckBoxNotified));
    node->FolderButton()->SetShown(showFolderButtons_);
    node->CheckBox()->SetShown(showCheckBoxes_);
    if (itemMinWidth_ != 0)
        node->SetMinimumWidth(static_cast<int32_t>(itemMinWidth_));
}

void TreeView::CollectSubtree(TreeNodeView* node, std::vector<TreeNodeView*>& nodes)
{
    nodes.push_back(node);
    for (int32_t i = 0; i < node->ChildNodeCount(); ++i)
        CollectSubtree(node->ChildNodeAt(i), nodes);
}

bool TreeView::RemoveNode(BaseView* view)
{
    TreeNodeView* node = AsTreeNode(view);
    if (node == nullptr || node->OwnerTree() != this)
        return false;
    std::vector<TreeNodeView*> subtree;
    CollectSubtree(node, subtree);
    if (TreeNodeView* parent = node->ParentNode())
        parent->ForgetChildNode(node);
    // The nodes forget each other before any of them is disposed of: the host may delete
    // them in any order, and none may reach a freed neighbour from its destructor.
    for (TreeNodeView* member : subtree) {
        member->childNodes_.Release();
        member->parentNode_ = nullptr;
        member->treeView_ = nullptr;
    }
    // The selection leaves the subtree once, to the row that takes its place, rather than
    // hopping from one doomed row to the next.
    const int32_t first = IndexOfChild(node);
    const int32_t selected = SelectedIndex();
    bool selectionInside = false;
    for (TreeNodeView* member : subtree)
        selectionInside = selectionInside || (selected >= 0 && IndexOfChild(member) == selected);
    if (selectionInside)
        (void)SelectItem(-1, false, false);
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        const int32_t index = IndexOfChild(*it);
        if (index >= 0)
            (void)ListView::RemoveChildAt(index);
    }
    if (selectionInside && first >= 0)
        (void)SelectItem(NextSelectableIndex(first, false), false, true);
    return true;
}

bool TreeView::RemoveChildAt(int32_t index)
{
    BaseView* row = ChildAt(index);
    if (row == nullptr)
        return false;
    TreeNodeView* node = AsTreeNode(row);
    if (node != nullptr && node->OwnerTree() == this)
        return RemoveNode(node);
    return ListView::RemoveChildAt(index);
}

void TreeView::ForgetAllNodeRecords()
{
    for (int32_t i = 0; i < ChildCount(); ++i) {
        if (TreeNodeView* node = NodeRow(i)) {
            node->childNodes_.Release();
            node->parentNode_ = nullptr;
            node->treeView_ = nullptr;
        }
    }
}

void TreeView::RemoveAllChildren()
{
    ForgetAllNodeRecords();
    ListView::RemoveAllChildren();
}

} // namespace DIDizozodor
