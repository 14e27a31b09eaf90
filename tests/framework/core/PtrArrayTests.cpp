/*
 * Checks a growable array of untyped pointers through its public calls: how far it grows, resets
 * to zero-filled slots, index bounds, and copies whose storage stays apart from their source.
 */
#include "framework/core/portable/PtrArray.h"

#include <gtest/gtest.h>

using DIDizozodor::PtrArray;

namespace {

void* Item(intptr_t n)
{
    return reinterpret_cast<void*>(n);
}

} // namespace

TEST(PtrArray, KeepsOneSpareSlotAndDoublesFromEleven)
{
    PtrArray array;
    for (int i = 1; i <= 10; ++i)
        ASSERT_TRUE(array.PushBack(Item(i)));
    // Ten items in eleven slots leave one spare; the push that fills the last slot doubles
    // capacity to 22.
    EXPECT_EQ(11, array.Capacity());
    ASSERT_TRUE(array.PushBack(Item(11)));
    EXPECT_EQ(22, array.Capacity());
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(Item(i + 1), array.SlotAt(i));
}

TEST(PtrArray, GrowsAfterResetToZeroedLeftItFull)
{
    for (int zeroed : {0, 1, 5, 11}) {
        SCOPED_TRACE(zeroed);
        PtrArray array;
        array.ResetToZeroed(zeroed);
        EXPECT_EQ(zeroed, array.Size());
        EXPECT_EQ(zeroed, array.Capacity());
        for (int i = 0; i < zeroed; ++i)
            EXPECT_EQ(nullptr, array.SlotAt(i));
        // A reset leaves size equal to capacity, so this push must grow; inserting at 0 then
        // shifts everything right, putting 7 at zeroed + 1.
        ASSERT_TRUE(array.PushBack(Item(7)));
        ASSERT_TRUE(array.InsertBefore(0, Item(8)));
        EXPECT_GT(array.Capacity(), array.Size());
        EXPECT_EQ(Item(8), array.SlotAt(0));
        EXPECT_EQ(Item(7), array.SlotAt(zeroed + 1));
    }
}

TEST(PtrArray, InsertEraseAndLookupRespectBounds)
{
    PtrArray array(4);
    EXPECT_FALSE(array.InsertBefore(1, Item(1)));
    EXPECT_TRUE(array.InsertBefore(0, Item(1)));  // index == count appends
    EXPECT_TRUE(array.PushBack(Item(3)));
    EXPECT_TRUE(array.InsertBefore(1, Item(2)));
    EXPECT_FALSE(array.InsertBefore(-1, Item(9)));
    EXPECT_EQ(3, array.Size());
    EXPECT_EQ(1, array.PositionOf(Item(2)));
    EXPECT_EQ(-1, array.PositionOf(Item(9)));

    // Erase accepts only 0 to Size() - 1; the failed calls leave the items in place.
    EXPECT_FALSE(array.EraseAt(array.Size()));
    EXPECT_FALSE(array.EraseAt(-1));
    EXPECT_TRUE(array.EraseAt(0));
    EXPECT_EQ(Item(2), array.SlotAt(0));
    EXPECT_EQ(Item(3), array.SlotAt(1));
    EXPECT_EQ(nullptr, array.SafeSlotAt(-1));
    EXPECT_EQ(nullptr, array.SafeSlotAt(2));

    PtrArray copy(array);
    // Releasing the copy drops it to zero capacity while the source keeps both items.
    copy.Release();
    EXPECT_TRUE(copy.NoItems());
    EXPECT_EQ(0, copy.Capacity());
    EXPECT_EQ(2, array.Size());

    PtrArray assigned;
    assigned = array;
    EXPECT_EQ(Item(3), assigned.SafeSlotAt(1));
}
