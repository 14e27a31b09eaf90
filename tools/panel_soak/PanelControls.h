#pragma once

// Every control of the panel's small layout (the 1000 x 750 window a screen under 2500 pixels
// gets), where it lies in the client area and which of the engine's values operating it may
// change. PanelLayoutTests holds these places to layout_main.xml.

#include <windows.h>

#include <vector>

enum class ControlGesture {
    Click,
    DragVertical,
    DragHorizontal,
    // The caption's buttons: the window goes to the tray or the task bar and must be brought back.
    ClickThenRestore,
};

struct PanelControl {
    const char* name;
    RECT place;
    ControlGesture gesture;
    // Fields of the engine's key (0..15) the panel may write for it; none for the volume slider
    // (the endpoint's), the posture tiles (shown only) and the meter.
    std::vector<int> fields;
};

const std::vector<PanelControl>& PanelControls();
// The control of that name; none when there is none.
const PanelControl* FindPanelControl(const char* name);

// Two points in the client area that are no control: the pointer rests on them between
// operations, so that its arrival shows the operation's input has all been sent.
POINT ParkingPoint(int which);
