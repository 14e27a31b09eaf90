/*
 * Tests RAII holders for Win32 handles: a kernel handle, a window, a GDI object, a memory DC, an
 * object selected into a DC, a selection that keeps the DC's original object, and a paint scope.
 * Each test checks the system's own state through GetHandleInformation, IsWindow, GetCurrentObject
 * or GetUpdateRect rather than asking the holders. Ownership moves by move construction or
 * release, and a holder's destructor or reset gives the resource back.
 */
#include "framework/core/OwnedHandle.h"

#include "framework/core/CWindowWnd.h"

#include <gtest/gtest.h>

#include <utility>

using DIDizozodor::KernelHandle;

namespace {

// GetHandleInformation fails on a handle that is no longer open, so this tells whether raw still
// names an open kernel object.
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
        // The move empties event, so only moved closes the handle at scope end.
        KernelHandle moved(std::move(event));
        EXPECT_FALSE(event);
        EXPECT_EQ(raw, moved.get());
        EXPECT_TRUE(IsOpen(raw));
    }
    EXPECT_FALSE(IsOpen(raw));

    KernelHandle kept(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    // After release the holder no longer closes the handle, so the test closes it itself.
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
    // Resetting a holder whose window already went still leaves it empty.
    owned.reset();
    EXPECT_FALSE(owned);
}

TEST(OwnedHandle, SelectedObjectPutsThePreviousObjectBack)
{
    DIDizozodor::MemoryDC dc(::CreateCompatibleDC(nullptr));
    ASSERT_TRUE(dc);
    DIDizozodor::GdiObject<HPEN> pen(::CreatePen(PS_SOLID, 1, RGB(1, 2, 3)));
    // The DC's default pen is recorded so the holder's restore can be checked against it.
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

TEST(OwnedHandle, KeptOriginalObjectPutsBackWhatTheDcHeldBeforeTheFirstOfManySelections)
{
    DIDizozodor::MemoryDC dc(::CreateCompatibleDC(nullptr));
    ASSERT_TRUE(dc);
    DIDizozodor::GdiObject<HBITMAP> first(::CreateCompatibleBitmap(dc.get(), 4, 4));
    DIDizozodor::GdiObject<HBITMAP> second(::CreateCompatibleBitmap(dc.get(), 8, 8));
    ASSERT_TRUE(first && second);
    const HGDIOBJ original = ::GetCurrentObject(dc.get(), OBJ_BITMAP);
    {
        // Select keeps the object the DC held before its first selection, so both Restore and the
        // holder's end go back to that original object, not to first.
        DIDizozodor::KeptOriginalObject kept;
        ASSERT_TRUE(kept.Select(dc.get(), first.get()));
        ASSERT_TRUE(kept.Select(dc.get(), second.get()));
        EXPECT_EQ(second.get(), ::GetCurrentObject(dc.get(), OBJ_BITMAP));
        kept.Restore();
        EXPECT_EQ(original, ::GetCurrentObject(dc.get(), OBJ_BITMAP));
        // After a restore the next selection starts afresh, and the holder's end restores it.
        ASSERT_TRUE(kept.Select(dc.get(), first.get()));
        // A bitmap selected into another DC is refused, and the DC keeps what it held.
        DIDizozodor::MemoryDC other(::CreateCompatibleDC(nullptr));
        DIDizozodor::SelectedObject elsewhere(other.get(), second.get());
        ASSERT_TRUE(elsewhere.IsSelected());
        // GDI lets a bitmap sit in only one memory DC at a time, so selecting second here fails
        // and Select reports false.
        EXPECT_FALSE(kept.Select(dc.get(), second.get()));
        EXPECT_EQ(first.get(), ::GetCurrentObject(dc.get(), OBJ_BITMAP));
    }
    // elsewhere is destroyed first, putting back other's previous bitmap; then kept restores dc's
    // original.
    EXPECT_EQ(original, ::GetCurrentObject(dc.get(), OBJ_BITMAP));
    // Deletable now that no DC holds them.
    EXPECT_NE(0, ::DeleteObject(first.release()));
}

// Records what each paint saw through its scope.
class PaintProbeWindow : public DIDizozodor::CWindowWnd {
public:
    const wchar_t* ClassName() const override { return L"KorvelPaintScopeTestWindow"; }
    LRESULT HandleWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_PAINT)
            return CWindowWnd::HandleWindowMessage(message, wParam, lParam);
        // The scope begins the paint and ends it when it is destroyed, so the early return below
        // still validates the update area.
        const DIDizozodor::PaintScope scope(hwnd_);
        ++paints;
        painted = scope.Area();
        hadDc = scope.get() != nullptr;
        // An early return, as a paint that fails half-way takes.
        return 0;
    }

    int paints = 0;
    RECT painted = {};
    bool hadDc = false;
};

TEST(OwnedHandle, PaintScopeHandsTheUpdateAreaAndValidatesItOnTheWayOut)
{
    PaintProbeWindow window;
    // A visible pop-up at (30, 30), 120 by 90, so it has an area to paint.
    ASSERT_NE(nullptr, window.CreateNative(nullptr, L"paint scope", WS_POPUP | WS_VISIBLE, 0, 30, 30, 120, 90));
    ::UpdateWindow(window.Handle());
    const RECT part = {10, 20, 40, 50};
    ::ValidateRect(window.Handle(), nullptr);
    ::InvalidateRect(window.Handle(), &part, FALSE);
    const int before = window.paints;
    ::UpdateWindow(window.Handle());
    EXPECT_EQ(before + 1, window.paints);
    EXPECT_TRUE(window.hadDc);
    EXPECT_TRUE(::EqualRect(&part, &window.painted));
    RECT left = {};
    // GetUpdateRect returning false shows nothing is left invalid after the paint returned early.
    EXPECT_FALSE(::GetUpdateRect(window.Handle(), &left, FALSE));
    ::DestroyWindow(window.Handle());
}
