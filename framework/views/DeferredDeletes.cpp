/*
 * Owns subtrees until DeleteAll runs. A view destroyed elsewhere meanwhile is removed through
 * Forget, so it is never deleted a second time.
 */
#include "framework/views/DeferredDeletes.h"


#include "framework/views/BaseView.h"

namespace DIDizozodor {

DeferredDeletes::~DeferredDeletes()
{
    DeleteAll();
}

void DeferredDeletes::Add(std::unique_ptr<BaseView> view)
{
    if (view != nullptr)
        views_.push_back(std::move(view));
}

void DeferredDeletes::Forget(const BaseView* view)
{
    for (auto it = views_.begin(); it != views_.end();) {
        if (it->get() == view) {
            // Already dying: only the entry goes.
            (void)it->release();
            it = views_.erase(it);
        } else {
            ++it;
        }
    }
}

void DeferredDeletes::DeleteAll()
{
    while (!views_.empty()) {
        // The entry leaves the list before the view is destroyed, so a listed descendant calling
        // Forget during that destruction finds a consistent list.
        std::unique_ptr<BaseView> view = std::move(views_.front());
        views_.erase(views_.begin());
        view.reset();
    }
}

} // namespace DIDizozodor
