// The combo box on a real window under the real keyboard: the selection it refuses, the
// notifications it raises and when, the list closing before its rows change, a layout while
// open, and the keys that reach and open it.

#include "framework/controls/ComboBoxView.h"
#include "framework/controls/DropDownRowsLayout.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/controls/CComboWnd.h"
#include "framework/controls/ControlTags.h"
#include "framework/controls/ListLabelElementView.h"
#include "framework/core/FontEntry.h"
#include "framework/views/VerticalLayout.h"
#include "framework/views/XMLLayoutBuilder.h"
#include "framework/views/ViewHost.h"
#include "tests/framework/controls/ComboBoxFixture.h"
#include "support/views/HandOver.h"

using namespace DIDizozodor;
using namespace HostTest;

namespace {

// SelectItem accepts only the indices of existing rows, 0..2 here. A refused index clears the
// selection rather than keeping the previous one: after 2 is accepted, -1 leaves SelectedIndex at
// -1.
TEST_F(ComboBoxTest, AnIndexThatIsNoRowIsRefusedAndLeavesNoSelection)
{
    struct Case {
        int32_t index;
        bool accepted;
    };
    const Case kCases[] = {{2, true}, {-1, false}, {1, true}, {3, false}, {0, true}, {99, false}, {0, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(c.accepted, combo->SelectItem(c.index, false, false));
        EXPECT_EQ(c.accepted ? c.index : -1, combo->SelectedIndex());
    }
    // The box shows the text of the last accepted row, index 0.
    EXPECT_STREQ(L"row 0", combo->GetViewText().Text());
}

TEST_F(ComboBoxTest, EscapeRestoresTheSelectionAtOpenAndReportsItEvenWhenItWasNone)
{
    // Runs once with no selection at open and once with row 1 selected, so Down moves to 0 or 2.
    for (const int32_t atOpen : {-1, 1}) {
        SCOPED_TRACE(atOpen);
        (void)combo->SelectItem(atOpen, false, false);
        ASSERT_TRUE(combo->ActivateView());
        ASSERT_TRUE(WaitOpen());
        ASSERT_TRUE(Press(L"Down", {VK_DOWN}, [&] { return combo->SelectedIndex() == atOpen + 1; }));
        EXPECT_TRUE(combo->IsListOpen());
        // Cleared so that only the notification raised by Escape is counted.
        log.Clear();
        ASSERT_TRUE(Press(L"Escape", {VK_ESCAPE}, [&] { return !combo->IsListOpen(); }));
        EXPECT_EQ(atOpen, combo->SelectedIndex());
        ASSERT_EQ(1, log.CountOf(L"itemselect"));
        for (const HeardNotification& heard : log.heard) {
            if (heard.kind == L"itemselect") {
                // wParam carries the restored index, converted through intptr_t so that -1
                // compares as the all-ones unsigned word. lParam carries the index that Down had
                // left.
                EXPECT_EQ(static_cast<uintptr_t>(static_cast<intptr_t>(atOpen)), heard.wParam);
                EXPECT_EQ(atOpen + 1, heard.lParam);
            }
        }
        // The rows, lent to the list while it was open, are back under this host and this box.
        EXPECT_TRUE(RowsAreHome());
    }
}

TEST_F(ComboBoxTest, WithoutAPresetHeightTheBoxIsTheDefaultFontAndTwelvePixelsHigh)
{
    TEXTMETRICW metrics = {};
    HDC dc = ::GetDC(window.Handle());
    // The host's default font is selected only long enough to read its metrics, and the old object
    // is restored before the DC is released.
    const HGDIOBJ old = ::SelectObject(dc, host.DefaultFontEntry()->font.get());
    ASSERT_TRUE(::GetTextMetricsW(dc, &metrics));
    ::SelectObject(dc, old);
    ::ReleaseDC(window.Handle(), dc);
    // Without a preset, the height is the font's tmHeight plus 12; a preset height replaces the
    // measurement.
    EXPECT_EQ(metrics.tmHeight + 12, combo->MeasureSize(SIZE{300, 240}).cy);
    combo->SetPresetHeight(30);
    EXPECT_EQ(30, combo->MeasureSize(SIZE{300, 240}).cy);
}

TEST_F(ComboBoxTest, DropdownComesBeforeTheRowsMoveSoRowsAddedThenShow)
{
    ListLabelElementView* added = nullptr;
    // dropdown is raised before the list opens and before the rows move into it, so a row added
    // here is carried into the list with the others.
    log.onHeard = [&](const HeardNotification& heard) {
        if (heard.kind == L"dropdown") {
            EXPECT_FALSE(combo->IsListOpen());
            added = AddRow();
        }
    };
    ASSERT_TRUE(combo->ActivateView());
    ASSERT_TRUE(WaitOpen());
    ASSERT_NE(nullptr, added);
    // The added row belongs to the list's own host, and the list layout holds all 4 rows.
    EXPECT_EQ(&combo->ListWindow()->ListHost(), added->GetHost());
    EXPECT_EQ(4, combo->ListWindow()->ListLayout()->ChildCount());
    // Return closes the list and gives every row back to the box.
    ASSERT_TRUE(Press(L"Return", {VK_RETURN}, [&] { return !combo->IsListOpen(); }));
    EXPECT_TRUE(RowsAreHome());
}

TEST_F(ComboBoxTest, AnyChangeToTheRowsClosesTheListFirst)
{
    struct Change {
        const char* name;
        std::function<void(ComboBoxView&)> apply;
        int32_t countAfter;
    };
    // Each change is made with the list open and must close it first; countAfter is the row count
    // that results from starting with 3 rows.
    const Change kChanges[] = {
        {"remove at", [](ComboBoxView& c) { EXPECT_TRUE(c.RemoveChildAt(0)); }, 2},
        {"remove", [](ComboBoxView& c) { EXPECT_TRUE(c.RemoveChild(c.ChildAt(2))); }, 2},
        {"remove all", [](ComboBoxView& c) { c.RemoveAllChildren(); }, 0},
        {"append", [](ComboBoxView& c) { EXPECT_TRUE(HandOver(c, new ListLabelElementView)); }, 4},
        {"insert", [](ComboBoxView& c) { EXPECT_TRUE(HandOverAt(c, new ListLabelElementView, 1)); }, 4},
        {"move", [](ComboBoxView& c) { EXPECT_TRUE(c.MoveChildTo(c.ChildAt(0), 2)); }, 3},
    };
    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.name);
        // Rebuilt to 3 fresh rows before each change, since the previous change left a different
        // count.
        combo->RemoveAllChildren();
        for (int i = 0; i < 3; ++i)
            AddRow();
        ASSERT_TRUE(combo->ActivateView());
        ASSERT_TRUE(WaitOpen());
        change.apply(*combo);
        EXPECT_FALSE(combo->IsListOpen());
        EXPECT_EQ(change.countAfter, combo->ChildCount());
        EXPECT_TRUE(RowsAreHome());
        PumpMessages();
        // After the messages settle, the box must no longer show as pushed from the open list.
        EXPECT_EQ(0, combo->BoxState() & ComboBoxView::StatePushed);
    }
}

TEST_F(ComboBoxTest, RowsRemovedByTheItemselectListenerAreNoLongerInTheList)
{
    // Rows are removed from inside the itemselect that Down raises in the open list.
    log.onHeard = [&](const HeardNotification& heard) {
        if (heard.kind == L"itemselect")
            combo->RemoveAllChildren();
    };
    ASSERT_TRUE(combo->ActivateView());
    ASSERT_TRUE(WaitOpen());
    // Kept before the list closes, since ListHandle cannot find the list once ListWindow is gone.
    const HWND list = ListHandle();
    ASSERT_TRUE(Press(L"Down", {VK_DOWN}, [&] { return combo->ChildCount() == 0; }));
    EXPECT_FALSE(combo->IsListOpen());
    ASSERT_TRUE(PumpLoopUntil([&] { return !::IsWindow(list); }));
    // With no rows left, the selection is cleared.
    EXPECT_EQ(-1, combo->SelectedIndex());
}

TEST_F(ComboBoxTest, ALayoutWhileOpenKeepsTheRowsInTheList)
{
    ASSERT_TRUE(combo->ActivateView());
    ASSERT_TRUE(WaitOpen());
    // Waits until the rows have been laid out in the list, so row 1 has real bounds to compare.
    ASSERT_TRUE(PumpLoopUntil([&] { return combo->ChildAt(1)->GetBounds().bottom > 0; }));
    const RECT placed = combo->ChildAt(1)->GetBounds();
    // A forced layout of the box while the list is open must not pull the rows back or move them.
    combo->SetBounds(RECT{20, 20, 220, 44}, true);
    const RECT after = combo->ChildAt(1)->GetBounds();
    EXPECT_TRUE(::EqualRect(&placed, &after));
    ASSERT_TRUE(Press(L"Return", {VK_RETURN}, [&] { return !combo->IsListOpen(); }));
    // Back in the closed box, the rows have empty bounds.
    EXPECT_TRUE(::IsRectEmpty(&combo->ChildAt(1)->GetBounds()));
}

TEST_F(ComboBoxTest, TabReachesTheBoxAndAltDownOrF4OpensIt)
{
    // The host gives its first tab stop the focus at its first paint: taken away first, only
    // the Tab can bring it back.
    host.SetFocusView(nullptr);
    ASSERT_FALSE(combo->HasFocus());
    ASSERT_TRUE(Press(L"Tab", {VK_TAB}, [&] { return combo->HasFocus(); }));
    struct Opener {
        const wchar_t* name;
        std::vector<WORD> keys;
    };
    // Escape right after an Alt+Down open is the case where a lone-Alt menu mode would eat it.
    const Opener kOpeners[] = {{L"F4", {VK_F4}}, {L"alt+Down", {VK_MENU, VK_DOWN}}};
    for (const Opener& opener : kOpeners) {
        SCOPED_TRACE(opener.name);
        // Each opener must open the list with the focus in it; Escape must then close it and hand
        // the focus back to the box before the next opener runs.
        ASSERT_TRUE(Press(opener.name, opener.keys,
                          [&] { return ListHandle() != nullptr && ::GetFocus() == ListHandle(); }));
        ASSERT_TRUE(Press(L"Escape", {VK_ESCAPE}, [&] { return !combo->IsListOpen() && combo->HasFocus(); }));
    }
}

TEST_F(ComboBoxTest, TheComboTagBuildsABoxWithItsRowsAndAttributes)
{
    InstallControlTags();
    XMLLayoutBuilder builder;
    // itemtextpadding is read as left, top, right, bottom, so bottom is 4. itemalign right sets
    // DT_RIGHT in the text style, and selected on the second row makes index 1 current.
    std::unique_ptr<BaseView> view(builder.LoadLayout(L"<Window><Combo dropboxsize=\"120,80\" itemselectedbkcolor=\"#FF0000FF\" itemalign=\"right\" "
        L"itemtextpadding=\"1,2,3,4\"><ListLabelElement text=\"one\"/>"
        L"<ListLabelElement text=\"two\" selected=\"true\"/></Combo></Window>",
        nullptr, &host));
    ASSERT_NE(nullptr, view.get());
    // Querying Combo returns the view itself, and IListOwner returns the same object through its
    // IListOwnerUI base.
    auto* built = static_cast<ComboBoxView*>(view->QueryViewInterface(L"Combo"));
    ASSERT_EQ(view.get(), built);
    EXPECT_STREQ(L"ComboBoxView", built->GetTypeName());
    EXPECT_EQ(static_cast<IListOwnerUI*>(built), view->QueryViewInterface(L"IListOwner"));
    EXPECT_EQ(2, built->ChildCount());
    EXPECT_EQ(1, built->SelectedIndex());
    EXPECT_STREQ(L"two", built->GetViewText().Text());
    EXPECT_EQ(120, built->DropBoxSize().cx);
    EXPECT_EQ(80, built->DropBoxSize().cy);
    EXPECT_EQ(0xFF0000FFu, built->ListInfo()->selectedBkColor);
    EXPECT_EQ(static_cast<uint32_t>(DT_RIGHT), built->ListInfo()->textStyle & (DT_CENTER | DT_RIGHT));
    EXPECT_EQ(4, built->ListInfo()->textPadding.bottom);
}

TEST_F(ComboBoxTest, ArrowKeysOnTheClosedBoxSelectWithoutOpening)
{
    combo->TakeFocus();
    ASSERT_TRUE(PumpLoopUntil([&] { return combo->HasFocus(); }));
    // From no selection, Down picks row 0, End the last row 2, and Up row 1. Each raises
    // itemselect, and none opens the list.
    ASSERT_TRUE(Press(L"Down", {VK_DOWN}, [&] { return combo->SelectedIndex() == 0; }));
    ASSERT_TRUE(Press(L"End", {VK_END}, [&] { return combo->SelectedIndex() == 2; }));
    ASSERT_TRUE(Press(L"Up", {VK_UP}, [&] { return combo->SelectedIndex() == 1; }));
    EXPECT_FALSE(combo->IsListOpen());
    EXPECT_EQ(3, log.CountOf(L"itemselect"));
    EXPECT_EQ(0, log.CountOf(L"dropdown"));
}

TEST_F(ComboBoxTest, RemovingTheSelectedRowSelectsTheOneThatTookItsPlace)
{
    ASSERT_TRUE(combo->SelectItem(1, false, false));
    // Row 2 is disabled so that, once row 1 is removed, the row moving into index 1 cannot take
    // the selection.
    static_cast<ListLabelElementView*>(combo->ChildAt(2))->SetEnabledState(false);
    EXPECT_TRUE(combo->RemoveChildAt(1));
    // The row that moved up is disabled: the nearest selectable one before it is taken.
    EXPECT_EQ(0, combo->SelectedIndex());
    ASSERT_EQ(1, log.CountOf(L"itemselect"));
    // The single itemselect reports the new index 0.
    EXPECT_EQ(0u, log.heard.back().wParam);
    // The row that moved up is renumbered to item index 1.
    EXPECT_EQ(1, static_cast<IListItemUI*>(combo->ChildAt(1)->QueryViewInterface(L"ListItem"))->ItemIndex());
}

TEST_F(ComboBoxTest, DeletingTheBoxWhileOpenClosesTheListFirst)
{
    ASSERT_TRUE(combo->ActivateView());
    ASSERT_TRUE(WaitOpen());
    const HWND list = ListHandle();
    // The removed box may be deleted only once the current message is done.
    ASSERT_TRUE(root->RemoveChild(combo));
    // Cleared so nothing later reaches the removed box through the fixture's pointer.
    combo = nullptr;
    EXPECT_TRUE(PumpLoopUntil([&] { return !::IsWindow(list); }));
    ::InvalidateRect(window.Handle(), nullptr, TRUE);
    ::UpdateWindow(window.Handle());
    // The forced repaint and the remaining messages run with the box gone.
    PumpMessages();
}

} // namespace
