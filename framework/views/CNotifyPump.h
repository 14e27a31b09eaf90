#pragma once

// Routes a notification to a handler method of the window that receives it, through the
// static tables of its class and its base classes, or first to the pumps registered for the
// source's virtual window. A class with handlers of its own answers its table from
// GetNotifyMap:
//
//     const NotifyMap* SettingsWindow::GetNotifyMap() const
//     {
//         static const NotifyMapEntry kEntries[] = {
//             NotifyOn<&SettingsWindow::OnClose>(L"click", L"closebtn"),
//             NotifyOn<&SettingsWindow::OnValue>(L"valuechanged"),
//         };
//         static const NotifyMap kMap = MakeNotifyMap(WindowBase::GetNotifyMap(), kEntries);
//         return &kMap;
//     }
//
// UI thread only.

#include <vector>

#include "framework/core/portable/StringPtrMap.h"
#include "framework/views/Notification.h"
#include "framework/views/NotifyMap.h"

namespace DIDizozodor {

class CNotifyPump {
public:
    CNotifyPump() = default;
    CNotifyPump(const CNotifyPump&) = delete;
    CNotifyPump& operator=(const CNotifyPump&) = delete;
    // Leaves every pump it was registered with, and lets go of those registered with it.
    virtual ~CNotifyPump();

    // This class's table; each class with a table of its own overrides it.
    virtual const NotifyMap* GetNotifyMap() const;

    // The pumps registered under the notification's virtual window name (ignoring case) try
    // their tables first; then this pump's. True when a handler ran.
    bool DispatchNotification(Notification& notification);
    // The table of GetNotifyMap and then each base table. Within one table an entry naming the
    // source wins, else the last entry for any source. True when a handler ran; an entry of
    // an unknown signature ends the routing with false and calls nothing.
    bool RouteThroughMaps(Notification& notification);

    // Notifications of views in the virtual window `name` go to `pump` first. False for an
    // empty name, no pump, or a name already taken (the pump stored there stays).
    bool AddVirtualWindow(const wchar_t* name, CNotifyPump* pump);
    bool RemoveVirtualWindow(const wchar_t* name);
    CNotifyPump* VirtualWindowPump(const wchar_t* name);
    // The registered names in the order routing tries them; none past the last.
    const wchar_t* VirtualWindowNameAt(int index) const { return virtualWindows_.KeyAtPosition(index); }

private:
    // Erases every name under which `pump` is registered here.
    void ForgetRegisteredPump(const CNotifyPump* pump);
    void ForgetOwner(const CNotifyPump* owner);

    StringPtrMap virtualWindows_{StringPtrMap::kDefaultBuckets};
    // The pumps this one is registered with, once per name.
    std::vector<CNotifyPump*> registeredWith_;
};

} // namespace DIDizozodor
