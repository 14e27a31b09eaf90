#pragma once

// Lets code that calls out (raises a notification, calls a listener) learn whether the
// callee deleted the object it was running for. The object keeps one pointer, the innermost
// watch on the stack; each watch remembers the one it covered, so watches nest as calls do,
// and the object's destructor marks them all. A marked watch never writes to the object
// again. No operating system is needed.

namespace DIDizozodor {

class DeathWatch {
public:
    // Watches the object whose innermost-watch member is `innermost`.
    explicit DeathWatch(DeathWatch*& innermost) : slot_(&innermost), outer_(innermost) { innermost = this; }
    ~DeathWatch()
    {
        // The object is gone with the member: only a living one gets its outer watch back.
        if (!dead_)
            *slot_ = outer_;
    }
    DeathWatch(const DeathWatch&) = delete;
    DeathWatch& operator=(const DeathWatch&) = delete;

    bool ObjectDied() const { return dead_; }

    // Called by the watched object's destructor with its innermost watch (none: nothing to
    // do).
    static void MarkAll(DeathWatch* innermost)
    {
        for (DeathWatch* watch = innermost; watch != nullptr; watch = watch->outer_)
            watch->dead_ = true;
    }

private:
    DeathWatch** slot_;
    DeathWatch* outer_;
    bool dead_ = false;
};

} // namespace DIDizozodor
