/*
 * Runs the tree as a list whose rows are nodes, leaving selection and painting to ListView. Layout
 * attributes and the setters for folder buttons, check boxes, minimum width and text colours walk
 * the current rows and apply each setting to every node found among them. Key presses are offered
 * first to the node keys, Left, Right and Space, acting on the selected node, and reach ListView
 * only when those decline them. The destructor clears the nodes' records of each other before the
 * base list deletes its rows.
 */
#include "framework/controls/TreeView.h"

#include <cwchar>

#include "framework/controls/ListHeaderView.h"
#include "framework/controls/TreeNodeView.h"
#include "framework/render/portable/ColorMath.h"
#include "framework/render/portable/DecimalText.h"
#include "framework/views/CheckBoxView.h"
#include "framework/views/ViewEvent.h"
#include "framework/views/ViewNames.h"
#include "framework/views/portable/ViewAttributeTable.h"

namespace DIDizozodor {

namespace {

bool Is(const wchar_t* name, const wchar_t* known)
{
    return std::wcscmp(name, known) == 0;
}

} // namespace

TreeView::TreeView()
{
    // The list's column header is hidden from the start.
    HeaderView()->SetShown(false);
}

TreeView::~TreeView()
{
    // A derived destructor's body runs before ListView's destructor, so the records are cleared
    // while every row still exists.
    ForgetAllNodeRecords();
}

const wchar_t* TreeView::GetTypeName() const
{
    return ViewTypeName::kTreeView;
}

void* TreeView::QueryViewInterface(const wchar_t* name)
{
    if (IsViewInterfaceName(name, ViewInterfaceName::kTreeView))
        return this;
    return ListView::QueryViewInterface(name);
}

void TreeView::HandleEvent(ViewEvent& event)
{
    // Keys HandleNodeKey declines, Up and Down for instance, keep the list's behaviour.
    if (event.Kind == ViewEventKind::KeyPressed && HandleNodeKey(event.KeyCode))
        return;
    ListView::HandleEvent(event);
}

void TreeView::ApplyAttribute(const wchar_t* name, const wchar_t* value)
{
    if (name == nullptr || value == nullptr) {
        ListView::ApplyAttribute(name, value);
        return;
    }
    if (Is(name, L"visiblefolderbtn"))
        SetFolderButtonsShown(ReadAttributeBool(value));
    else if (Is(name, L"visiblecheckbtn"))
        SetCheckBoxesShown(ReadAttributeBool(value));
    else if (Is(name, L"itemminwidth"))
        SetItemMinWidth(static_cast<uint32_t>(ReadDecimalInt(value, TextEnd(value), nullptr)));
    else if (Is(name, L"itemtextcolor"))
        SetNodeTextColor(ParseColorText(value));
    else if (Is(name, L"itemhottextcolor"))
        SetNodeHotTextColor(ParseColorText(value));
    else if (Is(name, L"selitemtextcolor"))
        SetNodeSelectedTextColor(ParseColorText(value));
    else if (Is(name, L"selitemhottextcolor"))
        SetNodeSelectedHotTextColor(ParseColorText(value));
    else
        ListView::ApplyAttribute(name, value);
}

void TreeView::SetFolderButtonsShown(bool shown)
{
    showFolderButtons_ = shown;
    // NodeRow yields null for rows that are not nodes; they are skipped.
    for (int32_t i = 0; i < ChildCount(); ++i) {
        if (TreeNodeView* node = NodeRow(i))
            node->FolderButton()->SetShown(shown);
    }
}

void TreeView::SetCheckBoxesShown(bool shown)
{
    showCheckBoxes_ = shown;
    for (int32_t i = 0; i < ChildCount(); ++i) {
        if (TreeNodeView* node = NodeRow(i))
            node->CheckBox()->SetShown(shown);
    }
}

void TreeView::SetItemMinWidth(uint32_t width)
{
    itemMinWidth_ = width;
    // Unlike the colour setters, this reaches every row, node or not.
    for (int32_t i = 0; i < ChildCount(); ++i)
        ChildAt(i)->SetMinimumWidth(static_cast<int32_t>(width));
    InvalidateView();
}

void TreeView::SetNodeTextColor(uint32_t color)
{
    SetEveryNodeColor(&TreeNodeView::SetNodeTextColor, color);
}

void TreeView::SetNodeHotTextColor(uint32_t color)
{
    SetEveryNodeColor(&TreeNodeView::SetNodeHotTextColor, color);
}

void TreeView::SetNodeSelectedTextColor(uint32_t color)
{
    SetEveryNodeColor(&TreeNodeView::SetNodeSelectedTextColor, color);
}

void TreeView::SetNodeSelectedHotTextColor(uint32_t color)
{
    SetEveryNodeColor(&TreeNodeView::SetNodeSelectedHotTextColor, color);
}

// A member-function pointer lets the four colour setters share one loop over the rows.
void TreeView::SetEveryNodeColor(void (TreeNodeView::*setter)(uint32_t), uint32_t color)
{
    for (int32_t i = 0; i < ChildCount(); ++i) {
        if (TreeNodeView* node = NodeRow(i))
            (node->*setter)(color);
    }
}

TreeNodeView* TreeView::NodeRow(int32_t index) const
{
    return AsTreeNode(ChildAt(index));
}

TreeNodeView* TreeView::SelectedNode() const
{
    // With nothing selected the index is negative and no node is returned.
    return SelectedIndex() >= 0 ? NodeRow(SelectedIndex()) : nullptr;
}

bool TreeView::HandleNodeKey(uint16_t key)
{
    if (key != VK_LEFT && key != VK_RIGHT && key != VK_SPACE)
        return false;
    TreeNodeView* node = SelectedNode();
    if (node == nullptr)
        return false;
    // A leaf has nothing to fold, so Left and Right then only move the selection.
    const bool hasChildren = node->ChildNodeCount() > 0;
    switch (key) {
    case VK_LEFT:
        // Left collapses an expanded parent; otherwise it selects the parent row, and a top-level
        // leaf does nothing but still consumes the key.
        if (hasChildren && node->IsExpanded())
            SetNodeExpanded(node, false);
        else if (TreeNodeView* parent = node->ParentNode())
            (void)SelectItem(parent->RowIndex(), true, true);
        return true;
    case VK_RIGHT:
        // Right expands a collapsed parent, moves to the first child's row when already expanded,
        // and consumes the key unchanged on a leaf.
        if (hasChildren && !node->IsExpanded())
            SetNodeExpanded(node, true);
        else if (hasChildren)
            (void)SelectItem(node->ChildNodeAt(0)->RowIndex(), true, true);
        return true;
    default:
        // A box the user cannot see is not toggled behind their back.
        if (node->CheckBox()->IsShown()) {
            node->CheckBox()->SetSelected(!node->IsChecked(), true);
            // Already handed down when the box's notification came through; a tree whose
            // host raises nothing does it here.
            (void)SetChildrenChecked(node->IsChecked(), node);
        }
        // Space is consumed even when the box is hidden, so the list never sees it for a selected
        // node.
        return true;
    }
}

} // namespace DIDizozodor
