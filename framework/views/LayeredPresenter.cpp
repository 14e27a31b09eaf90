/*
 * Keeps one process-wide pointer to the presenter that layered frames go through. It starts at a
 * built-in presenter that forwards to UpdateLayeredWindow, which is found in user32 at run time. A
 * scope swaps the pointer and restores the previous one, so scopes must end in the reverse order
 * of their creation.
 */
#include "framework/views/LayeredPresenter.h"

namespace DIDizozodor {

namespace {

using UpdateLayeredWindowFn = BOOL(WINAPI*)(HWND, HDC, POINT*, SIZE*, HDC, POINT*, COLORREF, BLENDFUNCTION*,
                                            DWORD);

// Looked up once: the layered calls may be missing, and then the window stays unlayered.
UpdateLayeredWindowFn UpdateLayeredWindowEntry()
{
    static const auto entry = reinterpret_cast<UpdateLayeredWindowFn>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "UpdateLayeredWindow")));
    return entry;
}

class SystemPresenter final : public LayeredPresenter {
public:
    bool IsAvailable() const override { return UpdateLayeredWindowEntry() != nullptr; }
    bool Present(HWND window, HDC windowDc, POINT position, SIZE size, HDC source, BYTE alpha) override
    {
        // Present looks the entry up again rather than relying on IsAvailable having been called
        // first, and returns false so the caller can tell the frame was not shown.
        const UpdateLayeredWindowFn update = UpdateLayeredWindowEntry();
        if (update == nullptr)
            return false;
        // The frame is read from the source's top-left corner. AC_SRC_ALPHA makes the bitmap's own
        // per-pixel alpha count, and `alpha` scales it as a whole.
        POINT origin = {0, 0};
        BLENDFUNCTION blend = {AC_SRC_OVER, 0, alpha, AC_SRC_ALPHA};
        return update(window, windowDc, &position, &size, source, &origin, 0, &blend, ULW_ALPHA) != FALSE;
    }
};

SystemPresenter systemPresenter;
LayeredPresenter* installed = &systemPresenter;

} // namespace

LayeredPresenter& ActiveLayeredPresenter()
{
    return *installed;
}

LayeredPresenter& SystemLayeredPresenter()
{
    return systemPresenter;
}

// The outer presenter is saved before the new one is installed, so nested scopes unwind back to it
// one at a time.
LayeredPresenterScope::LayeredPresenterScope(LayeredPresenter& presenter) : previous_(installed)
{
    installed = &presenter;
}

LayeredPresenterScope::~LayeredPresenterScope()
{
    installed = previous_;
}

} // namespace DIDizozodor
