#pragma once

// Where input routing reads the cursor, the keyboard state and the clock. The system answers
// by default; a test installs its own answers for the life of a scope, so routing that
// depends on Shift, on where the cursor really is or on the time can be driven with
// messages alone. UI thread only.

#include <windows.h>

#include <cstdint>

namespace DIDizozodor {

class InputEnvironment {
public:
    // Screen coordinates; false when the position cannot be read.
    virtual bool GetCursorPos(POINT& point) const = 0;
    // As ::GetKeyState: negative while the key is down.
    virtual SHORT GetKeyState(int virtualKey) const = 0;
    virtual DWORD GetTickCount() const = 0;
    // Lines one notch of the wheel scrolls, as the user set it: WHEEL_PAGESCROLL for a page.
    virtual UINT GetWheelScrollLines() const;

protected:
    ~InputEnvironment() = default;
};

// The installed environment, or the system's.
const InputEnvironment& ActiveInputEnvironment();

// The buttons and keys held now, as event modifiers: MK_LBUTTON, MK_RBUTTON, MK_SHIFT,
// MK_CONTROL, and kModifierAlt for Alt.
constexpr uint16_t kModifierAlt = 0x20;
uint16_t CurrentModifierState();

// The point a mouse message carries in lParam: two signed 16-bit halves, negative left of
// and above the window.
inline POINT PointOfLParam(LPARAM lParam)
{
    return POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

// Installs an environment until the scope ends, then puts back the one before it, also when
// a failed assertion leaves the scope early.
class InputEnvironmentScope {
public:
    explicit InputEnvironmentScope(const InputEnvironment& environment);
    InputEnvironmentScope(const InputEnvironmentScope&) = delete;
    InputEnvironmentScope& operator=(const InputEnvironmentScope&) = delete;
    ~InputEnvironmentScope();

private:
    const InputEnvironment* previous_;
};

} // namespace DIDizozodor
