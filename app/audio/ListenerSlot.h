#pragma once

// The one listener of a store or sink, set and cleared on the window thread and called on a
// worker or audio thread. Clearing waits for a call in progress, so once Set(nullptr) returns
// the old listener is never called again and may be destroyed. The price: a listener must not
// wait for the thread that clears it (it posts, it never sends).

#include <mutex>

template <typename Listener>
class ListenerSlot {
public:
    void Set(Listener* listener)
    {
        std::lock_guard<std::recursive_mutex> guard(lock_);
        listener_ = listener;
    }

    bool IsSet() const
    {
        std::lock_guard<std::recursive_mutex> guard(lock_);
        return listener_ != nullptr;
    }

    // Runs `call(listener)` if a listener is set. A listener may clear the slot from inside.
    template <typename Call>
    void Notify(Call&& call)
    {
        std::lock_guard<std::recursive_mutex> guard(lock_);
        if (listener_ != nullptr)
            call(*listener_);
    }

private:
    mutable std::recursive_mutex lock_;
    Listener* listener_ = nullptr;
};
