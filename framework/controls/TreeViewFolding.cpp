// Folding and checking: a folder button hides or shows the subtree below its node, a double
// click or the arrow keys toggle it, and a check box hands its state down the subtree.

#include "framework/controls/TreeView.h"

#include "framework/controls/TreeNodeView.h"
#include "framework/views/CheckBoxView.h"
#include "framework/views/Notification.h"
#include "framework/views/NotificationKinds.h"

namespace DIDizozodor {

namespace {

// The node a part of its strip belongs to: the part sits in the strip, the strip in the node.
TreeNodeView* NodeOfPart(BaseView* part)
{
    BaseView* strip = part != nullptr ? part->GetParentView() : nullptr;
    return strip != nullptr ? AsTreeNode(strip->GetParentView()) : nullptr;
}

} // namespace

bool TreeView::NodeNotified(void* notification)
{
    return OnNodeDoubleClick(*static_cast<Notification*>(notification));
}

bool TreeView::FolderNotified(void* notification)
{
    return OnFolderChanged(*static_cast<Notification*>(notification));
}

bool TreeView::CheckBoxNotified(void* notification)
{
    return OnCheckBoxChanged(*static_cast<Notification*>(notification));
}

bool TreeView::OnFolderChanged(Notification& notification)
{
    if (!notification.Kind.SameAs(NotificationKind::kSelectChanged))
        return true;
    TreeNodeView* node = NodeOfPart(notification.Source);
    if (node != nullptr && node->OwnerTree() == this)
        SetChildrenShown(node->IsExpanded(), node);
    return true;
}

bool TreeView::OnNodeDoubleClick(Notification& notification)
{
    if (!notification.Kind.SameAs(NotificationKind::kItemDoubleClick))
        return false;
    TreeNodeView* node = AsTreeNode(notification.Source);
    if (node != nullptr && node->OwnerTree() == this)
        SetNodeExpanded(node, !node->IsExpanded());
    return true;
}

void TreeView::SetNodeExpanded(TreeNodeView* node, bool expanded)
{
    if (node == nullptr || node->OwnerTree() != this)
        return;
    node->FolderButton()->SetSelected(!expanded, true);
    // The button's notification has folded the subtree already when the host raised it.
    SetChildrenShown(node->IsExpanded(), node);
}

bool TreeView::OnCheckBoxChanged(Notification& notification)
{
    if (!notification.Kind.SameAs(NotificationKind::kSelectChanged) || passingChecksDown_)
        return true;
    TreeNodeView* node = NodeOfPart(notification.Source);
    if (node != nullptr && node->OwnerTree() == this)
        (void)SetChildrenChecked(node->IsChecked(), node);
    return true;
}

bool TreeView::SetChildrenChecked(bool check, TreeNodeView* node)
{
    std::vector<TreeNodeView*> targets;
    if (node == nullptr) {
        for (int32_t i = 0; i < ChildCount(); ++i) {
            if (TreeNodeView* row = NodeRow(i))
                targets.push_back(row);
        }
    } else {
        if (node->OwnerTree() != this)
            return false;
        CollectSubtree(node, targets);
        targets.erase(targets.begin());
    }
    // The walk covers every level itself; boxes it changes must not start walks of their own,
    // or each would be reported again. Listeners may edit the tree meanwhile, so nodes that
    // left it are passed over.
    const bool outer = passingChecksDown_;
    passingChecksDown_ = true;
    for (TreeNodeView* target : targets) {
        if (target->OwnerTree() == this && target->IsChecked() != check)
            target->CheckBox()->SetSelected(check, true);
    }
    passingChecksDown_ = outer;
    return true;
}

bool TreeView::ChildrenMayShow(const TreeNodeView* node)
{
    for (const TreeNodeView* up = node; up != nullptr; up = up->ParentNode()) {
        if (!up->IsShownItself() || !up->IsExpanded())
            return false;
    }
    return true;
}

void TreeView::ShowSubtree(TreeNodeView* node, bool shown)
{
    const bool outer = showingSubtree_;
    showingSubtree_ = true;
    for (int32_t i = 0; i < node->ChildNodeCount(); ++i) {
        TreeNodeView* child = node->ChildNodeAt(i);
        child->SetShown(shown);
        ShowSubtree(child, shown && child->IsExpanded());
    }
    showingSubtree_ = outer;
}

void TreeView::OnNodeShownChanged(TreeNodeView* node)
{
    if (!showingSubtree_ && node != nullptr && node->OwnerTree() == this)
        ShowSubtree(node, ChildrenMayShow(node));
}

void TreeView::SetChildrenShown(bool shown, TreeNodeView* node)
{
    if (node != nullptr) {
        if (node->OwnerTree() == this)
            ShowSubtree(node, shown && ChildrenMayShow(node));
        return;
    }
    for (int32_t i = 0; i < ChildCount(); ++i) {
        BaseView* row = ChildAt(i);
        TreeNodeView* top = AsTreeNode(row);
        if (top == nullptr) {
            row->SetShown(shown);
        } else if (top->ParentNode() == nullptr) {
            const bool outer = showingSubtree_;
            showingSubtree_ = true;
            top->SetShown(shown);
            showingSubtree_ = outer;
            ShowSubtree(top, shown && top->IsExpanded());
        }
    }
}

void TreeView::SyncSubtreeVisibility(TreeNodeView* node)
{
    if (TreeNodeView* parent = node->ParentNode()) {
        const bool outer = showingSubtree_;
        showingSubtree_ = true;
        node->SetShown(ChildrenMayShow(parent));
        showingSubtree_ = outer;
    }
    ShowSubtree(node, ChildrenMayShow(node));
}

} // namespace DIDizozodor
