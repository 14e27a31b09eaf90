/*
 * Collects repaint requests under one mutex. AddRect unions into a single pending rectangle and
 * AddView appends, while TakeAll hands both over and resets them in one locked step.
 */
#include "framework/views/CrossThreadRequests.h"

#include <algorithm>

namespace DIDizozodor {

void CrossThreadRequests::AddRect(const RECT& rect)
{
    std::lock_guard<std::mutex> guard(lock_);
    ::UnionRect(&rect_, &rect_, &rect);
}

void CrossThreadRequests::AddView(BaseView* view)
{
    std::lock_guard<std::mutex> guard(lock_);
    views_.push_back(view);
}

void CrossThreadRequests::TakeAll(RECT* rect, std::vector<BaseView*>* views)
{
    std::lock_guard<std::mutex> guard(lock_);
    *rect = rect_;
    // An empty rectangle, which UnionRect ignores, so the next request starts the union afresh.
    rect_ = RECT{};
    // Anything the caller's vector held is dropped by the clear after the swap.
    views->swap(views_);
    views_.clear();
}

void CrossThreadRequests::Forget(const BaseView* view)
{
    std::lock_guard<std::mutex> guard(lock_);
    views_.erase(std::remove(views_.begin(), views_.end(), view), views_.end());
}

} // namespace DIDizozodor
