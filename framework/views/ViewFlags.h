#pragma once

// Bit sets exchanged between views and the host: what a view asks of the host
// (GetViewFlags) and how a tree search runs (LocateView). The values are fixed.

#include <cstdint>

namespace DIDizozodor {

class BaseView;

// Answers of GetViewFlags.
constexpr uint32_t ViewFlagTabStop = 0x1;       // Tab may move the focus here
constexpr uint32_t ViewFlagSetCursor = 0x2;     // the host sends CursorQuery instead of setting the arrow
constexpr uint32_t ViewFlagAcceptsReturn = 0x4; // the view handles Return itself (list rows)

// Find flags of LocateView.
constexpr uint32_t FindVisibleOnly = 0x1;     // skip hidden views and their subtrees
constexpr uint32_t FindEnabledOnly = 0x2;     // skip disabled views and their subtrees
constexpr uint32_t FindHitTest = 0x4;         // data is a POINT; only views taking the mouse and containing it
constexpr uint32_t FindUpdateTest = 0x8;      // skip a view for which the predicate already answers
constexpr uint32_t FindTopmostFirst = 0x10;   // containers try their children from the last
constexpr uint32_t FindSelfFirst = 0x80000000; // containers try themselves before their children

// Called for each candidate of LocateView with the caller's data (a POINT for hit tests);
// answers the view to return, or none to go on.
using ViewPredicate = BaseView* (*)(BaseView* view, void* data);

} // namespace DIDizozodor
