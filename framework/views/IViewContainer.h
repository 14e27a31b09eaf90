#pragma once

// Child management of containers. Every container implements it as a second base and hands
// it out for QueryViewInterface("IContainer"); nobody deletes a container through it.

#include <cstdint>

namespace DIDizozodor {

class BaseView;

class IViewContainer {
public:
    virtual BaseView* ChildAt(int32_t index) const = 0;
    // -1 when the view is not a child.
    virtual int32_t IndexOfChild(BaseView* child) const = 0;
    virtual bool MoveChildTo(BaseView* child, int32_t index) = 0;
    virtual int32_t ChildCount() const = 0;
    // The container owns the child from then on.
    virtual bool AppendChild(BaseView* child) = 0;
    virtual bool InsertChild(BaseView* child, int32_t index) = 0;
    // Removes, and deletes when the container owns its children.
    virtual bool RemoveChild(BaseView* child) = 0;
    virtual bool RemoveChildAt(int32_t index) = 0;
    virtual void RemoveAllChildren() = 0;

protected:
    IViewContainer() = default;
    IViewContainer(const IViewContainer&) = default;
    IViewContainer& operator=(const IViewContainer&) = default;
    ~IViewContainer() = default;
};

} // namespace DIDizozodor
