/*
 * Tests OwnedStringMap, a wide-string keyed map that owns its values through unique_ptr. Counted
 * tracks how many values are alive in a static counter, so each test sees exactly when the map
 * deletes one. The tests cover adding, replacing, erasing, taking out and clearing, refusal that
 * leaves the value with the caller, and enumeration by index with chains reordered on a hit.
 */
#include "framework/core/portable/OwnedStringMap.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using DIDizozodor::OwnedStringMap;

namespace {

// Counts the values alive, so a test sees exactly when the map deletes one.
struct Counted {
    explicit Counted(int v) : value(v) { ++alive; }
    ~Counted() { --alive; }
    int value;
    static inline int alive = 0;
};

std::vector<std::wstring> Enumerate(const OwnedStringMap<Counted>& map)
{
    std::vector<std::wstring> keys;
    // KeyAt returns null past the last entry, which ends the loop through the condition's
    // declaration.
    for (int i = 0; const wchar_t* key = map.KeyAt(i); ++i)
        keys.emplace_back(key);
    return keys;
}

} // namespace

TEST(OwnedStringMap, DeletesWhatItHoldsWhenReplacedErasedClearedOrGone)
{
    {
        OwnedStringMap<Counted> map;
        ASSERT_NE(nullptr, map.AddNew(L"a", std::make_unique<Counted>(1)));
        ASSERT_NE(nullptr, map.AddNew(L"b", std::make_unique<Counted>(2)));
        EXPECT_EQ(2, Counted::alive);

        // A key already there keeps its value; the one offered is deleted.
        EXPECT_EQ(nullptr, map.AddNew(L"a", std::make_unique<Counted>(3)));
        EXPECT_EQ(1, map.Find(L"a")->value);
        EXPECT_EQ(2, Counted::alive);

        // Replace deletes the old value 1 and returns the new one, so the alive count stays 2.
        EXPECT_EQ(4, map.Replace(L"a", std::make_unique<Counted>(4))->value);
        EXPECT_EQ(2, Counted::alive);
        EXPECT_TRUE(map.Erase(L"b"));
        EXPECT_FALSE(map.Erase(L"b"));
        EXPECT_EQ(1, Counted::alive);

        // Take moves ownership out: the map is empty, yet the value lives on in taken.
        std::unique_ptr<Counted> taken = map.Take(L"a");
        ASSERT_TRUE(taken);
        EXPECT_EQ(0, map.Size());
        EXPECT_EQ(1, Counted::alive);
        taken.reset();

        ASSERT_NE(nullptr, map.AddNew(L"c", std::make_unique<Counted>(5)));
        map.Clear();
        EXPECT_EQ(0, Counted::alive);
        ASSERT_NE(nullptr, map.AddNew(L"d", std::make_unique<Counted>(6)));
    }
    // The map's destructor deleted d's value.
    EXPECT_EQ(0, Counted::alive);
}

TEST(OwnedStringMap, AValueTheMapRefusesStaysWithTheCaller)
{
    OwnedStringMap<Counted> map;
    ASSERT_NE(nullptr, map.AddNew(L"a", std::make_unique<Counted>(1)));
    auto offered = std::make_unique<Counted>(2);
    // TryAdd takes the unique_ptr by reference and leaves it untouched when it refuses, unlike
    // AddNew, which deletes what it is offered.
    EXPECT_EQ(nullptr, map.TryAdd(L"a", offered));
    ASSERT_TRUE(offered);
    EXPECT_EQ(2, offered->value);

    // A map cleared to no buckets takes nothing.
    map.Clear(0);
    EXPECT_EQ(nullptr, map.TryAdd(L"b", offered));
    EXPECT_TRUE(offered);
    EXPECT_EQ(nullptr, map.Replace(L"b", std::move(offered)));
    // Clear(0) deleted a's value and Replace deleted the moved-in offer, so nothing is alive.
    EXPECT_EQ(0, Counted::alive);
}

TEST(OwnedStringMap, EnumeratesInTheOrderOfTheUnderlyingMap)
{
    // With 16 buckets, "a" and "q" share bucket 1 and "b" lands in bucket 2; a hit moves
    // to the head of its chain.
    OwnedStringMap<Counted> map(16);
    ASSERT_NE(nullptr, map.AddNew(L"a", std::make_unique<Counted>(1)));
    ASSERT_NE(nullptr, map.AddNew(L"q", std::make_unique<Counted>(2)));
    ASSERT_NE(nullptr, map.AddNew(L"b", std::make_unique<Counted>(3)));
    // q comes before a because a new entry goes to the head of its chain.
    EXPECT_EQ((std::vector<std::wstring>{L"b", L"q", L"a"}), Enumerate(map));
    EXPECT_EQ(3, map.ValueAt(0)->value);
    // Passing false finds a without moving it, so the order stays the same; the default Find moves
    // a ahead of q.
    ASSERT_NE(nullptr, map.Find(L"a", false));
    EXPECT_EQ((std::vector<std::wstring>{L"b", L"q", L"a"}), Enumerate(map));
    ASSERT_NE(nullptr, map.Find(L"a"));
    EXPECT_EQ((std::vector<std::wstring>{L"b", L"a", L"q"}), Enumerate(map));
    // Index 3 is past the three entries, so ValueAt gives null.
    EXPECT_EQ(nullptr, map.ValueAt(3));
}
