// Folding and checking in code: a row shows only while every ancestor is shown and
// expanded, however it was folded or added; a check goes down the whole subtree with one
// report per box that changed; and the tree's and nodes' attributes.

#include "framework/controls/TreeView.h"

#include <gtest/gtest.h>

#include "framework/core/portable/PtrArray.h"
#include "framework/views/HorizontalLayout.h"
#include "framework/views/ViewEvent.h"
#include "tests/framework/controls/TreeFixture.h"

using namespace DIDizozodor;
using namespace HostTest;

namespace {

using Texts = std::vector<std::wstring>;

// Each step acts on the tree left by the steps before it, so the expected rows depend on the
// order. For example, after "collapse A1" and then "collapse A", "expand A" shows A1 but not A11
// or A12, because A1 is still folded itself.
TEST_F(TreeTest, ARowShowsOnlyWhileEveryAncestorIsShownAndExpanded)
{
    // `act` is a captureless lambda stored as a plain function pointer. `shown` is compared with
    // ShownRows() after `act` runs.
    struct Step {
        const char* what;
        void (*act)(TreeTest& t);
        Texts shown;
    };
    // A21 is added under A2 while A is folded, and it appears only in the last step. A2 was never
    // folded, so A21 shows as soon as A is expanded again.
    const Step kSteps[] = {
        {"collapse A1", [](TreeTest& t) { t.tree->SetNodeExpanded(t.Node(L"A1"), false); },
         {L"A", L"A1", L"A2", L"B", L"B1"}},
        {"collapse A", [](TreeTest& t) { t.tree->SetNodeExpanded(t.Node(L"A"), false); }, {L"A", L"B", L"B1"}},
        // A1 keeps its own children folded.
        {"expand A", [](TreeTest& t) { t.tree->SetNodeExpanded(t.Node(L"A"), true); },
         {L"A", L"A1", L"A2", L"B", L"B1"}},
        {"show every row", [](TreeTest& t) { t.tree->SetChildrenShown(true, nullptr); },
         {L"A", L"A1", L"A2", L"B", L"B1"}},
        {"show A1's children", [](TreeTest& t) { t.tree->SetChildrenShown(true, t.Node(L"A1")); },
         {L"A", L"A1", L"A2", L"B", L"B1"}},
        {"collapse A again", [](TreeTest& t) { t.tree->SetNodeExpanded(t.Node(L"A"), false); }, {L"A", L"B", L"B1"}},
        // Expanded below a folded ancestor: still out of sight.
        {"expand A1", [](TreeTest& t) { t.tree->SetNodeExpanded(t.Node(L"A1"), true); }, {L"A", L"B", L"B1"}},
        {"add a child to A2", [](TreeTest& t) { EXPECT_TRUE(PlaceUnder(*t.Node(L"A2"), MakeNode(L"A21"))); },
         {L"A", L"B", L"B1"}},
        {"hide every row", [](TreeTest& t) { t.tree->SetChildrenShown(false, nullptr); }, {}},
        {"show every row again", [](TreeTest& t) { t.tree->SetChildrenShown(true, nullptr); }, {L"A", L"B", L"B1"}},
        // A node hidden by itself takes its subtree out of sight, and back.
        {"hide B", [](TreeTest& t) { t.Node(L"B")->SetShown(false); }, {L"A"}},
        {"show B's children", [](TreeTest& t) { t.tree->SetChildrenShown(true, t.Node(L"B")); }, {L"A"}},
        {"show B", [](TreeTest& t) { t.Node(L"B")->SetShown(true); }, {L"A", L"B", L"B1"}},
        {"expand A", [](TreeTest& t) { t.tree->SetNodeExpanded(t.Node(L"A"), true); },
         {L"A", L"A1", L"A11", L"A12", L"A2", L"A21", L"B", L"B1"}},
    };
    // EXPECT rather than ASSERT lets the later steps still run after a mismatch. SCOPED_TRACE
    // names the step that failed.
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.what);
        step.act(*this);
        EXPECT_EQ(step.shown, ShownRows());
    }
}

TEST_F(TreeTest, NodesFoldedOrSelectedInTheLayoutAreSoOnceInTheTree)
{
    // `folderattr` passes attributes to a node's folder button. A1 and B get a selected folder
    // button and start folded, so A11 and B1 are rows but are not shown. `selected` on A2 selects
    // the row itself.
    ASSERT_TRUE(BuildTree(L"<Window><TreeView>"
                          L"<TreeNode text=\"A\"><TreeNode text=\"A1\" folderattr=\"selected=&quot;true&quot;\">"
                          L"<TreeNode text=\"A11\"/></TreeNode><TreeNode text=\"A2\" selected=\"true\"/></TreeNode>"
                          L"<TreeNode text=\"B\" folderattr=\"selected=&quot;true&quot;\"><TreeNode text=\"B1\"/>"
                          L"</TreeNode></TreeView></Window>"));
    EXPECT_EQ((Texts{L"A", L"A1", L"A11", L"A2", L"B", L"B1"}), Rows());
    EXPECT_EQ((Texts{L"A", L"A1", L"A2", L"B"}), ShownRows());
    // The selection made by the layout must reach both the tree's index and the node's own flag.
    EXPECT_EQ(Node(L"A2"), tree->ChildAt(tree->SelectedIndex()));
    EXPECT_TRUE(Node(L"A2")->IsItemSelected());
}

TEST_F(TreeTest, FoldingAwayTheSelectedRowClearsTheSelection)
{
    // Index 2 is A11 in the rows A, A1, A11, A12, A2, B, B1, and folding A hides it.
    ASSERT_TRUE(tree->SelectItem(2, false, false));
    tree->SetNodeExpanded(Node(L"A"), false);
    EXPECT_EQ(-1, tree->SelectedIndex());
    EXPECT_FALSE(Node(L"A11")->IsItemSelected());
    // Folding a subtree without the selection leaves it.
    ASSERT_TRUE(tree->SelectItem(5, false, false));
    tree->SetNodeExpanded(Node(L"B"), false);
    EXPECT_EQ(5, tree->SelectedIndex());
}

TEST_F(TreeTest, ACheckGoesDownTheSubtreeWithOneReportPerBoxThatChanged)
{
    // The check boxes have to be shown through the tree's attribute before the nodes' boxes are
    // used.
    tree->ApplyAttribute(L"visiblecheckbtn", L"true");
    // Checked already: it changes nothing and reports nothing.
    Node(L"A11")->CheckBox()->SetSelected(true, false);
    log.Clear();
    struct Step {
        const char* what;
        void (*act)(TreeTest& t);
        Texts checked;
        Texts reports;
    };
    // Reports list the children before the parent, and only boxes whose state changed report.
    // "check A" leaves out A11, which was already checked. "uncheck A1" leaves A checked.
    // SetChildrenChecked on B checks B1 but not B itself. Checking every node skips B1, which was
    // already checked.
    const Step kSteps[] = {
        {"check A", [](TreeTest& t) { t.Node(L"A")->CheckBox()->SetSelected(true, true); },
         {L"A", L"A1", L"A11", L"A12", L"A2"}, {L"A1", L"A12", L"A2", L"A"}},
        {"uncheck A1", [](TreeTest& t) { t.Node(L"A1")->CheckBox()->SetSelected(false, true); },
         {L"A", L"A2"}, {L"A11", L"A12", L"A1"}},
        {"uncheck A", [](TreeTest& t) { t.Node(L"A")->CheckBox()->SetSelected(false, true); }, {}, {L"A2", L"A"}},
        {"check B in code", [](TreeTest& t) { EXPECT_TRUE(t.tree->SetChildrenChecked(true, t.Node(L"B"))); },
         {L"B1"}, {L"B1"}},
        {"check every node", [](TreeTest& t) { EXPECT_TRUE(t.tree->SetChildrenChecked(true, nullptr)); },
         {L"A", L"A1", L"A11", L"A12", L"A2", L"B", L"B1"}, {L"A", L"A1", L"A11", L"A12", L"A2", L"B"}},
    };
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.what);
        // The log is cleared before each action, so CheckReports() sees only the reports of that
        // step.
        log.Clear();
        step.act(*this);
        EXPECT_EQ(step.checked, CheckedRows());
        EXPECT_EQ(step.reports, CheckReports());
    }
}

TEST_F(TreeTest, TheTreesAttributesReachEveryRowAndTheSettingsAlsoLaterOnes)
{
    tree->ApplyAttribute(L"visiblefolderbtn", L"false");
    tree->ApplyAttribute(L"visiblecheckbtn", L"true");
    tree->ApplyAttribute(L"itemminwidth", L"320");
    tree->ApplyAttribute(L"itemtextcolor", L"#FF112233");
    // Without the leading '#', the value still reads as 0xFF445566.
    tree->ApplyAttribute(L"itemhottextcolor", L"FF445566");
    tree->ApplyAttribute(L"selitemtextcolor", L"#FF778899");
    tree->ApplyAttribute(L"selitemhottextcolor", L"#FFAABBCC");
    // B11 is added after every attribute is set, to show which settings the tree keeps for nodes
    // added later.
    ASSERT_TRUE(PlaceUnder(*Node(L"B1"), MakeNode(L"B11")));
    for (const wchar_t* text : {L"A", L"A11", L"B1"}) {
        SCOPED_TRACE(testing::Message() << text);
        TreeNodeView* node = Node(text);
        EXPECT_FALSE(node->FolderButton()->IsShown());
        EXPECT_TRUE(node->CheckBox()->IsShown());
        EXPECT_EQ(320, node->GetMinimumWidth());
        EXPECT_EQ(0xFF112233u, node->NodeTextColor());
        EXPECT_EQ(0xFF445566u, node->NodeHotTextColor());
        EXPECT_EQ(0xFF778899u, node->NodeSelectedTextColor());
        EXPECT_EQ(0xFFAABBCCu, node->NodeSelectedHotTextColor());
        // A is neither selected nor under the pointer, so its item button shows the plain item
        // text colour.
        EXPECT_EQ(0xFF112233u, node->ItemButton()->GetTextColor());
    }
    // Visibility and width reach a node added later; colours only the rows there were.
    TreeNodeView* later = Node(L"B11");
    EXPECT_FALSE(later->FolderButton()->IsShown());
    EXPECT_TRUE(later->CheckBox()->IsShown());
    EXPECT_EQ(320, later->GetMinimumWidth());
    EXPECT_EQ(0u, later->NodeTextColor());
    // The item colours are the tree's, not the list's shared row record.
    EXPECT_NE(0xFF112233u, tree->ListInfo()->textColor);
}

TEST_F(TreeTest, ANodesAttributesReachItsPartsAndItsTextColourFollowsItsState)
{
    // Each `...attr` attribute passes its quoted attributes on to one part of node A: `horizattr`
    // to the item strip, `checkboxattr` to the check box, `itemattr` to the item button,
    // `folderattr` to the folder button and `dotlineattr` to the indent line.
    ASSERT_TRUE(BuildTree(L"<Window><TreeView><TreeNode text=\"A\" itemtextcolor=\"#FF000011\" "
                          L"itemhottextcolor=\"#FF000022\" selitemtextcolor=\"#FF000033\" "
                          L"selitemhottextcolor=\"#FF000044\" horizattr=\"childpadding=&quot;3&quot;\" "
                          L"checkboxattr=\"name=&quot;box&quot;\" itemattr=\"textcolor=&quot;#FF0000FF&quot;\" "
                          L"folderattr=\"width=&quot;12&quot;\" dotlineattr=\"width=&quot;6&quot;\">"
                          L"<TreeNode text=\"A1\"><TreeNode text=\"A11\"/></TreeNode></TreeNode>"
                          L"<TreeNode text=\"B\" selected=\"true\"/></TreeView></Window>"));
    TreeNodeView* a = Node(L"A");
    ASSERT_NE(nullptr, a);
    EXPECT_STREQ(L"A", a->ItemButton()->GetViewText().Text());
    EXPECT_EQ(3, a->ItemLayout()->GetChildSpacing());
    EXPECT_EQ(a->CheckBox(), host.FindViewByName(L"box"));
    EXPECT_EQ(12, a->FolderButton()->GetPresetWidth());
    // The levels below are indented from A's own strip.
    EXPECT_EQ(6, a->IndentLine()->GetPresetWidth());
    // Each level below adds 16 to A's width of 6: 22 for A1 and 38 for A11. In the default layout
    // the same rule gives 2, 18 and 34.
    EXPECT_EQ(22, Node(L"A1")->IndentLine()->GetPresetWidth());
    EXPECT_EQ(38, Node(L"A11")->IndentLine()->GetPresetWidth());
    // "itemattr" came after "itemtextcolor".
    EXPECT_EQ(0xFF0000FFu, a->ItemButton()->GetTextColor());
    // B's `selected` attribute took the selection at build time, so A starts unselected.
    EXPECT_EQ(Node(L"B"), tree->ChildAt(tree->SelectedIndex()));

    struct Step { const char* what; void (*act)(TreeNodeView* node, TreeView* tree); uint32_t color; };
    // The order matters. Selecting row 0 selects A. The pointer entering and leaving switches
    // between the selected and selected-hot colours. Selecting row 3, which is B in the rows A,
    // A1, A11, B, deselects A. The last two steps then check the hot and plain colours.
    const Step kSteps[] = {
        {"selected", [](TreeNodeView*, TreeView* t) { EXPECT_TRUE(t->SelectItem(0, false, false)); }, 0xFF000033u},
        {"selected under the pointer", [](TreeNodeView* n, TreeView*) {
             // The pointer is simulated: a ViewEvent is sent straight to the node instead of
             // moving the system pointer.
             ViewEvent e; e.Kind = ViewEventKind::PointerEntered; e.Target = n; n->HandleEvent(e); }, 0xFF000044u},
        {"selected, pointer gone", [](TreeNodeView* n, TreeView*) {
             ViewEvent e; e.Kind = ViewEventKind::PointerLeft; e.Target = n; n->HandleEvent(e); }, 0xFF000033u},
        {"deselected", [](TreeNodeView*, TreeView* t) { EXPECT_TRUE(t->SelectItem(3, false, false)); }, 0xFF000011u},
        {"under the pointer", [](TreeNodeView* n, TreeView*) {
             ViewEvent e; e.Kind = ViewEventKind::PointerEntered; e.Target = n; n->HandleEvent(e); }, 0xFF000022u},
        {"pointer gone", [](TreeNodeView* n, TreeView*) {
             ViewEvent e; e.Kind = ViewEventKind::PointerLeft; e.Target = n; n->HandleEvent(e); }, 0xFF000011u},
    };
    // Every step checks the item button's text colour, not the node's stored colours.
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.what);
        step.act(a, tree);
        EXPECT_EQ(step.color, a->ItemButton()->GetTextColor());
    }
}

TEST_F(TreeTest, AGroupANodeGivesItsItemButtonReachesTheNodesBuiltInsideIt)
{
    ASSERT_TRUE(BuildTree(L"<Window><TreeView><TreeNode text=\"A\" itemattr=\"group=&quot;g&quot;\">"
                          L"<TreeNode text=\"A1\"><TreeNode text=\"A11\"/></TreeNode><TreeNode text=\"A2\"/></TreeNode>"
                          L"<TreeNode text=\"B\"/></TreeView></Window>"));
    struct Case { const wchar_t* node; const wchar_t* group; };
    // The group is given on A's item button alone, yet it reaches each node built inside A. B,
    // outside A, has no group name.
    const Case kCases[] = {{L"A", L"g"}, {L"A1", L"g"}, {L"A11", L"g"}, {L"A2", L"g"}, {L"B", L""}};
    for (const Case& c : kCases) {
        // The row count in the trace tells a missing node apart from a wrong group.
        SCOPED_TRACE(testing::Message() << Rows().size() << " rows, node " << testing::PrintToString(std::wstring(c.node)));
        ASSERT_NE(nullptr, Node(c.node));
        EXPECT_STREQ(c.group, Node(c.node)->ItemButton()->GroupName().Text());
    }
    // Joined for real once the tree is attached: the four item buttons are one group.
    PtrArray* members = host.OptionGroupMembers(L"g");
    ASSERT_NE(nullptr, members);
    EXPECT_EQ(4, members->Size());
}

} // namespace
