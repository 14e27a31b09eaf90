// The tree's rows as nodes: a layout builds every node depth-first with its indentation,
// inserts place a node's whole subtree and tell every node its tree, removals detach a node
// and take its whole subtree, and nodes that never reach a tree take their children along
// when they go.

#include "framework/controls/TreeView.h"

#include <gtest/gtest.h>

#include "framework/controls/ListHeaderItemView.h"
#include "framework/controls/ListHeaderView.h"
#include "framework/views/VerticalLayout.h"
#include "framework/views/ViewNames.h"
#include "tests/framework/controls/TreeFixture.h"
#include "support/views/HandOver.h"

using namespace DIDizozodor;
using namespace HostTest;

namespace {

using Texts = std::vector<std::wstring>;

TEST_F(TreeTest, ALayoutBuildsEveryNodeDepthFirstIndentedByItsDepth)
{
    EXPECT_EQ((Texts{L"A", L"A1", L"A11", L"A12", L"A2", L"B", L"B1"}), Rows());
    EXPECT_STREQ(L"TreeView", tree->GetTypeName());
    EXPECT_FALSE(tree->HeaderView()->IsShown());
    struct Case { const wchar_t* node; const wchar_t* parent; bool indented; int indent; };
    const Case kCases[] = {
        {L"A", nullptr, false, 2}, {L"A1", L"A", true, 18}, {L"A11", L"A1", true, 34},
        {L"A12", L"A1", true, 34}, {L"A2", L"A", true, 18}, {L"B", nullptr, false, 2},
        // The children of the last node: the tree received them with it.
        {L"B1", L"B", true, 18},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.node);
        TreeNodeView* node = Node(c.node);
        ASSERT_NE(nullptr, node);
        EXPECT_STREQ(L"TreeNodeView", node->GetTypeName());
        EXPECT_EQ(node, node->QueryViewInterface(ViewInterfaceName::kTreeNode));
        EXPECT_EQ(tree, node->OwnerTree());
        EXPECT_EQ(c.parent == nullptr ? nullptr : Node(c.parent), node->ParentNode());
        EXPECT_EQ(c.indented, node->IndentLine()->IsShown());
        EXPECT_EQ(c.indent, node->IndentLine()->GetPresetWidth());
        EXPECT_TRUE(node->IsShown());
        EXPECT_EQ(18, node->GetBoundsHeight());
    }
    EXPECT_EQ((Texts{L"A1", L"A2"}), ChildTexts(Node(L"A")));
    // Laid out as a strip: the text starts after the folder button of its level.
    EXPECT_EQ(Node(L"A11")->GetBounds().left + 34 + 18, Node(L"A11")->ItemButton()->GetBounds().left);
}

TEST_F(TreeTest, ATreeNodeOutsideATreeEndsItsLevelAndOtherViewsJoinTheNode)
{
    XMLLayoutBuilder builder;
    std::unique_ptr<BaseView> root(builder.LoadLayout(L"<Window><VerticalLayout><Label name=\"before\"/><TreeNode text=\"x\"/><Label name=\"after\"/>"
        L"</VerticalLayout></Window>",
        nullptr, &host));
    ASSERT_NE(nullptr, root.get());
    auto* layout = static_cast<IViewContainer*>(root->QueryViewInterface(ViewInterfaceName::kIContainer));
    ASSERT_EQ(1, layout->ChildCount());
    EXPECT_STREQ(L"before", layout->ChildAt(0)->GetViewName().Text());

    ASSERT_TRUE(BuildTree(L"<Window><TreeView><TreeNode text=\"A\"><Label name=\"extra\"/>"
                          L"<TreeNode text=\"A1\"/></TreeNode></TreeView></Window>"));
    EXPECT_EQ((Texts{L"A", L"A1"}), Rows());
    EXPECT_EQ(Node(L"A"), host.FindViewByName(L"extra")->GetParentView());
}

TEST_F(TreeTest, InsertedNodesBringTheirSubtreesAndLearnTheirTree)
{
    struct Case {
        const char* how;
        bool (*insert)(TreeTest& t, TreeNodeView* x);
        Texts rows;
    };
    const Case kCases[] = {
        {"AddNodeAt before B", [](TreeTest& t, TreeNodeView* x) { return PlaceAt(*t.tree, x, 5) == 9; },
         {L"A", L"A1", L"A11", L"A12", L"A2", L"X", L"X1", L"X11", L"X2", L"B", L"B1"}},
        {"AddNodeAt past the last row", [](TreeTest& t, TreeNodeView* x) { return PlaceAt(*t.tree, x, 7) == 11; },
         {L"A", L"A1", L"A11", L"A12", L"A2", L"B", L"B1", L"X", L"X1", L"X11", L"X2"}},
        {"AddNodeBefore A", [](TreeTest& t, TreeNodeView* x) { return PlaceBefore(*t.tree, x, t.Node(L"A")); },
         {L"X", L"X1", L"X11", L"X2", L"A", L"A1", L"A11", L"A12", L"A2", L"B", L"B1"}},
        {"the tree's InsertChild", [](TreeTest& t, TreeNodeView* x) { return HandOverAt(*t.tree, x, 5); },
         {L"A", L"A1", L"A11", L"A12", L"A2", L"X", L"X1", L"X11", L"X2", L"B", L"B1"}},
        {"A's InsertChild at 0", [](TreeTest& t, TreeNodeView* x) { return HandOverAt(*t.Node(L"A"), x, 0); },
         {L"A", L"X", L"X1", L"X11", L"X2", L"A1", L"A11", L"A12", L"A2", L"B", L"B1"}},
        // Appended after A's whole subtree, as its record says, not right under A.
        {"A's InsertChild past its children", [](TreeTest& t, TreeNodeView* x) { return HandOverAt(*t.Node(L"A"), x, 9); },
         {L"A", L"A1", L"A11", L"A12", L"A2", L"X", L"X1", L"X11", L"X2", L"B", L"B1"}},
        // B's subtree ends at the last row.
        {"B's AppendChild", [](TreeTest& t, TreeNodeView* x) { return HandOver(*t.Node(L"B"), x); },
         {L"A", L"A1", L"A11", L"A12", L"A2", L"B", L"B1", L"X", L"X1", L"X11", L"X2"}},
        {"B1's AddChildNode", [](TreeTest& t, TreeNodeView* x) { return PlaceUnder(*t.Node(L"B1"), x); },
         {L"A", L"A1", L"A11", L"A12", L"A2", L"B", L"B1", L"X", L"X1", L"X11", L"X2"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.how);
        ASSERT_TRUE(BuildTree(kTreeLayout));
        TreeNodeView* x = MakeSubtreeX();
        ASSERT_TRUE(c.insert(*this, x));
        EXPECT_EQ(c.rows, Rows());
        for (const wchar_t* text : {L"X", L"X1", L"X11", L"X2"}) {
            SCOPED_TRACE(testing::Message() << text);
            ASSERT_NE(nullptr, Node(text));
            EXPECT_EQ(tree, Node(text)->OwnerTree());
            EXPECT_EQ(Node(text)->RowIndex(), tree->IndexOfChild(Node(text)));
        }
        const int depth = x->ParentNode() == nullptr ? 0 : x->ParentNode() == Node(L"B1") ? 2 : 1;
        EXPECT_EQ(2 + 16 * (depth + 1), Node(L"X1")->IndentLine()->GetPresetWidth());
        EXPECT_EQ(2 + 16 * (depth + 2), Node(L"X11")->IndentLine()->GetPresetWidth());
        // Hooked like every other node: folding X hides its subtree.
        tree->SetNodeExpanded(x, false);
        EXPECT_FALSE(Node(L"X11")->IsShown());
        EXPECT_FALSE(Node(L"X2")->IsShown());
    }
}

TEST_F(TreeTest, RefusedInsertsLeaveNoRecordAndNoRow)
{
    TreeNodeView* a = Node(L"A");
    LabelView label;
    EXPECT_EQ(-1, PlaceAt(*tree, &label, 0));
    EXPECT_FALSE(HandOverAt(*a, &label, 0));
    EXPECT_FALSE(PlaceBefore(*tree, Node(L"A1"), nullptr));

    std::unique_ptr<TreeNodeView> loose(MakeNode(L"L"));
    EXPECT_EQ(-1, PlaceAt(*tree, loose.get(), 8));
    EXPECT_EQ(-1, PlaceAt(*tree, loose.get(), -1));
    EXPECT_FALSE(PlaceBefore(*tree, loose.get(), &label));
    // Already a node of the tree, or above the node it would join.
    EXPECT_FALSE(PlaceUnder(*Node(L"B"), Node(L"A1")));
    EXPECT_FALSE(PlaceUnder(*Node(L"A1"), a));
    EXPECT_FALSE(PlaceUnder(*a, a));
    EXPECT_EQ(-1, PlaceAt(*tree, Node(L"B1"), 0));

    // A node some other container holds cannot become a row; A keeps no record of it.
    VerticalLayout elsewhere;
    TreeNodeView* held = MakeNode(L"H");
    ASSERT_TRUE(HandOver(elsewhere, held));
    EXPECT_FALSE(HandOverAt(*a, held, 0));
    EXPECT_FALSE(PlaceUnder(*a, held));
    EXPECT_EQ(nullptr, held->ParentNode());
    EXPECT_EQ(nullptr, held->OwnerTree());

    EXPECT_EQ((Texts{L"A1", L"A2"}), ChildTexts(a));
    EXPECT_EQ((Texts{L"A", L"A1", L"A11", L"A12", L"A2", L"B", L"B1"}), Rows());
    EXPECT_EQ(nullptr, loose->OwnerTree());
}

TEST_F(TreeTest, RemovingANodeDetachesItAndTakesItsWholeSubtree)
{
    struct Case {
        const char* how;
        bool (*remove)(TreeTest& t);
        Texts rows;
        const wchar_t* parent;
        Texts parentChildren;
        int deaths;
    };
    const Case kCases[] = {
        {"RemoveNode(A1)", [](TreeTest& t) { return t.tree->RemoveNode(t.Node(L"A1")); },
         {L"A", L"A2", L"B", L"B1"}, L"A", {L"A2"}, 3},
        {"A's RemoveChildNode(A1)", [](TreeTest& t) { return t.Node(L"A")->RemoveChildNode(t.Node(L"A1")); },
         {L"A", L"A2", L"B", L"B1"}, L"A", {L"A2"}, 3},
        {"the tree's RemoveChildAt on A1", [](TreeTest& t) { return t.tree->RemoveChildAt(1); },
         {L"A", L"A2", L"B", L"B1"}, L"A", {L"A2"}, 3},
        // A row without child nodes is removed too, and its parent forgets it.
        {"the tree's RemoveChildAt on A12", [](TreeTest& t) { return t.tree->RemoveChildAt(3); },
         {L"A", L"A1", L"A11", L"A2", L"B", L"B1"}, L"A1", {L"A11"}, 1},
        {"the tree's RemoveChild(A)", [](TreeTest& t) { return t.tree->RemoveChild(t.Node(L"A")); },
         {L"B", L"B1"}, L"B", {L"B1"}, 5},
        {"A1's RemoveChild(A11)", [](TreeTest& t) { return t.Node(L"A1")->RemoveChild(t.Node(L"A11")); },
         {L"A", L"A1", L"A12", L"A2", L"B", L"B1"}, L"A1", {L"A12"}, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.how);
        ASSERT_TRUE(BuildTree(kTreeLayout));
        tree->SetCheckBoxesShown(true);
        const int before = deaths.deaths;
        std::vector<TreeNodeView*> nodes;
        for (int i = 0; i < tree->ChildCount(); ++i) {
            deaths.Watch(tree->ChildAt(i));
            nodes.push_back(AsTreeNode(tree->ChildAt(i)));
        }
        ASSERT_TRUE(c.remove(*this));
        EXPECT_EQ(c.rows, Rows());
        EXPECT_EQ(c.parentChildren, ChildTexts(Node(c.parent)));
        // The host deletes removed rows later, in its own order: until then they name no
        // node, so none reaches a freed one as it goes.
        for (TreeNodeView* node : nodes) {
            if (tree->IndexOfChild(node) >= 0)
                continue;
            EXPECT_EQ(nullptr, node->ParentNode());
            EXPECT_EQ(0, node->ChildNodeCount());
            EXPECT_EQ(nullptr, node->OwnerTree());
        }
        ASSERT_TRUE(PumpUntil([&] { return deaths.deaths == before + c.deaths; }));
        // Folding and checking reach only the nodes that are left.
        for (int i = 0; i < tree->ChildCount(); ++i)
            tree->SetNodeExpanded(AsTreeNode(tree->ChildAt(i)), false);
        EXPECT_TRUE(tree->SetChildrenChecked(true, nullptr));
        EXPECT_EQ(c.rows, CheckedRows());
        tree->SetChildrenShown(false, nullptr);
        EXPECT_TRUE(ShownRows().empty());
    }
    EXPECT_FALSE(tree->RemoveChildAt(7));
    EXPECT_FALSE(tree->RemoveNode(nullptr));
}

TEST_F(TreeTest, RemovingTheSubtreeOfTheSelectionSelectsTheRowThatTookItsPlaceOnce)
{
    ASSERT_TRUE(tree->SelectItem(2, false, false));
    ASSERT_TRUE(tree->RemoveNode(Node(L"A1")));
    EXPECT_EQ(Node(L"A2"), tree->ChildAt(tree->SelectedIndex()));
    EXPECT_EQ((Texts{L"itemselect"}), log.Kinds());
    EXPECT_TRUE(Node(L"A2")->IsItemSelected());
    tree->RemoveAllChildren();
    EXPECT_EQ(0, tree->ChildCount());
    EXPECT_EQ(-1, tree->SelectedIndex());
}

TEST_F(TreeTest, NodesThatNeverReachATreeTakeTheirChildrenAlong)
{
    TreeNodeView* x = MakeSubtreeX();
    deaths.Watch(x);
    deaths.Watch(x->ChildNodeAt(0));
    deaths.Watch(x->ChildNodeAt(0)->ChildNodeAt(0));
    deaths.Watch(x->ChildNodeAt(1));
    EXPECT_TRUE(x->RemoveChildNode(x->ChildNodeAt(0)));
    EXPECT_EQ(2, deaths.deaths);
    EXPECT_EQ((Texts{L"X2"}), ChildTexts(x));
    // Refused by the tree, the node stays its caller's, children and all.
    EXPECT_EQ(-1, PlaceAt(*tree, x, 99));
    EXPECT_EQ(nullptr, Node(L"X2"));
    EXPECT_EQ(x, x->ChildNodeAt(0)->ParentNode());
    delete x;
    EXPECT_EQ(4, deaths.deaths);

    // A tree that goes takes every node; the nodes do not reach each other on the way.
    for (int i = 0; i < tree->ChildCount(); ++i)
        deaths.Watch(tree->ChildAt(i));
    ASSERT_TRUE(host.AttachRoot(Owned(new VerticalLayout)));
    ASSERT_TRUE(PumpUntil([&] { return deaths.deaths == 4 + 7; }));
}

TEST_F(TreeTest, RowsCannotBeMovedOutOfTheirSubtrees)
{
    ASSERT_TRUE(tree->SelectItem(2, false, false));
    struct Case {
        const wchar_t* row;
        int32_t to;
        bool moved;
    };
    const Case kCases[] = {
        // A child above its parent, a parent below its children, a leaf into another
        // subtree, a whole top-level node, out of range, and a move to where it is.
        {L"A1", 0, false}, {L"A", 6, false}, {L"A11", 5, false}, {L"B1", 1, false},
        {L"B", 0, false},  {L"A2", 9, false}, {L"A2", 4, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.row << " to " << c.to);
        EXPECT_EQ(c.moved, tree->MoveChildTo(Node(c.row), c.to));
        EXPECT_EQ((Texts{L"A", L"A1", L"A11", L"A12", L"A2", L"B", L"B1"}), Rows());
        EXPECT_EQ(Node(L"A11"), tree->ChildAt(tree->SelectedIndex()));
    }
    LabelView stranger;
    EXPECT_FALSE(tree->MoveChildTo(&stranger, 0));
    // Header items are no rows: they still move as in any list.
    auto* first = new ListHeaderItemView;
    auto* second = new ListHeaderItemView;
    ASSERT_TRUE(HandOver(*tree, first));
    ASSERT_TRUE(HandOver(*tree, second));
    EXPECT_TRUE(tree->MoveChildTo(second, 0));
    EXPECT_EQ(second, tree->HeaderView()->ChildAt(0));
    // Still a tree: folding A hides its whole subtree.
    tree->SetNodeExpanded(Node(L"A"), false);
    EXPECT_EQ((Texts{L"A", L"B", L"B1"}), ShownRows());
}

TEST_F(TreeTest, ANodeMadeWithAParentIsItsLastChildAndGoesNowhereElse)
{
    // Made under a node of the tree: its row follows the parent's subtree at once.
    TreeNodeView* c = TreeNodeView::MakeChildOf(*Node(L"A1"));
    ASSERT_NE(nullptr, c);
    c->ApplyAttribute(L"text", L"C");
    EXPECT_EQ((Texts{L"A", L"A1", L"A11", L"A12", L"C", L"A2", L"B", L"B1"}), Rows());
    EXPECT_EQ((Texts{L"A11", L"A12", L"C"}), ChildTexts(Node(L"A1")));
    EXPECT_EQ(Node(L"A1"), c->ParentNode());
    EXPECT_EQ(tree, c->OwnerTree());
    EXPECT_EQ(34, c->IndentLine()->GetPresetWidth());
    // Made under a node of no tree: recorded only, and it goes with its parent.
    TreeNodeView* p = MakeNode(L"P");
    TreeNodeView* q = TreeNodeView::MakeChildOf(*p);
    ASSERT_NE(nullptr, q);
    q->ApplyAttribute(L"text", L"Q");
    EXPECT_EQ((Texts{L"Q"}), ChildTexts(p));
    EXPECT_EQ(nullptr, q->OwnerTree());
    EXPECT_EQ(18, q->IndentLine()->GetPresetWidth());

    // A second tree, and nodes of both, none of which may take either node a second time.
    TreeView other;
    TreeNodeView* z = MakeNode(L"Z");
    ASSERT_TRUE(Place(other, z));
    // Each way in, given the tree, the other tree, Z and the node made with a parent.
    using Insert = bool (*)(TreeTest&, TreeView&, TreeNodeView*, TreeNodeView*);
    struct Attempt {
        const char* how;
        Insert insert;
    };
    const Attempt kAttempts[] = {
        {"other AddNode", [](TreeTest&, TreeView& o, TreeNodeView*, TreeNodeView* n) { return Place(o, n); }},
        {"other AddNodeAt",
         [](TreeTest&, TreeView& o, TreeNodeView*, TreeNodeView* n) { return PlaceAt(o, n, 0) >= 0; }},
        {"other AddNodeBefore",
         [](TreeTest&, TreeView& o, TreeNodeView* z, TreeNodeView* n) { return PlaceBefore(o, n, z); }},
        {"other InsertChild", [](TreeTest&, TreeView& o, TreeNodeView*, TreeNodeView* n) { return HandOverAt(o, n, 0); }},
        {"Z AddChildNode", [](TreeTest&, TreeView&, TreeNodeView* z, TreeNodeView* n) { return PlaceUnder(*z, n); }},
        {"Z InsertChild", [](TreeTest&, TreeView&, TreeNodeView* z, TreeNodeView* n) { return HandOverAt(*z, n, 0); }},
        {"tree AddNode", [](TreeTest& t, TreeView&, TreeNodeView*, TreeNodeView* n) { return Place(*t.tree, n); }},
        {"tree AddNodeAt",
         [](TreeTest& t, TreeView&, TreeNodeView*, TreeNodeView* n) { return PlaceAt(*t.tree, n, 0) >= 0; }},
        {"B AppendChild",
         [](TreeTest& t, TreeView&, TreeNodeView*, TreeNodeView* n) { return HandOver(*t.Node(L"B"), n); }},
        {"A1 again",
         [](TreeTest& t, TreeView&, TreeNodeView*, TreeNodeView* n) { return PlaceUnder(*t.Node(L"A1"), n); }},
    };
    for (const Attempt& attempt : kAttempts) {
        for (TreeNodeView* made : {c, q}) {
            SCOPED_TRACE(testing::Message() << attempt.how << " " << TextOf(made));
            TreeNodeView* parent = made->ParentNode();
            EXPECT_FALSE(attempt.insert(*this, other, z, made));
            EXPECT_EQ(parent, made->ParentNode());
            EXPECT_EQ(made == c ? tree : nullptr, made->OwnerTree());
        }
    }
    EXPECT_EQ((Texts{L"A", L"A1", L"A11", L"A12", L"C", L"A2", L"B", L"B1"}), Rows());
    EXPECT_EQ((Texts{L"A11", L"A12", L"C"}), ChildTexts(Node(L"A1")));
    EXPECT_EQ((Texts{L"Q"}), ChildTexts(p));
    ASSERT_EQ(1, other.ChildCount());
    EXPECT_EQ(0, z->ChildNodeCount());

    // Removing the parent takes the node along; the parent of no tree deletes it.
    ASSERT_TRUE(tree->RemoveNode(Node(L"A1")));
    EXPECT_EQ((Texts{L"A", L"A2", L"B", L"B1"}), Rows());
    const int before = deaths.deaths;
    deaths.Watch(q);
    delete p;
    EXPECT_EQ(before + 1, deaths.deaths);
}

} // namespace
