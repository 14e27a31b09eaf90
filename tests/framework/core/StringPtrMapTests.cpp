/*
 * Tests a hash map from wide-string keys to untyped pointers: bucket sizing, add-if-absent versus
 * replace, erase, and enumeration by position. Keys come out from the highest bucket down and each
 * chain from its head. New keys join at the head, and a default Lookup moves the found entry
 * there. A bucket count of zero or less makes every call answer none.
 */
#include "framework/core/portable/StringPtrMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using DIDizozodor::StringPtrMap;

namespace {

void* Value(intptr_t n)
{
    return reinterpret_cast<void*>(n);
}

std::vector<std::wstring> Enumerate(const StringPtrMap& map)
{
    // Collects keys by position from 0 until KeyAtPosition gives null, so the vector follows the
    // map's enumeration order.
    std::vector<std::wstring> keys;
    for (int i = 0; const wchar_t* key = map.KeyAtPosition(i); ++i)
        keys.emplace_back(key);
    return keys;
}

} // namespace

TEST(StringPtrMap, BucketCountHasAFloor)
{
    // The default is 83; a request of 10 is raised to 16, while 100 is kept.
    EXPECT_EQ(83, StringPtrMap().BucketCount());
    EXPECT_EQ(16, StringPtrMap(10).BucketCount());
    EXPECT_EQ(100, StringPtrMap(100).BucketCount());
}

TEST(StringPtrMap, AddNewKeepsTheOldValueAndPutReplacesIt)
{
    StringPtrMap map;
    EXPECT_EQ(nullptr, map.Lookup(L"absent"));
    EXPECT_TRUE(map.AddNew(L"slider_eq_1", Value(1)));
    EXPECT_FALSE(map.AddNew(L"slider_eq_1", Value(2)));
    EXPECT_EQ(Value(1), map.Lookup(L"slider_eq_1"));
    EXPECT_EQ(Value(1), map.Put(L"slider_eq_1", Value(3)));
    EXPECT_EQ(Value(3), map.Lookup(L"slider_eq_1"));
    EXPECT_EQ(nullptr, map.Put(L"option_eq", Value(4)));
    EXPECT_EQ(2, map.Size());
    EXPECT_TRUE(map.Erase(L"slider_eq_1"));
    EXPECT_FALSE(map.Erase(L"slider_eq_1"));
    EXPECT_EQ(nullptr, map.Lookup(L"slider_eq_1"));
    EXPECT_EQ(1, map.Size());
}

TEST(StringPtrMap, EnumeratesBucketsFromTheLastAndChainsFromTheHead)
{
    // With 16 buckets, "a" (97) and "q" (113) share bucket 1; "b" lands in bucket 2.
    StringPtrMap map(16);
    ASSERT_TRUE(map.AddNew(L"a", Value(1)));
    ASSERT_TRUE(map.AddNew(L"q", Value(2)));
    ASSERT_TRUE(map.AddNew(L"b", Value(3)));
    // Bucket 2 precedes bucket 1, and q, added later, heads bucket 1 before a.
    EXPECT_EQ((std::vector<std::wstring>{L"b", L"q", L"a"}), Enumerate(map));

    // With false the lookup leaves the order alone; the default call below moves a to its chain's
    // head.
    EXPECT_EQ(Value(1), map.Lookup(L"a", false));
    EXPECT_EQ((std::vector<std::wstring>{L"b", L"q", L"a"}), Enumerate(map));
    EXPECT_EQ(Value(1), map.Lookup(L"a"));
    EXPECT_EQ((std::vector<std::wstring>{L"b", L"a", L"q"}), Enumerate(map));

    // Unlinking from the middle and the head keeps the chain whole.
    ASSERT_TRUE(map.AddNew(L"\u0081", Value(4)));  // 129: bucket 1 as well
    // Bucket 1 now chains 0x81, a, q: erasing a unlinks a middle node, then 0x81 the head.
    EXPECT_TRUE(map.Erase(L"a"));
    EXPECT_TRUE(map.Erase(L"\u0081"));
    EXPECT_EQ((std::vector<std::wstring>{L"b", L"q"}), Enumerate(map));
    EXPECT_EQ(nullptr, map.KeyAtPosition(2));
    EXPECT_EQ(nullptr, map.KeyAtPosition(-1));
}

TEST(StringPtrMap, HashTakesUnitsFromTheLast)
{
    // "ab": h = 'b' * 33 + 'a' = 3331 -> bucket 3331 % 16 = 3.
    // "bb": 3332 -> 4. Bucket 4 enumerates before bucket 3.
    StringPtrMap map(16);
    ASSERT_TRUE(map.AddNew(L"ab", Value(1)));
    ASSERT_TRUE(map.AddNew(L"bb", Value(2)));
    EXPECT_EQ((std::vector<std::wstring>{L"bb", L"ab"}), Enumerate(map));
}

TEST(StringPtrMap, WithoutBucketsEveryOperationAnswersNone)
{
    StringPtrMap map;
    ASSERT_TRUE(map.AddNew(L"kept", Value(1)));
    for (int buckets : {0, -5}) {
        SCOPED_TRACE(buckets);
        // Non-positive counts drop the stored entry; Put then returns null and stores nothing.
        map.Rebuild(buckets);
        EXPECT_EQ(0, map.BucketCount());
        EXPECT_EQ(0, map.Size());
        EXPECT_EQ(nullptr, map.Lookup(L"kept"));
        EXPECT_FALSE(map.AddNew(L"new", Value(2)));
        EXPECT_EQ(nullptr, map.Put(L"new", Value(2)));
        EXPECT_EQ(0, map.Size());
        EXPECT_FALSE(map.Erase(L"new"));
        EXPECT_EQ(nullptr, map.KeyAtPosition(0));
    }
    map.Rebuild(5);
    EXPECT_TRUE(map.AddNew(L"again", Value(3)));
    EXPECT_EQ(Value(3), map.Lookup(L"again"));
}
