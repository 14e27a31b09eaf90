#include "framework/views/DeferredDeletes.h"

#include <algorithm>

#include "framework/views/BaseView.h"

namespace DIDizozodor {

void DeferredDeletes::Add(BaseView* view)
{
    if (view != nullptr && std::find(views_.begin(), views_.end(), view) == views_.end())
        views_.push_back(view);
}

void DeferredDeletes::Forget(const BaseView* view)
{
    views_.erase(std::remove(views_.begin(), views_.end(), view), views_.end());
}

void DeferredDeletes::DeleteAll()
{
    while (!views_.empty()) {
        BaseView* view = views_.front();
        views_.erase(views_.begin());
        delete view;
    }
}

} // namespace DIDizozodor
