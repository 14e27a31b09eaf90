#pragma once

// Lets code that calls out (raises a notification, calls a listener, runs a modal loop) learn
// whether the callee deleted the object it was running for: the one way of asking "was it
// deleted during that call?". The object holds a DeathWatchAnchor; each DeathWatch on the
// stack hangs itself on the anchor and remembers the one it covered, so watches nest as calls
// do, and the object's end marks them all. A marked watch never writes to the object again.
// No operating system is needed.

namespace DIDizozodor {

class DeathWatch;

// The watched object's side: a member whose end tells every watch on the object that the
// object died.
class DeathWatchAnchor {
public:
    DeathWatchAnchor() = default;
    ~DeathWatchAnchor() { MarkDead(); }
    DeathWatchAnchor(const DeathWatchAnchor&) = delete;
    DeathWatchAnchor& operator=(const DeathWatchAnchor&) = delete;

    // Code is running for the object below at least one watch.
    bool IsWatched() const { return innermost_ != nullptr; }
    // For a destructor that calls out before its members go: the watches learn of the death
    // now, so no callee's code finishes as if the object lived on.
    inline void MarkDead();

private:
    friend class DeathWatch;
    DeathWatch* innermost_ = nullptr;
};

class DeathWatch {
public:
    explicit DeathWatch(DeathWatchAnchor& anchor) : anchor_(&anchor), outer_(anchor.innermost_)
    {
        anchor.innermost_ = this;
    }
    ~DeathWatch()
    {
        // The anchor is gone with the object: only a living one gets its outer watch back.
        if (!dead_)
            anchor_->innermost_ = outer_;
    }
    DeathWatch(const DeathWatch&) = delete;
    DeathWatch& operator=(const DeathWatch&) = delete;

    bool ObjectDied() const { return dead_; }

private:
    friend class DeathWatchAnchor;
    DeathWatchAnchor* anchor_;
    DeathWatch* outer_;
    bool dead_ = false;
};

void DeathWatchAnchor::MarkDead()
{
    for (DeathWatch* watch = innermost_; watch != nullptr; watch = watch->outer_)
        watch->dead_ = true;
    innermost_ = nullptr;
}

} // namespace DIDizozodor
