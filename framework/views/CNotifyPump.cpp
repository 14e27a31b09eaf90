#include "framework/views/CNotifyPump.h"

#include <algorithm>

#include "framework/views/BaseView.h"

namespace DIDizozodor {

namespace {

// The entry of one table for the notification, or none.
const NotifyMapEntry* FindEntry(const NotifyMap& map, const Notification& notification, const UIString& sourceName)
{
    const NotifyMapEntry* anySource = nullptr;
    for (size_t i = 0; i < map.entryCount; ++i) {
        const NotifyMapEntry& entry = map.entries[i];
        if (entry.kind == nullptr || !notification.Kind.SameAs(entry.kind))
            continue;
        // An empty entry name means any source, even for a source without a name, so that
        // the last such entry answers for every source alike.
        if (entry.sourceName == nullptr || entry.sourceName[0] == L'\0')
            anySource = &entry;
        else if (sourceName.SameAs(entry.sourceName))
            return &entry;
    }
    return anySource;
}

} // namespace

CNotifyPump::~CNotifyPump()
{
    std::vector<CNotifyPump*> owners = registeredWith_;
    std::sort(owners.begin(), owners.end());
    owners.erase(std::unique(owners.begin(), owners.end()), owners.end());
    for (CNotifyPump* owner : owners)
        owner->ForgetRegisteredPump(this);
    for (int i = 0; const wchar_t* name = virtualWindows_.KeyAtPosition(i); ++i) {
        auto* pump = static_cast<CNotifyPump*>(virtualWindows_.Lookup(name, false));
        if (pump != this)
            pump->ForgetOwner(this);
    }
}

const NotifyMap* CNotifyPump::GetNotifyMap() const
{
    static const NotifyMap kOwnMap = {nullptr, nullptr, 0};
    return &kOwnMap;
}

bool CNotifyPump::DispatchNotification(Notification& notification)
{
    if (!notification.VirtualWindow.IsBlank() && virtualWindows_.Size() > 0) {
        for (int i = 0; const wchar_t* name = virtualWindows_.KeyAtPosition(i); ++i) {
            if (notification.VirtualWindow.CompareIgnoringCase(name) != 0)
                continue;
            // Looked up in place: moving the hit to the front of its chain would change the
            // order this walk goes by.
            auto* pump = static_cast<CNotifyPump*>(virtualWindows_.Lookup(name, false));
            if (pump != nullptr && pump->RouteThroughMaps(notification))
                return true;
        }
    }
    return RouteThroughMaps(notification);
}

bool CNotifyPump::RouteThroughMaps(Notification& notification)
{
    // A source that died while its notification was queued is none: it routes as nameless.
    const UIString sourceName = notification.Source != nullptr ? notification.Source->GetViewName() : UIString();
    for (const NotifyMap* map = GetNotifyMap(); map != nullptr; map = map->baseMap) {
        const NotifyMapEntry* entry = FindEntry(*map, notification, sourceName);
        if (entry == nullptr)
            continue;
        const bool known = entry->signature == NotifySignature::Parameters
            || entry->signature == NotifySignature::Notification;
        if (!known || entry->handler == nullptr)
            return false;
        entry->handler(*this, notification);
        return true;
    }
    return false;
}

bool CNotifyPump::AddVirtualWindow(const wchar_t* name, CNotifyPump* pump)
{
    if (name == nullptr || name[0] == L'\0' || pump == nullptr)
        return false;
    if (!virtualWindows_.AddNew(name, pump))
        return false;
    pump->registeredWith_.push_back(this);
    return true;
}

bool CNotifyPump::RemoveVirtualWindow(const wchar_t* name)
{
    if (name == nullptr)
        return false;
    auto* pump = static_cast<CNotifyPump*>(virtualWindows_.Lookup(name, false));
    if (pump == nullptr || !virtualWindows_.Erase(name))
        return false;
    std::vector<CNotifyPump*>& owners = pump->registeredWith_;
    const auto it = std::find(owners.begin(), owners.end(), this);
    if (it != owners.end())
        owners.erase(it);
    return true;
}

CNotifyPump* CNotifyPump::VirtualWindowPump(const wchar_t* name)
{
    return name != nullptr ? static_cast<CNotifyPump*>(virtualWindows_.Lookup(name, false)) : nullptr;
}

void CNotifyPump::ForgetRegisteredPump(const CNotifyPump* pump)
{
    std::vector<UIString> names;
    for (int i = 0; const wchar_t* name = virtualWindows_.KeyAtPosition(i); ++i) {
        if (virtualWindows_.Lookup(name, false) == pump)
            names.emplace_back(name);
    }
    for (const UIString& name : names)
        virtualWindows_.Erase(name.Text());
}

void CNotifyPump::ForgetOwner(const CNotifyPump* owner)
{
    registeredWith_.erase(std::remove(registeredWith_.begin(), registeredWith_.end(), owner), registeredWith_.end());
}

} // namespace DIDizozodor
