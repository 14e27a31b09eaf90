// The container's children and lifecycle: adopting, moving and removing children, the
// IViewContainer part, attachment, visibility, attributes and its simple properties. The
// layout, painting and search are in ViewContainerLayout.cpp, scrolling and the scroll bars
// in ViewContainerScrolling.cpp.

#include "framework/views/ViewContainer.h"

#include <algorithm>
#include <vector>

#include "framework/views/ScrollBarView.h"
#include "framework/views/ViewHost.h"
#include "framework/views/ViewNames.h"
#include "framework/views/portable/ContainerAttributeTable.h"

namespace DIDizozodor {

class ViewContainer::AttributeSink : public ContainerAttributeSink {
public:
    explicit AttributeSink(ViewContainer& view) : view_(view) {}

    void SetInsetRect(const PixelRect& i) override { view_.SetInsetRect(RECT{i.left, i.top, i.right, i.bottom}); }
    void SetRoutesMouseToChildren(bool routes) override { view_.SetRoutesMouseToChildren(routes); }
    bool HasVerticalScrollBar() const override { return view_.vScrollBar_ != nullptr; }
    bool HasHorizontalScrollBar() const override { return view_.hScrollBar_ != nullptr; }
    void ConfigureScrollBars(bool vertical, bool horizontal) override
    {
        view_.ConfigureScrollBars(vertical, horizontal);
    }
    void ApplyVerticalScrollBarPairs(const wchar_t* pairs) override
    {
        if (view_.vScrollBar_)
            view_.vScrollBar_->ApplyAttributePairs(pairs);
    }
    void ApplyHorizontalScrollBarPairs(const wchar_t* pairs) override
    {
        if (view_.hScrollBar_)
            view_.hScrollBar_->ApplyAttributePairs(pairs);
    }
    void SetChildSpacing(int32_t spacing) override { view_.SetChildSpacing(spacing); }
    void StoreChildHorzAlign(int32_t align) override { view_.childHorzAlign_ = align; }
    void StoreChildVertAlign(int32_t align) override { view_.childVertAlign_ = align; }

private:
    ViewContainer& view_;
};

ViewContainer::ViewContainer() = default;

ViewContainer::~ViewContainer()
{
    // Nothing may wait for the host's message any more: the children go with the container,
    // and no layout is asked of a view that is going.
    defersChildDeletion_ = false;
    DisposeAll();
    vScrollBar_.reset();
    hScrollBar_.reset();
}

const wchar_t* ViewContainer::GetTypeName() const
{
    return ViewTypeName::kViewContainer;
}

void* ViewContainer::QueryViewInterface(const wchar_t* name)
{
    if (IsViewInterfaceName(name, ViewInterfaceName::kIContainer))
        return static_cast<IViewContainer*>(this);
    return IsViewInterfaceName(name, ViewInterfaceName::kContainer) ? this : BaseView::QueryViewInterface(name);
}

void ViewContainer::AttachHost(ViewHost* host, BaseView* parent, bool initNow)
{
    for (int32_t i = 0; i < OwnChildCount(); ++i)
        OwnChildAt(i)->AttachHost(host, this, initNow);
    if (vScrollBar_)
        vScrollBar_->AttachHost(host, this, initNow);
    if (hScrollBar_)
        hScrollBar_->AttachHost(host, this, initNow);
    BaseView::AttachHost(host, parent, initNow);
}

void ViewContainer::SetShown(bool shown)
{
    const bool before = IsShown();
    BaseView::SetShown(shown);
    if (IsShown() != before)
        ShowChildrenByParent();
}

void ViewContainer::SetShownByParent(bool shown)
{
    BaseView::SetShownByParent(shown);
    ShowChildrenByParent();
}

void ViewContainer::ShowChildrenByParent()
{
    const bool shown = IsShown();
    for (int32_t i = 0; i < OwnChildCount(); ++i)
        OwnChildAt(i)->SetShownByParent(shown);
}

void ViewContainer::SetAcceptsMouse(bool accepts)
{
    BaseView::SetAcceptsMouse(accepts);
    if (vScrollBar_)
        vScrollBar_->SetAcceptsMouse(accepts);
    if (hScrollBar_)
        hScrollBar_->SetAcceptsMouse(accepts);
}

void ViewContainer::ApplyAttribute(const wchar_t* name, const wchar_t* value)
{
    AttributeSink sink(*this);
    if (!ApplyContainerAttribute(name, value, sink))
        BaseView::ApplyAttribute(name, value);
}

RECT ViewContainer::GetInsetRect() const
{
    return inset_;
}

void ViewContainer::SetInsetRect(RECT inset)
{
    inset_ = RECT{ClampViewCoordinate(inset.left), ClampViewCoordinate(inset.top), ClampViewCoordinate(inset.right),
                  ClampViewCoordinate(inset.bottom)};
    RequestLayout();
}

int32_t ViewContainer::GetChildSpacing() const
{
    return childSpacing_;
}

void ViewContainer::SetChildSpacing(int32_t spacing)
{
    childSpacing_ = ClampViewCoordinate(std::max(spacing, 0));
    RequestLayout();
}

int32_t ViewContainer::GetChildHorzAlign() const
{
    return childHorzAlign_;
}

void ViewContainer::SetChildHorzAlign(int32_t align)
{
    childHorzAlign_ = align;
    RequestLayout();
}

int32_t ViewContainer::GetChildVertAlign() const
{
    return childVertAlign_;
}

void ViewContainer::SetChildVertAlign(int32_t align)
{
    childVertAlign_ = align;
    RequestLayout();
}

bool ViewContainer::DefersChildDeletion() const
{
    return defersChildDeletion_;
}

void ViewContainer::SetDefersChildDeletion(bool defers)
{
    defersChildDeletion_ = defers;
}

bool ViewContainer::RoutesMouseToChildren() const
{
    return routesMouseToChildren_;
}

void ViewContainer::SetRoutesMouseToChildren(bool routes)
{
    routesMouseToChildren_ = routes;
}

int32_t ViewContainer::NextSelectableIndex(int32_t start, bool forward)
{
    const int32_t count = ChildCount();
    if (count == 0)
        return -1;
    start = std::min(std::max(start, 0), count - 1);
    const auto selectable = [this](int32_t index) {
        BaseView* child = ChildAt(index);
        return child->QueryViewInterface(ViewInterfaceName::kListItem) != nullptr && child->IsShown()
            && child->IsEnabledState();
    };
    if (forward) {
        for (int32_t i = start; i < count; ++i) {
            if (selectable(i))
                return i;
        }
        return -1;
    }
    for (int32_t i = start; i >= 0; --i) {
        if (selectable(i))
            return i;
    }
    return NextSelectableIndex(0, true);
}

int32_t ViewContainer::OwnChildCount() const
{
    return static_cast<int32_t>(children_.size());
}

BaseView* ViewContainer::OwnChildAt(int32_t index) const
{
    return index >= 0 && index < OwnChildCount() ? children_[static_cast<size_t>(index)].get() : nullptr;
}

BaseView* ViewContainer::ChildAt(int32_t index) const
{
    return OwnChildAt(index);
}

int32_t ViewContainer::IndexOfChild(BaseView* child) const
{
    if (child == nullptr)
        return -1;
    for (int32_t i = 0; i < OwnChildCount(); ++i) {
        if (OwnChildAt(i) == child)
            return i;
    }
    return -1;
}

int32_t ViewContainer::ChildCount() const
{
    return OwnChildCount();
}

bool ViewContainer::CanAdopt(const BaseView* view) const
{
    if (view == nullptr || view == this)
        return false;
    for (const BaseView* ancestor = GetParentView(); ancestor != nullptr; ancestor = ancestor->GetParentView()) {
        if (ancestor == view)
            return false;
    }
    // A host's root belongs to the host, which deletes it.
    if (view->GetHost() != nullptr && view->GetHost()->RootView() == view)
        return false;
    // Listed by another container, it would be deleted twice. (A drop-down list shows its
    // box's rows through a borrowing layout, which lists no view as its own.)
    if (BaseView* parent = view->GetParentView(); parent != nullptr) {
        auto* holder = static_cast<IViewContainer*>(parent->QueryViewInterface(ViewInterfaceName::kIContainer));
        if (holder != nullptr && holder->IndexOfChild(const_cast<BaseView*>(view)) >= 0)
            return false;
    }
    return true;
}

void ViewContainer::Adopt(BaseView* child)
{
    if (ViewHost* host = GetHost())
        host->AdoptSubtree(child, this);
    else
        child->AttachHost(nullptr, this, false);
    // Also a child hidden by its previous container is shown again in a shown one.
    child->SetShownByParent(IsShown());
    RequestLayout();
}

std::unique_ptr<BaseView> ViewContainer::AppendChild(std::unique_ptr<BaseView> child)
{
    return ViewContainer::InsertChild(std::move(child), OwnChildCount());
}

std::unique_ptr<BaseView> ViewContainer::InsertChild(std::unique_ptr<BaseView> child, int32_t index)
{
    // Checked before the view is attached, initialised and named in the host: a view that
    // cannot be placed goes back to the caller untouched.
    if (index < 0 || index > OwnChildCount() || !CanAdopt(child.get()))
        return child;
    BaseView* const adopted = child.get();
    children_.insert(children_.begin() + index, std::move(child));
    Adopt(adopted);
    return nullptr;
}

bool ViewContainer::MoveChildTo(BaseView* child, int32_t index)
{
    const int32_t from = ViewContainer::IndexOfChild(child);
    // After the child leaves its place there are count - 1 others: it can go before any of
    // them or after the last. Checked first, so that a bad index loses nothing.
    if (from < 0 || index < 0 || index >= OwnChildCount())
        return false;
    if (from == index)
        return true;
    RequestLayout();
    std::unique_ptr<BaseView> moving = std::move(children_[static_cast<size_t>(from)]);
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, std::move(moving));
    return true;
}

void ViewContainer::Dispose(std::unique_ptr<BaseView> child)
{
    // Otherwise it goes here and now, with the holder.
    if (defersChildDeletion_ && GetHost() != nullptr)
        GetHost()->ScheduleDelete(std::move(child));
}

std::unique_ptr<BaseView> ViewContainer::TakeListedChild(BaseView* child)
{
    const int32_t index = ViewContainer::IndexOfChild(child);
    if (index < 0)
        return nullptr;
    RequestLayout();
    // Out of the list before anything else, so that code run by its death never finds it there.
    std::unique_ptr<BaseView> taken = std::move(children_[static_cast<size_t>(index)]);
    children_.erase(children_.begin() + index);
    return taken;
}

std::unique_ptr<BaseView> ViewContainer::TakeChild(BaseView* child)
{
    std::unique_ptr<BaseView> taken = TakeListedChild(child);
    // The caller has the view now; it no longer names this container as its parent.
    if (taken != nullptr)
        taken->AttachHost(taken->GetHost(), nullptr, false);
    return taken;
}

bool ViewContainer::RemoveChild(BaseView* child)
{
    std::unique_ptr<BaseView> taken = TakeListedChild(child);
    if (taken == nullptr)
        return false;
    Dispose(std::move(taken));
    return true;
}

bool ViewContainer::RemoveChildAt(int32_t index)
{
    BaseView* child = ChildAt(index);
    return child != nullptr && ViewContainer::RemoveChild(child);
}

void ViewContainer::DisposeAll()
{
    std::vector<std::unique_ptr<BaseView>> children;
    children.swap(children_);
    for (std::unique_ptr<BaseView>& child : children)
        Dispose(std::move(child));
}

void ViewContainer::RemoveAllChildren()
{
    DisposeAll();
    RequestLayout();
}

} // namespace DIDizozodor
