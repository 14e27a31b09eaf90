#pragma once

// The one tooltip control of a host window: made on first use, owned here, and gone with
// the host or its window. UI thread only.

#include <windows.h>

#include <commctrl.h>

#include "framework/core/OwnedHandle.h"
#include "framework/core/portable/UIString.h"

namespace DIDizozodor {

class HostTooltip {
public:
    // Shows `text` over `rect` of the owner's client area; false when the control cannot be
    // made.
    bool Show(HWND owner, const RECT& rect, const UIString& text, int maxWidth);
    void Hide();
    // Destroys the control (the owner changes or dies); a handle kept past its owner's death
    // could name another window.
    void Destroy();
    HWND Window() const { return window_.get(); }

private:
    WindowHandle window_;
    TOOLINFOW toolInfo_ = {};
    // The control reads the text through toolInfo_ while it shows it.
    UIString text_;
};

} // namespace DIDizozodor
