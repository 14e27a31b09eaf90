#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/views/CNotifyPump.h"
#include "framework/views/Notification.h"
#include "support/views/ProbeView.h"

using namespace DIDizozodor;
using HostTest::ProbeView;

namespace {

// Three generations of pumps, each writing what ran into the log of the object the routing
// chose. The last sits behind another base class, as a window's pump sits behind its native
// window part, so a handler called on a wrongly adjusted object would write elsewhere.
class BasePump : public CNotifyPump {
public:
    const NotifyMap* GetNotifyMap() const override
    {
        static const NotifyMapEntry kEntries[] = {
            NotifyOn<&BasePump::OnAnyClick>(L"click"),
            NotifyOn<&BasePump::OnValue>(L"valuechanged"),
        };
        static const NotifyMap kMap = MakeNotifyMap(CNotifyPump::GetNotifyMap(), kEntries);
        return &kMap;
    }

    void OnAnyClick(Notification&) { log.push_back("base click"); }
    void OnValue(uintptr_t wParam, intptr_t lParam)
    {
        log.push_back("base value " + std::to_string(wParam) + " " + std::to_string(lParam));
    }

    std::vector<std::string> log;
};

class MiddlePump : public BasePump {
public:
    const NotifyMap* GetNotifyMap() const override
    {
        static const NotifyMapEntry kEntries[] = {
            NotifyOn<&MiddlePump::OnFirstAnyScroll>(L"scroll"),
            NotifyOn<&MiddlePump::OnOkClick>(L"click", L"okbtn"),
            NotifyOn<&MiddlePump::OnBarScroll>(L"scroll", L"bar"),
            NotifyOn<&MiddlePump::OnLastAnyScroll>(L"scroll"),
            NotifyOn<&MiddlePump::OnLateOkClick>(L"click", L"okbtn"),
        };
        static const NotifyMap kMap = MakeNotifyMap(BasePump::GetNotifyMap(), kEntries);
        return &kMap;
    }

    void OnFirstAnyScroll(Notification&) { log.push_back("middle first scroll"); }
    void OnLastAnyScroll(Notification&) { log.push_back("middle last scroll"); }
    void OnBarScroll(Notification&) { log.push_back("middle bar scroll"); }
    void OnOkClick(Notification& n) { log.push_back("middle ok click " + std::to_string(n.WParam)); }
    void OnLateOkClick(Notification&) { log.push_back("middle late ok click"); }
};

struct NativePart {
    virtual ~NativePart() = default;
    char bytes[40] = {};
};

// An entry whose signature is neither of the two known: what a table written by hand with a
// wrong number would hold.
void UnknownSignatureThunk(CNotifyPump& pump, Notification&)
{
    static_cast<BasePump&>(pump).log.push_back("unknown signature called");
}

class DerivedPump : public NativePart, public MiddlePump {
public:
    const NotifyMap* GetNotifyMap() const override
    {
        static const NotifyMapEntry kEntries[] = {
            NotifyOn<&DerivedPump::OnDerivedClick>(L"click"),
            NotifyMapEntry{L"broken", L"", static_cast<NotifySignature>(3), &UnknownSignatureThunk},
            NotifyMapEntry{L"empty", L"", NotifySignature::Notification, nullptr},
        };
        static const NotifyMap kMap = MakeNotifyMap(MiddlePump::GetNotifyMap(), kEntries);
        return &kMap;
    }

    void OnDerivedClick(Notification&) { log.push_back("derived click"); }
};

// Base tables behind the derived one handle these too: the routing must stop at the first.
class BrokenBasePump : public CNotifyPump {
public:
    const NotifyMap* GetNotifyMap() const override
    {
        static const NotifyMapEntry kEntries[] = {
            NotifyOn<&BrokenBasePump::OnAny>(L"broken"),
            NotifyOn<&BrokenBasePump::OnAny>(L"empty"),
        };
        static const NotifyMap kMap = MakeNotifyMap(CNotifyPump::GetNotifyMap(), kEntries);
        return &kMap;
    }
    void OnAny(Notification&) { called = true; }
    bool called = false;
};

class BrokenPump : public BrokenBasePump {
public:
    const NotifyMap* GetNotifyMap() const override
    {
        static const NotifyMapEntry kEntries[] = {
            NotifyMapEntry{L"broken", L"", static_cast<NotifySignature>(0), &UnknownSignatureThunk},
            NotifyMapEntry{L"empty", L"", NotifySignature::Parameters, nullptr},
        };
        static const NotifyMap kMap = MakeNotifyMap(BrokenBasePump::GetNotifyMap(), kEntries);
        return &kMap;
    }
};

Notification MakeNotification(const wchar_t* kind, BaseView* source, uintptr_t wParam = 0, intptr_t lParam = 0,
                              const wchar_t* virtualWindow = L"")
{
    Notification n;
    n.Kind = kind;
    n.Source = source;
    n.WParam = wParam;
    n.LParam = lParam;
    n.VirtualWindow = virtualWindow;
    return n;
}

struct Sources {
    ProbeView ok{L"okbtn"};
    ProbeView bar{L"bar"};
    ProbeView other{L"other"};
    ProbeView nameless{L""};
};

TEST(NotifyPump, RoutesThroughTheTableChainByKindAndSource)
{
    Sources s;
    struct Case {
        bool derived;
        const wchar_t* kind;
        BaseView* source;
        uintptr_t wParam;
        intptr_t lParam;
        const char* handled; // none: not routed
    };
    const Case kCases[] = {
        // An entry naming the source wins, and the first of them; else the last for any source.
        {false, L"click", &s.ok, 4, 0, "middle ok click 4"},
        {false, L"click", &s.other, 0, 0, "base click"},
        {false, L"scroll", &s.bar, 0, 0, "middle bar scroll"},
        {false, L"scroll", &s.other, 0, 0, "middle last scroll"},
        // A source that is none (it died while queued) or has no name routes as nameless.
        {false, L"scroll", nullptr, 0, 0, "middle last scroll"},
        {false, L"scroll", &s.nameless, 0, 0, "middle last scroll"},
        {false, L"click", nullptr, 0, 0, "base click"},
        // Handlers taking the two parameters get them as they were raised.
        {false, L"valuechanged", &s.bar, 7, -3, "base value 7 -3"},
        // Kinds compare exactly.
        {false, L"Click", &s.ok, 0, 0, nullptr},
        {false, L"selectchanged", &s.ok, 0, 0, nullptr},
        // The derived table answers first, so its click overrides every click below it.
        {true, L"click", &s.ok, 0, 0, "derived click"},
        {true, L"click", nullptr, 0, 0, "derived click"},
        {true, L"scroll", &s.bar, 0, 0, "middle bar scroll"},
        {true, L"valuechanged", &s.ok, 1, 2, "base value 1 2"},
        // Entries that cannot be called end the routing without calling anything.
        {true, L"broken", &s.ok, 0, 0, nullptr},
        {true, L"empty", &s.ok, 0, 0, nullptr},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << (c.derived ? "derived " : "middle ") << c.kind << " from "
                                        << (c.source != nullptr ? c.source->GetViewName().Text() : L"none"));
        MiddlePump middle;
        DerivedPump derived;
        MiddlePump& pump = c.derived ? derived : middle;
        Notification n = MakeNotification(c.kind, c.source, c.wParam, c.lParam);
        EXPECT_EQ(c.handled != nullptr, pump.RouteThroughMaps(n));
        EXPECT_EQ(c.handled != nullptr, pump.DispatchNotification(n));
        const std::vector<std::string> expected
            = c.handled != nullptr ? std::vector<std::string>{c.handled, c.handled} : std::vector<std::string>{};
        EXPECT_EQ(expected, pump.log);
    }
}

TEST(NotifyPump, AnEntryThatCannotBeCalledStopsTheRoutingBeforeTheBaseTables)
{
    for (const wchar_t* kind : {L"broken", L"empty"}) {
        SCOPED_TRACE(testing::Message() << kind);
        BrokenPump pump;
        Notification n = MakeNotification(kind, nullptr);
        EXPECT_FALSE(pump.DispatchNotification(n));
        EXPECT_FALSE(pump.called);
    }
}

TEST(NotifyPump, ThePumpsOwnTableIsEmpty)
{
    CNotifyPump pump;
    Notification n = MakeNotification(L"click", nullptr);
    EXPECT_FALSE(pump.DispatchNotification(n));
    ASSERT_NE(nullptr, pump.GetNotifyMap());
    EXPECT_EQ(0u, pump.GetNotifyMap()->entryCount);
    EXPECT_EQ(nullptr, pump.GetNotifyMap()->baseMap);
}

// A pump that takes only "scroll", for virtual windows that pass clicks on.
class ScrollPump : public CNotifyPump {
public:
    const NotifyMap* GetNotifyMap() const override
    {
        static const NotifyMapEntry kEntries[] = {NotifyOn<&ScrollPump::OnScroll>(L"scroll")};
        static const NotifyMap kMap = MakeNotifyMap(CNotifyPump::GetNotifyMap(), kEntries);
        return &kMap;
    }
    void OnScroll(Notification&) { ++scrolls; }
    int scrolls = 0;
};

TEST(NotifyPump, VirtualWindowsTakeTheirNotificationsFirstAndPassOnWhatTheyDoNotHandle)
{
    Sources s;
    DerivedPump window;
    MiddlePump panel;
    ScrollPump upper;
    ASSERT_TRUE(window.AddVirtualWindow(L"EqPanel", &panel));
    // Two names that differ only in case both answer "eq"; only one of them takes clicks.
    ASSERT_TRUE(window.AddVirtualWindow(L"Eq", &upper));
    ASSERT_TRUE(window.AddVirtualWindow(L"EQ", &panel));
    struct Case {
        const wchar_t* virtualWindow;
        const wchar_t* kind;
        const char* windowLog;
        const char* panelLog;
        int upperScrolls;
    };
    const Case kCases[] = {
        {L"eqpanel", L"click", nullptr, "middle ok click 0", 0},
        {L"EQPANEL", L"scroll", nullptr, "middle last scroll", 0},
        {L"eq", L"click", nullptr, "middle ok click 0", 0},
        {L"eq", L"selectchanged", nullptr, nullptr, 0},
        // The panel has no "broken" entry: the window's own tables route it, and stop there.
        {L"eqpanel", L"broken", nullptr, nullptr, 0},
        {L"eqpanel", L"valuechanged", nullptr, "base value 0 0", 0},
        {L"elsewhere", L"click", "derived click", nullptr, 0},
        {L"", L"click", "derived click", nullptr, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.virtualWindow << " " << c.kind);
        window.log.clear();
        panel.log.clear();
        Notification n = MakeNotification(c.kind, &s.ok, 0, 0, c.virtualWindow);
        EXPECT_EQ(c.windowLog != nullptr || c.panelLog != nullptr || c.upperScrolls != 0,
                  window.DispatchNotification(n));
        EXPECT_EQ(c.windowLog != nullptr ? std::vector<std::string>{c.windowLog} : std::vector<std::string>{},
                  window.log);
        EXPECT_EQ(c.panelLog != nullptr ? std::vector<std::string>{c.panelLog} : std::vector<std::string>{}, panel.log);
    }
    // A scroll for "eq" goes to whichever of the two names comes first; exactly one takes it.
    window.log.clear();
    panel.log.clear();
    Notification scroll = MakeNotification(L"scroll", &s.other, 0, 0, L"eq");
    EXPECT_TRUE(window.DispatchNotification(scroll));
    EXPECT_EQ(1, upper.scrolls + static_cast<int>(panel.log.size()));
    EXPECT_TRUE(window.log.empty());
}

TEST(NotifyPump, VirtualWindowRegistrationRefusesWhatItCannotRoute)
{
    MiddlePump window;
    ScrollPump panel;
    ScrollPump other;
    EXPECT_FALSE(window.AddVirtualWindow(L"", &panel));
    EXPECT_FALSE(window.AddVirtualWindow(nullptr, &panel));
    EXPECT_FALSE(window.AddVirtualWindow(L"eq", nullptr));
    EXPECT_TRUE(window.AddVirtualWindow(L"eq", &panel));
    EXPECT_FALSE(window.AddVirtualWindow(L"eq", &other)); // the first stays
    EXPECT_EQ(&panel, window.VirtualWindowPump(L"eq"));
    EXPECT_EQ(nullptr, window.VirtualWindowPump(L"EQ")); // registration names are exact
    EXPECT_TRUE(window.RemoveVirtualWindow(L"eq"));
    EXPECT_FALSE(window.RemoveVirtualWindow(L"eq"));
    EXPECT_FALSE(window.RemoveVirtualWindow(nullptr));
    EXPECT_EQ(nullptr, window.VirtualWindowPump(L"eq"));
    Notification n = MakeNotification(L"scroll", nullptr, 0, 0, L"eq");
    EXPECT_TRUE(window.DispatchNotification(n));
    EXPECT_EQ(0, panel.scrolls);
    EXPECT_EQ(std::vector<std::string>{"middle last scroll"}, window.log);
}

TEST(NotifyPump, APumpThatDiesLeavesNoNameBehindAndItsOwnNamesGoWithIt)
{
    MiddlePump window;
    auto panel = std::make_unique<ScrollPump>();
    ASSERT_TRUE(window.AddVirtualWindow(L"eq", panel.get()));
    ASSERT_TRUE(window.AddVirtualWindow(L"volume", panel.get()));
    ASSERT_TRUE(panel->AddVirtualWindow(L"self", panel.get()));
    panel.reset();
    EXPECT_EQ(nullptr, window.VirtualWindowPump(L"eq"));
    EXPECT_EQ(nullptr, window.VirtualWindowPump(L"volume"));
    Notification n = MakeNotification(L"scroll", nullptr, 0, 0, L"eq");
    EXPECT_TRUE(window.DispatchNotification(n));
    EXPECT_EQ(std::vector<std::string>{"middle last scroll"}, window.log);

    // The other way round: the pump outlives the window it was registered with.
    ScrollPump survivor;
    {
        MiddlePump shortLived;
        ASSERT_TRUE(shortLived.AddVirtualWindow(L"eq", &survivor));
        ASSERT_TRUE(window.AddVirtualWindow(L"eq", &survivor));
    }
    EXPECT_EQ(&survivor, window.VirtualWindowPump(L"eq"));
    EXPECT_TRUE(window.RemoveVirtualWindow(L"eq"));
}

TEST(NotifyPump, RoutingByNameKeepsTheRegistrationOrder)
{
    // All 128 spellings of "virtual" by case share the map's 83 chains, several to a chain; a
    // lookup that moved its hit to the front of the chain would reorder the names. One of
    // them takes scrolls, the rest take nothing, so the walk goes over all of them.
    CNotifyPump window;
    std::vector<std::unique_ptr<CNotifyPump>> plain;
    ScrollPump taker;
    const std::wstring word = L"virtual";
    for (unsigned mask = 0; mask < (1u << word.size()); ++mask) {
        std::wstring name = word;
        for (size_t i = 0; i < name.size(); ++i) {
            if ((mask & (1u << i)) != 0)
                name[i] = static_cast<wchar_t>(name[i] - L'a' + L'A');
        }
        CNotifyPump* pump = &taker;
        if (mask != 0x55) {
            plain.push_back(std::make_unique<CNotifyPump>());
            pump = plain.back().get();
        }
        ASSERT_TRUE(window.AddVirtualWindow(name.c_str(), pump));
    }
    auto names = [&window] {
        std::vector<std::wstring> order;
        for (int i = 0; const wchar_t* name = window.VirtualWindowNameAt(i); ++i)
            order.emplace_back(name);
        return order;
    };
    const std::vector<std::wstring> before = names();
    ASSERT_EQ(128u, before.size());
    Notification scroll = MakeNotification(L"scroll", nullptr, 0, 0, L"VIRTUAL");
    Notification click = MakeNotification(L"click", nullptr, 0, 0, L"VIRTUAL");
    EXPECT_TRUE(window.DispatchNotification(scroll));
    EXPECT_FALSE(window.DispatchNotification(click));
    EXPECT_EQ(1, taker.scrolls);
    EXPECT_EQ(before, names());
}

} // namespace
