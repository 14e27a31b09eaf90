#include "framework/core/OwnedHandle.h"

#include <gtest/gtest.h>

#include <utility>

using DIDizozodor::KernelHandle;

namespace {

bool IsOpen(HANDLE handle)
{
    DWORD flags = 0;
    return ::GetHandleInformation(handle, &flags) != FALSE;
}

} // namespace

TEST(OwnedHandle, ClosesOnceAndHandsOverOnMoveOrRelease)
{
    HANDLE raw = nullptr;
    {
        KernelHandle event(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
        ASSERT_TRUE(event);
        raw = event.get();
        KernelHandle moved(std::move(event));
        EXPECT_FALSE(event);
        EXPECT_EQ(raw, moved.get());
        EXPECT_TRUE(IsOpen(raw));
    }
    EXPECT_FALSE(IsOpen(raw));

    KernelHandle kept(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    const HANDLE released = kept.release();
    EXPECT_FALSE(kept);
    EXPECT_TRUE(IsOpen(released));
    ::CloseHandle(released);

    // INVALID_HANDLE_VALUE (a failed CreateFile) is "none" and is never closed.
    KernelHandle invalid(INVALID_HANDLE_VALUE);
    EXPECT_FALSE(invalid);
}
