#pragma once

// Owner of one COM interface reference: Release on destruction, AddRef on copy. The only
// place outside an object's own IUnknown that counts references by hand.

#include <unknwn.h>

#include <cstddef>

namespace DIDizozodor {

template <typename Interface>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(std::nullptr_t) {}
    ComPtr(const ComPtr& other) : pointer_(other.pointer_)
    {
        if (pointer_ != nullptr)
            pointer_->AddRef();
    }
    ComPtr(ComPtr&& other) noexcept : pointer_(other.pointer_) { other.pointer_ = nullptr; }
    ComPtr& operator=(ComPtr other) noexcept
    {
        Interface* previous = pointer_;
        pointer_ = other.pointer_;
        other.pointer_ = previous;
        return *this;
    }
    ~ComPtr() { reset(); }

    // Takes over a reference the caller already holds (a fresh object, an out-parameter
    // filled elsewhere).
    [[nodiscard]] static ComPtr Adopt(Interface* reference)
    {
        ComPtr holder;
        holder.pointer_ = reference;
        return holder;
    }
    // Takes a reference of its own on an interface the caller only borrows.
    [[nodiscard]] static ComPtr Share(Interface* borrowed)
    {
        ComPtr holder;
        holder.pointer_ = borrowed;
        if (borrowed != nullptr)
            borrowed->AddRef();
        return holder;
    }

    Interface* get() const { return pointer_; }
    Interface* operator->() const { return pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }
    bool operator==(std::nullptr_t) const { return pointer_ == nullptr; }
    bool operator!=(std::nullptr_t) const { return pointer_ != nullptr; }

    // Cleared before the Release, which may run code that looks at this holder again.
    void reset()
    {
        Interface* previous = pointer_;
        pointer_ = nullptr;
        if (previous != nullptr)
            previous->Release();
    }

    // For an out-parameter: drops what was held and answers where the new reference goes.
    Interface** put()
    {
        reset();
        return &pointer_;
    }
    void** put_void() { return reinterpret_cast<void**>(put()); }

    // Hands the reference over to the caller, who releases it.
    [[nodiscard]] Interface* detach()
    {
        Interface* reference = pointer_;
        pointer_ = nullptr;
        return reference;
    }

private:
    Interface* pointer_ = nullptr;
};

} // namespace DIDizozodor
