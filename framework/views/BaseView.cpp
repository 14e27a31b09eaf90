#include "framework/views/BaseView.h"

#include "framework/views/ViewHost.h"

namespace DIDizozodor {

void BaseView::InvalidateView()
{
    if (!IsShown())
        return;
    RECT dirty = GetBounds();
    for (BaseView* ancestor = GetParentView(); ancestor != nullptr; ancestor = ancestor->GetParentView()) {
        if (!::IntersectRect(&dirty, &dirty, &ancestor->GetBounds()))
            return;
    }
    if (ViewHost* host = GetHost())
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

} // namespace DIDizozodor
