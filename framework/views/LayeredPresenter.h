#pragma once

// Where a per-pixel layered window's frames go: the system's UpdateLayeredWindow (looked up
// at run time; a system without it has no per-pixel layered windows) by default. A test
// installs its own for the life of a scope and sees every frame as the window would: no
// window DC reads a layered window's pixels back under Wine. UI thread only.

#include <windows.h>

namespace DIDizozodor {

class LayeredPresenter {
public:
    // Whether frames can be shown at all.
    virtual bool IsAvailable() const = 0;
    // As UpdateLayeredWindow with ULW_ALPHA: `source` holds the whole frame at its origin,
    // premultiplied, `size` big; the window goes to `position` (screen) and is drawn at
    // `alpha` over what lies below.
    virtual bool Present(HWND window, HDC windowDc, POINT position, SIZE size, HDC source, BYTE alpha) = 0;

protected:
    ~LayeredPresenter() = default;
};

// The installed presenter, or the system's.
LayeredPresenter& ActiveLayeredPresenter();
// The system's own, for a presenter that records frames and passes them on.
LayeredPresenter& SystemLayeredPresenter();

// Installs a presenter until the scope ends, then puts back the one before it.
class LayeredPresenterScope {
public:
    explicit LayeredPresenterScope(LayeredPresenter& presenter);
    LayeredPresenterScope(const LayeredPresenterScope&) = delete;
    LayeredPresenterScope& operator=(const LayeredPresenterScope&) = delete;
    ~LayeredPresenterScope();

private:
    LayeredPresenter* previous_;
};

} // namespace DIDizozodor
