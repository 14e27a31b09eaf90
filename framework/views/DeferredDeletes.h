#pragma once

// Subtrees waiting for the host's async message to be deleted, because a view may hand over
// itself while its own event code still runs. UI thread only.

#include <memory>
#include <vector>

namespace DIDizozodor {

class BaseView;

class DeferredDeletes {
public:
    DeferredDeletes() = default;
    DeferredDeletes(const DeferredDeletes&) = delete;
    DeferredDeletes& operator=(const DeferredDeletes&) = delete;
    ~DeferredDeletes();

    void Add(std::unique_ptr<BaseView> view);
    // A view dying by other hands (a listed subtree's parent went first) leaves the list
    // without being deleted again.
    void Forget(const BaseView* view);
    // One at a time, so that views of a dying subtree that are listed too forget themselves
    // first.
    void DeleteAll();
    bool Empty() const { return views_.empty(); }

private:
    std::vector<std::unique_ptr<BaseView>> views_;
};

} // namespace DIDizozodor
