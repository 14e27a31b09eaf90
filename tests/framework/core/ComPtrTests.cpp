/*
 * Tests the COM pointer holder against a hand-counted IUnknown. The count starts at 1 and freed is
 * set when it drops to zero, so each step of a test can read the exact count. The tests cover
 * Adopt versus Share, copy, move and null assignment, put, and detach.
 */
#include "framework/core/ComPtr.h"

#include <gtest/gtest.h>

#include <utility>

using DIDizozodor::ComPtr;

namespace {

// Counts its references and says when the last one went.
class Counted : public IUnknown {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** object) override
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++count; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        if (--count == 0)
            freed = true;
        return count;
    }

    // Starting at 1 stands for the creator's reference, which Adopt takes over without calling
    // AddRef.
    ULONG count = 1;
    bool freed = false;
};

} // namespace

TEST(ComPtr, EveryCopyHoldsOneReferenceAndEveryHolderGivesItsBack)
{
    Counted object;
    {
        ComPtr<Counted> adopted = ComPtr<Counted>::Adopt(&object);
        EXPECT_EQ(1u, object.count);
        ComPtr<Counted> copied(adopted);
        EXPECT_EQ(2u, object.count);
        ComPtr<Counted> assigned;
        assigned = copied;
        EXPECT_EQ(3u, object.count);
        ComPtr<Counted> moved(std::move(copied));
        EXPECT_FALSE(copied);
        EXPECT_EQ(3u, object.count);
        assigned = nullptr;
        EXPECT_EQ(2u, object.count);
    }
    // At scope end only adopted and moved still hold references (2), since copied was moved from
    // and assigned was cleared, so releasing both brings the count to zero.
    EXPECT_EQ(0u, object.count);
    EXPECT_TRUE(object.freed);
}

TEST(ComPtr, SharingABorrowedPointerTakesAReferenceOfItsOwn)
{
    Counted object;
    {
        ComPtr<Counted> shared = ComPtr<Counted>::Share(&object);
        EXPECT_EQ(2u, object.count);
        EXPECT_EQ(&object, shared.get());
    }
    EXPECT_EQ(1u, object.count);
    EXPECT_FALSE(object.freed);
    EXPECT_FALSE(ComPtr<Counted>::Share(nullptr));
}

TEST(ComPtr, PutDropsWhatWasHeldAndDetachHandsTheReferenceOn)
{
    Counted first;
    Counted second;
    ComPtr<Counted> holder = ComPtr<Counted>::Adopt(&first);
    // put releases first's only reference before handing out the slot, so first is freed already
    // and the slot reads null.
    Counted** slot = holder.put();
    EXPECT_TRUE(first.freed);
    EXPECT_EQ(nullptr, *slot);
    // What an out-parameter call does with the slot.
    *slot = &second;
    EXPECT_EQ(&second, holder.get());
    Counted* handed = holder.detach();
    EXPECT_FALSE(holder);
    EXPECT_EQ(&second, handed);
    // detach hands the reference over without Release, so the count stays at the 1 that the caller
    // now must give back.
    EXPECT_EQ(1u, second.count);
    handed->Release();
    EXPECT_TRUE(second.freed);
}
