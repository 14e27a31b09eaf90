/*
 * Tests how a ViewHost delivers notifications raised by its views, either at once through the
 * source's own handlers and then each registered listener, or queued and flushed later by a posted
 * async message. The fixture builds a small view tree on a real window, with a fake clock and
 * cursor, and drives it with real mouse messages posted to that window and pumped.
 * RecordingListener keeps a copy of each delivery so its fields can be checked afterwards.
 * PumpListener hands each delivery to a CNotifyPump map that routes by kind, source name and
 * virtual window. Most tests are tables of cases, each tagged with SCOPED_TRACE.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/views/CNotifyPump.h"
#include "framework/views/INotifyUI.h"
#include "framework/views/InputEnvironment.h"
#include "framework/views/Notification.h"
#include "framework/views/ViewHost.h"
#include "support/views/ProbeView.h"
#include "tests/framework/views/HostTestWindow.h"
#include "support/views/HandOver.h"

using namespace DIDizozodor;
using HostTest::FakeInput;
using HostTest::HostTestWindow;
using HostTest::ParkRealCursor;
using HostTest::PumpMessages;
using HostTest::PumpUntil;
using HostTest::ProbeContainer;
using HostTest::ProbeView;

namespace {

// A by-value copy of the notification's fields, taken during delivery, so assertions can run after
// the Notification itself is gone.
struct Delivered {
    std::wstring kind;
    BaseView* source;
    uintptr_t wParam;
    uint32_t time;
    POINT point;
    std::wstring virtualWindow;
};

class RecordingListener : public INotifyUI {
public:
    // Records first and only then runs the hook, so a hook that removes or adds listeners still
    // has its own delivery counted.
    void OnNotification(Notification& n) override
    {
        delivered.push_back(Delivered{n.Kind.Text(), n.Source, n.WParam, n.Time, n.Point, n.VirtualWindow.Text()});
        if (onNotification)
            onNotification(n);
    }
    std::vector<Delivered> delivered;
    // Empty by default; tests set it to log call order or to change the listener set in the middle
    // of a delivery.
    std::function<void(Notification&)> onNotification;
};

// What the window base is: a window whose own pump routes what its host delivers, with a
// click handler for one button and one for any other source.
class PumpListener : public CNotifyPump, public INotifyUI {
public:
    // The two click entries overlap. AWindowsPumpRoutesRealClicksByNameAndVirtualWindow expects a
    // click on okbtn to log only "ok click", so the entry that names the source wins over the one
    // for any source.
    const NotifyMap* GetNotifyMap() const override
    {
        static const NotifyMapEntry kEntries[] = {
            NotifyOn<&PumpListener::OnAnyClick>(L"click"),
            NotifyOn<&PumpListener::OnOkClick>(L"click", L"okbtn"),
            NotifyOn<&PumpListener::OnScroll>(L"scroll"),
        };
        // Built on the first call and then reused, so the returned pointer stays valid for the
        // rest of the run.
        static const NotifyMap kMap = MakeNotifyMap(CNotifyPump::GetNotifyMap(), kEntries);
        return &kMap;
    }
    void OnNotification(Notification& n) override { DispatchNotification(n); }

    void OnAnyClick(Notification& n) { log.push_back(L"any click from " + NameOf(n.Source)); }
    void OnOkClick(Notification&) { log.push_back(L"ok click"); }
    // Takes the raw parameters instead of the Notification; a queued scroll raised with WParam 5
    // logs "scroll 5".
    void OnScroll(uintptr_t wParam, intptr_t) { log.push_back(L"scroll " + std::to_wstring(wParam)); }

    // A queued notification whose source has died arrives with a null Source, which shows up as
    // "none".
    static std::wstring NameOf(BaseView* view) { return view != nullptr ? view->GetViewName().Text() : L"none"; }

    std::vector<std::wstring> log;
};

// A host on a real window with the tree
//   root (0,0,300,200)
//     okbtn (10,10,60,40)       raises "click" when released
//     eqpanel (100,0,300,200)   container
//       slider (110,10,160,40)  raises "click" when released
//     other (10,100,60,140)     raises "click" when released
// reading a fake cursor and clock.
class HostNotifyTest : public ::testing::Test {
protected:
    // Order matters: the window must exist before the host attaches to it, and the root is
    // attached only once its whole tree is wired. The listener is added last, after the pump, so
    // nothing raised during setup reaches it.
    void SetUp() override
    {
        ParkRealCursor();
        ASSERT_NE(nullptr, window.Create(40, 40, 300, 200));
        host.AttachWindow(window.Handle());
        // Plain new: ownership passes to the host through Owned(root) in AttachRoot, so the
        // fixture's pointers never own anything.
        root = new ProbeContainer(L"root", RECT{0, 0, 300, 200});
        ok = root->Add(new ProbeView(L"okbtn", RECT{10, 10, 60, 40}));
        panel = root->Add(new ProbeContainer(L"eqpanel", RECT{100, 0, 300, 200}));
        slider = panel->Add(new ProbeView(L"slider", RECT{110, 10, 160, 40}));
        other = root->Add(new ProbeView(L"other", RECT{10, 100, 60, 140}));
        // Each probe raises "click" with itself as the source when the button is released, not
        // when it is pressed.
        for (ProbeView* view : {ok, slider, other}) {
            view->onEvent = [this](ProbeView& self, ViewEvent& event) {
                if (event.Kind == ViewEventKind::PrimaryReleased)
                    host.RaiseNotification(&self, L"click");
            };
        }
        ASSERT_TRUE(host.AttachRoot(Owned(root)));
        PumpMessages();
        host.AddListener(&first);
    }

    void TearDown() override { ParkRealCursor(); }

    // A real click: the messages go through the window's queue.
    void ClickAt(int x, int y)
    {
        // Client coordinates, x in the low word and y in the high word. Move, press and release
        // are posted in that order and then pumped, so the host sees them as a real click.
        const LPARAM at = MAKELPARAM(x, y);
        ::PostMessageW(window.Handle(), WM_MOUSEMOVE, 0, at);
        ::PostMessageW(window.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
        ::PostMessageW(window.Handle(), WM_LBUTTONUP, 0, at);
        PumpMessages();
    }

    // Runs each async message waiting for the window; answers how many there were.
    int RunAsyncMessages()
    {
        // Takes only kHostAsyncMessage for this window, so other queued input stays waiting. The
        // tests expect one message for a whole batch of queued notifications.
        int posted = 0;
        MSG message;
        while (::PeekMessageW(&message, window.Handle(), kHostAsyncMessage, kHostAsyncMessage, PM_REMOVE)) {
            ++posted;
            ::DispatchMessageW(&message);
        }
        return posted;
    }

    FakeInput input;
    // Declared after input and before host and window, so the scope is built after input exists
    // and is torn down only after host and window have been destroyed.
    InputEnvironmentScope inputScope{input};
    ViewHost host;
    // Constructed from host, so host must be declared before it; members are destroyed in reverse
    // order, so window goes before host.
    HostTestWindow window{host};
    RecordingListener first;
    ProbeContainer* root = nullptr;
    ProbeView* ok = nullptr;
    ProbeContainer* panel = nullptr;
    ProbeView* slider = nullptr;
    ProbeView* other = nullptr;
};

TEST_F(HostNotifyTest, AClickReachesTheSourcesHandlersThenEveryListenerInOrderWithItsStamp)
{
    std::vector<std::wstring> order;
    struct Hook {
        std::vector<std::wstring>* order;
        bool Run(void* param)
        {
            if (static_cast<Notification*>(param)->Kind.SameAs(L"click"))
                order->push_back(L"handler");
            return false; // does not stop the delivery
        }
    } hook{&order};
    // Registered on okbtn itself, so it runs before any listener. Returning false lets delivery go
    // on.
    ok->notifyHandlers.AddDelegate(CDelegate<Hook, Hook>(&hook, &Hook::Run));
    RecordingListener second;
    host.AddListener(&second);
    // The press also moves the focus, which is notified too; only the click counts here.
    first.onNotification = [&](Notification& n) {
        if (n.Kind.SameAs(L"click"))
            order.push_back(L"first");
    };
    second.onNotification = [&](Notification& n) {
        if (n.Kind.SameAs(L"click"))
            order.push_back(L"second");
    };
    // The fake clock supplies the notification's time stamp, checked below as 4242.
    input.now = 4242;

    ClickAt(20, 20);
    EXPECT_EQ((std::vector<std::wstring>{L"handler", L"first", L"second"}), order);
    ASSERT_FALSE(second.delivered.empty());
    const Delivered& click = second.delivered.back();
    EXPECT_EQ(L"click", click.kind);
    EXPECT_EQ(ok, click.source);
    EXPECT_EQ(4242u, click.time);
    EXPECT_EQ(20, click.point.x);
    EXPECT_EQ(20, click.point.y);
    // second is a local and must be removed before it goes out of scope.
    host.RemoveListener(&second);
}

// Example, "the first and joins again at the end": while handling the first raise, listener 1
// removes 0 and 1 and then adds 1 back after 3. The first raise therefore reaches 0, 1, 2, 3 and
// then 1 again, giving {1,2,1,1}. The second raise reaches 2, 3 and 1, giving {1,3,2,2}.
TEST_F(HostNotifyTest, ListenersLeavingOrJoiningDuringDeliveryCostNobodyTheirNotification)
{
    // Listeners 0..3; listener 1, when it gets the first notification, removes and adds.
    struct Case {
        const char* name;
        std::vector<int> removed;
        std::vector<int> added;
        std::vector<int> firstCounts; // deliveries of the first notification
        std::vector<int> bothCounts;  // after a second one
    };
    const Case kCases[] = {
        {"itself", {1}, {}, {1, 1, 1, 1}, {2, 1, 2, 2}},
        {"the one before it", {0}, {}, {1, 1, 1, 1}, {1, 2, 2, 2}},
        {"itself and the one before", {0, 1}, {}, {1, 1, 1, 1}, {1, 1, 2, 2}},
        {"the one after it", {2}, {}, {1, 1, 0, 1}, {2, 2, 0, 2}},
        {"everyone", {0, 1, 2, 3}, {}, {1, 1, 0, 0}, {1, 1, 0, 0}},
        {"the first and joins again at the end", {0, 1}, {1}, {1, 2, 1, 1}, {1, 3, 2, 2}},
    };
    // Taken out so the counts cover only the four listeners of each case.
    host.RemoveListener(&first);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        RecordingListener listeners[4];
        for (RecordingListener& listener : listeners)
            ASSERT_TRUE(host.AddListener(&listener));
        bool changed = false;
        // The guard makes only the first delivery change the listener set; later calls just
        // record.
        listeners[1].onNotification = [&](Notification&) {
            if (changed)
                return;
            changed = true;
            for (int index : c.removed)
                EXPECT_TRUE(host.RemoveListener(&listeners[index]));
            for (int index : c.added)
                EXPECT_TRUE(host.AddListener(&listeners[index]));
        };
        auto counts = [&listeners] {
            std::vector<int> result;
            for (const RecordingListener& listener : listeners)
                result.push_back(static_cast<int>(listener.delivered.size()));
            return result;
        };
        host.RaiseNotification(ok, L"click");
        EXPECT_EQ(c.firstCounts, counts());
        host.RaiseNotification(ok, L"click");
        EXPECT_EQ(c.bothCounts, counts());
        for (RecordingListener& listener : listeners) {
            // Loops until RemoveListener returns false, so no pointer into this array stays
            // registered once the array goes out of scope.
            while (host.RemoveListener(&listener)) {
            }
        }
    }
}

// Example, "a repeat collapses into the first waiting one": the queue holds scroll 1 and scroll 2.
// The collapsing raise of scroll 3 overwrites the first waiting entry with the same source and
// kind, so delivery is 3 then 2. Kind matching is case-sensitive, so "scroll" and "Scroll" stay
// apart.
TEST_F(HostNotifyTest, QueuedNotificationsRepeatOrCollapseAndPostOnce)
{
    struct Raise {
        ProbeView* source;
        const wchar_t* kind;
        uintptr_t wParam;
        bool allowRepeat; // false: the collapsing form
    };
    struct Expected {
        ProbeView* source;
        const wchar_t* kind;
        uintptr_t wParam;
    };
    struct Case {
        const char* name;
        std::vector<Raise> raises;
        std::vector<Expected> delivered;
    };
    const Case kCases[] = {
        {"the single-view form repeats", {{ok, L"scroll", 1, true}, {ok, L"scroll", 2, true}},
         {{ok, L"scroll", 1}, {ok, L"scroll", 2}}},
        {"the same source and kind collapse", {{ok, L"scroll", 1, false}, {ok, L"scroll", 2, false}},
         {{ok, L"scroll", 2}}},
        {"a repeat collapses into the first waiting one",
         {{ok, L"scroll", 1, true}, {ok, L"scroll", 2, true}, {ok, L"scroll", 3, false}},
         {{ok, L"scroll", 3}, {ok, L"scroll", 2}}},
        {"other sources do not collapse", {{ok, L"scroll", 1, false}, {other, L"scroll", 2, false}},
         {{ok, L"scroll", 1}, {other, L"scroll", 2}}},
        {"other kinds do not collapse",
         {{ok, L"scroll", 1, false}, {ok, L"Scroll", 2, false}, {ok, L"click", 3, false}},
         {{ok, L"scroll", 1}, {ok, L"Scroll", 2}, {ok, L"click", 3}}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        first.delivered.clear();
        uint32_t lastTime = 0;
        for (const Raise& raise : c.raises) {
            // Every raise moves the clock on by one, so lastTime ends as the stamp of the last
            // raise.
            lastTime = ++input.now;
            Notification n;
            n.Kind = raise.kind;
            n.Source = raise.source;
            n.WParam = raise.wParam;
            // Queued: nothing reaches first until the async message runs.
            host.RaiseNotification(n, true, raise.allowRepeat);
        }
        EXPECT_TRUE(first.delivered.empty());
        EXPECT_EQ(static_cast<int>(c.delivered.size()), host.QueuedNotificationCount());
        // One posted message, however many notifications are waiting.
        EXPECT_EQ(1, RunAsyncMessages());
        ASSERT_EQ(c.delivered.size(), first.delivered.size());
        for (size_t i = 0; i < c.delivered.size(); ++i) {
            EXPECT_EQ(c.delivered[i].source, first.delivered[i].source) << i;
            EXPECT_EQ(c.delivered[i].kind, first.delivered[i].kind) << i;
            EXPECT_EQ(c.delivered[i].wParam, first.delivered[i].wParam) << i;
        }
        // A collapsed notification carries the time of the raise that replaced its parameters.
        if (c.delivered.size() == 1) {
            EXPECT_EQ(lastTime, first.delivered[0].time);
        }
        EXPECT_EQ(0, host.QueuedNotificationCount());
    }
}

TEST_F(HostNotifyTest, AQueuedNotificationWhoseSourceDiedArrivesWithoutASource)
{
    // This local hides the fixture's window member; RunAsyncMessages still reads the member,
    // because it is a fixture method.
    PumpListener window;
    host.AddListener(&window);
    struct Case {
        const char* name;
        bool scheduled; // handed to the host for deletion rather than deleted at once
    };
    const Case kCases[] = {{"removed from its container", true}, {"deleted at once", false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        first.delivered.clear();
        window.log.clear();
        auto* doomed = new ProbeView(L"doomed");
        // Adopted with no parent, so the view belongs to the host but is not in the tree.
        ASSERT_TRUE(host.AdoptSubtree(doomed, nullptr));
        int deaths = 0;
        doomed->deaths = &deaths;
        host.RaiseNotification(doomed, L"click", 0, 0, true);
        host.RaiseNotification(doomed, L"scroll", 5, 0, true);
        // A scheduled delete waits for the async flush, so deaths stays 0 until then; a direct
        // delete kills the view before the flush. Either way, both queued notifications arrive
        // with no source.
        if (c.scheduled)
            host.ScheduleDelete(HostTest::Owned(doomed));
        else
            delete doomed;
        EXPECT_EQ(c.scheduled ? 0 : 1, deaths);
        EXPECT_EQ(1, RunAsyncMessages());
        EXPECT_EQ(1, deaths);
        ASSERT_EQ(2u, first.delivered.size());
        EXPECT_EQ(nullptr, first.delivered[0].source);
        EXPECT_EQ(nullptr, first.delivered[1].source);
        // The pump routes a source that is none as a nameless one.
        EXPECT_EQ((std::vector<std::wstring>{L"any click from none", L"scroll 5"}), window.log);
    }
    host.RemoveListener(&window);
}

TEST_F(HostNotifyTest, TheVirtualWindowIsNamedOnceAViewOfTheHostHasOne)
{
    struct Case {
        ProbeView* source;
        bool async;
        const wchar_t* before; // until a view has a virtual window name
        const wchar_t* after;
    };
    const Case kCases[] = {
        {slider, false, L"", L"eq"},
        {slider, true, L"", L"eq"},
        {ok, false, L"", L""},
    };
    // The false pass must run first, because the name set on panel is never cleared.
    for (bool named : {false, true}) {
        if (named) {
            EXPECT_FALSE(host.UsesVirtualWindows());
            // Naming eqpanel is what switches UsesVirtualWindows on. slider, which sits inside the
            // panel, then carries "eq" whether it is delivered at once or queued. okbtn, which is
            // outside the panel, keeps an empty name.
            panel->SetVirtualWindowName(L"eq");
            EXPECT_TRUE(host.UsesVirtualWindows());
        }
        for (const Case& c : kCases) {
            SCOPED_TRACE(testing::Message() << (named ? "named " : "unnamed ") << c.source->GetViewName().Text()
                                            << (c.async ? " queued" : ""));
            first.delivered.clear();
            host.RaiseNotification(c.source, L"click", 0, 0, c.async);
            // Sent for the synchronous cases too, where it finds nothing, so every case is checked
            // the same way.
            RunAsyncMessages();
            ASSERT_EQ(1u, first.delivered.size());
            EXPECT_EQ(named ? c.after : c.before, first.delivered[0].virtualWindow);
        }
    }
}

TEST_F(HostNotifyTest, AWindowsPumpRoutesRealClicksByNameAndVirtualWindow)
{
    PumpListener window;
    PumpListener eqPanel;
    host.AddListener(&window);
    // The letter case differs from the "eqpanel" registered below, yet a click on the slider is
    // expected to reach eqPanel.
    panel->SetVirtualWindowName(L"EqPanel");
    // eqPanel is not a host listener; it receives notifications only through window's pump, by
    // virtual window name.
    ASSERT_TRUE(window.AddVirtualWindow(L"eqpanel", &eqPanel));
    struct Case {
        POINT at;
        const wchar_t* windowLog;
        const wchar_t* panelLog;
    };
    // The clicks hit okbtn, other and slider in turn. The slider click goes only to eqPanel, and
    // window logs nothing.
    const Case kCases[] = {
        {{20, 20}, L"ok click", nullptr},
        {{20, 110}, L"any click from other", nullptr},
        {{120, 20}, nullptr, L"any click from slider"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        window.log.clear();
        eqPanel.log.clear();
        ClickAt(c.at.x, c.at.y);
        EXPECT_EQ(c.windowLog != nullptr ? std::vector<std::wstring>{c.windowLog} : std::vector<std::wstring>{},
                  window.log);
        EXPECT_EQ(c.panelLog != nullptr ? std::vector<std::wstring>{c.panelLog} : std::vector<std::wstring>{},
                  eqPanel.log);
    }
    host.RemoveListener(&window);
}

} // namespace
