// The common view's default events, notifications and bubbling, its names in the host's map,
// focus and visibility, virtual windows, search, its life cycle, and images named before the
// view has a host.

#include "framework/views/BaseView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/views/INotifyUI.h"
#include "framework/views/Notification.h"
#include "framework/views/ViewHost.h"
#include "support/views/ProbeView.h"
#include "tests/framework/render/support/DibCanvas.h"
#include "tests/framework/views/BaseViewTreeFixture.h"
#include "tests/framework/views/HostTestWindow.h"
#include "support/views/HandOver.h"

using namespace DIDizozodor;
using HostTest::BaseViewTreeTest;
using HostTest::MakeView;
using HostTest::ProbeContainer;
using HostTest::ProbeView;
using HostTest::PumpMessages;

namespace {

// Copies one notification's kind text, source view and parameters, so the record stays valid after
// the Notification is gone.
struct Heard {
    std::wstring kind;
    BaseView* source;
    uintptr_t wParam;
    intptr_t lParam;
};

// Records every notification the host sends it. CountOf matches on both kind and source, so
// notifications from other views in the tree are not counted.
class Listener : public INotifyUI {
public:
    void OnNotification(Notification& n) override { heard.push_back(Heard{n.Kind.Text(), n.Source, n.WParam, n.LParam}); }
    int CountOf(const wchar_t* kind, BaseView* source) const
    {
        int count = 0;
        for (const Heard& h : heard)
            count += h.kind == kind && h.source == source ? 1 : 0;
        return count;
    }
    std::vector<Heard> heard;
};

// The tree on a hidden window; the panel logs what reaches it without passing it on.
class BaseViewEventTest : public BaseViewTreeTest {
protected:
    // The listener is added only after the root is attached, so notifications raised while
    // attaching are not recorded. It is removed in TearDown, which runs before the fixture's
    // members are destroyed, so the host never keeps a pointer to a destroyed listener.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(BuildTree(false));
        ASSERT_TRUE(host.AttachRoot(Owned(root)));
        host.AddListener(&listener);
    }
    void TearDown() override { host.RemoveListener(&listener); }

    // The event goes to the target's own DispatchEvent, so any bubbling to the parent is done by
    // the view, not by the test.
    void Send(BaseView* target, ViewEventKind kind, uintptr_t wParam = 0, intptr_t lParam = 0)
    {
        ViewEvent event;
        event.Kind = kind;
        event.Target = target;
        event.WParam = wParam;
        event.LParam = lParam;
        target->DispatchEvent(event);
    }

    Listener listener;
};

// Input-like kinds the plain view leaves unhandled reach the panel. Cursor queries, focus changes
// and timer ticks stop at the view. The panel logs what it receives without passing it on, so at
// most one event is seen each time.
TEST_F(BaseViewEventTest, WhatTheViewDoesNotHandleBubblesToItsParent)
{
    struct Case {
        ViewEventKind kind;
        bool bubbles;
    };
    const Case kCases[] = {
        {ViewEventKind::KeyPressed, true},      {ViewEventKind::PrimaryPressed, true},
        {ViewEventKind::PointerEntered, true},  {ViewEventKind::WheelRotated, true},
        {ViewEventKind::MenuRequested, true},   {ViewEventKind::CursorQuery, false},
        {ViewEventKind::FocusGained, false},    {ViewEventKind::FocusLost, false},
        {ViewEventKind::TimerTick, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        panel->events.clear();
        Send(view, c.kind, 7, 8);
        ASSERT_EQ(c.bubbles ? 1u : 0u, panel->events.size());
        if (c.bubbles) {
            // The parent sees the very event: its target and parameters are the view's.
            EXPECT_EQ(view, panel->events[0].target);
            EXPECT_EQ(7u, panel->events[0].wParam);
        }
    }
    // A root view has nobody to pass it to.
    Send(root, ViewEventKind::KeyPressed);
}

// Moving the host's focus updates both views' focus state and sends one killfocus for the view
// losing it and one setfocus for the view gaining it. TakeFocus goes through the host as well.
TEST_F(BaseViewEventTest, FocusEventsSetTheFocusStateAndTheHostSaysSetFocusAndKillFocus)
{
    BaseView* other = root->Add(MakeView(L"other", RECT{230, 20, 290, 60}));
    host.SetFocusView(view);
    EXPECT_TRUE(view->HasFocus());
    EXPECT_EQ(1, listener.CountOf(L"setfocus", view));
    host.SetFocusView(other);
    EXPECT_FALSE(view->HasFocus());
    EXPECT_TRUE(other->HasFocus());
    EXPECT_EQ(1, listener.CountOf(L"killfocus", view));
    EXPECT_EQ(1, listener.CountOf(L"setfocus", other));
    // The view asks for the focus itself.
    view->TakeFocus();
    EXPECT_EQ(view, host.FocusView());
    EXPECT_TRUE(view->HasFocus());
}

TEST_F(BaseViewEventTest, TimerTicksAndWantedMenusBecomeNotifications)
{
    // The interval is long enough that the timer does not fire by itself during the test. The tick
    // is instead delivered by routing a WM_TIMER by hand.
    ASSERT_TRUE(host.StartViewTimer(view, 5, 100000));
    LRESULT result = 0;
    host.RouteWindowMessage(WM_TIMER, 17, 0, result);
    ASSERT_EQ(1, listener.CountOf(L"timer", view));
    // The notification carries the view's own timer id 5, not the 17 given in the window message.
    EXPECT_EQ(5u, listener.heard.back().wParam);
    // All timers are dropped so none can fire after this point in the test.
    host.DropAllTimers();

    Send(view, ViewEventKind::MenuRequested, 1, 2);
    // Without the "menu" attribute, the request bubbles to the panel instead of becoming a
    // notification.
    EXPECT_EQ(0, listener.CountOf(L"menu", view));
    EXPECT_EQ(1u, panel->events.size());
    view->ApplyAttribute(L"menu", L"true");
    Send(view, ViewEventKind::MenuRequested, 1, 2);
    ASSERT_EQ(1, listener.CountOf(L"menu", view));
    EXPECT_EQ(2, listener.heard.back().lParam);
    // Once the view wants menus, the request becomes a "menu" notification carrying the event's
    // parameters and stops there. The panel's count stays at 1.
    EXPECT_EQ(1u, panel->events.size());
}

// Counts how often it runs and always answers false, which swallows the event.
struct Swallower {
    int seen = 0;
    bool Run(void*)
    {
        ++seen;
        return false;
    }
};

// Before the handler is added, the key press bubbles to the panel. After it, both the key press
// and the focus event are swallowed: the panel's count stays at 1 and the focus state is never
// set.
TEST_F(BaseViewEventTest, AnEventHandlerAnsweringFalseSwallowsTheEvent)
{
    Send(view, ViewEventKind::KeyPressed);
    EXPECT_EQ(1u, panel->events.size());
    Swallower swallower;
    view->eventHandlers.AddDelegate(CDelegate<Swallower, Swallower>(&swallower, &Swallower::Run));
    Send(view, ViewEventKind::KeyPressed);
    Send(view, ViewEventKind::FocusGained);
    EXPECT_EQ(2, swallower.seen);
    EXPECT_EQ(1u, panel->events.size());
    EXPECT_FALSE(view->HasFocus());
}

TEST_F(BaseViewEventTest, ARenameMovesTheNameEntryAndADeletedViewIsFoundUnderNoName)
{
    ASSERT_EQ(view, host.FindViewByName(L"view"));
    // Renaming through SetViewName and through the "name" attribute both move the host's map
    // entry, and each old name stops resolving.
    view->SetViewName(L"renamed");
    EXPECT_EQ(view, host.FindViewByName(L"renamed"));
    EXPECT_EQ(nullptr, host.FindViewByName(L"view"));
    view->ApplyAttribute(L"name", L"again");
    EXPECT_EQ(view, host.FindViewByName(L"again"));
    EXPECT_EQ(nullptr, host.FindViewByName(L"renamed"));

    // A name another view holds stays that view's.
    view->SetViewName(L"panel");
    EXPECT_EQ(panel, host.FindViewByName(L"panel"));
    EXPECT_EQ(nullptr, host.FindViewByName(L"again"));

    ASSERT_TRUE(panel->RemoveChild(view));
    // Messages are pumped so that whatever the removal posts has run before the names are checked.
    PumpMessages();
    for (const wchar_t* name : {L"view", L"renamed", L"again"})
        EXPECT_EQ(nullptr, host.FindViewByName(name)) << name;
    EXPECT_EQ(panel, host.FindViewByName(L"panel"));
}

TEST_F(BaseViewEventTest, AViewNamedWhileBeingBuiltEntersTheMapOnlyWithItsTree)
{
    // The layout builder attaches a view to the host while it applies the attributes.
    auto* built = new BaseView;
    // The view is attached with no parent, renamed twice, then detached. Neither name may be
    // registered until the view joins the tree, and then only the last one, built2.
    built->AttachHost(&host, nullptr, false);
    built->ApplyAttribute(L"name", L"built");
    built->ApplyAttribute(L"name", L"built2");
    built->AttachHost(nullptr, nullptr, false);
    EXPECT_EQ(nullptr, host.FindViewByName(L"built"));
    EXPECT_EQ(nullptr, host.FindViewByName(L"built2"));
    panel->Add(built);
    EXPECT_EQ(built, host.FindViewByName(L"built2"));
    ASSERT_TRUE(panel->RemoveChild(built));
    PumpMessages();
    EXPECT_EQ(nullptr, host.FindViewByName(L"built2"));

    // A tree thrown away before it was adopted leaves nothing behind either.
    auto* discarded = new BaseView;
    discarded->AttachHost(&host, nullptr, false);
    discarded->SetViewName(L"discarded");
    delete discarded;
    EXPECT_EQ(nullptr, host.FindViewByName(L"discarded"));
}

TEST_F(BaseViewEventTest, VirtualWindowNamesAreInheritedAndSwitchTheHostWhenAttached)
{
    // A detached view keeps its own virtual window name and does not switch the host to virtual
    // windows.
    BaseView detached;
    detached.SetVirtualWindowName(L"loose");
    EXPECT_FALSE(host.UsesVirtualWindows());
    EXPECT_TRUE(detached.GetVirtualWindowName().SameAs(L"loose"));

    EXPECT_TRUE(view->GetVirtualWindowName().IsBlank());
    // Setting the name on the panel switches the host to virtual windows. The view inherits the
    // name until it sets one of its own, and the root above the panel stays blank.
    panel->ApplyAttribute(L"virtualwnd", L"equaliser");
    EXPECT_TRUE(host.UsesVirtualWindows());
    EXPECT_TRUE(view->GetVirtualWindowName().SameAs(L"equaliser"));
    view->SetVirtualWindowName(L"own");
    EXPECT_TRUE(view->GetVirtualWindowName().SameAs(L"own"));
    EXPECT_TRUE(root->GetVirtualWindowName().IsBlank());
}

// Both ways of hiding clear the host's focus and the view's focus state. IsShown reads false in
// both, so it also reflects hiding by the parent. The view is reset to shown at the start of each
// case.
TEST_F(BaseViewEventTest, HidingTheFocusedViewTakesTheHostsFocusAway)
{
    struct Case {
        const wchar_t* what;
        void (*hide)(BaseView*);
    };
    const Case kCases[] = {
        {L"hidden", [](BaseView* v) { v->SetShown(false); }},
        {L"hidden by its parent", [](BaseView* v) { v->SetShownByParent(false); }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.what);
        view->SetShown(true);
        view->SetShownByParent(true);
        host.SetFocusView(view);
        ASSERT_EQ(view, host.FocusView());
        c.hide(view);
        EXPECT_EQ(nullptr, host.FocusView());
        EXPECT_FALSE(view->HasFocus());
        EXPECT_FALSE(view->IsShown());
        EXPECT_FALSE(view->ActivateView());
    }
}

TEST_F(BaseViewEventTest, LocateViewOfAPlainView)
{
    struct Case {
        const wchar_t* what;
        uint32_t flags;
        POINT point;
        bool shown;
        bool enabled;
        bool mouse;
        bool found;
    };
    // The point at x 50 hits and the point at x 140 misses, so the right edge counts as outside
    // the view. A hit test requires the view to accept the mouse, but it checks shown state only
    // when FindVisibleOnly is also given.
    const Case kCases[] = {
        {L"no flags", 0, {0, 0}, false, false, false, true},
        {L"visible only, hidden", FindVisibleOnly, {0, 0}, false, true, true, false},
        {L"enabled only, disabled", FindEnabledOnly, {0, 0}, true, false, true, false},
        {L"hit inside", FindHitTest, {50, 50}, true, true, true, true},
        {L"hit on the right edge", FindHitTest, {140, 50}, true, true, true, false},
        {L"hit without the mouse", FindHitTest, {50, 50}, true, true, false, false},
        {L"hit while hidden, visibility not asked", FindHitTest, {50, 50}, false, true, true, true},
    };
    // The predicate answers every view it is given, so each case's outcome depends only on the
    // flags and the view's state.
    const auto answerAll = [](BaseView* v, void*) -> BaseView* { return v; };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.what);
        view->SetShown(c.shown);
        view->SetEnabledState(c.enabled);
        view->SetAcceptsMouse(c.mouse);
        POINT point = c.point;
        EXPECT_EQ(c.found ? view : nullptr, view->LocateView(answerAll, &point, c.flags));
    }
    // With the update test a view the predicate already answers is skipped.
    EXPECT_EQ(nullptr, view->LocateView(answerAll, nullptr, FindUpdateTest));
}

// Logs OnInitView and its own init handler into one list, so the order in which they run can be
// compared.
class InitOrder : public BaseView {
public:
    void OnInitView() override { order.push_back(L"OnInitView"); }
    bool Hook(void*)
    {
        order.push_back(L"handler");
        return true;
    }
    std::vector<std::wstring> order;
};

// Keeps the pointer that the destroy handlers are given.
struct DestroyWitness {
    BaseView* seen = nullptr;
    bool Run(void* view)
    {
        seen = static_cast<BaseView*>(view);
        return true;
    }
};

// Attaching the view as a root with no parent runs no init. Adding it to the panel runs OnInitView
// first, then the init handlers. Removing it and pumping messages calls the destroy handler with
// the view itself and clears the host's focus.
TEST_F(BaseViewEventTest, InitRunsWithTheTreeAndDestructionTellsHandlersAndTheHost)
{
    auto* child = new InitOrder;
    child->initHandlers.AddDelegate(CDelegate<InitOrder, InitOrder>(child, &InitOrder::Hook));
    child->AttachHost(&host, nullptr, true); // a root: no parent, no init
    EXPECT_TRUE(child->order.empty());
    panel->Add(child);
    EXPECT_EQ((std::vector<std::wstring>{L"OnInitView", L"handler"}), child->order);
    EXPECT_EQ(panel, child->GetParentView());

    DestroyWitness witness;
    child->destroyHandlers.AddDelegate(CDelegate<DestroyWitness, DestroyWitness>(&witness, &DestroyWitness::Run));
    child->ApplyAttribute(L"custom", L"value");
    host.SetFocusView(child);
    ASSERT_TRUE(panel->RemoveChild(child));
    PumpMessages();
    EXPECT_EQ(child, witness.seen);
    EXPECT_EQ(nullptr, host.FocusView());
}

// The image named before the view has a host stays unresolved and untried, even through a paint
// that draws nothing. Adding the view to the panel resolves the image, and the floating view with
// no preset size takes the image's 8 by 6. On the attached view the image resolves at once and
// sets the width to 3. Switching to the 8-wide image later keeps the width of 3, because a preset
// size is already set.
TEST_F(BaseViewEventTest, AnImageNamedWithoutAHostLoadsOnceTheViewHasOne)
{
    auto* loose = new BaseView;
    loose->SetBounds(RECT{0, 0, 20, 20}, false);
    loose->SetFloating(true);
    loose->UpdateBackgroundImage(L"later.png");
    EXPECT_EQ(nullptr, loose->BackgroundImage().entry);
    EXPECT_FALSE(loose->BackgroundImage().parseAttempted);
    // Painted without a host it draws nothing, and nothing is counted as tried.
    RenderTest::DibCanvas canvas(30, 30, 0xFF000000);
    loose->PaintView(canvas.Dc(), RECT{0, 0, 30, 30}, nullptr);
    EXPECT_EQ(0xFF000000u, canvas.Pixel(5, 5));
    EXPECT_FALSE(loose->BackgroundImage().parseAttempted);

    ASSERT_NE(nullptr, host.AddImageEntry(L"later.png",
                                          RenderTest::MakeImage(8, 6, std::vector<uint32_t>(48, 0xFF00FF00u), false)));
    panel->Add(loose);
    ASSERT_EQ(host.ImageByName(L"later.png"), loose->BackgroundImage().entry);
    // A floating view without a preset size takes the image's.
    EXPECT_EQ(8, loose->GetPresetWidth());
    EXPECT_EQ(6, loose->GetPresetHeight());

    // Set while attached, the image loads at once.
    ASSERT_NE(nullptr, host.AddImageEntry(L"now.png", RenderTest::MakeImage(3, 4, std::vector<uint32_t>(12, 0xFFFF0000u), false)));
    view->SetFloating(true);
    view->UpdateBackgroundImage(L"now.png");
    EXPECT_EQ(host.ImageByName(L"now.png"), view->BackgroundImage().entry);
    EXPECT_EQ(3, view->GetPresetWidth());
    // The same text again keeps the loaded image; a preset size already set stays.
    view->UpdateBackgroundImage(L"now.png");
    EXPECT_EQ(host.ImageByName(L"now.png"), view->BackgroundImage().entry);
    view->UpdateBackgroundImage(L"later.png");
    EXPECT_EQ(3, view->GetPresetWidth());
}

} // namespace
