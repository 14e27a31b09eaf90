#pragma once

// Receivers of the notifications views raise through their host.

namespace DIDizozodor {

struct Notification;

class INotifyUI {
public:
    virtual void OnNotification(Notification& notification) = 0;

protected:
    INotifyUI() = default;
    INotifyUI(const INotifyUI&) = default;
    INotifyUI& operator=(const INotifyUI&) = default;
    ~INotifyUI() = default;
};

} // namespace DIDizozodor
