#include "framework/views/BaseView.h"

#include "framework/views/ViewHost.h"

namespace DIDizozodor {

void BaseView::InvalidateView()
{
    // Another thread never reads the tree: the host repeats the request on its own thread.
    ViewHost* host = GetHost();
    if (host != nullptr && !host->OnWindowThread()) {
        host->PostViewInvalidation(this);
        return;
    }
    if (!IsShown())
        return;
    RECT dirty = GetBounds();
    for (BaseView* ancestor = GetParentView(); ancestor != nullptr; ancestor = ancestor->GetParentView()) {
        if (!::IntersectRect(&dirty, &dirty, &ancestor->GetBounds()))
            return;
    }
    if (host != nullptr)
        host->MarkDirty(dirty);
}

void BaseView::RequestLayout()
{
    if (!IsShown())
        return;
    layoutPending_ = true;
    InvalidateView();
    if (ViewHost* host = GetHost())
        host->SetLayoutPending();
}

void BaseView::RequestParentLayout()
{
    if (BaseView* parent = GetParentView()) {
        parent->RequestLayout();
        parent->InvalidateView();
    } else {
        RequestLayout();
    }
    if (ViewHost* host = GetHost())
        host->SetLayoutPending();
}

UIString BaseView::GetVirtualWindowName() const
{
    for (const BaseView* view = this; view != nullptr; view = view->GetParentView()) {
        if (!view->virtualWindowName_.IsBlank())
            return view->virtualWindowName_;
    }
    return UIString();
}

void BaseView::SetVirtualWindowName(const wchar_t* name)
{
    virtualWindowName_ = name != nullptr ? name : L"";
    if (ViewHost* host = GetHost())
        host->SetUseVirtualWindows(true);
}

} // namespace DIDizozodor
