#pragma once

// Owner of one COM interface reference: Release on destruction, AddRef on copy.

#include <unknwn.h>

template <typename Interface>
class ComRef {
public:
    ComRef() = default;
    // Adopts a reference the caller already holds.
    explicit ComRef(Interface* adopted) : pointer_(adopted) {}
    ComRef(const ComRef& other) : pointer_(other.pointer_)
    {
        if (pointer_ != nullptr)
            pointer_->AddRef();
    }
    ComRef(ComRef&& other) noexcept : pointer_(other.pointer_) { other.pointer_ = nullptr; }
    ComRef& operator=(ComRef other) noexcept
    {
        Interface* previous = pointer_;
        pointer_ = other.pointer_;
        other.pointer_ = previous;
        return *this;
    }
    ~ComRef() { reset(); }

    Interface* get() const { return pointer_; }
    Interface* operator->() const { return pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }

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

private:
    Interface* pointer_ = nullptr;
};
