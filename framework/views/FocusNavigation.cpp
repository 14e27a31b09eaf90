/*
 * Finds the next or previous tab stop in a single predicate walk over the visible, enabled views,
 * parents first. The predicate records each stop it meets and, depending on direction, stops at
 * the current view or after it.
 */
#include "framework/views/FocusNavigation.h"

#include "framework/views/BaseView.h"

namespace DIDizozodor {

namespace {

struct TabStopSearch {
    BaseView* current;
    BaseView* lastSeen;
    bool forward;
    bool passedCurrent;
};

BaseView* TabStopPredicate(BaseView* view, void* data)
{
    auto& search = *static_cast<TabStopSearch*>(data);
    // The current view is recognised before the tab-stop test, so it need not be a tab stop
    // itself.
    if (view == search.current) {
        if (search.forward) {
            search.passedCurrent = true;
            return nullptr;
        }
        // Going backward, the walk ends here with the stop met just before; if there was none, the
        // walk goes on to the end and leaves the last stop in lastSeen.
        return search.lastSeen;
    }
    if ((view->GetViewFlags() & ViewFlagTabStop) == 0)
        return nullptr;
    search.lastSeen = view;
    // With no current view, the first stop met is the answer.
    return search.passedCurrent || search.current == nullptr ? view : nullptr;
}

} // namespace

BaseView* FindTabStop(BaseView* root, BaseView* current, bool forward, BaseView** lastSeen)
{
    TabStopSearch search = {current, nullptr, forward, false};
    BaseView* found = root != nullptr
        ? root->LocateView(&TabStopPredicate, &search, FindVisibleOnly | FindEnabledOnly | FindSelfFirst)
        : nullptr;
    *lastSeen = search.lastSeen;
    return found;
}

} // namespace DIDizozodor
