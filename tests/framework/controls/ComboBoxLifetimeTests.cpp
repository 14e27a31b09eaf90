// The combo box deleted at once by a listener of its own "dropdown" or "itemselect", under
// every real input that raises them: the box goes once, nothing of it runs on, its rows
// outlive the call that was running for them, the list goes and the window keeps the keys.

#include "framework/controls/ComboBoxView.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "framework/core/portable/Delegate.h"
#include "support/views/RealPointer.h"
#include "tests/framework/controls/ComboBoxFixture.h"

using namespace DIDizozodor;
using namespace HostTest;

namespace {

// Counts the views that die, through their destroy handlers.
struct Deaths {
    int count = 0;
    bool Died(void*)
    {
        ++count;
        return true;
    }
    void Watch(BaseView* view) { (void)view->destroyHandlers.AddDelegate(CDelegate<Deaths, Deaths>(this, &Deaths::Died)); }
};

BOOL CALLBACK CountListWindow(HWND window, LPARAM count)
{
    wchar_t name[32] = {};
    ::GetClassNameW(window, name, 32);
    if (std::wstring(name) == L"ComboWnd")
        ++*reinterpret_cast<int*>(count);
    return TRUE;
}

// Drop-down list windows of this thread, shown or not.
int ListWindows()
{
    int count = 0;
    ::EnumThreadWindows(::GetCurrentThreadId(), CountListWindow, reinterpret_cast<LPARAM>(&count));
    return count;
}

class ComboBoxLifetimeTest : public ComboBoxTest {
public:
    bool Click(POINT screen)
    {
        RealPointer pointer;
        return pointer.MoveTo(screen).Press().Release().Send();
    }
    POINT Screen(int x, int y) const
    {
        POINT point = {x, y};
        ::ClientToScreen(window.Handle(), &point);
        return point;
    }
    bool OpenAndFocus()
    {
        return combo->ActivateView() && WaitOpen();
    }
    bool FocusBox()
    {
        combo->TakeFocus();
        return PumpLoopUntil([&] { return combo->HasFocus(); });
    }
};

TEST_F(ComboBoxLifetimeTest, DeletedByItsOwnListenerTheBoxGoesOnceAndLeavesTheWindowWhole)
{
    using Step = bool (*)(ComboBoxLifetimeTest&);
    struct Case {
        const char* how;
        const wchar_t* deletedOn;
        // Before the listener deletes: where the box is brought first.
        Step prepare;
        // The real input that raises the notification.
        Step act;
    };
    const Case kCases[] = {
        {"F4 on the closed box", L"dropdown", [](ComboBoxLifetimeTest& t) { return t.FocusBox(); },
         [](ComboBoxLifetimeTest&) {
             RealKeyboard keys;
             return keys.Key(L"F4", {VK_F4}).Send();
         }},
        {"a click on the closed box", L"dropdown", [](ComboBoxLifetimeTest&) { return true; },
         [](ComboBoxLifetimeTest& t) { return t.Click(t.Screen(120, 32)); }},
        {"Down on the closed box", L"itemselect", [](ComboBoxLifetimeTest& t) { return t.FocusBox(); },
         [](ComboBoxLifetimeTest&) {
             RealKeyboard keys;
             return keys.Key(L"Down", {VK_DOWN}).Send();
         }},
        // The list passes the key on to the box.
        {"Down in the open list", L"itemselect", [](ComboBoxLifetimeTest& t) { return t.OpenAndFocus(); },
         [](ComboBoxLifetimeTest&) {
             RealKeyboard keys;
             return keys.Key(L"Down", {VK_DOWN}).Send();
         }},
        // The row selects itself through the box, and is still running when the box goes.
        {"a click on a row of the open list", L"itemselect",
         [](ComboBoxLifetimeTest& t) {
             return t.OpenAndFocus() && PumpLoopUntil([&] { return t.combo->ChildAt(1)->GetBounds().bottom > 0; });
         },
         [](ComboBoxLifetimeTest& t) {
             RECT list = {};
             ::GetWindowRect(t.ListHandle(), &list);
             return t.Click(POINT{list.left + 50, list.top + 30});
         }},
        // Escape gives the selection at open back, from inside the list's own key message.
        {"Escape in the open list", L"itemselect",
         [](ComboBoxLifetimeTest& t) {
             return t.OpenAndFocus() && Press(L"Down", {VK_DOWN}, [&] { return t.combo->SelectedIndex() == 0; });
         },
         [](ComboBoxLifetimeTest&) {
             RealKeyboard keys;
             return keys.Key(L"Escape", {VK_ESCAPE}).Send();
         }},
    };
    root->SetDefersChildDeletion(false);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.how);
        if (combo == nullptr) {
            combo = root->Add(new ComboBoxView);
            combo->SetBounds(RECT{20, 20, 220, 44}, false);
            for (int i = 0; i < 3; ++i)
                AddRow();
            PumpMessages();
        }
        Deaths box;
        Deaths rows;
        box.Watch(combo);
        for (int32_t i = 0; i < combo->ChildCount(); ++i)
            rows.Watch(combo->ChildAt(i));
        ASSERT_TRUE(c.prepare(*this));
        int rowsDeadInside = -1;
        log.onHeard = [&](const HeardNotification& heard) {
            if (combo == nullptr || heard.source != combo || heard.kind != c.deletedOn)
                return;
            ASSERT_TRUE(root->RemoveChild(combo));
            combo = nullptr;
            rowsDeadInside = rows.count;
        };
        ASSERT_TRUE(c.act(*this));
        ASSERT_TRUE(PumpLoopUntil([&] { return combo == nullptr && rows.count == 3 && ListWindows() == 0; }))
            << "box deaths " << box.count << " row deaths " << rows.count << " lists " << ListWindows();
        log.onHeard = nullptr;
        EXPECT_EQ(1, box.count);
        // The box was gone at once; its rows only after the call that raised the
        // notification had returned.
        EXPECT_EQ(0, rowsDeadInside);
        // The keys come back to the window, and no view holds the focus for a box that went.
        ASSERT_TRUE(PumpLoopUntil([&] { return ::GetFocus() == window.Handle(); }));
        EXPECT_EQ(nullptr, host.FocusView());
        ::InvalidateRect(window.Handle(), nullptr, TRUE);
        ::UpdateWindow(window.Handle());
        // Every key and button of the input is released before the next case sends its own.
        // The button's release may go to the list window as it goes, and never reach this
        // thread's key state: the system's own state tells it.
        ASSERT_TRUE(PumpLoopUntil([] {
            return ::GetKeyState(VK_F4) >= 0 && ::GetKeyState(VK_DOWN) >= 0 && ::GetKeyState(VK_ESCAPE) >= 0
                && ::GetAsyncKeyState(VK_LBUTTON) >= 0;
        }));
    }
}

} // namespace
