/*
 * Lists every entry the skin archive must hold as a compile-time table that the archive and layout
 * tests iterate by name, with a width of zero marking the two layouts.
 */
#pragma once

// What the panel's skin archive holds: both layouts and every image with its pixel size.

#include <cstddef>

namespace SkinTest {

struct SkinEntry {
    const char* name;
    // The tests tell layouts from images only by width 0, so an image entry must never have width
    // 0.
    int width;   // 0 for a layout
    int height;
};

// Names must be unique: the archive test compares sorted name lists and the lookups go by name.
// Table order is never compared with archive order.
inline constexpr SkinEntry kSkinEntries[] = {
    {"layout_main.xml", 0, 0},
    {"layout_main_large.xml", 0, 0},
    {"turn_on.png", 60, 60},
    {"turn_off.png", 60, 60},
    {"music-opened.png", 88, 86},
    {"music-closed.png", 88, 86},
    {"movie-opened.png", 88, 86},
    {"movie-closed.png", 88, 86},
    {"game-opened.png", 88, 86},
    {"game-closed.png", 88, 86},
    {"voice-opened.png", 88, 86},
    {"voice-closed.png", 88, 86},
    {"hotimage.png", 2, 2},
    {"laptop-opened.png", 49, 49},
    {"laptop-closed.png", 49, 49},
    {"stand-opened.png", 49, 49},
    {"stand-closed.png", 49, 49},
    {"tablet-opened.png", 49, 49},
    {"tablet-closed.png", 49, 49},
    {"tent-opened.png", 49, 49},
    {"tent-closed.png", 49, 49},
    {"checked.png", 22, 22},
    {"unchecked.png", 22, 22},
    {"unchecked_disabled.png", 22, 22},
    {"min_normal.png", 32, 22},
    {"min_hot.png", 32, 22},
    {"min_press.png", 32, 22},
    {"close_normal.png", 60, 22},
    {"close_hot.png", 60, 22},
    {"close_press.png", 60, 22},
    {"vertical_progressbar_background.png", 24, 180},
    {"vertical_progressbar_foreground.png", 4, 2},
    {"horizontal_progressbar_background.png", 180, 24},
    {"horizontal_progressbar_foreground.png", 180, 24},
    {"thumb_vertical_progress_bar.png", 24, 12},
    {"thumb_vertical_progress_bar_disabled.png", 24, 12},
    {"thumb_horizontal_progress_bar.png", 12, 24},
    {"thumb_horizontal_progress_bar_disabled.png", 12, 24},
    {"logo.png", 223, 23},
};

// In the archive although neither layout draws it.
inline constexpr const char* kUnreferencedImage = "vertical_progressbar_foreground.png";

} // namespace SkinTest
