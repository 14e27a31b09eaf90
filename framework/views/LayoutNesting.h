#pragma once

// Bounds layouts loaded inside one another. A layout that includes itself, directly, through
// "Include" or through a child layout naming its own file, would otherwise load until the
// stack or the memory ran out; one that repeats such an include many times would multiply the
// work at every level. Every load within one outermost load shares one depth and one budget.
// UI thread only; the counts are per thread.

namespace DIDizozodor {

class LayoutNestingScope {
public:
    // Layouts lie a few levels deep at most; the limit leaves room for far more.
    static constexpr int kMaxDepth = 8;
    // Loads within one outermost load, every level together.
    static constexpr int kMaxLoads = 1000;
    // "count" of an Include beyond this repeats no further.
    static constexpr int kMaxIncludeCount = 100;

    // Enters one level and counts one load.
    LayoutNestingScope();
    LayoutNestingScope(const LayoutNestingScope&) = delete;
    LayoutNestingScope& operator=(const LayoutNestingScope&) = delete;
    ~LayoutNestingScope();

    // False when this level lies too deep or the outermost load has spent its budget: the
    // load must not go on.
    bool Allowed() const { return allowed_; }
    // Whether a further nested load would be allowed now.
    static bool CanEnterAnother();

private:
    bool allowed_ = false;
};

} // namespace DIDizozodor
