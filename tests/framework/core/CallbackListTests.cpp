/*
 * Tests a callback list of Item pointers. A walk must call each entry that is still listed exactly
 * once, even when a callback removes or adds entries during the walk, and nested walks must stay
 * on track. CallUntil must stop early, Add must refuse null and Remove must drop only the first
 * match. The Walk fixture builds the list a, b, c, d, and CallAll runs a hook the first time b is
 * called. Each walk's calls are recorded as a string of marks, so a case compares one string and
 * the final size.
 */
#include "framework/core/portable/CallbackList.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using DIDizozodor::CallbackList;

namespace {

struct Item {
    char mark;
};

// Four entries a, b, c, d and a spare e; when b is first called it changes the list.
struct Walk {
    // e is not listed at construction; it exists only for cases that add it during a walk.
    Item a{'a'}, b{'b'}, c{'c'}, d{'d'}, e{'e'};
    CallbackList<Item> list;

    Walk()
    {
        for (Item* item : {&a, &b, &c, &d})
            list.Add(item);
    }

    Item* ByMark(char mark)
    {
        for (Item* item : {&a, &b, &c, &d, &e}) {
            if (item->mark == mark)
                return item;
        }
        return nullptr;
    }

    // The changed flag lets atB run only once, so a b that is re-added and reached again records
    // its mark without repeating the change. For {"b", "b"}, b is removed and added at the end,
    // the walk goes on to c and d, then calls b again: "abcdb".
    std::string CallAll(const std::function<void(Walk&)>& atB)
    {
        std::string calls;
        bool changed = false;
        list.CallEach([&](Item* item) {
            calls.push_back(item->mark);
            if (item == &b && !changed) {
                changed = true;
                atB(*this);
            }
        });
        return calls;
    }
};

TEST(CallbackList, ChangesDuringAWalkNeitherSkipNorRepeatAnyoneStillListed)
{
    // What b removes and then adds while it is called.
    struct Case {
        const char* removed;
        const char* added;
        const char* calls;
        size_t sizeAfter;
    };
    // Removing an entry already passed does not undo its call: removing "a" still gives "abcd"
    // with size 3. Removing an entry not yet reached skips it: removing "cd" ends the walk after b
    // with "ab" and size 2.
    const Case kCases[] = {
        {"", "", "abcd", 4},
        {"b", "", "abcd", 3},
        {"a", "", "abcd", 3},
        {"ab", "", "abcd", 2},
        {"c", "", "abd", 3},
        {"cd", "", "ab", 2},
        {"abcd", "", "ab", 0},
        {"", "e", "abcde", 5},
        {"a", "e", "abcde", 4},
        // Listed again at the end: called again there, as anyone added during the walk.
        {"b", "b", "abcdb", 4},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "removes '" << c.removed << "', adds '" << c.added << "'");
        // A fresh Walk per case, so no change carries into the next case.
        Walk walk;
        EXPECT_EQ(c.calls, walk.CallAll([&](Walk& w) {
            for (const char* mark = c.removed; *mark != '\0'; ++mark)
                EXPECT_TRUE(w.list.Remove(w.ByMark(*mark)));
            for (const char* mark = c.added; *mark != '\0'; ++mark)
                EXPECT_TRUE(w.list.Add(w.ByMark(*mark)));
        }));
        EXPECT_EQ(c.sizeAfter, walk.list.Size());
    }
}

TEST(CallbackList, ANestedWalkAndARemovalInsideItLeaveTheOuterWalkOnTrack)
{
    Walk walk;
    std::string inner;
    const std::string outer = walk.CallAll([&](Walk& w) {
        // The inner walk starts again from the head while the outer one stands at b, so it records
        // all four marks. Its removal of a at c must not shift the outer walk, which still goes on
        // to c and d.
        w.list.CallEach([&](Item* item) {
            inner.push_back(item->mark);
            if (item == &w.c)
                w.list.Remove(&w.a);
        });
    });
    EXPECT_EQ("abcd", inner);
    EXPECT_EQ("abcd", outer);
    EXPECT_EQ(3u, walk.list.Size());
}

TEST(CallbackList, CallUntilStopsAtTheFirstTrueAnswer)
{
    Walk walk;
    std::string calls;
    EXPECT_TRUE(walk.list.CallUntil([&](Item* item) {
        calls.push_back(item->mark);
        return item == &walk.c;
    }));
    EXPECT_EQ("abc", calls);
    // With no callback answering true, CallUntil goes through the whole list and returns false.
    EXPECT_FALSE(walk.list.CallUntil([](Item*) { return false; }));
    // A later walk starts afresh.
    calls.clear();
    walk.list.CallEach([&](Item* item) { calls.push_back(item->mark); });
    EXPECT_EQ("abcd", calls);
}

TEST(CallbackList, RemovesTheFirstOccurrenceAndRefusesNull)
{
    Walk walk;
    EXPECT_FALSE(walk.list.Add(nullptr));
    // The list is now a, b, c, d, a. Removing a drops the head entry, so b moves to index 0 and
    // the second a sits at index 3.
    EXPECT_TRUE(walk.list.Add(&walk.a)); // duplicates are allowed
    EXPECT_TRUE(walk.list.Remove(&walk.a));
    EXPECT_EQ(&walk.b, walk.list.At(0));
    EXPECT_EQ(&walk.a, walk.list.At(3));
    EXPECT_FALSE(walk.list.Remove(&walk.e));
}

} // namespace
