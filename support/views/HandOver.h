#pragma once

// Tests build trees from views they make with new and keep pointers to. These hand such a
// view to a container as the product's callers do, through a std::unique_ptr, and keep the
// test's own view of the outcome: true when the container took the view; a refused view is
// given back to the test, which still holds it and decides what becomes of it.

#include <cstdint>
#include <memory>

#include "framework/views/BaseView.h"
#include "framework/views/IViewContainer.h"

namespace HostTest {

inline bool HandOver(DIDizozodor::IViewContainer& container, DIDizozodor::BaseView* view)
{
    std::unique_ptr<DIDizozodor::BaseView> refused = container.AppendChild(std::unique_ptr<DIDizozodor::BaseView>(view));
    // Still the test's.
    return refused.release() == nullptr;
}

inline bool HandOverAt(DIDizozodor::IViewContainer& container, DIDizozodor::BaseView* view, int32_t index)
{
    std::unique_ptr<DIDizozodor::BaseView> refused =
        container.InsertChild(std::unique_ptr<DIDizozodor::BaseView>(view), index);
    return refused.release() == nullptr;
}

// The tree a test made with new, for a host to own.
inline std::unique_ptr<DIDizozodor::BaseView> Owned(DIDizozodor::BaseView* view)
{
    return std::unique_ptr<DIDizozodor::BaseView>(view);
}

} // namespace HostTest
