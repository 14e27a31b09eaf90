#include "framework/views/CNotifyPump.h"

#include <algorithm>

#include "framework/views/BaseView.h"

namespace DIDizozodor {

namespace {

// The source's view name, asked for only when an entry names a source of the kind raised.
class LazySourceName {
public:
    explicit LazySourceName(const BaseView* source) : source_(source) {}
    const UIString& Get()
    {
        if (!fetched_) {
            // A source that died while its notification was queued is none: it routes as
            // nameless.
            if (source_ != nullptr)
                name_ = source_->GetViewName();
            fetched_ = true;
        }
        return name_;
    }

private:
    const BaseView* source_;
    UIString name_;
    bool fetched_ = false;
};

// Most kinds differ from an entry's in the first unit; compared here, that costs no call.
bool SameText(const wchar_t* a, const wchar_t* b)
{
    while (*a == *b && *a != L'\0') {
        ++a;
        ++b;
    }
    return *a == *b;
}

// The entry of one table for the notification, or none.
const NotifyMapEntry* FindEntry(const NotifyMap& map, const Notification& notification, LazySourceName& sourceName)
{
    const NotifyMapEntry* anySource = nullptr;
    for (size_t i = 0; i < map.entryCount; ++i) {
        const NotifyMapEntry& entry = map.entries[i];
        if (entry.kind == nullptr || !SameText(notification.Kind.Text(), entry.kind))
            continue;
        // An empty entry name means any source, even for a source without a name, so that
        // the last such entry answers for every source alike.
        if (entry.sourceName == nullptr || entry.sourceName[0] == L'\0')
            anySource = &entry;
        else if (SameText(sourceName.Get().Text(), entry.sourceName))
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
    LazySourceName sourceName(notification.Source);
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
