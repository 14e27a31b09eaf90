/*
 * Builds one tree-node row, a horizontal strip of indent label, folder box, check box and text
 * option, and routes the node's text, colours and pointer reactions through the text option. Four
 * stored colours are applied to the text option according to selection and pointer hover, with a
 * zero selected colour falling back to another colour. Changes to the node's own visibility are
 * reported to the owning tree so it can show or hide the rows below. The destructor unlinks the
 * node from its parent node and deletes child nodes only when neither a tree nor a parent view
 * holds them.
 */
#include "framework/controls/TreeNodeView.h"

#include <cwchar>

#include "framework/controls/TreeView.h"
#include "framework/views/CheckBoxView.h"
#include "framework/views/HorizontalLayout.h"
#include "framework/views/LabelView.h"
#include "framework/views/OptionView.h"
#include "framework/views/ViewEvent.h"
#include "framework/views/ViewHost.h"
#include "framework/views/ViewNames.h"

namespace DIDizozodor {

namespace {

// Used for the row's height and as the width of the folder box and check box, so both sit in an 18
// by 18 square.
constexpr int32_t kNodeHeight = 18;
constexpr int32_t kNodeWidth = 250;
// Width of a top-level node's indent strip; IndentChild adds its step to the parent's width per
// level, so with a step of 16 a child gets 18 and a grandchild 34.
constexpr int32_t kIndentWidth = 2;

} // namespace

TreeNodeView* AsTreeNode(BaseView* view)
{
    // The type name is checked before the interface query, so a view that answers the node
    // interface under another type name is not taken for a node.
    if (view == nullptr || _wcsicmp(view->GetTypeName(), ViewTypeName::kTreeNodeView) != 0)
        return nullptr;
    return static_cast<TreeNodeView*>(view->QueryViewInterface(ViewInterfaceName::kTreeNode));
}

TreeNodeView::TreeNodeView()
{
    SetPresetHeight(kNodeHeight);
    SetPresetWidth(kNodeWidth);
    // New views, new to any tree: none of these hand-overs can be refused.
    itemLayout_ = AddOwnPart(std::make_unique<HorizontalLayout>());
    // The append order fixes the strip's left-to-right order: indent, folder box, check box, text.
    indentLine_ = AppendView(*itemLayout_, std::make_unique<LabelView>());
    folderButton_ = AppendView(*itemLayout_, std::make_unique<CheckBoxView>());
    checkBox_ = AppendView(*itemLayout_, std::make_unique<CheckBoxView>());
    itemButton_ = AppendView(*itemLayout_, std::make_unique<OptionView>());
    folderButton_->SetPresetWidth(kNodeHeight);
    checkBox_->SetPresetWidth(kNodeHeight);
    indentLine_->SetPresetWidth(kIndentWidth);
    itemButton_->ApplyAttribute(L"align", L"left");
    // Clicks on the text are the row's: they select it and make double clicks fold it.
    itemButton_->SetAcceptsMouse(false);
    // The strip itself is never hit, so the pointer over the text is over the node and the
    // node sees it enter and leave.
    itemLayout_->SetAcceptsMouse(false);
    // Top-level nodes show no indent; IndentChild shows the strip once the node becomes someone's
    // child.
    indentLine_->SetShown(false);
    // Stays hidden until the tree's SetCheckBoxesShown turns the boxes on.
    checkBox_->SetShown(false);
}

TreeNodeView* TreeNodeView::MakeChildOf(TreeNodeView& parent)
{
    auto child = std::make_unique<TreeNodeView>();
    TreeNodeView* const made = child.get();
    // AddChildNode hands the pointer back on refusal; that temporary is destroyed at the end of
    // this statement, deleting the new node, so `made` is returned only when the parent took it.
    return parent.AddChildNode(std::move(child)) == nullptr ? made : nullptr;
}

TreeNodeView::~TreeNodeView()
{
    // Without this the parent's record would keep a pointer to the node being freed.
    if (parentNode_ != nullptr)
        parentNode_->ForgetChildNode(this);
    parentNode_ = nullptr;
    // Out of a tree nobody else holds the child nodes: they go with this one.
    for (int32_t i = 0; i < childNodes_.Size(); ++i) {
        TreeNodeView* child = ChildNodeAt(i);
        // Cleared first so the child's own destructor does not call back into this half-destroyed
        // node.
        child->parentNode_ = nullptr;
        // Inside a tree the list's rows own the nodes, and a node with a parent view is held
        // there.
        if (treeView_ == nullptr && child->GetParentView() == nullptr)
            delete child;
    }
    childNodes_.Release();
}

const wchar_t* TreeNodeView::GetTypeName() const
{
    return ViewTypeName::kTreeNodeView;
}

void* TreeNodeView::QueryViewInterface(const wchar_t* name)
{
    if (IsViewInterfaceName(name, ViewInterfaceName::kTreeNode))
        return this;
    return ListContainerElementView::QueryViewInterface(name);
}

UIString TreeNodeView::GetViewText() const
{
    return itemButton_->GetViewText();
}

void TreeNodeView::SetViewText(const wchar_t* text)
{
    itemButton_->SetViewText(text);
}

void TreeNodeView::SetShown(bool shown)
{
    // Worked out before storing, so the tree hears only real changes: a second SetShown(false)
    // reports nothing.
    const bool changed = shownItself_ != shown;
    shownItself_ = shown;
    ListContainerElementView::SetShown(shown);
    if (changed && treeView_ != nullptr)
        treeView_->OnNodeShownChanged(this);
}

bool TreeNodeView::IsExpanded() const
{
    // The folder box selected means collapsed.
    return !folderButton_->QuerySelected();
}

bool TreeNodeView::IsChecked() const
{
    return checkBox_->QuerySelected();
}

void TreeNodeView::HandleEvent(ViewEvent& event)
{
    // For pointer events the node takes no mouse input on, the base handling is all that happens,
    // and the node's own reactions below are skipped.
    const bool passedOn = IsPointerEventKind(event.Kind) && !AcceptsMouse();
    ListContainerElementView::HandleEvent(event);
    if (passedOn)
        return;
    switch (event.Kind) {
    case ViewEventKind::PrimaryDoubleClicked:
        if (IsEnabledState()) {
            if (ViewHost* host = GetHost())
                host->RaiseNotification(this, NotificationKind::kItemDoubleClick);
            InvalidateItem();
        }
        return;
    case ViewEventKind::PointerEntered:
        if (IsEnabledState())
            ApplyHotTextColor();
        return;
    case ViewEventKind::PointerLeft:
        if (IsEnabledState())
            ApplyRestingTextColor();
        return;
    default:
        return;
    }
}

void TreeNodeView::ApplyHotTextColor()
{
    // Zero counts as unset: a selected row under the pointer with no selected-hot colour uses the
    // plain hot colour.
    const bool selectedHot = IsItemSelected() && nodeSelectedHotTextColor_ != 0;
    itemButton_->SetTextColor(selectedHot ? nodeSelectedHotTextColor_ : nodeHotTextColor_);
}

void TreeNodeView::ApplyRestingTextColor()
{
    // On leaving, a selected row keeps its current colour unless a non-zero selected colour is
    // set.
    if (!IsItemSelected())
        itemButton_->SetTextColor(nodeTextColor_);
    else if (nodeSelectedTextColor_ != 0)
        itemButton_->SetTextColor(nodeSelectedTextColor_);
}

bool TreeNodeView::SelectListItem(bool select, bool passOn)
{
    const bool answer = ListContainerElementView::SelectListItem(select, passOn);
    // Read after the base call, so the colour matches the selection the list actually applied.
    itemButton_->SetTextColor(IsItemSelected() ? nodeSelectedTextColor_ : nodeTextColor_);
    return answer;
}

void TreeNodeView::SetNodeTextColor(uint32_t color)
{
    nodeTextColor_ = color;
    // The resting colour is applied at once; the other three wait for the state they belong to.
    itemButton_->SetTextColor(color);
}

void TreeNodeView::SetNodeHotTextColor(uint32_t color)
{
    nodeHotTextColor_ = color;
    // Stored only; ApplyHotTextColor uses it when the pointer next enters.
    InvalidateItem();
}

void TreeNodeView::SetNodeSelectedTextColor(uint32_t color)
{
    nodeSelectedTextColor_ = color;
    InvalidateItem();
}

void TreeNodeView::SetNodeSelectedHotTextColor(uint32_t color)
{
    nodeSelectedHotTextColor_ = color;
    InvalidateItem();
}

} // namespace DIDizozodor
