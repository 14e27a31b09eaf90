#pragma once

// An ordered list of borrowed pointers (listeners, filters) that is walked while the callees
// add and remove entries, themselves or others. No operating system is needed.

#include <cstddef>
#include <vector>

namespace DIDizozodor {

template <class T>
class CallbackList {
public:
    CallbackList() = default;
    CallbackList(const CallbackList&) = delete;
    CallbackList& operator=(const CallbackList&) = delete;

    // Appends; duplicates are allowed, a null pointer is refused.
    bool Add(T* item)
    {
        if (item == nullptr)
            return false;
        items_.push_back(item);
        return true;
    }

    // Removes the first occurrence.
    bool Remove(const T* item)
    {
        for (size_t i = 0; i < items_.size(); ++i) {
            if (items_[i] != item)
                continue;
            items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
            // Walks in progress keep pointing at the entry they would call next.
            for (size_t* next : walks_) {
                if (i < *next)
                    --*next;
            }
            return true;
        }
        return false;
    }

    size_t Size() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }
    T* At(size_t index) const { return items_[index]; }

    // Calls `call` on each entry in order and stops at the first that answers true (the
    // answer then). Entries added during the walk are called in turn; an entry removed before
    // its turn is not; a removal never makes another entry be skipped or called twice.
    // Walks nest.
    template <class Call>
    bool CallUntil(Call call)
    {
        size_t next = 0;
        WalkScope scope(walks_, &next);
        while (next < items_.size()) {
            T* item = items_[next++];
            if (call(item))
                return true;
        }
        return false;
    }

    template <class Call>
    void CallEach(Call call)
    {
        CallUntil([&call](T* item) {
            call(item);
            return false;
        });
    }

private:
    class WalkScope {
    public:
        WalkScope(std::vector<size_t*>& walks, size_t* next) : walks_(walks) { walks_.push_back(next); }
        WalkScope(const WalkScope&) = delete;
        WalkScope& operator=(const WalkScope&) = delete;
        ~WalkScope() { walks_.pop_back(); }

    private:
        std::vector<size_t*>& walks_;
    };

    std::vector<T*> items_;
    // The next index of every walk in progress, innermost last.
    std::vector<size_t*> walks_;
};

} // namespace DIDizozodor
