// The list's header and columns: rows at least as wide as the header, column rectangles that
// follow header edits at run time and sideways scrolling, captions that never move up and
// down with the rows, and a separator drag measured from the width at the press.

#include "framework/controls/ListView.h"

#include <gtest/gtest.h>

#include "tests/framework/controls/ListFixture.h"
#include "tests/framework/views/RectText.h"

using namespace DIDizozodor;
using namespace HostTest;

namespace {

std::pair<int, int> Column(ListView* list, int index)
{
    const RECT& rect = list->ListInfo()->columnRects[index];
    return {rect.left, rect.right};
}

ViewEvent ItemEvent(ListHeaderItemView* item, ViewEventKind kind, int x)
{
    ViewEvent event;
    event.Kind = kind;
    event.Target = item;
    event.Point = POINT{x, item->GetBounds().top + 5};
    return event;
}

TEST_F(ListTest, ColumnsFollowHeaderItemsAddedAndRemovedAtRunTime)
{
    list->ConfigureScrollBars(true, true);
    ListHeaderItemView* first = AddColumn(200);
    AddColumn(250);
    AddRows(3);
    Layout();
    EXPECT_EQ(2, list->ListInfo()->columnCount);
    EXPECT_EQ(std::make_pair(0, 200), Column(list, 0));
    EXPECT_EQ(std::make_pair(200, 450), Column(list, 1));
    EXPECT_EQ(450, Row(0)->GetBoundsWidth());
    EXPECT_LT(0, list->GetScrollExtent().cx);

    AddColumn(80);
    Layout();
    EXPECT_EQ(3, list->ListInfo()->columnCount);
    EXPECT_EQ(std::make_pair(450, 530), Column(list, 2));
    EXPECT_EQ(530, Row(2)->GetBoundsWidth());

    ASSERT_TRUE(list->RemoveChild(first));
    Layout();
    EXPECT_EQ(2, list->ListInfo()->columnCount);
    EXPECT_EQ(std::make_pair(0, 250), Column(list, 0));
    EXPECT_EQ(std::make_pair(250, 330), Column(list, 1));
}

TEST_F(ListTest, ScrollingMovesCaptionsOnlySidewaysAndColumnsWithThem)
{
    list->ConfigureScrollBars(true, true);
    ListHeaderItemView* item = AddColumn(200);
    AddColumn(250);
    AddRows(30);
    Layout();
    const RECT captionBefore = item->GetBounds();
    const int rowTop = Row(5)->GetBounds().top;

    list->SetScrollOffset(SIZE{0, 40});
    EXPECT_RECT(captionBefore, item->GetBounds());
    EXPECT_EQ(rowTop - 40, Row(5)->GetBounds().top);

    list->SetScrollOffset(SIZE{30, 40});
    EXPECT_EQ(captionBefore.top, item->GetBounds().top);
    EXPECT_EQ(captionBefore.left - 30, item->GetBounds().left);
    EXPECT_EQ(std::make_pair(-30, 170), Column(list, 0));
    EXPECT_EQ(-30, Row(5)->GetBounds().left);
    // A layout while scrolled keeps the same places.
    list->RequestLayout();
    Layout();
    EXPECT_EQ(std::make_pair(-30, 170), Column(list, 0));
    EXPECT_EQ(captionBefore.top, item->GetBounds().top);
}

TEST_F(ListTest, AHiddenHeaderStillGivesTheColumnsTheirWidths)
{
    AddColumn(120);
    AddColumn(60);
    AddRows(2);
    list->ApplyAttribute(L"header", L"hidden");
    Layout();
    EXPECT_FALSE(list->HeaderView()->IsShown());
    EXPECT_EQ(std::make_pair(0, 120), Column(list, 0));
    EXPECT_EQ(std::make_pair(120, 180), Column(list, 1));
    EXPECT_EQ(0, Row(0)->GetBounds().top);
}

TEST_F(ListTest, ASeparatorDragCountsEveryMoveFromTheWidthAtThePress)
{
    ListHeaderItemView* item = AddColumn(100);
    AddColumn(100);
    AddRows(2);
    Layout();
    ViewEvent press = ItemEvent(item, ViewEventKind::PrimaryPressed, 98);
    item->HandleEvent(press);
    ASSERT_NE(0u, item->HeaderState() & ListHeaderItemView::kDragging);
    // Two moves before any layout: neither is lost.
    for (int x : {108, 118}) {
        ViewEvent move = ItemEvent(item, ViewEventKind::PointerMoved, x);
        item->HandleEvent(move);
    }
    EXPECT_EQ(120, item->GetPresetWidth());
    Layout();
    EXPECT_EQ(std::make_pair(0, 120), Column(list, 0));
    EXPECT_EQ(std::make_pair(120, 220), Column(list, 1));
    // Far to the left stops at the minimum width.
    ViewEvent farLeft = ItemEvent(item, ViewEventKind::PointerMoved, -300);
    item->HandleEvent(farLeft);
    EXPECT_EQ(16, item->GetPresetWidth());
    ViewEvent release = ItemEvent(item, ViewEventKind::PrimaryReleased, -300);
    item->HandleEvent(release);
    EXPECT_EQ(0u, item->HeaderState() & ListHeaderItemView::kDragging);
    EXPECT_EQ(0, log.CountOf(NotificationKind::kHeaderClick));
    // A press away from the separator is a header click.
    ViewEvent click = ItemEvent(item, ViewEventKind::PrimaryPressed, 4);
    item->HandleEvent(click);
    EXPECT_EQ(1, log.CountOf(NotificationKind::kHeaderClick));
}

} // namespace
