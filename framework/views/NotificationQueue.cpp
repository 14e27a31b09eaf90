/*
 * Keeps pending notifications in arrival order and moves each one, when delivered, onto a second
 * deque that stacks nested deliveries. ForgetSource walks both deques, so no queued or in-flight
 * entry keeps pointing at a destroyed view.
 */
#include "framework/views/NotificationQueue.h"

#include <utility>

namespace DIDizozodor {

bool NotificationQueue::Push(const Notification& notification, bool allowRepeat)
{
    if (!allowRepeat) {
        for (Notification& queued : queue_) {
            // A coalesced notification keeps its place in the queue, so it is delivered at the
            // older entry's turn but with the newest parameters.
            if (queued.Source == notification.Source && queued.Kind.SameAs(notification.Kind.Text())) {
                queued.WParam = notification.WParam;
                queued.LParam = notification.LParam;
                queued.Point = notification.Point;
                queued.Time = notification.Time;
                return false;
            }
        }
    }
    queue_.push_back(notification);
    return true;
}

Notification* NotificationQueue::BeginDelivery()
{
    if (queue_.empty())
        return nullptr;
    // The entry is moved onto the delivery stack. A deque's push_back leaves existing elements
    // where they are, so pointers handed out to outer deliveries stay usable.
    delivering_.push_back(std::move(queue_.front()));
    queue_.pop_front();
    return &delivering_.back();
}

void NotificationQueue::ForgetSource(const BaseView* view)
{
    for (Notification& queued : queue_) {
        if (queued.Source == view)
            queued.Source = nullptr;
    }
    for (Notification& delivered : delivering_) {
        if (delivered.Source == view)
            delivered.Source = nullptr;
    }
}

} // namespace DIDizozodor
