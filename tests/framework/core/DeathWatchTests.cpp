#include "framework/core/portable/DeathWatch.h"

#include <gtest/gtest.h>

#include <vector>

using DIDizozodor::DeathWatch;

namespace {

// Calls itself `depth` times, each level under a watch, and deletes itself at level
// `deleteAt` (0: never). Every level records what its watch said once the call below
// returned; the sanitizers see any level that touches the object after it went.
class Caller {
public:
    ~Caller() { DeathWatch::MarkAll(innermost_); }

    void Call(int level, int depth, int deleteAt, std::vector<bool>& died)
    {
        DeathWatch watch(innermost_);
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

    DeathWatch* Innermost() const { return innermost_; }
    int Calls() const { return calls_; }

private:
    DeathWatch* innermost_ = nullptr;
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
            EXPECT_EQ(nullptr, caller->Innermost());
            EXPECT_EQ(c.depth, caller->Calls());
            delete caller;
        }
    }
}

struct Watched {
    ~Watched() { DeathWatch::MarkAll(innermost); }
    DeathWatch* innermost = nullptr;
};

TEST(DeathWatchTest, AWatchThatEndedGivesItsPlaceBackToTheOneItCovered)
{
    auto* watched = new Watched;
    DeathWatch outer(watched->innermost);
    for (int call = 0; call < 2; ++call) {
        DeathWatch inner(watched->innermost);
        EXPECT_EQ(&inner, watched->innermost);
    }
    EXPECT_EQ(&outer, watched->innermost);
    EXPECT_FALSE(outer.ObjectDied());
    delete watched;
    EXPECT_TRUE(outer.ObjectDied());
}

} // namespace
