#pragma once

// The PC's posture as the PC maker's software numbers it in its "Mode" value.

// Mind the order: 2 is tablet and 3 is stand.
enum class Posture : int {
    Unknown = 0,
    Laptop = 1,
    Tablet = 2,
    Stand = 3,
    Tent = 4,
};
// Laptop to tent, the ids 1 to 4.
constexpr int kPostureCount = 4;

// Unknown for every id but the four postures.
Posture PostureFromId(int postureId);
