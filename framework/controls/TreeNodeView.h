#pragma once

// One node of a tree view and, at the same time, one row of its list: an indentation strip,
// a folder button (selected means collapsed), an optional check box and the node's text in
// one horizontal strip. A node keeps its child nodes in order; while it belongs to a tree
// their rows follow its own depth-first, and while it belongs to none it owns them itself.
// The layout files' tag "TreeNode". Window thread only.

#include <windows.h>

#include <cstdint>

#include "framework/controls/ListContainerElementView.h"
#include "framework/core/portable/PtrArray.h"
#include "framework/views/NotificationKinds.h"

namespace DIDizozodor {

class CheckBoxView;
class HorizontalLayout;
class LabelView;
class OptionView;
class TreeView;

class TreeNodeView : public ListContainerElementView {
public:
    TreeNodeView();
    // A new node made the last child node of `parent`, recorded there and, when the parent is
    // in a tree, given its row at once; none when the parent refuses it (the new node goes).
    static TreeNodeView* MakeChildOf(TreeNodeView& parent);
    // Child nodes still in a tree are the list's to delete; those in none are this node's.
    ~TreeNodeView() override;

    const wchar_t* GetTypeName() const override;
    // "TreeNode" the view, else as ListContainerElementView.
    void* QueryViewInterface(const wchar_t* name) override;
    // The text is the item button's, so typing a letter finds the node in its list.
    UIString GetViewText() const override;
    void SetViewText(const wchar_t* text) override;
    // Remembered apart from the ancestors' visibility: the tree reads it to decide whether
    // the rows below may show, and hides or shows them with the node.
    void SetShown(bool shown) override;
    void HandleEvent(ViewEvent& event) override;
    void ApplyAttribute(const wchar_t* name, const wchar_t* value) override;
    // A tree node becomes a child node; any other view joins the node's own content.
    [[nodiscard]] std::unique_ptr<BaseView> AppendChild(std::unique_ptr<BaseView> child) override;
    // Only tree nodes: before the child node at index, or after the last one.
    [[nodiscard]] std::unique_ptr<BaseView> InsertChild(std::unique_ptr<BaseView> child, int32_t index) override;
    // A child node goes with its whole subtree; the strip of parts stays.
    bool RemoveChild(BaseView* child) override;
    bool RemoveChildAt(int32_t index) override;
    void RemoveAllChildren() override;
    bool SelectListItem(bool select, bool passOn) override;

    // Refuses (gives back, not recorded) anything but a tree node that belongs to no node,
    // tree or container yet, and a node whose rows the tree cannot place.
    [[nodiscard]] std::unique_ptr<BaseView> AddChildNode(std::unique_ptr<BaseView> child);
    // Indents the child (and its subtree) one level deeper than this node and makes this
    // node its parent.
    TreeNodeView* PrepareChildNode(TreeNodeView* child);
    // Removes the child with its whole subtree: from the tree when there is one, else the
    // nodes are deleted here. False when it is not a child node of this one.
    bool RemoveChildNode(TreeNodeView* child);
    TreeNodeView* LastDescendant();
    // The node's row in its tree; -1 without one.
    int32_t RowIndex() const;
    int32_t ChildNodeCount() const { return childNodes_.Size(); }
    TreeNodeView* ChildNodeAt(int32_t index) const { return static_cast<TreeNodeView*>(childNodes_.SafeSlotAt(index)); }
    TreeNodeView* ParentNode() const { return parentNode_; }
    TreeView* OwnerTree() const { return treeView_; }
    bool IsShownItself() const { return shownItself_; }
    bool IsExpanded() const;
    bool IsChecked() const;

    void SetNodeTextColor(uint32_t color);
    void SetNodeHotTextColor(uint32_t color);
    void SetNodeSelectedTextColor(uint32_t color);
    void SetNodeSelectedHotTextColor(uint32_t color);
    uint32_t NodeTextColor() const { return nodeTextColor_; }
    uint32_t NodeHotTextColor() const { return nodeHotTextColor_; }
    uint32_t NodeSelectedTextColor() const { return nodeSelectedTextColor_; }
    uint32_t NodeSelectedHotTextColor() const { return nodeSelectedHotTextColor_; }

    HorizontalLayout* ItemLayout() const { return itemLayout_; }
    LabelView* IndentLine() const { return indentLine_; }
    CheckBoxView* FolderButton() const { return folderButton_; }
    CheckBoxView* CheckBox() const { return checkBox_; }
    OptionView* ItemButton() const { return itemButton_; }

private:
    friend class TreeView;

    // Records the child at position (0..count) and gives it its rows when there is a tree.
    std::unique_ptr<BaseView> AdoptChildNode(std::unique_ptr<BaseView> view, int32_t position);
    // The row before which a child recorded at position goes.
    int32_t RowIndexForChildAt(int32_t position) const;
    bool IsAncestorOrSelf(const TreeNodeView* node) const;
    // Takes the child out of the records only.
    void ForgetChildNode(TreeNodeView* child);
    // The child one level deeper than this node, and its subtree below it.
    void IndentChild(TreeNodeView* child) const;
    void ApplyHotTextColor();
    void ApplyRestingTextColor();

    uint32_t nodeTextColor_ = 0;
    uint32_t nodeHotTextColor_ = 0;
    uint32_t nodeSelectedTextColor_ = 0;
    uint32_t nodeSelectedHotTextColor_ = 0;
    bool shownItself_ = true;
    // "selected" came while the node had no row yet (layouts build children first); the
    // tree selects it once it is placed.
    bool selectWhenPlaced_ = false;
    TreeView* treeView_ = nullptr;
    HorizontalLayout* itemLayout_ = nullptr;
    CheckBoxView* folderButton_ = nullptr;
    LabelView* indentLine_ = nullptr;
    CheckBoxView* checkBox_ = nullptr;
    OptionView* itemButton_ = nullptr;
    TreeNodeView* parentNode_ = nullptr;
    PtrArray childNodes_;
};

// The node the view is, by its type name as trees tell nodes; none for anything else.
TreeNodeView* AsTreeNode(BaseView* view);

} // namespace DIDizozodor
