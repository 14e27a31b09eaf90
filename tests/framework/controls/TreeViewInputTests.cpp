// The tree under the system's own pointer and keyboard: a click on a folder button folds and
// unfolds, a click on a check box checks the subtree, a double click on a node toggles its
// folder, and Left, Right and Space fold, walk and check from the selected node, and a letter
// finds a node by its text.

#include "framework/controls/TreeView.h"

#include <gtest/gtest.h>

#include "support/views/RealKeyboard.h"
#include "support/views/RealPointer.h"
#include "tests/framework/controls/TreeFixture.h"

using namespace DIDizozodor;
using namespace HostTest;

namespace {

using Texts = std::vector<std::wstring>;

class TreeInputTest : public TreeTest {
protected:
    void SetUp() override
    {
        TreeTest::SetUp();
        tree->SetCheckBoxesShown(true);
        ::SetForegroundWindow(window.Handle());
        Layout();
        PumpMessages();
        log.Clear();
    }
    // A click in the middle of the view as it lies now, or `dx` pixels beside it: a second
    // click on the spot of the first would make a double click.
    bool Click(BaseView* view, int dx = 0)
    {
        Layout();
        POINT point = Middle(view->GetBounds());
        point.x += dx;
        RealPointer pointer;
        return pointer.MoveTo(Screen(point)).Press().Release().Send();
    }
    std::wstring SelectedText() const
    {
        return tree->SelectedIndex() >= 0 ? TextOf(tree->ChildAt(tree->SelectedIndex())) : L"";
    }
};

TEST_F(TreeInputTest, AClickOnAFolderButtonFoldsTheSubtreeAndAnotherUnfoldsIt)
{
    ASSERT_TRUE(tree->SelectItem(3, false, false));
    struct Step { const wchar_t* folder; int dx; Texts shown; };
    const Step kSteps[] = {
        {L"A1", 0, {L"A", L"A1", L"A2", L"B", L"B1"}},
        {L"A", -4, {L"A", L"B", L"B1"}},
        // A1 was folded on its own and stays so.
        {L"A", 4, {L"A", L"A1", L"A2", L"B", L"B1"}},
        {L"A1", 0, {L"A", L"A1", L"A11", L"A12", L"A2", L"B", L"B1"}},
    };
    for (const Step& step : kSteps) {
        SCOPED_TRACE(testing::Message() << step.folder << " " << step.shown.size());
        ASSERT_TRUE(Click(Node(step.folder)->FolderButton(), step.dx));
        ASSERT_TRUE(PumpUntil([&] { return ShownRows() == step.shown; }));
    }
    // A12 went out of sight with the selection.
    EXPECT_EQ(-1, tree->SelectedIndex());
    EXPECT_EQ(0, log.CountOf(NotificationKind::kItemClick));
}

TEST_F(TreeInputTest, AClickOnACheckBoxChecksTheSubtreeAndAnotherClearsIt)
{
    ASSERT_TRUE(Click(Node(L"A1")->CheckBox()));
    ASSERT_TRUE(PumpUntil([&] { return CheckedRows() == Texts{L"A1", L"A11", L"A12"}; }));
    EXPECT_EQ((Texts{L"A11", L"A12", L"A1"}), CheckReports());
    log.Clear();
    ASSERT_TRUE(Click(Node(L"A1")->CheckBox(), 5));
    ASSERT_TRUE(PumpUntil([&] { return CheckedRows().empty(); }));
    EXPECT_EQ((Texts{L"A11", L"A12", L"A1"}), CheckReports());
}

TEST_F(TreeInputTest, ADoubleClickOnANodeTogglesItsFolderAndReportsBoth)
{
    Layout();
    const POINT text = Screen(Middle(Node(L"B")->ItemButton()->GetBounds()));
    RealPointer pointer;
    ASSERT_TRUE(pointer.MoveTo(text).Press().Release().Press().Release().Send());
    ASSERT_TRUE(PumpUntil([&] { return log.CountOf(NotificationKind::kItemDoubleClick) == 1; }));
    EXPECT_EQ((Texts{L"A", L"A1", L"A11", L"A12", L"A2", L"B"}), ShownRows());
    EXPECT_FALSE(Node(L"B")->IsExpanded());
    EXPECT_EQ(1, log.CountOf(NotificationKind::kItemActivate));
    EXPECT_EQ(L"B", SelectedText());
    // Away from the first pair, so that its last click and this pair's first make no pair.
    ASSERT_TRUE(pointer.MoveTo(POINT{text.x + 20, text.y}).Press().Release().Press().Release().Send());
    ASSERT_TRUE(PumpUntil([&] { return log.CountOf(NotificationKind::kItemDoubleClick) == 2; }));
    EXPECT_TRUE(Node(L"B1")->IsShown());
    EXPECT_TRUE(Node(L"B")->IsExpanded());
}

TEST_F(TreeInputTest, LeftRightAndSpaceFoldWalkAndCheckFromTheSelectedNode)
{
    ASSERT_TRUE(Click(Node(L"A1")->ItemButton()));
    ASSERT_TRUE(PumpUntil([&] { return SelectedText() == L"A1"; }));
    const Texts all = {L"A", L"A1", L"A11", L"A12", L"A2", L"B", L"B1"};
    const Texts a1Folded = {L"A", L"A1", L"A2", L"B", L"B1"};
    struct Step {
        const wchar_t* key;
        WORD virtualKey;
        const wchar_t* selected;
        Texts shown;
        Texts checked;
    };
    const Step kSteps[] = {
        {L"Left", VK_LEFT, L"A1", a1Folded, {}},
        {L"Left", VK_LEFT, L"A", a1Folded, {}},
        {L"Right", VK_RIGHT, L"A1", a1Folded, {}},
        {L"Right", VK_RIGHT, L"A1", all, {}},
        {L"Right", VK_RIGHT, L"A11", all, {}},
        // A leaf has nothing to fold: Left goes to its parent.
        {L"Left", VK_LEFT, L"A1", all, {}},
        {L"space", VK_SPACE, L"A1", all, {L"A1", L"A11", L"A12"}},
        {L"Down", VK_DOWN, L"A11", all, {L"A1", L"A11", L"A12"}},
        {L"space", VK_SPACE, L"A11", all, {L"A1", L"A12"}},
        {L"Home", VK_HOME, L"A", all, {L"A1", L"A12"}},
        {L"Left", VK_LEFT, L"A", {L"A", L"B", L"B1"}, {L"A1", L"A12"}},
        {L"Right", VK_RIGHT, L"A", all, {L"A1", L"A12"}},
        // A letter finds the next node whose text starts with it.
        {L"b", 'B', L"B", all, {L"A1", L"A12"}},
    };
    RealKeyboard keys;
    for (const Step& step : kSteps) {
        SCOPED_TRACE(testing::Message() << step.key << " to " << step.selected);
        ASSERT_TRUE(keys.Key(step.key, {step.virtualKey}).Send());
        // The key's release is awaited too: pressed again while the last press is still down,
        // it would not come through.
        ASSERT_TRUE(PumpUntil([&] {
            return SelectedText() == step.selected && ShownRows() == step.shown && CheckedRows() == step.checked
                && (::GetKeyState(step.virtualKey) & 0x8000) == 0;
        })) << "selected " << testing::PrintToString(SelectedText()) << " shown " << testing::PrintToString(ShownRows())
            << " focus " << (host.FocusView() != nullptr ? TextOf(host.FocusView()) : L"none") << " heard "
            << testing::PrintToString(log.Kinds()) << " fg " << (::GetForegroundWindow() == window.Handle());
    }
}

} // namespace
