#include "framework/core/portable/Delegate.h"

namespace DIDizozodor {

DelegateList::~DelegateList()
{
    for (int i = 0; i < delegates_.Size(); ++i)
        delete static_cast<CDelegateBase*>(delegates_.SlotAt(i));
}

bool DelegateList::AddDelegate(const CDelegateBase& delegate)
{
    for (int i = 0; i < delegates_.Size(); ++i) {
        const auto* listed = static_cast<const CDelegateBase*>(delegates_.SlotAt(i));
        if (listed != nullptr && listed->SameTarget(delegate))
            return false;
    }
    CDelegateBase* copy = delegate.Clone();
    if (copy == nullptr)
        return false;
    if (!delegates_.PushBack(copy)) {
        delete copy;
        return false;
    }
    return true;
}

bool DelegateList::InvokeAll(void* param)
{
    // Indexed afresh on every pass: a delegate may add another one while it runs.
    for (int i = 0; i < delegates_.Size(); ++i) {
        auto* delegate = static_cast<CDelegateBase*>(delegates_.SlotAt(i));
        if (delegate != nullptr && !delegate->Invoke(param))
            return false;
    }
    return true;
}

} // namespace DIDizozodor
