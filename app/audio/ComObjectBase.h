#pragma once

// IUnknown, written once, for a COM object that lives inside its owner rather than on the heap:
// the audio system counts references on it, but reaching zero never deletes it, and the owner
// unregisters it before going away. `Interface` is the one interface it answers besides
// IUnknown.

#include <unknwn.h>

#include <atomic>

template <typename Interface>
class ComObjectBase : public Interface {
public:
    ComObjectBase(const ComObjectBase&) = delete;
    ComObjectBase& operator=(const ComObjectBase&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        if (object == nullptr)
            return E_POINTER;
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, interfaceId_)) {
            AddRef();
            *object = static_cast<Interface*>(this);
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }

    ULONG STDMETHODCALLTYPE AddRef() override { return ++refCount_; }

    ULONG STDMETHODCALLTYPE Release() override
    {
        // Nothing to delete at zero; and a stray extra Release from the audio system must not
        // wrap the count round either.
        ULONG count = refCount_.load();
        while (count > 0 && !refCount_.compare_exchange_weak(count, count - 1)) {
        }
        return count > 0 ? count - 1 : 0;
    }

protected:
    // `interfaceId` names `Interface`; spelled out by the caller so that no import library is
    // needed for it.
    explicit ComObjectBase(const IID& interfaceId) : interfaceId_(interfaceId) {}
    // Never deleted through an interface pointer: the owner destroys it as a member.
    ~ComObjectBase() = default;

private:
    const IID interfaceId_;
    // The owner's own reference.
    std::atomic<ULONG> refCount_{1};
};
