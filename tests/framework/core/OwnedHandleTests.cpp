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

TEST(OwnedHandle, AWindowIsDestroyedOnceEvenWhenItsOwnerTookItFirst)
{
    DIDizozodor::WindowHandle owner(::CreateWindowExW(0, L"STATIC", nullptr, WS_POPUP, 0, 0, 10, 10, nullptr,
                                                      nullptr, nullptr, nullptr));
    ASSERT_TRUE(owner);
    DIDizozodor::WindowHandle owned(::CreateWindowExW(0, L"STATIC", nullptr, WS_POPUP, 0, 0, 10, 10, owner.get(),
                                                      nullptr, nullptr, nullptr));
    ASSERT_TRUE(owned);
    const HWND rawOwned = owned.get();
    // Destroying the owner takes its owned pop-ups along; the holder must not destroy
    // whatever window later reuses the handle.
    owner.reset();
    EXPECT_FALSE(::IsWindow(rawOwned));
    owned.reset();
    EXPECT_FALSE(owned);
}

TEST(OwnedHandle, SelectedObjectPutsThePreviousObjectBack)
{
    DIDizozodor::MemoryDC dc(::CreateCompatibleDC(nullptr));
    ASSERT_TRUE(dc);
    DIDizozodor::GdiObject<HPEN> pen(::CreatePen(PS_SOLID, 1, RGB(1, 2, 3)));
    const HGDIOBJ before = ::GetCurrentObject(dc.get(), OBJ_PEN);
    {
        DIDizozodor::SelectedObject selected(dc.get(), pen.get());
        EXPECT_TRUE(selected.IsSelected());
        EXPECT_EQ(pen.get(), ::GetCurrentObject(dc.get(), OBJ_PEN));
    }
    EXPECT_EQ(before, ::GetCurrentObject(dc.get(), OBJ_PEN));
    // Nothing to select is no selection, and nothing is put back.
    DIDizozodor::SelectedObject none(dc.get(), nullptr);
    EXPECT_FALSE(none.IsSelected());
}
