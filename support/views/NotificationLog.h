#pragma once

// A listener that keeps every notification a host delivers (kind, source and parameters), for
// tests that check what a view reported and in which order.

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/views/INotifyUI.h"
#include "framework/views/Notification.h"
#include "framework/views/ViewHost.h"

namespace HostTest {

struct HeardNotification {
    std::wstring kind;
    DIDizozodor::BaseView* source = nullptr;
    uintptr_t wParam = 0;
    intptr_t lParam = 0;
};

class NotificationLog : public DIDizozodor::INotifyUI {
public:
    explicit NotificationLog(DIDizozodor::ViewHost& host) : host_(host) { host_.AddListener(this); }
    ~NotificationLog() { host_.RemoveListener(this); }
    NotificationLog(const NotificationLog&) = delete;
    NotificationLog& operator=(const NotificationLog&) = delete;

    void OnNotification(DIDizozodor::Notification& n) override
    {
        heard.push_back(HeardNotification{n.Kind.Text(), n.Source, n.WParam, n.LParam});
        if (onHeard)
            onHeard(heard.back());
    }

    int CountOf(const wchar_t* kind) const
    {
        int count = 0;
        for (const HeardNotification& h : heard)
            count += h.kind == kind ? 1 : 0;
        return count;
    }
    // The kinds in order, "timer" and the focus notifications left out.
    std::vector<std::wstring> Kinds() const
    {
        std::vector<std::wstring> kinds;
        for (const HeardNotification& h : heard) {
            if (h.kind != L"timer" && h.kind != L"setfocus" && h.kind != L"killfocus")
                kinds.push_back(h.kind);
        }
        return kinds;
    }
    void Clear() { heard.clear(); }

    std::vector<HeardNotification> heard;
    // Called after each notification is logged, e.g. to read the source's state then.
    std::function<void(const HeardNotification&)> onHeard;

private:
    DIDizozodor::ViewHost& host_;
};

} // namespace HostTest
