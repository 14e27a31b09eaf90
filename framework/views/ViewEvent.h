#pragma once

// The input event record the host hands to one view. Built on the stack for one delivery and
// never stored. The host fills it in; views read it.

#include <windows.h>

#include <cstdint>

namespace DIDizozodor {

class BaseView;

// Fixed numbers: views compare against them, and 9..18 are exactly the pointer kinds.
enum class ViewEventKind : int32_t {
    None = 0,
    KeyPressed = 3,
    KeyReleased = 4,
    CharTyped = 5,
    SysKeyPressed = 6,
    PointerMoved = 9,
    PointerLeft = 10,
    PointerEntered = 11,
    PointerHovered = 12,
    PrimaryPressed = 13,
    PrimaryReleased = 14,
    SecondaryPressed = 15,
    PrimaryDoubleClicked = 16,
    MenuRequested = 17,
    WheelRotated = 18,
    FocusLost = 20,
    FocusGained = 21,
    HostResized = 22,
    CursorQuery = 23,
    TimerTick = 24,
};

// Views ignore pointer events while they do not accept the mouse.
inline bool IsPointerEventKind(ViewEventKind kind)
{
    return static_cast<uint32_t>(static_cast<int32_t>(kind) - 9) <= 9u;
}

// WParam of the PrimaryReleased with which the host ends a press the window lost without
// seeing the button go up (the capture taken away, the window closing). No button message
// carries this bit, so a view can end such a press without acting on where the pointer was
// last seen: a button gives no click, a slider reads no value from that point.
constexpr uintptr_t kPressLostWParam = 0x80000000u;

struct ViewEvent {
    ViewEventKind Kind = ViewEventKind::None;
    BaseView* Target = nullptr;
    uint32_t Time = 0;     // GetTickCount() when the event was built
    POINT Point = {0, 0};  // client coordinates
    uint16_t KeyCode = 0;
    uint16_t Modifiers = 0;
    uintptr_t WParam = 0;
    intptr_t LParam = 0;
};

// The release that ends a lost press.
inline bool IsLostPress(const ViewEvent& event)
{
    return event.Kind == ViewEventKind::PrimaryReleased && (event.WParam & kPressLostWParam) != 0;
}

} // namespace DIDizozodor
