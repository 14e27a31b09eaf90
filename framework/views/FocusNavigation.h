#pragma once

// Tab order: the visible, enabled tab stops of a tree in the order a parent-first walk meets
// them.

namespace DIDizozodor {

class BaseView;

// The tab stop after `current` (forward) or before it; with no current, the first one. None
// when there is no such stop; `lastSeen` answers the last stop the walk met, which a
// backward move from the first stop wraps to.
BaseView* FindTabStop(BaseView* root, BaseView* current, bool forward, BaseView** lastSeen);

} // namespace DIDizozodor
