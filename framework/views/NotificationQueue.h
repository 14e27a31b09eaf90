#pragma once

// Notifications waiting for the host's async message, held by value. The one being delivered
// stays here while listeners read it, so that a view dying meanwhile clears its source there
// too. UI thread only.

#include <deque>

#include "framework/views/Notification.h"

namespace DIDizozodor {

class NotificationQueue {
public:
    // Without allowRepeat a queued notification of the same source and kind takes the new
    // parameters instead. True when a new entry was queued.
    bool Push(const Notification& notification, bool allowRepeat);
    // Moves the oldest notification into delivery; null when none waits. A listener may run
    // a message loop that delivers more, so deliveries nest, each ended by EndDelivery.
    Notification* BeginDelivery();
    void EndDelivery() { delivering_.pop_back(); }
    // Clears the source wherever it is queued or being delivered.
    void ForgetSource(const BaseView* view);
    void Clear() { queue_.clear(); }
    int Size() const { return static_cast<int>(queue_.size()); }
    bool Empty() const { return queue_.empty(); }

private:
    std::deque<Notification> queue_;
    // Innermost delivery last; a deque keeps the outer ones in place while it grows.
    std::deque<Notification> delivering_;
};

} // namespace DIDizozodor
