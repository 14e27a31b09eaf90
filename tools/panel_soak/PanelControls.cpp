/*
 * Builds, once, the table of the panel's controls with their client rectangles, their gestures and
 * the engine fields each may write. It also answers lookups by name and gives the pointer's
 * resting points. MakeControls lists the fixed controls and then generates the ten equaliser
 * sliders. PanelControls keeps the table in a function-local static, so every pointer that
 * FindPanelControl returns stays valid for the program's life.
 */
#include "tools/panel_soak/PanelControls.h"

#include <cstring>
#include <string>

namespace {

std::vector<PanelControl> MakeControls()
{
    std::vector<PanelControl> controls = {
        {"option_switch", {55, 87, 115, 147}, ControlGesture::Click, {0}},
        {"option_music", {0, 210, 170, 296}, ControlGesture::Click, {1}},
        {"option_movie", {0, 296, 170, 382}, ControlGesture::Click, {1}},
        {"option_game", {0, 382, 170, 468}, ControlGesture::Click, {1}},
        {"option_voice", {0, 468, 170, 554}, ControlGesture::Click, {1}},
        {"option_tarsa_laptop", {32, 626, 81, 675}, ControlGesture::Click, {}},
        {"option_tarsa_stand", {89, 626, 138, 675}, ControlGesture::Click, {}},
        {"option_tarsa_tablet", {32, 683, 81, 732}, ControlGesture::Click, {}},
        {"option_tarsa_tent", {89, 683, 138, 732}, ControlGesture::Click, {}},
        {"spectrum_music", {226, 81, 909, 266}, ControlGesture::Click, {}},
        {"option_eq", {226, 311, 248, 333}, ControlGesture::Click, {2}},
        {"option_volume", {226, 586, 248, 608}, ControlGesture::Click, {15}},
        {"slider_volume", {263, 622, 443, 646}, ControlGesture::DragHorizontal, {}},
        {"option_virtual_surround", {666, 586, 688, 608}, ControlGesture::Click, {3}},
        {"slider_virtual_surround", {703, 622, 883, 646}, ControlGesture::DragHorizontal, {14}},
        {"button_minimize", {890, 13, 922, 35}, ControlGesture::ClickThenRestore, {}},
        {"button_close", {924, 13, 984, 35}, ControlGesture::ClickThenRestore, {}},
    };
    // Ten sliders of 24 x 180, 73 pixels apart; band n writes EQ_VALUE_(n-1), field 3 + n.
    static const char* const kEqNames[] = {"slider_eq_1", "slider_eq_2", "slider_eq_3", "slider_eq_4",
                                           "slider_eq_5", "slider_eq_6", "slider_eq_7", "slider_eq_8",
                                           "slider_eq_9", "slider_eq_10"};
    // Band 0 spans x 226..250 and writes field 4. Band 9 starts at 226 + 9 * 73 = 883 and writes
    // field 13.
    for (int band = 0; band < 10; ++band) {
        const LONG left = 226 + band * 73;
        controls.push_back({kEqNames[band], {left, 350, left + 24, 530}, ControlGesture::DragVertical, {4 + band}});
    }
    return controls;
}

} // namespace

const std::vector<PanelControl>& PanelControls()
{
    // The table is built on the first call; C++ runs this initialisation once even when threads
    // race to it.
    static const std::vector<PanelControl> kControls = MakeControls();
    return kControls;
}

const PanelControl* FindPanelControl(const char* name)
{
    // A linear scan with exact strcmp matching; the first match wins.
    for (const PanelControl& control : PanelControls()) {
        if (std::strcmp(control.name, name) == 0)
            return &control;
    }
    return nullptr;
}

// Even numbers give the upper point, and every other number, negatives included, gives the lower
// one. Consecutive operations therefore park on different points, so each final move ends
// somewhere other than where the last one did.
POINT ParkingPoint(int which)
{
    // The gap between the meter and the equaliser's switch, and the empty band below the
    // surround slider.
    return which % 2 == 0 ? POINT{600, 290} : POINT{600, 700};
}
