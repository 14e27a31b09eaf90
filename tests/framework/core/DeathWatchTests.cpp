#include "framework/core/portable/DeathWatch.h"

#include <gtest/gtest.h>

#include <vector>

using DIDizozodor::DeathWatch;
using DIDizozodor::DeathWatchAnchor;

namespace {

// Calls itself `depth` times, each level under a watch, and deletes itself at level
// `deleteAt` (0: never). Every level records what its watch said once the call below
// returned; the sanitizers see any level that touches the object after it went.
class Caller {
public:
    void Call(int level, int depth, int deleteAt, std::vector<bool>& died)
    {
        DeathWatch watch(anchor_);
        if (level == deleteAt) {
            delete this;
        } else if (level < depth) {
            Call(level + 1, depth, deleteAt, died);
        }
        died[static_cast<size_t>(level - 1)] = watch.ObjectDied();
        if (watch.ObjectDied())
            return;
        ++calls_;
    }

    bool IsWatched() const { return anchor_.IsWatched(); }
    int Calls() const { return calls_; }

private:
    DeathWatchAnchor anchor_;
    int calls_ = 0;
};

TEST(DeathWatchTest, EveryLevelUnderTheDeletionLearnsItAndOnlyThose)
{
    struct Case {
        int depth;
        int deleteAt;
    };
    const Case kCases[] = {{1, 0}, {1, 1}, {3, 0}, {3, 1}, {3, 2}, {3, 3}, {5, 4}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "depth " << c.depth << " deleted at " << c.deleteAt);
        std::vector<bool> died(static_cast<size_t>(c.depth), false);
        auto* caller = new Caller;
        caller->Call(1, c.depth, c.deleteAt, died);
        for (int level = 1; level <= c.depth; ++level) {
            SCOPED_TRACE(level);
            // Deleted at some level, every level that was running then sees it.
            EXPECT_EQ(c.deleteAt != 0 && level <= c.deleteAt, died[static_cast<size_t>(level - 1)]);
        }
        if (c.deleteAt == 0) {
            // Every watch gave the one it covered back: none is left behind on the object.
            EXPECT_FALSE(caller->IsWatched());
            EXPECT_EQ(c.depth, caller->Calls());
            delete caller;
        }
    }
}

struct Watched {
    DeathWatchAnchor anchor;
};

TEST(DeathWatchTest, AWatchThatEndedGivesItsPlaceBackToTheOneItCovered)
{
    auto* watched = new Watched;
    EXPECT_FALSE(watched->anchor.IsWatched());
    DeathWatch outer(watched->anchor);
    for (int call = 0; call < 2; ++call) {
        DeathWatch inner(watched->anchor);
        EXPECT_TRUE(watched->anchor.IsWatched());
    }
    // The inner watches are gone; the outer one still hangs on the object and learns of its end.
    EXPECT_TRUE(watched->anchor.IsWatched());
    EXPECT_FALSE(outer.ObjectDied());
    delete watched;
    EXPECT_TRUE(outer.ObjectDied());
}

// Marks its watches dead at the start of its destructor, then calls out the way a view
// closing its pop-up does; the callee's own watch, made after the mark, ends normally.
class EarlyMarker {
public:
    ~EarlyMarker()
    {
        anchor.MarkDead();
        if (onDestroy != nullptr)
            onDestroy(*this);
    }
    DeathWatchAnchor anchor;
    void (*onDestroy)(EarlyMarker&) = nullptr;
};

TEST(DeathWatchTest, ADestructorMayMarkItsWatchesBeforeItCallsOut)
{
    static bool calleeSawDeath = true;
    auto* marker = new EarlyMarker;
    marker->onDestroy = [](EarlyMarker& dying) {
        DeathWatch late(dying.anchor);
        calleeSawDeath = late.ObjectDied();
    };
    DeathWatch watch(marker->anchor);
    delete marker;
    EXPECT_TRUE(watch.ObjectDied());
    EXPECT_FALSE(calleeSawDeath);
}

} // namespace
