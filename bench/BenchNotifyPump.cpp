// The cost of one immediate notification: raised by a view through its host and delivered to
// five listeners, each a window whose pump routes it through its notify table and three base
// tables to the handler in the last of them. For comparison, the same delivery to five
// listeners that do nothing, and with the handler in the first table.

#include <chrono>
#include <cstdio>

#include "framework/views/CNotifyPump.h"
#include "framework/views/INotifyUI.h"
#include "framework/views/ViewHost.h"
#include "support/views/ProbeView.h"
#include "support/views/HandOver.h"

using namespace DIDizozodor;
using HostTest::ProbeView;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kListeners = 5;
constexpr int kNotifications = 1000000;
constexpr int kRounds = 5;

// Four generations of a window's pump; every table holds the entries a panel window's would,
// and only the oldest handles "click" from any source.
class GrandBasePump : public CNotifyPump {
public:
    const NotifyMap* GetNotifyMap() const override
    {
        static const NotifyMapEntry kEntries[] = {
            NotifyOn<&GrandBasePump::OnOther>(L"menu"),
            NotifyOn<&GrandBasePump::OnOther>(L"timer"),
            NotifyOn<&GrandBasePump::OnClick>(L"click"),
        };
        static const NotifyMap kMap = MakeNotifyMap(CNotifyPump::GetNotifyMap(), kEntries);
        return &kMap;
    }
    void OnClick(Notification&) { ++clicks; }
    void OnOther(Notification&) {}
    long clicks = 0;
};

class BasePump : public GrandBasePump {
public:
    const NotifyMap* GetNotifyMap() const override
    {
        static const NotifyMapEntry kEntries[] = {
            NotifyOn<&BasePump::OnOther>(L"selectchanged"),
            NotifyOn<&BasePump::OnOther>(L"valuechanged", L"slider_eq_1"),
            NotifyOn<&BasePump::OnOther>(L"itemselect"),
        };
        static const NotifyMap kMap = MakeNotifyMap(GrandBasePump::GetNotifyMap(), kEntries);
        return &kMap;
    }
};

class MiddlePump : public BasePump {
public:
    const NotifyMap* GetNotifyMap() const override
    {
        static const NotifyMapEntry kEntries[] = {
            NotifyOn<&MiddlePump::OnOther>(L"scroll"),
            NotifyOn<&MiddlePump::OnOther>(L"textchanged"),
            NotifyOn<&MiddlePump::OnOther>(L"return"),
        };
        static const NotifyMap kMap = MakeNotifyMap(BasePump::GetNotifyMap(), kEntries);
        return &kMap;
    }
};

class PanelWindow : public MiddlePump, public INotifyUI {
public:
    const NotifyMap* GetNotifyMap() const override
    {
        static const NotifyMapEntry kEntries[] = {
            NotifyOn<&PanelWindow::OnOther>(L"windowinit"),
            NotifyOn<&PanelWindow::OnOther>(L"selectchanged", L"option_eq"),
            NotifyOn<&PanelWindow::OnOther>(L"valuechanged"),
            NotifyOn<&PanelWindow::OnOther>(L"click", firstTableSource),
        };
        static const NotifyMap kMap = MakeNotifyMap(MiddlePump::GetNotifyMap(), kEntries);
        return &kMap;
    }
    void OnNotification(Notification& n) override { DispatchNotification(n); }

    // A source of this name is handled by the window's own table.
    static constexpr const wchar_t* firstTableSource = L"closebtn";
};

class IdleListener : public INotifyUI {
public:
    void OnNotification(Notification&) override { ++seen; }
    long seen = 0;
};

// Nanoseconds per notification, the best of a few rounds.
double Measure(ViewHost& host, BaseView* source)
{
    double best = 0.0;
    for (int round = 0; round < kRounds; ++round) {
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < kNotifications; ++i)
            host.RaiseNotification(source, L"click");
        const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count() / kNotifications;
        best = round == 0 || ns < best ? ns : best;
    }
    return best;
}

} // namespace

int main()
{
    ViewHost host;
    auto* root = new HostTest::ProbeContainer(L"root", RECT{0, 0, 100, 100});
    ProbeView* button = root->Add(new ProbeView(L"okbtn", RECT{0, 0, 50, 50}));
    ProbeView* closeButton = root->Add(new ProbeView(PanelWindow::firstTableSource, RECT{50, 0, 100, 50}));
    if (!host.AttachRoot(Owned(root))) {
        std::printf("attaching the tree failed\n");
        return 1;
    }

    PanelWindow windows[kListeners];
    for (PanelWindow& window : windows)
        host.AddListener(&window);
    const double lastBase = Measure(host, button);
    const double ownTable = Measure(host, closeButton);
    for (PanelWindow& window : windows)
        host.RemoveListener(&window);

    IdleListener idle[kListeners];
    for (IdleListener& listener : idle)
        host.AddListener(&listener);
    const double plain = Measure(host, button);

    long handled = 0;
    for (const PanelWindow& window : windows)
        handled += window.clicks;
    if (handled != static_cast<long>(kListeners) * kNotifications * kRounds) {
        std::printf("the handlers ran %ld times, not %ld\n", handled,
                    static_cast<long>(kListeners) * kNotifications * kRounds);
        return 1;
    }
    std::printf("one immediate \"click\", %d listeners:\n", kListeners);
    std::printf("  %-58s %8.1f ns\n", "each routing through its table and 3 base tables", lastBase);
    std::printf("  %-58s %8.1f ns\n", "each handling it in its own table (source named there)", ownTable);
    std::printf("  %-58s %8.1f ns\n", "listeners doing nothing (delivery alone)", plain);
    return 0;
}
