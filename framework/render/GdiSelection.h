#pragma once

// Selects a GDI object into a device context for the life of a scope and puts the previous
// one back, so that no early return leaves a pen, brush or bitmap selected.

#include <windows.h>

namespace DIDizozodor {

class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(dc != nullptr && object != nullptr ? ::SelectObject(dc, object) : nullptr) {}
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;
    ~SelectedObject()
    {
        if (previous_ != nullptr && previous_ != HGDI_ERROR)
            ::SelectObject(dc_, previous_);
    }

    // False when the object could not be selected (for a bitmap: it is selected elsewhere).
    bool IsSelected() const { return previous_ != nullptr && previous_ != HGDI_ERROR; }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

} // namespace DIDizozodor
