/*
 * Keeps a pointer to the active InputEnvironment, which starts as a system-backed one forwarding
 * to the Win32 calls. Scopes swap that pointer in and out. CurrentModifierState reads keys through
 * whichever environment is active, so a test's environment also drives modifiers.
 */
#include "framework/views/InputEnvironment.h"

namespace DIDizozodor {

namespace {

class SystemInputEnvironment final : public InputEnvironment {
public:
    bool GetCursorPos(POINT& point) const override { return ::GetCursorPos(&point) != FALSE; }
    SHORT GetKeyState(int virtualKey) const override { return ::GetKeyState(virtualKey); }
    DWORD GetTickCount() const override { return ::GetTickCount(); }
};

const SystemInputEnvironment kSystemEnvironment{};
const InputEnvironment* installed = &kSystemEnvironment;

} // namespace

UINT InputEnvironment::GetWheelScrollLines() const
{
    // 3 is used as well when the system query fails, so callers always get a value.
    UINT lines = 3;
    if (!::SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0))
        lines = 3;
    return lines;
}

const InputEnvironment& ActiveInputEnvironment()
{
    return *installed;
}

uint16_t CurrentModifierState()
{
    const InputEnvironment& input = ActiveInputEnvironment();
    uint16_t modifiers = 0;
    // GetKeyState sets the high bit while a key is down, which makes the SHORT negative; for
    // example, Shift held adds MK_SHIFT.
    if (input.GetKeyState(VK_LBUTTON) < 0)
        modifiers |= MK_LBUTTON;
    if (input.GetKeyState(VK_RBUTTON) < 0)
        modifiers |= MK_RBUTTON;
    if (input.GetKeyState(VK_SHIFT) < 0)
        modifiers |= MK_SHIFT;
    if (input.GetKeyState(VK_CONTROL) < 0)
        modifiers |= MK_CONTROL;
    if (input.GetKeyState(VK_MENU) < 0)
        modifiers |= kModifierAlt;
    return modifiers;
}

// Scopes nest: each saves the pointer it replaces and restores it when it ends, so they must end
// in the reverse order of creation.
InputEnvironmentScope::InputEnvironmentScope(const InputEnvironment& environment) : previous_(installed)
{
    installed = &environment;
}

InputEnvironmentScope::~InputEnvironmentScope()
{
    installed = previous_;
}

} // namespace DIDizozodor
