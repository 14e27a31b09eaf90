#pragma once

// Child management of containers. Every container implements it as a second base and hands
// it out for QueryViewInterface("IContainer"); nobody deletes a container through it.

#include <cstdint>
#include <memory>

namespace DIDizozodor {

class BaseView;

class IViewContainer {
public:
    virtual BaseView* ChildAt(int32_t index) const = 0;
    // -1 when the view is not a child.
    virtual int32_t IndexOfChild(BaseView* child) const = 0;
    virtual bool MoveChildTo(BaseView* child, int32_t index) = 0;
    virtual int32_t ChildCount() const = 0;
    // Hand the child over: none comes back when the container took it; a child it cannot
    // take comes back untouched, for the caller to decide what becomes of it.
    [[nodiscard]] virtual std::unique_ptr<BaseView> AppendChild(std::unique_ptr<BaseView> child) = 0;
    [[nodiscard]] virtual std::unique_ptr<BaseView> InsertChild(std::unique_ptr<BaseView> child, int32_t index) = 0;
    // Removes the child and deletes it (at once or on the host's next message).
    virtual bool RemoveChild(BaseView* child) = 0;
    virtual bool RemoveChildAt(int32_t index) = 0;
    virtual void RemoveAllChildren() = 0;

protected:
    IViewContainer() = default;
    IViewContainer(const IViewContainer&) = default;
    IViewContainer& operator=(const IViewContainer&) = default;
    ~IViewContainer() = default;
};

// For a caller that goes on using the view it hands over: the view, now the container's, or
// none when the container refused it, which then goes at once.
template <typename View>
View* AppendView(IViewContainer& container, std::unique_ptr<View> view)
{
    View* const kept = view.get();
    return container.AppendChild(std::move(view)) == nullptr ? kept : nullptr;
}

template <typename View>
View* InsertView(IViewContainer& container, std::unique_ptr<View> view, int32_t index)
{
    View* const kept = view.get();
    return container.InsertChild(std::move(view), index) == nullptr ? kept : nullptr;
}

} // namespace DIDizozodor
