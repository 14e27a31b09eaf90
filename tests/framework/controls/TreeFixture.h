#pragma once

// A tree view on a real window for the tree tests: the window at (40,40), 300 by 200 and
// taking double clicks as the panel's windows do, its whole client the tree, built by the
// layout builder from
//     A (A1 (A11, A12), A2), B (B1)
// so its rows are A, A1, A11, A12, A2, B, B1. Every notification is logged, and nodes are
// found by their text.

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/controls/ControlTags.h"
#include "framework/controls/TreeNodeView.h"
#include "framework/controls/TreeView.h"
#include "framework/core/portable/Delegate.h"
#include "framework/views/CheckBoxView.h"
#include "framework/views/LabelView.h"
#include "framework/views/OptionView.h"
#include "framework/views/ViewHost.h"
#include "framework/views/XMLLayoutBuilder.h"
#include "support/views/HandOver.h"
#include "support/views/NotificationLog.h"
#include "tests/framework/views/HostTestWindow.h"

namespace HostTest {

// The tree's hand-overs as the tests write them, on nodes they made with new: true (or the
// index after the rows) when the node was taken; a refused node stays the test's.
inline bool Place(DIDizozodor::TreeView& tree, DIDizozodor::BaseView* node)
{
    return tree.AddNode(std::unique_ptr<DIDizozodor::BaseView>(node)).release() == nullptr;
}
inline bool PlaceBefore(DIDizozodor::TreeView& tree, DIDizozodor::BaseView* node, DIDizozodor::BaseView* row)
{
    return tree.AddNodeBefore(std::unique_ptr<DIDizozodor::BaseView>(node), row).release() == nullptr;
}
inline int32_t PlaceAt(DIDizozodor::TreeView& tree, DIDizozodor::BaseView* node, int32_t index)
{
    std::unique_ptr<DIDizozodor::BaseView> held(node);
    const int32_t next = tree.AddNodeAt(held, index);
    (void)held.release();
    return next;
}
inline bool PlaceUnder(DIDizozodor::TreeNodeView& parent, DIDizozodor::BaseView* node)
{
    return parent.AddChildNode(std::unique_ptr<DIDizozodor::BaseView>(node)).release() == nullptr;
}

constexpr wchar_t kTreeLayout[] =
    L"<Window><TreeView>"
    L"<TreeNode text=\"A\"><TreeNode text=\"A1\"><TreeNode text=\"A11\"/><TreeNode text=\"A12\"/></TreeNode>"
    L"<TreeNode text=\"A2\"/></TreeNode>"
    L"<TreeNode text=\"B\"><TreeNode text=\"B1\"/></TreeNode>"
    L"</TreeView></Window>";

// The panel's windows ask for double clicks; the plain test window does not.
class DoubleClickTestWindow : public HostTestWindow {
public:
    using HostTestWindow::HostTestWindow;
    const wchar_t* ClassName() const override { return L"KorvelTreeTestWindow"; }
    uint32_t ClassStyle() const override { return CS_DBLCLKS; }
};

// Counts the views that die, through their destroy handlers.
struct DeathCount {
    int deaths = 0;
    bool Died(void*)
    {
        ++deaths;
        return true;
    }
    void Watch(DIDizozodor::BaseView* view)
    {
        (void)view->destroyHandlers.AddDelegate(DIDizozodor::CDelegate<DeathCount, DeathCount>(this, &DeathCount::Died));
    }
};

class TreeTest : public ::testing::Test {
public:
    void SetUp() override
    {
        ParkRealCursor();
        DIDizozodor::InstallControlTags();
        ASSERT_NE(nullptr, window.Create(40, 40, 300, 200));
        host.AttachWindow(window.Handle());
        ASSERT_TRUE(BuildTree(kTreeLayout));
    }
    void TearDown() override
    {
        ParkRealCursor();
        PumpMessages();
    }

    // Replaces the window's tree with one built from the layout.
    bool BuildTree(const wchar_t* layout)
    {
        DIDizozodor::XMLLayoutBuilder builder;
        std::unique_ptr<DIDizozodor::BaseView> root = builder.LoadLayout(layout, nullptr, &host);
        tree = root != nullptr ? static_cast<DIDizozodor::TreeView*>(root->QueryViewInterface(L"TreeView")) : nullptr;
        if (tree == nullptr || !host.AttachRoot(std::move(root)))
            return false;
        Layout();
        PumpMessages();
        log.Clear();
        return true;
    }
    // A node that belongs to no tree, with child nodes named in the layout's shorthand.
    static DIDizozodor::TreeNodeView* MakeNode(const wchar_t* text)
    {
        auto* node = new DIDizozodor::TreeNodeView;
        node->ApplyAttribute(L"text", text);
        return node;
    }
    // X (X1 (X11), X2), out of any tree.
    static DIDizozodor::TreeNodeView* MakeSubtreeX()
    {
        DIDizozodor::TreeNodeView* x = MakeNode(L"X");
        DIDizozodor::TreeNodeView* x1 = MakeNode(L"X1");
        EXPECT_TRUE(PlaceUnder(*x1, MakeNode(L"X11")));
        EXPECT_TRUE(PlaceUnder(*x, x1));
        EXPECT_TRUE(PlaceUnder(*x, MakeNode(L"X2")));
        return x;
    }
    static std::wstring TextOf(DIDizozodor::BaseView* row)
    {
        DIDizozodor::TreeNodeView* node = DIDizozodor::AsTreeNode(row);
        return node != nullptr ? node->ItemButton()->GetViewText().Text() : row->GetViewText().Text();
    }
    // The node of the tree with the text; none when there is no such row.
    DIDizozodor::TreeNodeView* Node(const std::wstring& text) const
    {
        for (int i = 0; i < tree->ChildCount(); ++i) {
            if (TextOf(tree->ChildAt(i)) == text)
                return DIDizozodor::AsTreeNode(tree->ChildAt(i));
        }
        return nullptr;
    }
    std::vector<std::wstring> Rows() const
    {
        std::vector<std::wstring> rows;
        for (int i = 0; i < tree->ChildCount(); ++i)
            rows.push_back(TextOf(tree->ChildAt(i)));
        return rows;
    }
    std::vector<std::wstring> ShownRows() const
    {
        std::vector<std::wstring> rows;
        for (int i = 0; i < tree->ChildCount(); ++i) {
            if (tree->ChildAt(i)->IsShown())
                rows.push_back(TextOf(tree->ChildAt(i)));
        }
        return rows;
    }
    std::vector<std::wstring> CheckedRows() const
    {
        std::vector<std::wstring> rows;
        for (int i = 0; i < tree->ChildCount(); ++i) {
            DIDizozodor::TreeNodeView* node = DIDizozodor::AsTreeNode(tree->ChildAt(i));
            if (node != nullptr && node->IsChecked())
                rows.push_back(TextOf(node));
        }
        return rows;
    }
    // The texts of the nodes whose check box reported a change, in order.
    std::vector<std::wstring> CheckReports() const
    {
        std::vector<std::wstring> texts;
        for (const HeardNotification& heard : log.heard) {
            if (heard.kind != L"selectchanged")
                continue;
            for (int i = 0; i < tree->ChildCount(); ++i) {
                DIDizozodor::TreeNodeView* node = DIDizozodor::AsTreeNode(tree->ChildAt(i));
                if (node != nullptr && heard.source == node->CheckBox())
                    texts.push_back(TextOf(node));
            }
        }
        return texts;
    }
    // The node's child nodes by text.
    static std::vector<std::wstring> ChildTexts(DIDizozodor::TreeNodeView* node)
    {
        std::vector<std::wstring> texts;
        for (int i = 0; i < node->ChildNodeCount(); ++i)
            texts.push_back(TextOf(node->ChildNodeAt(i)));
        return texts;
    }
    // Lays out what asked for it, as the next paint would.
    void Layout()
    {
        ::InvalidateRect(window.Handle(), nullptr, FALSE);
        ::UpdateWindow(window.Handle());
    }
    POINT Screen(POINT client) const
    {
        ::ClientToScreen(window.Handle(), &client);
        return client;
    }
    static POINT Middle(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

    // Before the host, so that it outlives every view the host deletes.
    DeathCount deaths;
    DIDizozodor::ViewHost host;
    DoubleClickTestWindow window{host};
    NotificationLog log{host};
    DIDizozodor::TreeView* tree = nullptr;
};

} // namespace HostTest
