#include "framework/core/portable/Delegate.h"

namespace DIDizozodor {

bool DelegateList::AddDelegate(const CDelegateBase& delegate)
{
    for (const std::unique_ptr<CDelegateBase>& listed : delegates_) {
        if (listed->SameTarget(delegate))
            return false;
    }
    std::unique_ptr<CDelegateBase> copy(delegate.Clone());
    if (!copy)
        return false;
    delegates_.push_back(std::move(copy));
    return true;
}

bool DelegateList::InvokeAll(void* param)
{
    // Indexed afresh on every pass: a delegate may add another one while it runs. The
    // delegates themselves never move, only the list of them.
    for (size_t i = 0; i < delegates_.size(); ++i) {
        CDelegateBase* delegate = delegates_[i].get();
        if (!delegate->Invoke(param))
            return false;
    }
    return true;
}

} // namespace DIDizozodor
