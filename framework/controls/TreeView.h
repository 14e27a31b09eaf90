#pragma once

// A list whose rows are tree nodes: every node of the tree, at any depth, is one row, in
// depth-first order, so selection, scrolling and row painting are the list's. Folding hides
// a node's subtree; checking a node checks its subtree. Left collapses or goes to the parent,
// Right expands or goes to the first child, Space toggles the check box. The layout files'
// tag "TreeView". Window thread only.

#include <windows.h>

#include <cstdint>
#include <vector>

#include "framework/controls/ListView.h"
#include "framework/views/INotifyUI.h"

namespace DIDizozodor {

struct Notification;
class TreeNodeView;

class TreeView : public ListView, public INotifyUI {
public:
    TreeView();
    // The nodes forget each other first, so none of them reaches a freed neighbour as the
    // list deletes its rows.
    ~TreeView() override;

    const wchar_t* GetTypeName() const override;
    // "TreeView" the view, else as ListView.
    void* QueryViewInterface(const wchar_t* name) override;
    void HandleEvent(ViewEvent& event) override;
    void ApplyAttribute(const wchar_t* name, const wchar_t* value) override;
    // Tree nodes go in with their subtrees (AddNode); other views as list rows.
    [[nodiscard]] std::unique_ptr<BaseView> AppendChild(std::unique_ptr<BaseView> child) override;
    [[nodiscard]] std::unique_ptr<BaseView> InsertChild(std::unique_ptr<BaseView> child, int32_t index) override;
    // The row's node is removed with its whole subtree; false for an index without a row.
    bool RemoveChildAt(int32_t index) override;
    // Rows stay where their nodes put them: moved, a row would leave its subtree or split
    // another one, so only a move to where it already is succeeds. Header items move as in
    // any list.
    bool MoveChildTo(BaseView* child, int32_t index) override;
    void RemoveAllChildren() override;

    void OnNotification(Notification&) override {}

    // Appends the node's subtree as rows after the last row; a node that cannot be placed
    // comes back.
    [[nodiscard]] virtual std::unique_ptr<BaseView> AddNode(std::unique_ptr<BaseView> node);
    // Inserts the node's subtree at the row before the one named.
    [[nodiscard]] virtual std::unique_ptr<BaseView> AddNodeBefore(std::unique_ptr<BaseView> node, BaseView* row);
    // Inserts the node's subtree from row index on (index == row count appends), taking the
    // node out of `node`; the index after its last row, or -1 with the node left there.
    int32_t AddNodeAt(std::unique_ptr<BaseView>& node, int32_t index);
    // Detaches the node from its parent node and removes its subtree's rows.
    virtual bool RemoveNode(BaseView* node);
    virtual bool OnCheckBoxChanged(Notification& notification);
    virtual bool OnFolderChanged(Notification& notification);
    virtual bool OnNodeDoubleClick(Notification& notification);
    // Every descendant of the node (every node without one) gets the check, raising one
    // "selectchanged" for each box that changed.
    virtual bool SetChildrenChecked(bool check, TreeNodeView* node);
    // Shows or hides the node's subtree (the whole tree without one); a row shows only while
    // every ancestor is shown and expanded.
    virtual void SetChildrenShown(bool shown, TreeNodeView* node);
    virtual void SetFolderButtonsShown(bool shown);
    virtual bool FolderButtonsShown() const { return showFolderButtons_; }
    virtual void SetCheckBoxesShown(bool shown);
    virtual bool CheckBoxesShown() const { return showCheckBoxes_; }
    virtual void SetItemMinWidth(uint32_t width);
    virtual uint32_t ItemMinWidth() const { return itemMinWidth_; }
    virtual void SetNodeTextColor(uint32_t color);
    virtual void SetNodeHotTextColor(uint32_t color);
    virtual void SetNodeSelectedTextColor(uint32_t color);
    virtual void SetNodeSelectedHotTextColor(uint32_t color);

    // A node of this tree was shown or hidden by itself: its subtree follows.
    void OnNodeShownChanged(TreeNodeView* node);
    // Expands or collapses the node, raising "selectchanged" from its folder button.
    void SetNodeExpanded(TreeNodeView* node, bool expanded);
    // Whether rows below the node may show: it and every ancestor shown and expanded.
    static bool ChildrenMayShow(const TreeNodeView* node);

private:
    friend class TreeNodeView;

    // As AddNodeAt for a node that stays whoever's it was (a parent node's record) until it
    // is placed, and is its row's from then on.
    int32_t PlaceNodeAt(BaseView* node, int32_t index);
    // Places the node, then its subtree, from index on; the index after the last row placed,
    // or -1 when the node itself could not be placed.
    int32_t PlaceSubtree(TreeNodeView* node, int32_t index);
    void HookNode(TreeNodeView* node);
    // A node just placed takes the visibility its ancestors allow, and its subtree follows.
    void SyncSubtreeVisibility(TreeNodeView* node);
    void ShowSubtree(TreeNodeView* node, bool shown);
    // Selects the node of the subtree a layout marked "selected" before it had a row.
    void SelectMarkedNode(TreeNodeView* node);
    // The node's subtree in depth-first order, the node first.
    static void CollectSubtree(TreeNodeView* node, std::vector<TreeNodeView*>& nodes);
    TreeNodeView* NodeRow(int32_t index) const;
    // Only the rows there are now: nodes added later keep their own colours.
    void SetEveryNodeColor(void (TreeNodeView::*setter)(uint32_t), uint32_t color);
    TreeNodeView* SelectedNode() const;
    // Left, Right and Space on the selected node; false when the key is not the tree's.
    bool HandleNodeKey(uint16_t key);
    void ForgetAllNodeRecords();

    bool NodeNotified(void* notification);
    bool FolderNotified(void* notification);
    bool CheckBoxNotified(void* notification);

    uint32_t itemMinWidth_ = 0;
    bool showFolderButtons_ = true;
    bool showCheckBoxes_ = false;
    // While a check is being handed down, the boxes it changes must not hand it down again.
    bool passingChecksDown_ = false;
    // While the tree itself shows or hides a subtree, nodes need not report each change.
    bool showingSubtree_ = false;
};

} // namespace DIDizozodor
