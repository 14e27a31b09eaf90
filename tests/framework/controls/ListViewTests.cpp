// The list's rows under structural edits and under keys and the wheel: indexes, owners and
// the selection stay on the right row, nothing is lost on a bad request, and a selection
// with nowhere to go stays where it is.

#include "framework/controls/ListView.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framework/controls/ControlTags.h"
#include "framework/controls/ListContainerElementView.h"
#include "framework/views/InputEnvironment.h"
#include "framework/views/XMLLayoutBuilder.h"
#include "tests/framework/controls/ListFixture.h"
#include "support/views/HandOver.h"

using namespace DIDizozodor;
using namespace HostTest;

namespace {

// Inserting a row above the selected one moves the selection's index from 1 to 2, so it stays on
// the same row, and all four rows are renumbered 0 to 3.
TEST_F(ListTest, AppendedAndInsertedRowsKnowTheirListAndPlace)
{
    AddRows(3);
    EXPECT_EQ((std::vector<int>{0, 1, 2}), Indexes());
    // The owner is compared through the list's IListOwnerUI interface, which is the type ItemOwner
    // returns.
    EXPECT_EQ(static_cast<IListOwnerUI*>(list), Row(0)->ItemOwner());
    ASSERT_TRUE(list->SelectItem(1, false, true));
    auto* inserted = new ListLabelElementView;
    // The new row goes in at position 1, between the first row and the selected one.
    ASSERT_TRUE(HandOverAt(*list, inserted, 1));
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3}), Indexes());
    EXPECT_EQ(2, list->SelectedIndex());
    EXPECT_EQ(std::vector<int>{2}, ShownSelected());
}

TEST_F(ListTest, StructuralEditsKeepTheSelectionOnItsRowAndLoseNothing)
{
    // selectBefore of -1 means nothing is selected before the edit; answer is what the edit
    // returns; itemSelects counts the kItemSelect notifications the edit raises.
    struct Case {
        const char* what;
        int selectBefore;
        std::function<bool(ListTest&)> edit;
        bool answer;
        int selectedAfter;
        int rowsAfter;
        int itemSelects;
    };
    // Worked examples: with row 3 selected, removing row 0 leaves the same row selected at index 2
    // with no notification; with row 4 selected, removing it moves the selection to 3 and raises
    // one item select; with row 2 selected, moving row 4 to the front pushes the selected row to
    // 3.
    const Case kCases[] = {
        {"remove the selected row", 2, [](ListTest& t) { return t.list->RemoveChildAt(2); }, true, 2, 4, 1},
        {"remove a row above", 3, [](ListTest& t) { return t.list->RemoveChild(t.Row(0)); }, true, 2, 4, 0},
        {"remove a row below", 1, [](ListTest& t) { return t.list->RemoveChildAt(4); }, true, 1, 4, 0},
        {"remove the last selected row", 4, [](ListTest& t) { return t.list->RemoveChildAt(4); }, true, 3, 4, 1},
        {"move with nothing selected", -1, [](ListTest& t) { return t.list->MoveChildTo(t.Row(0), 3); }, true, -1, 5, 0},
        {"move the selected row", 0, [](ListTest& t) { return t.list->MoveChildTo(t.Row(0), 4); }, true, 4, 5, 0},
        {"move across the selection", 2, [](ListTest& t) { return t.list->MoveChildTo(t.Row(4), 0); }, true, 3, 5, 0},
        {"move past the end", 1, [](ListTest& t) { return t.list->MoveChildTo(t.Row(1), 5); }, false, 1, 5, 0},
        {"move before the start", 1, [](ListTest& t) { return t.list->MoveChildTo(t.Row(1), -1); }, false, 1, 5, 0},
        {"remove a bad index", 1, [](ListTest& t) { return t.list->RemoveChildAt(7); }, false, 1, 5, 0},
        {"remove everything", 1, [](ListTest& t) { t.list->RemoveAllChildren(); return true; }, true, -1, 0, 0},
    };
    // Every case starts again from five fresh rows, so no case sees what the one before it left
    // behind.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        list->RemoveAllChildren();
        AddRows(5);
        if (c.selectBefore >= 0) {
            ASSERT_TRUE(list->SelectItem(c.selectBefore, false, false));
        }
        // The selected row is kept by pointer before the edit, so the check below can tell it is
        // the same row, not just the same index.
        BaseView* selectedRow = c.selectBefore >= 0 ? list->ChildAt(c.selectBefore) : nullptr;
        // Clearing the log after the selection leaves only the notifications the edit itself
        // raised to be counted.
        log.Clear();
        EXPECT_EQ(c.answer, c.edit(*this));
        EXPECT_EQ(c.selectedAfter, list->SelectedIndex());
        EXPECT_EQ(c.rowsAfter, list->ChildCount());
        EXPECT_EQ(c.itemSelects, log.CountOf(NotificationKind::kItemSelect));
        std::vector<int> expected;
        for (int i = 0; i < c.rowsAfter; ++i)
            expected.push_back(i);
        // Indexes run 0 to n-1 after every edit, including the edits that are refused.
        EXPECT_EQ(expected, Indexes());
        // The row that was selected is still the selected one wherever it went.
        if (c.itemSelects == 0 && c.selectedAfter >= 0) {
            EXPECT_EQ(selectedRow, list->ChildAt(c.selectedAfter));
        }
        // The rows drawn as selected match the selected index: exactly one row, or none when the
        // selection is -1.
        EXPECT_EQ(c.selectedAfter < 0 ? std::vector<int>{} : std::vector<int>{c.selectedAfter}, ShownSelected());
    }
}

// Removing the selected row 2 raises one item select; its wParam carries the old index 2 and its
// lParam carries -1.
TEST_F(ListTest, ARemovedRowForgetsItsListAndAnItemSelectTellsThePreviousIndex)
{
    AddRows(5);
    ASSERT_TRUE(list->SelectItem(2, false, false));
    BaseView* removed = list->ChildAt(2);
    // The interface pointer is taken while the row is still in the list, so the callback can check
    // the row after it has been taken out.
    auto* item = static_cast<IListItemUI*>(removed->QueryViewInterface(L"ListItem"));
    // The check runs inside the notification, so it sees the row's state at the moment the list
    // announces the change.
    log.onHeard = [&](const HeardNotification& heard) {
        if (heard.kind == NotificationKind::kItemSelect) {
            // Heard while the removed row still waits for its deletion.
            EXPECT_EQ(nullptr, item->ItemOwner());
            EXPECT_EQ(-1, item->ItemIndex());
        }
    };
    ASSERT_TRUE(list->RemoveChildAt(2));
    ASSERT_EQ(1, log.CountOf(NotificationKind::kItemSelect));
    EXPECT_EQ(2u, log.heard.back().wParam);
    EXPECT_EQ(-1, log.heard.back().lParam);
}

// The list refuses to remove the header it is using, and that header stays at child index 0.
TEST_F(ListTest, TheHeaderInUseCannotBeRemovedAndAnEmptyOneIsReplaced)
{
    ListHeaderView* header = list->HeaderView();
    EXPECT_FALSE(list->RemoveChild(header));
    EXPECT_EQ(header, list->HeaderView());
    EXPECT_EQ(0, list->IndexOfChild(header));
    // A new header takes the place of an empty one.
    auto* replacement = new ListHeaderView;
    ASSERT_TRUE(HandOver(*list, replacement));
    EXPECT_EQ(replacement, list->HeaderView());
    EXPECT_EQ(0, list->IndexOfChild(replacement));
    // After the replacement, a column 100 wide and two rows are added, and the list's column info
    // reads one column of that width.
    AddColumn(100);
    AddRows(2);
    // Column rects are read after Layout, so they hold the widths the layout placed.
    Layout();
    EXPECT_EQ(1, list->ListInfo()->columnCount);
    EXPECT_EQ(100, list->ListInfo()->columnRects[0].right - list->ListInfo()->columnRects[0].left);
}

TEST_F(ListTest, KeysAndTheWheelMoveTheSelectionOnlyWhereARowCanTakeIt)
{
    // E rows are enabled and shown, D rows are disabled, and H rows are hidden.
    enum State { E, D, H }; // enabled, disabled, hidden
    struct Case {
        const char* what;
        std::vector<State> rows;
        int selected;
        // Key cases use the key field. Wheel cases use the wheel field, where 1 moves down, from
        // row 0 to 1, and 0 moves up, from row 2 to 1.
        ViewEventKind kind;
        uint16_t key;
        uintptr_t wheel;
        int expected;
        int itemSelects;
    };
    constexpr auto K = ViewEventKind::KeyPressed;
    constexpr auto W = ViewEventKind::WheelRotated;
    // Worked examples: in {E, D, E}, Down from row 0 skips the disabled row and lands on 2. With
    // no selection in {D, E, E}, Down takes the first selectable row, 1. In {D, D, E}, Up from row
    // 2 finds no row that can take the selection, so it stays at 2 and raises nothing.
    const Case kCases[] = {
        {"down to the next row", {E, E, E}, 0, K, VK_DOWN, 0, 1, 1},
        {"down over a disabled row", {E, D, E}, 0, K, VK_DOWN, 0, 2, 1},
        {"down with only disabled rows after", {E, E, D, D}, 1, K, VK_DOWN, 0, 1, 0},
        {"down with only hidden rows after", {E, E, H, H}, 1, K, VK_DOWN, 0, 1, 0},
        {"down at the last row", {E, E}, 1, K, VK_DOWN, 0, 1, 0},
        {"down with no selection", {D, E, E}, -1, K, VK_DOWN, 0, 1, 1},
        {"end to the last selectable", {E, E, E, D}, 0, K, VK_END, 0, 2, 1},
        {"end when the rows after are hidden", {E, E, H}, 1, K, VK_END, 0, 1, 0},
        {"home to the first selectable", {D, E, E}, 2, K, VK_HOME, 0, 1, 1},
        {"up with only disabled rows before", {D, D, E}, 2, K, VK_UP, 0, 2, 0},
        {"up to the previous row", {E, E, E}, 2, K, VK_UP, 0, 1, 1},
        {"page down to the last row", {E, E, E, E}, 0, K, VK_NEXT, 0, 3, 1},
        {"page up to the first row", {E, E, E, E}, 3, K, VK_PRIOR, 0, 0, 1},
        {"wheel towards the user", {E, E, E}, 0, W, 0, 1, 1, 1},
        {"wheel away from the user", {E, E, E}, 2, W, 0, 0, 1, 1},
        {"wheel with only hidden rows after", {E, E, H}, 1, W, 0, 1, 1, 0},
    };
    // With scroll select on, the wheel moves the selection. The next test covers the wheel with it
    // off.
    list->SetScrollSelect(true);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        list->RemoveAllChildren();
        for (size_t i = 0; i < c.rows.size(); ++i) {
            ListLabelElementView* row = AddRow(L"row");
            // Each row's enabled and shown state is set from its letter in the case.
            row->SetEnabledState(c.rows[i] != D);
            row->SetShown(c.rows[i] != H);
        }
        Layout();
        if (c.selected >= 0) {
            ASSERT_TRUE(list->SelectItem(c.selected, false, false));
        }
        log.Clear();
        // A key case sends only its key code and a wheel case sends only its wheel value; the
        // unused field is 0.
        Send(c.kind, c.key, c.wheel);
        EXPECT_EQ(c.expected, list->SelectedIndex());
        EXPECT_EQ(c.itemSelects, log.CountOf(NotificationKind::kItemSelect));
        EXPECT_EQ(c.expected < 0 ? std::vector<int>{} : std::vector<int>{c.expected}, ShownSelected());
    }
}

// Without "scrollselect" one notch scrolls the rows by the lines the user set, or a page, and
// leaves the selection.
TEST_F(ListTest, TheWheelScrollsTheLinesANotchTheUserSet)
{
    // The list gets a scroll bar, so 60 rows can scroll.
    list->ConfigureScrollBars(true, false);
    AddRows(60);
    Layout();
    ASSERT_TRUE(list->SelectItem(0, false, false));
    // One line and one page are measured from offset 0 with the list's own scroll calls. The wheel
    // results are compared against these values, so no pixel count is written into the test.
    list->ScrollLineDown();
    const int32_t line = list->GetScrollOffset().cy;
    ASSERT_GT(line, 0);
    list->SetScrollOffset(SIZE{0, 0});
    list->ScrollPageDown();
    const int32_t page = list->GetScrollOffset().cy;
    struct Case {
        UINT lines;
        int32_t scrolled;
    };
    // A setting of 3 lines must scroll three measured lines. WHEEL_PAGESCROLL must scroll one
    // measured page.
    const Case kCases[] = {{1, line}, {3, 3 * line}, {WHEEL_PAGESCROLL, page}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.lines);
        FakeInput setting;
        setting.wheelLines = c.lines;
        // The scope gives the list the faked wheel-lines setting for this case only.
        const InputEnvironmentScope input(setting);
        list->SetScrollOffset(SIZE{0, 0});
        Send(ViewEventKind::WheelRotated, 0, 1);
        EXPECT_EQ(c.scrolled, list->GetScrollOffset().cy);
        EXPECT_EQ(0, list->SelectedIndex());
    }
}

TEST_F(ListTest, TypingALetterSelectsTheNextRowStartingWithIt)
{
    for (const wchar_t* text : {L"apple", L"banana", L"avocado", L"cherry"})
        AddRow(text);
    Layout();
    struct Case {
        wchar_t typed;
        int expected;
    };
    // The cases run in order, each starting from where the last one left the selection. 'a' with
    // nothing selected picks apple (0). 'A' picks the next row starting with a, avocado (2), so
    // case does not matter. 'a' again wraps round to 0. 'c' picks cherry (3). 'z' matches no row
    // and leaves the selection at 3.
    const Case kCases[] = {{L'a', 0}, {L'A', 2}, {L'a', 0}, {L'c', 3}, {L'z', 3}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.typed);
        Send(ViewEventKind::CharTyped, c.typed, c.typed);
        EXPECT_EQ(c.expected, list->SelectedIndex());
    }
}

TEST_F(ListTest, SelectingARowOutOfSightScrollsItIntoTheBand)
{
    list->ConfigureScrollBars(true, false);
    AddRows(30);
    // Asked before the rows have places: done after the body's first layout.
    ASSERT_TRUE(list->SelectItem(25, false, false));
    Layout();
    const RECT band = list->BodyView()->VisibleBand();
    // Row 25 starts below the band, so scrolling to it lines up its bottom with the band's bottom.
    EXPECT_EQ(band.bottom, Row(25)->GetBounds().bottom);
    // And after an insert above, which moves every row below.
    ASSERT_TRUE(HandOverAt(*list, new ListLabelElementView, 0));
    // A row 60 high at the top pushes row 2 down. Row 2 must then lie wholly inside the band after
    // EnsureItemVisible and Layout.
    Row(0)->SetPresetHeight(60);
    list->EnsureItemVisible(2);
    Layout();
    EXPECT_LE(list->BodyView()->VisibleBand().top, Row(2)->GetBounds().top);
    EXPECT_GE(list->BodyView()->VisibleBand().bottom, Row(2)->GetBounds().bottom);
    // Selecting a row above the band brings its top to the band's top.
    ASSERT_TRUE(list->SelectItem(1, false, false));
    EXPECT_EQ(list->BodyView()->VisibleBand().top, Row(1)->GetBounds().top);
}

// In the markup: the header is hidden, its first item keeps a negative separator width of -3, the
// colour #FF0000FF reads as 0xFF0000FF, and the second row's selected attribute makes index 1 the
// selection.
TEST_F(ListTest, TheListTagsBuildAListWithItsHeaderColumnsAndRows)
{
    InstallControlTags();
    XMLLayoutBuilder builder;
    std::unique_ptr<BaseView> view(builder.LoadLayout(L"<Window><List itemselectedbkcolor=\"#FF0000FF\" header=\"hidden\" scrollselect=\"true\">"
        L"<ListHeader><ListHeaderItem width=\"80\" text=\"a\" sepwidth=\"-3\"/><ListHeaderItem width=\"60\"/>"
        L"</ListHeader><ListLabelElement text=\"one\"/><ListLabelElement text=\"two\" selected=\"true\"/>"
        L"<ListContainerElement height=\"30\"/></List></Window>",
        nullptr, &host));
    ASSERT_NE(nullptr, view.get());
    auto* built = static_cast<ListView*>(view->QueryViewInterface(L"List"));
    ASSERT_EQ(view.get(), built);
    EXPECT_EQ(3, built->ChildCount());
    EXPECT_EQ(2, built->HeaderView()->ChildCount());
    EXPECT_FALSE(built->HeaderView()->IsShown());
    EXPECT_EQ(-3, static_cast<ListHeaderItemView*>(built->HeaderView()->ChildAt(0))->SeparatorWidth());
    EXPECT_EQ(0xFF0000FFu, built->ListInfo()->selectedBkColor);
    EXPECT_TRUE(built->ScrollSelect());
    EXPECT_EQ(1, built->SelectedIndex());
    EXPECT_NE(nullptr, built->ChildAt(2)->QueryViewInterface(L"ListContainerElement"));
    // The container element is indexed in the list like the label rows, at 2.
    EXPECT_EQ(2, static_cast<IListItemUI*>(built->ChildAt(2)->QueryViewInterface(L"ListItem"))->ItemIndex());
}

TEST_F(ListTest, RowsStackAsInAVerticalLayoutWithEveryRowsPaddingOutOfTheShare)
{
    // Rows of height 0 stretch; each padded row has 5 pixels above and below. The list is 200
    // high with its header hidden. The share leaves out every row's padding, stretch rows' too;
    // the last stretch row, as in the stacking layouts, also takes the padding of the rows
    // placed before it off its height again.
    struct Row { int height; bool padded; };
    // spans holds each row's expected top and bottom, in the order the rows are added.
    struct Case { const char* what; std::vector<Row> rows; std::vector<std::pair<int, int>> spans; };
    const Case kCases[] = {
        {"a padded stretch row and a fixed one", {{0, true}, {20, false}}, {{5, 170}, {170, 190}}},
        {"two padded stretch rows", {{0, true}, {0, true}}, {{5, 100}, {105, 180}}},
        {"a stretch row between fixed ones", {{20, false}, {0, true}, {30, false}}, {{0, 20}, {25, 160}, {160, 190}}},
    };
    list->ApplyAttribute(L"header", L"hidden");
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        list->RemoveAllChildren();
        for (const Row& row : c.rows) {
            auto* view = new ListContainerElementView;
            view->SetPresetHeight(row.height);
            if (row.padded)
                view->SetPaddingRect(RECT{0, 5, 0, 5});
            // Each row is given to the list in turn, so it stacks after the rows before it.
            ASSERT_TRUE(HandOver(*list, view));
        }
        Layout();
        for (size_t i = 0; i < c.spans.size(); ++i) {
            SCOPED_TRACE(i);
            const RECT bounds = list->ChildAt(static_cast<int>(i))->GetBounds();
            EXPECT_EQ(c.spans[i].first, bounds.top);
            EXPECT_EQ(c.spans[i].second, bounds.bottom);
        }
    }
}

} // namespace
