/*
 * Tests how a view host tracks a view tree attached to a real window: name lookup and renaming,
 * hit testing by point, option groups, child windows, deferred deletion of removed views and
 * replaced roots, and teardown. Each fixture test builds the same four-view tree in SetUp and
 * gives every view the shared deaths counter, so deletions can be counted. The root is handed to
 * the host with AttachRoot. Many checks rely on removed views dying only when the host's async
 * message is handled, so a PumpMessages call marks the point where scheduled views are deleted.
 * The window and teardown tests build their own host, because they check what happens as the host
 * or its window goes away.
 */
#include <gtest/gtest.h>

#include "framework/views/INotifyUI.h"
#include "framework/views/Notification.h"
#include "framework/views/ViewHost.h"
#include "support/views/ProbeView.h"
#include "tests/framework/views/HostTestWindow.h"
#include "support/views/HandOver.h"

using namespace DIDizozodor;
using HostTest::HostTestWindow;
using HostTest::PumpMessages;
using HostTest::ProbeContainer;
using HostTest::ProbeView;

namespace {

// A host attached to a real window with a small tree:
//   root (0,0,300,200)
//     left "left" (0,0,150,200) tab stop, holding "inner" (10,10,60,60)
//     right "right" (150,0,300,200) tab stop
class HostTreeTest : public ::testing::Test {
protected:
    // Children are added before AttachRoot, and the first test shows that every one of their names
    // is registered by it. Every deaths pointer is set so that any test can count deletions in the
    // tree.
    void SetUp() override
    {
        ASSERT_NE(nullptr, window.CreateHidden());
        host.AttachWindow(window.Handle());
        root = new ProbeContainer(L"root", RECT{0, 0, 300, 200});
        left = root->Add(new ProbeContainer(L"left", RECT{0, 0, 150, 200}, ViewFlagTabStop));
        inner = left->Add(new ProbeView(L"inner", RECT{10, 10, 60, 60}));
        right = root->Add(new ProbeView(L"right", RECT{150, 0, 300, 200}, ViewFlagTabStop));
        // All four views share one counter, so it holds the total number of tree views deleted; 4
        // means the whole tree is gone.
        root->deaths = &deaths;
        left->deaths = &deaths;
        inner->deaths = &deaths;
        right->deaths = &deaths;
        ASSERT_TRUE(host.AttachRoot(Owned(root)));
    }

    ViewHost host;
    // Declared after host, so it is destroyed before the host, because members are destroyed in
    // reverse order.
    HostTestWindow window{host};
    ProbeContainer* root = nullptr;
    ProbeContainer* left = nullptr;
    ProbeView* inner = nullptr;
    ProbeView* right = nullptr;
    int deaths = 0;
};

TEST_F(HostTreeTest, AttachRootRegistersEveryNameAndAttachesTheTree)
{
    // Each pointer is cast to BaseView* so the braced list has one element type.
    for (BaseView* view : {static_cast<BaseView*>(root), static_cast<BaseView*>(left), static_cast<BaseView*>(inner),
                           static_cast<BaseView*>(right)}) {
        SCOPED_TRACE(view->GetViewName().Text());
        EXPECT_EQ(view, host.FindViewByName(view->GetViewName().Text()));
        EXPECT_EQ(&host, view->GetHost());
    }
    EXPECT_EQ(left, inner->GetParentView());
    EXPECT_EQ(nullptr, host.FindViewByName(L"missing"));
    // Neither an unknown name nor an empty one finds a view.
    EXPECT_EQ(nullptr, host.FindViewByName(L""));
}

TEST_F(HostTreeTest, FindViewAtAnswersTheTopmostVisibleViewUnderThePoint)
{
    struct Case {
        POINT point;
        const wchar_t* expected;
    };
    // (20,20) lies inside inner (10..60), which is found before left. (299,199) is right's last
    // pixel, while x = 300 is already outside root, so the right and bottom edges are exclusive.
    const Case kCases[] = {
        {{20, 20}, L"inner"}, {{100, 100}, L"left"}, {{200, 50}, L"right"}, {{299, 199}, L"right"},
        {{300, 100}, nullptr}, {{-1, -1}, nullptr},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        BaseView* found = host.FindViewAt(c.point);
        if (c.expected == nullptr)
            EXPECT_EQ(nullptr, found);
        else
            EXPECT_EQ(host.FindViewByName(c.expected), found);
    }
    // Hiding inner, or making it refuse the mouse, lets the point fall through to its parent left.
    inner->SetShown(false);
    EXPECT_EQ(left, host.FindViewAt(POINT{20, 20}));
    // Shown again first, so the next check tests only the mouse flag.
    inner->SetShown(true);
    inner->SetAcceptsMouse(false);
    EXPECT_EQ(left, host.FindViewAt(POINT{20, 20}));
}

TEST_F(HostTreeTest, TheLastViewRegisteredUnderANameWins)
{
    // Adding a child to an attached root registers its name, and the new view takes the entry from
    // the earlier view of the same name.
    auto* twin = root->Add(new ProbeView(L"inner", RECT{0, 0, 1, 1}));
    EXPECT_EQ(twin, host.FindViewByName(L"inner"));
}

TEST_F(HostTreeTest, RenameViewRefusesANameInUseAndKeepsBothNames)
{
    // A name held by another view is refused and both entries stay. Renaming a view to its own
    // current name succeeds.
    EXPECT_FALSE(host.RenameView(inner, L"right"));
    EXPECT_EQ(inner, host.FindViewByName(L"inner"));
    EXPECT_EQ(right, host.FindViewByName(L"right"));
    EXPECT_TRUE(host.RenameView(inner, L"inner"));

    // A successful rename moves the map entry and also changes the view's own name.
    EXPECT_TRUE(host.RenameView(inner, L"renamed"));
    EXPECT_EQ(inner, host.FindViewByName(L"renamed"));
    EXPECT_EQ(nullptr, host.FindViewByName(L"inner"));
    EXPECT_TRUE(inner->GetViewName().SameAs(L"renamed"));

    // foreign was never added to the tree, so it is refused like a null view. An empty new name is
    // refused too.
    ProbeView foreign(L"foreign");
    EXPECT_FALSE(host.RenameView(&foreign, L"free"));
    EXPECT_FALSE(host.RenameView(nullptr, L"free"));
    EXPECT_FALSE(host.RenameView(inner, L""));
}

TEST_F(HostTreeTest, RenameViewLeavesAnotherViewsEntryUnderTheOldName)
{
    // A second "inner" registered later owns the map entry; renaming the first must not
    // take the entry away from it.
    auto* twin = root->Add(new ProbeView(L"inner", RECT{0, 0, 1, 1}));
    ASSERT_EQ(twin, host.FindViewByName(L"inner"));
    EXPECT_TRUE(host.RenameView(inner, L"first"));
    // The "inner" entry still points at twin, so the rename dropped only an entry that belonged to
    // inner.
    EXPECT_EQ(twin, host.FindViewByName(L"inner"));
    EXPECT_EQ(inner, host.FindViewByName(L"first"));
}

TEST_F(HostTreeTest, ForgetViewLeavesAMapEntryOfAnotherView)
{
    auto* twin = root->Add(new ProbeView(L"inner", RECT{0, 0, 1, 1}));
    // The "inner" entry is twin's, so forgetting inner leaves it in place; forgetting twin then
    // removes it.
    host.ForgetView(inner);
    EXPECT_EQ(twin, host.FindViewByName(L"inner"));
    host.ForgetView(twin);
    EXPECT_EQ(nullptr, host.FindViewByName(L"inner"));
}

// Puts one view into every place where the host keeps a pointer: focus, press and capture, a name,
// an option group, the overlays, a child window, a timer and a queued notification. It then
// deletes the view at once and checks that none of them still refers to it.
TEST_F(HostTreeTest, ADyingViewLeavesNoPointerInTheHost)
{
    // The topmost view at its place, so a press lands on it.
    auto* loose = root->Add(new ProbeView(L"loose", RECT{0, 0, 10, 10}, ViewFlagTabStop));
    host.SetFocusView(loose);
    ASSERT_EQ(loose, host.FocusView());
    ::SendMessageW(window.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    ASSERT_EQ(loose, host.PressedView());
    ASSERT_TRUE(host.HasMouseCapture());
    ASSERT_EQ(window.Handle(), ::GetCapture());
    ASSERT_TRUE(host.JoinOptionGroup(L"group", loose));
    ASSERT_TRUE(host.JoinOptionGroup(L"group", inner));
    ASSERT_TRUE(host.AddOverlayView(loose));
    HWND child = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 10, 10, window.Handle(), nullptr, nullptr, nullptr);
    ASSERT_TRUE(host.RegisterChildWindow(loose, child));
    ASSERT_TRUE(host.StartViewTimer(loose, 1, 10000));
    // The last argument queues the notification instead of delivering it now; it is delivered by
    // the PumpMessages call after the view has died.
    host.RaiseNotification(loose, L"scroll", 0, 0, true);

    int notified = 0;
    // Starts as a non-null dummy, so the check below proves that the source was set to null and
    // not merely left untouched.
    BaseView* deliveredSource = reinterpret_cast<BaseView*>(1);
    struct Listener : INotifyUI {
        int* count;
        BaseView** source;
        void OnNotification(Notification& n) override
        {
            ++*count;
            *source = n.Source;
        }
    } listener;
    listener.count = &notified;
    listener.source = &deliveredSource;
    host.AddListener(&listener);

    // Deleted at once by the container that owns it, not on the host's next message.
    root->SetDefersChildDeletion(false);
    ASSERT_TRUE(root->RemoveChild(loose));

    EXPECT_EQ(nullptr, host.FocusView());
    EXPECT_EQ(nullptr, host.PressedView());
    EXPECT_FALSE(host.HasMouseCapture());
    EXPECT_EQ(nullptr, ::GetCapture());
    EXPECT_EQ(nullptr, host.FindViewByName(L"loose"));
    EXPECT_EQ(0, host.OverlayViewCount());
    EXPECT_EQ(0, host.ChildWindowCount());
    // The group survives with inner alone, because only one of its two members died.
    ASSERT_NE(nullptr, host.OptionGroupMembers(L"group"));
    EXPECT_EQ(1, host.OptionGroupMembers(L"group")->Size());
    // Its timer is gone: a tick with the first native id reaches nobody.
    LRESULT result = 0;
    // 17 is the first native timer id the host hands out. Routing it by hand must reach no view,
    // and in particular not the freed one.
    host.RouteWindowMessage(WM_TIMER, 17, 0, result);

    PumpMessages();
    EXPECT_EQ(1, notified);
    // The queued notification is still delivered once, but with its source cleared because the
    // source died.
    EXPECT_EQ(nullptr, deliveredSource);
    host.RemoveListener(&listener);
    ::DestroyWindow(child);
}

TEST_F(HostTreeTest, ScheduledViewsAreDeletedOnTheAsyncMessageOnce)
{
    // RemoveChild only schedules the deletion; the view dies on the next pumped message.
    root->RemoveChild(right);
    EXPECT_EQ(0, deaths);
    PumpMessages();
    EXPECT_EQ(1, deaths);
    EXPECT_EQ(nullptr, host.FindViewByName(L"right"));

    // A view taken out of a subtree and handed over apart from it: each view dies once.
    host.ScheduleDelete(left->TakeChild(inner));
    root->RemoveChild(left);
    EXPECT_EQ(1, deaths);
    PumpMessages();
    EXPECT_EQ(3, deaths);
}

TEST_F(HostTreeTest, AttachingTheCurrentRootAgainKeepsTheTree)
{
    // Attaching the current root again must not schedule it for deletion.
    EXPECT_TRUE(host.AttachRoot(Owned(root)));
    PumpMessages();
    EXPECT_EQ(0, deaths);
    EXPECT_EQ(root, host.RootView());
    EXPECT_EQ(inner, host.FindViewByName(L"inner"));
}

TEST_F(HostTreeTest, ANewRootReplacesTheOldTreeOnTheAsyncMessage)
{
    HWND child = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 10, 10, window.Handle(), nullptr, nullptr, nullptr);
    ASSERT_TRUE(host.RegisterChildWindow(right, child));
    ASSERT_TRUE(host.AddOverlayView(right));

    auto* second = new ProbeContainer(L"second", RECT{0, 0, 300, 200});
    EXPECT_TRUE(host.AttachRoot(Owned(second)));
    EXPECT_EQ(0, deaths); // the caller may be inside an event of the old tree
    // Child windows and overlays of the old tree are dropped at once, while its four views (root,
    // left, inner, right) die only on the pump.
    EXPECT_EQ(0, host.ChildWindowCount());
    EXPECT_EQ(0, host.OverlayViewCount());
    EXPECT_EQ(second, host.RootView());
    PumpMessages();
    EXPECT_EQ(4, deaths);
    EXPECT_EQ(second, host.FindViewByName(L"second"));
    ::DestroyWindow(child);
}

// Joining twice with the same view is refused. Leaving moves the remaining member to slot 0, and
// the last leave removes the group itself.
TEST_F(HostTreeTest, OptionGroupsListEachViewOnceAndDisappearWhenEmptied)
{
    EXPECT_TRUE(host.JoinOptionGroup(L"modes", left));
    EXPECT_FALSE(host.JoinOptionGroup(L"modes", left));
    EXPECT_TRUE(host.JoinOptionGroup(L"modes", right));
    ASSERT_NE(nullptr, host.OptionGroupMembers(L"modes"));
    EXPECT_EQ(2, host.OptionGroupMembers(L"modes")->Size());
    host.LeaveOptionGroup(L"modes", left);
    EXPECT_EQ(right, host.OptionGroupMembers(L"modes")->SlotAt(0));
    host.LeaveOptionGroup(L"modes", right);
    EXPECT_EQ(nullptr, host.OptionGroupMembers(L"modes"));
}

// The child at (12,34), sized 50 by 20, is reported in the parent's client coordinates as right 62
// and bottom 54. Registering it for a second view is refused, and so is a second unregister.
TEST_F(HostTreeTest, ChildWindowsAreListedOnceInClientCoordinates)
{
    HWND child = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 12, 34, 50, 20, window.Handle(), nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, child);
    EXPECT_TRUE(host.RegisterChildWindow(right, child));
    EXPECT_FALSE(host.RegisterChildWindow(left, child));
    const RECT rect = host.ChildWindowRect(child);
    EXPECT_EQ(12, rect.left);
    EXPECT_EQ(34, rect.top);
    EXPECT_EQ(62, rect.right);
    EXPECT_EQ(54, rect.bottom);
    EXPECT_TRUE(host.UnregisterChildWindow(child));
    EXPECT_FALSE(host.UnregisterChildWindow(child));
    ::DestroyWindow(child);
}

// Moving a host to another window must release the DC taken for the first one. The host count must
// stay at one above its starting value, and drop back when the host is destroyed.
TEST(ViewHostWindow, ASecondWindowReleasesTheFirstWindowsDcAndListsTheHostOnce)
{
    const int before = ViewHost::HostCount();
    {
        ViewHost host;
        HostTestWindow first(host);
        HostTestWindow second(host);
        ASSERT_NE(nullptr, first.Create());
        ASSERT_NE(nullptr, second.Create(400, 40));
        host.AttachWindow(first.Handle());
        HDC firstDC = host.WindowDC();
        ASSERT_NE(nullptr, firstDC);
        EXPECT_EQ(first.Handle(), ::WindowFromDC(firstDC));
        EXPECT_EQ(before + 1, ViewHost::HostCount());

        host.AttachWindow(second.Handle());
        EXPECT_EQ(second.Handle(), host.WindowHandle());
        EXPECT_EQ(second.Handle(), ::WindowFromDC(host.WindowDC()));
        EXPECT_EQ(before + 1, ViewHost::HostCount());
        // Already given back: a second release of it fails.
        EXPECT_EQ(0, ::ReleaseDC(first.Handle(), firstDC));
    }
    EXPECT_EQ(before, ViewHost::HostCount());
}

TEST(ViewHostTeardown, QueuedNotificationsAreGoneBeforeTheTreeDies)
{
    // Stays -1 if onDestroy never ran, so a 0 proves that it ran and found the queue empty.
    int queuedWhenDying = -1;
    {
        ViewHost host;
        HostTestWindow window(host);
        ASSERT_NE(nullptr, window.CreateHidden());
        host.AttachWindow(window.Handle());
        auto* root = new ProbeContainer(L"root", RECT{0, 0, 100, 100});
        auto* source = root->Add(new ProbeView(L"source"));
        ASSERT_TRUE(host.AttachRoot(Owned(root)));
        host.RaiseNotification(source, L"scroll", 1, 2, true);
        host.RaiseNotification(source, L"scroll", 3, 4, true);
        ASSERT_EQ(2, host.QueuedNotificationCount());
        // The dying view's ForgetView walks the queue; it must find it empty, not freed.
        source->onDestroy = [&](ProbeView&) { queuedWhenDying = host.QueuedNotificationCount(); };
        window.Destroy();
    }
    EXPECT_EQ(0, queuedWhenDying);
}

TEST(ViewHostTeardown, ADeferredSubtreeDiesWithTheHost)
{
    int deaths = 0;
    {
        ViewHost host;
        HostTestWindow window(host);
        ASSERT_NE(nullptr, window.CreateHidden());
        host.AttachWindow(window.Handle());
        auto* root = new ProbeContainer(L"root");
        auto* child = root->Add(new ProbeView(L"child"));
        child->deaths = &deaths;
        root->deaths = &deaths;
        ASSERT_TRUE(host.AttachRoot(Owned(root)));
        // Only schedules child; the window is destroyed before any pump, so the host itself must
        // delete the scheduled child as well as the root, making 2.
        root->RemoveChild(child);
        window.Destroy(); // the async message is never handled
    }
    EXPECT_EQ(2, deaths);
}

} // namespace
