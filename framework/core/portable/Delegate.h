#pragma once

// Delegates let one object hook a member function into a view's event points without
// subclassing the view. A DelegateList owns copies of the delegates added to it and invokes
// them in order. No operating system is needed.

#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace DIDizozodor {

class CDelegateBase {
public:
    virtual ~CDelegateBase() = default;
    // A heap copy, or none when memory runs out.
    virtual CDelegateBase* Clone() const = 0;
    virtual bool Invoke(void* param) = 0;

    // Same object and same member function.
    bool SameTarget(const CDelegateBase& other) const
    {
        return object_ == other.object_ && std::memcmp(function_, other.function_, sizeof(function_)) == 0;
    }
    void* Object() const { return object_; }

protected:
    // Member-function pointers differ in size between compilers and class kinds and cannot
    // be held as a plain pointer, so the base keeps their bytes for comparison.
    static constexpr size_t kFunctionBytes = 32;

    CDelegateBase(void* object, const void* function, size_t functionSize) : object_(object)
    {
        std::memcpy(function_, function, functionSize);
    }
    CDelegateBase(const CDelegateBase&) = default;
    CDelegateBase& operator=(const CDelegateBase&) = default;

private:
    void* object_;
    unsigned char function_[kFunctionBytes] = {};
};

// Binds `object` (an Owner) to a member function of Receiver, a base of Owner (or Owner
// itself), taking one untyped pointer and answering bool.
template <class Owner, class Receiver>
class CDelegate : public CDelegateBase {
public:
    using Function = bool (Receiver::*)(void*);

    CDelegate(Owner* object, Function function)
        : CDelegateBase(static_cast<void*>(object), &function, sizeof(function)), owner_(object), function_(function)
    {
        static_assert(sizeof(Function) <= kFunctionBytes, "member-function pointer larger than expected");
    }

    CDelegateBase* Clone() const override { return new (std::nothrow) CDelegate(*this); }
    bool Invoke(void* param) override { return (owner_->*function_)(param); }

private:
    Owner* owner_;
    Function function_;
};

class DelegateList {
public:
    DelegateList() = default;
    DelegateList(const DelegateList&) = delete;
    DelegateList& operator=(const DelegateList&) = delete;

    // Stores a copy unless a delegate with the same target is already listed. False when
    // nothing was added (already listed, or out of memory).
    bool AddDelegate(const CDelegateBase& delegate);
    // Invokes in order and answers false at the first false answer; an empty list answers
    // true. Delegates added during the call are invoked too.
    bool InvokeAll(void* param);
    bool HasDelegates() const { return !delegates_.empty(); }

private:
    std::vector<std::unique_ptr<CDelegateBase>> delegates_;
};

} // namespace DIDizozodor
