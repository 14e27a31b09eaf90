// The list under the system's own pointer and keyboard: a click selects after "itemclick",
// arrow keys and End move the selection from the focused row, the wheel scrolls, and a real
// drag of a column separator resizes the column.

#include "framework/controls/ListView.h"

#include <gtest/gtest.h>

#include "support/views/RealKeyboard.h"
#include "support/views/RealPointer.h"
#include "tests/framework/controls/ListFixture.h"

using namespace DIDizozodor;
using namespace HostTest;

namespace {

// Puts the list under real input. It has two captioned columns, 100 and 150 wide, and 30 rows of
// 20 pixels, 600 pixels in all, which is far more than the 200-pixel client shows, so the rows can
// scroll.
class ListInputTest : public ListTest {
protected:
    void SetUp() override
    {
        ListTest::SetUp();
        list->ConfigureScrollBars(true, false);
        first = AddColumn(100, L"name");
        AddColumn(150, L"value");
        AddRows(30);
        ::SetForegroundWindow(window.Handle());
        // Lays out and pumps before clearing the log, so every row has bounds before RowPoint
        // reads them and setup's own notifications are not counted.
        Layout();
        PumpMessages();
        log.Clear();
    }
    // The middle of row `index` as it lies now, on the screen.
    POINT RowPoint(int index) const
    {
        // Reads the bounds at the moment of the call, so after a scroll the point follows the row;
        // Screen then turns the client point into screen coordinates.
        const RECT& r = Row(index)->GetBounds();
        return Screen((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }

    ListHeaderItemView* first = nullptr;
};

TEST_F(ListInputTest, AClickSelectsAfterItemClickAndKeysMoveTheSelectionOn)
{
    RealPointer pointer;
    // Real input passes through the system's message queue, so the test pumps until the
    // notification arrives instead of checking at once.
    ASSERT_TRUE(pointer.MoveTo(RowPoint(2)).Press().Release().Send());
    ASSERT_TRUE(PumpUntil([&] { return log.CountOf(NotificationKind::kItemSelect) == 1; }));
    EXPECT_EQ((std::vector<std::wstring>{L"itemclick", L"itemselect"}), log.Kinds());
    EXPECT_EQ(2, list->SelectedIndex());
    EXPECT_EQ(Row(2), host.FocusView());

    RealKeyboard keys;
    // Two Down presses from the focused row 2 land on 4; End then goes to the last index, 29.
    ASSERT_TRUE(keys.Key(L"Down", {VK_DOWN}).Key(L"Down", {VK_DOWN}).Send());
    ASSERT_TRUE(PumpUntil([&] { return list->SelectedIndex() == 4; }));
    ASSERT_TRUE(keys.Key(L"End", {VK_END}).Send());
    ASSERT_TRUE(PumpUntil([&] { return list->SelectedIndex() == 29; }));
    // The last row was scrolled into the band.
    EXPECT_EQ(list->BodyView()->VisibleBand().bottom, Row(29)->GetBounds().bottom);
    EXPECT_EQ(std::vector<int>{29}, ShownSelected());
}

TEST_F(ListInputTest, TheWheelScrollsTheRowsAndLeavesTheSelection)
{
    // The selection is set before the wheel so the test can show that scrolling leaves it alone.
    ASSERT_TRUE(list->SelectItem(0, false, false));
    const int top = Row(0)->GetBounds().top;
    RealPointer pointer;
    ASSERT_TRUE(pointer.MoveTo(RowPoint(3)).WheelTowards().Send());
    ASSERT_TRUE(PumpUntil([&] { return list->GetScrollOffset().cy > 0; }));
    EXPECT_EQ(top - list->GetScrollOffset().cy, Row(0)->GetBounds().top);
    EXPECT_EQ(0, list->SelectedIndex());
    ASSERT_TRUE(pointer.WheelAway().Send());
    ASSERT_TRUE(PumpUntil([&] { return list->GetScrollOffset().cy == 0; }));
}

TEST_F(ListInputTest, DraggingAColumnSeparatorResizesTheColumn)
{
    const RECT& bounds = first->GetBounds();
    const int y = (bounds.top + bounds.bottom) / 2;
    RealPointer pointer;
    // Two pixels inside the right edge lies on the separator, so the press starts a drag instead
    // of a click.
    ASSERT_TRUE(pointer.MoveTo(Screen(bounds.right - 2, y)).Press().Send());
    ASSERT_TRUE(PumpUntil([&] { return (first->HeaderState() & ListHeaderItemView::kDragging) != 0; }));
    ASSERT_TRUE(pointer.MoveTo(Screen(bounds.right + 8, y)).MoveTo(Screen(bounds.right + 18, y)).Send());
    // Width comes from the press point: 100 + ((right + 18) - (right - 2)) = 120, whichever moves
    // came between.
    ASSERT_TRUE(PumpUntil([&] { return first->GetPresetWidth() == 120; }));
    ASSERT_TRUE(pointer.Release().Send());
    ASSERT_TRUE(PumpUntil([&] { return (first->HeaderState() & ListHeaderItemView::kDragging) == 0; }));
    Layout();
    EXPECT_EQ(120, list->ListInfo()->columnRects[0].right - list->ListInfo()->columnRects[0].left);
    // A drag that starts on the separator raises no header click, even after the release.
    EXPECT_EQ(0, log.CountOf(NotificationKind::kHeaderClick));
}

} // namespace
