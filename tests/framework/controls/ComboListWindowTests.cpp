// The drop-down list window on a real window under the real keyboard and pointer: where it
// opens and how high, the keys that close it and the ones it passes on, clicks on a row and
// outside it, the rows going back when it closes, when its owner window goes and when the
// box is deleted while it is open, and the owner's fonts in the list.

#include "framework/controls/CComboWnd.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "framework/controls/DropDownRowsLayout.h"
#include "framework/core/FontEntry.h"
#include "framework/views/ScrollBarView.h"
#include "framework/views/VerticalLayout.h"
#include "tests/framework/controls/DropDownBoxFixture.h"

using namespace DIDizozodor;
using namespace HostTest;

namespace {

// Gives the window's outer rectangle in screen coordinates, or an all-zero rectangle if
// GetWindowRect fails, so the checks below fail instead of reading garbage.
RECT WindowRectOf(HWND window)
{
    RECT rect = {};
    ::GetWindowRect(window, &rect);
    return rect;
}

TEST_F(DropDownTest, OpensUnderTheBoxAsHighAsItsRowsActiveWithTheRows)
{
    ASSERT_TRUE(OpenList());
    const HWND list = box->ListWindow();
    // The box spans client (20,20)-(220,44), so the list's top-left is the box's bottom-left
    // corner, turned to screen coordinates.
    const POINT origin = Screen(20, 44);
    const RECT placed = WindowRectOf(list);
    EXPECT_EQ(origin.x, placed.left);
    EXPECT_EQ(origin.y, placed.top);
    // The list is as wide as the box (220 - 20), because the fixture's size has a width of 0.
    EXPECT_EQ(200, placed.right - placed.left);
    EXPECT_EQ(64, placed.bottom - placed.top);
    EXPECT_EQ(list, ::GetActiveWindow());
    // A tool window is expected, so the list does not appear as a window of its own on the
    // taskbar.
    EXPECT_NE(0, ::GetWindowLongW(list, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
    wchar_t className[32] = {};
    ::GetClassNameW(list, className, 32);
    EXPECT_STREQ(L"ComboWnd", className);
    // While the list is open, the rows are moved over to the list's host and layout; RowsAreHome
    // checks that they come back when it closes.
    for (ProbeView* row : rows) {
        EXPECT_EQ(&box->list->ListHost(), row->GetHost());
        EXPECT_EQ(static_cast<BaseView*>(box->list->ListLayout()), row->GetParentView());
    }
    // Laid out and painted in the list: the first row just inside the border.
    ASSERT_TRUE(PumpLoopUntil([&] { return rows[0]->paints > 0; }));
    // A 1-pixel top border puts row 0 at 1, and its 20-pixel height puts row 1 at 21.
    EXPECT_EQ(1, rows[0]->GetBounds().top);
    EXPECT_EQ(21, rows[1]->GetBounds().top);
}

TEST_F(DropDownTest, ManyRowsAreCutToTheMaximumAndAMaximumOfZeroIsTheDefault)
{
    // Ten rows of 20 pixels make 200 pixels of rows, more than the 150 allowed, so every case is
    // cut.
    AddRows(7);
    // The cases are: a width of 0, which takes the box width; a height of 0, which takes the 150
    // default; and a negative height, which is also expected to give 150.
    const SIZE kSizes[] = {{0, 150}, {0, 0}, {120, -3}};
    for (const SIZE& size : kSizes) {
        SCOPED_TRACE(size.cx);
        box->size = size;
        ASSERT_TRUE(OpenList());
        const RECT placed = WindowRectOf(box->ListWindow());
        EXPECT_EQ(size.cx > 0 ? size.cx : 200, placed.right - placed.left);
        EXPECT_EQ(150, placed.bottom - placed.top);
        // The scroll bar shows only because the rows overflow the 150 pixels.
        ASSERT_TRUE(PumpLoopUntil([&] {
            ScrollBarView* bar = box->list->ListLayout()->GetVScrollBarView();
            return bar != nullptr && bar->IsShown();
        }));
        ::SendMessageW(box->ListWindow(), WM_CLOSE, 0, 0);
        ASSERT_TRUE(WaitClosed());
    }
}

TEST_F(DropDownTest, KeysThatCloseTheListAndTheRowsGoHome)
{
    struct Case {
        const wchar_t* key;
        std::vector<WORD> virtualKeys;
        int cancels;
        int32_t selectedAfter;
    };
    const Case kCases[] = {
        {L"Return", {VK_RETURN}, 0, 1}, {L"Escape", {VK_ESCAPE}, 1, 0},  {L"Tab", {VK_TAB}, 0, 1},
        {L"F4", {VK_F4}, 0, 1},         {L"alt+Up", {VK_MENU, VK_UP}, 0, 1}, {L"alt+Down", {VK_MENU, VK_DOWN}, 0, 1},
    };
    for (const Case& c : kCases) {
        // The key names are ASCII, so widening each character one by one gives a readable trace.
        SCOPED_TRACE(std::string(c.key, c.key + std::wcslen(c.key)));
        // The box lives across cases, so its state is reset; OpenList then stores 0 as the
        // selection to restore on Escape.
        box->selected = 0;
        box->cancels = 0;
        box->closes.clear();
        ASSERT_TRUE(OpenList());
        // Down moves the selection and leaves the list open.
        RealKeyboard down;
        ASSERT_TRUE(down.Key(L"Down", {VK_DOWN}).Send());
        ASSERT_TRUE(PumpLoopUntil([&] { return box->selected == 1; }));
        EXPECT_NE(nullptr, box->list);
        RealKeyboard keys;
        ASSERT_TRUE(keys.Key(c.key, c.virtualKeys).Send());
        ASSERT_TRUE(WaitClosed());
        EXPECT_EQ(c.cancels, box->cancels);
        // Escape goes through DropDownCancelled, which restores the 0 saved at open; every other
        // key keeps the 1 that Down set.
        EXPECT_EQ(c.selectedAfter, box->selected);
        ASSERT_EQ(1u, box->closes.size());
        // true means the user closed the list, which is also why the box takes the focus back.
        EXPECT_TRUE(box->closes[0]);
        EXPECT_TRUE(RowsAreHome());
        EXPECT_EQ(box, host.FocusView());
    }
}

TEST_F(DropDownTest, TheWheelOverTheListMovesTheSelection)
{
    box->selected = 0;
    ASSERT_TRUE(OpenList());
    RECT placed = WindowRectOf(box->ListWindow());
    RealPointer pointer;
    // A y offset of 30 lies inside the 64-pixel-high list; the box treats a wheel event whose
    // WParam is 1 as a step down.
    ASSERT_TRUE(pointer.MoveTo(POINT{placed.left + 50, placed.top + 30}).WheelTowards().Send());
    ASSERT_TRUE(PumpLoopUntil([&] { return box->selected == 1; }));
    ASSERT_FALSE(box->inputs.empty());
    EXPECT_EQ(ViewEventKind::WheelRotated, box->inputs.back().Kind);
    EXPECT_NE(nullptr, box->list);
}

TEST_F(DropDownTest, AClickOnARowReachesItAndClosesTheList)
{
    ASSERT_TRUE(OpenList());
    ASSERT_TRUE(PumpLoopUntil([&] { return rows[1]->paints > 0; }));
    const RECT placed = WindowRectOf(box->ListWindow());
    RealPointer pointer;
    // A y offset of 30 falls in row 1, which spans 21 to 41 inside the list.
    ASSERT_TRUE(pointer.MoveTo(POINT{placed.left + 50, placed.top + 30}).Press().Release().Send());
    ASSERT_TRUE(WaitClosed());
    EXPECT_EQ(1, rows[1]->CountOf(ViewEventKind::PrimaryPressed));
    EXPECT_TRUE(RowsAreHome());
}

TEST_F(DropDownTest, AClickOutsideClosesTheListWithoutClickingWhatLiesUnder)
{
    ASSERT_TRUE(OpenList());
    RealPointer pointer;
    // Client (120,175) lies in the under view (20,150)-(220,200), below the list, which ends at y
    // 108.
    ASSERT_TRUE(pointer.MoveTo(Screen(120, 175)).Press().Release().Send());
    ASSERT_TRUE(WaitClosed());
    // A move after the click arrives after all of it.
    RealPointer away;
    ASSERT_TRUE(away.MoveTo(Screen(150, 185)).Send());
    // The under view seeing the later move at x 150 shows that the click's press and release were
    // already handled.
    ASSERT_TRUE(PumpLoopUntil([&] {
        const LoggedEvent* moved = under->LastOf(ViewEventKind::PointerMoved);
        return moved != nullptr && moved->point.x == 150;
    }));
    EXPECT_EQ(0, under->CountOf(ViewEventKind::PrimaryPressed));
    EXPECT_TRUE(RowsAreHome());
    // The next click is an ordinary one.
    RealPointer again;
    // Presses at the pointer's current spot, which is still over the under view.
    ASSERT_TRUE(again.Press().Release().Send());
    ASSERT_TRUE(PumpLoopUntil([&] { return under->CountOf(ViewEventKind::PrimaryReleased) > 0; }));
    EXPECT_EQ(1, under->CountOf(ViewEventKind::PrimaryPressed));
}

TEST_F(DropDownTest, GoingWithTheOwnerWindowBringsTheRowsHomeOnce)
{
    ASSERT_TRUE(OpenList());
    const HWND list = box->ListWindow();
    // A close already on its way arrives after the window is gone, and changes nothing.
    ::PostMessageW(list, WM_CLOSE, 0, 0);
    window.Destroy();
    EXPECT_FALSE(::IsWindow(list));
    ASSERT_EQ(1u, box->closes.size());
    // false: the owner going away is not a close by the user, so the box does not take the focus.
    EXPECT_FALSE(box->closes[0]);
    EXPECT_EQ(nullptr, box->list);
    EXPECT_TRUE(RowsAreHome());
    PumpMessages();
    // The queued WM_CLOSE reaches a window that is gone, so no second close is reported.
    EXPECT_EQ(1u, box->closes.size());
}

TEST_F(DropDownTest, DeletingTheBoxWhileOpenClosesTheListFirst)
{
    ASSERT_TRUE(OpenList());
    const HWND list = box->ListWindow();
    // Without deferral, RemoveChild deletes the box at once; its destructor detaches the list
    // before the rows die.
    root->SetDefersChildDeletion(false);
    ASSERT_TRUE(root->RemoveChild(box));
    // The box is already deleted, so the fixture must not touch it again.
    box = nullptr;
    EXPECT_FALSE(::IsWindow(list));
    // All three rows are deleted with the box.
    EXPECT_EQ(3, rowDeaths);
    PumpMessages();
}

TEST_F(DropDownTest, DeletingTheBoxFromAKeyTheListPassedOnIsSafe)
{
    ASSERT_TRUE(OpenList());
    const HWND list = box->ListWindow();
    // The box goes inside the list's own WM_KEYDOWN.
    std::function<void()> deleteBox = [&] {
        ASSERT_TRUE(root->RemoveChild(box));
        box = nullptr;
    };
    // DropDownInput calls this and returns without touching the box again, since the box may be
    // gone.
    box->onInput = &deleteBox;
    RealKeyboard down;
    ASSERT_TRUE(down.Key(L"Down", {VK_DOWN}).Send());
    ASSERT_TRUE(PumpLoopUntil([&] { return box == nullptr && !::IsWindow(list); }));
    EXPECT_EQ(3, rowDeaths);
}

TEST_F(DropDownTest, TheListDrawsWithTheOwnerWindowsFonts)
{
    // Font id 7 and a new default font are given to the owner's host before the list opens, so the
    // list host must take them from the owner.
    ASSERT_NE(nullptr, host.CreateFontEntry(7, L"Tahoma", 30, true, false, false));
    host.ReplaceDefaultFont(L"Tahoma", 17, false, false, false);
    ASSERT_TRUE(OpenList());
    ViewHost& listHost = box->list->ListHost();
    EXPECT_EQ(host.FontById(7), listHost.FontById(7));
    EXPECT_EQ(host.FontEntryById(7)->metrics.tmHeight, listHost.FontEntryById(7)->metrics.tmHeight);
    EXPECT_EQ(host.DefaultFontEntry()->font.get(), listHost.DefaultFontEntry()->font.get());
    // An id that was never created must give the same answer from both hosts.
    EXPECT_EQ(host.FontById(12345), listHost.FontById(12345));
}

} // namespace
