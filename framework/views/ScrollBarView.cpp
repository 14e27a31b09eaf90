#include "framework/views/ScrollBarView.h"

#include <algorithm>
#include "framework/views/ViewContainer.h"
#include "framework/views/ViewEvent.h"
#include "framework/views/ViewHost.h"
#include "framework/views/ViewNames.h"

namespace DIDizozodor {

ScrollBarView::ScrollBarView()
{
    SetPresetWidth(kDefaultThickness);
}

const wchar_t* ScrollBarView::GetTypeName() const
{
    return ViewTypeName::kScrollBarView;
}

void* ScrollBarView::QueryViewInterface(const wchar_t* name)
{
    return IsViewInterfaceName(name, ViewInterfaceName::kScrollBar) ? this : BaseView::QueryViewInterface(name);
}

bool ScrollBarView::IsShown() const
{
    return ownShown_ && BaseView::IsShown();
}

void ScrollBarView::SetShown(bool shown)
{
    ownShown_ = shown;
}

void ScrollBarView::TakeFocus()
{
    if (owner_ != nullptr)
        owner_->TakeFocus();
    else
        BaseView::TakeFocus();
}

void ScrollBarView::HandleEvent(ViewEvent& event)
{
    switch (event.Kind) {
    case ViewEventKind::FocusGained:
    case ViewEventKind::FocusLost:
    case ViewEventKind::MenuRequested:
        return;
    default:
        break;
    }
    // Wheel, keys and the rest belong to what the bar scrolls.
    if (owner_ != nullptr) {
        owner_->HandleEvent(event);
        return;
    }
    BaseView::HandleEvent(event);
}

void ScrollBarView::SetHorizontalMode(bool horizontal)
{
    if (horizontal_ == horizontal)
        return;
    horizontal_ = horizontal;
    if (horizontal && GetPresetHeight() == 0) {
        SetPresetWidth(0);
        SetPresetHeight(kDefaultThickness);
    } else if (!horizontal && GetPresetWidth() == 0) {
        SetPresetWidth(kDefaultThickness);
        SetPresetHeight(0);
    }
    if (owner_ != nullptr)
        owner_->RequestLayout();
    else
        RequestParentLayout();
}

int32_t ScrollBarView::Thickness() const
{
    return horizontal_ ? GetPresetHeight() : GetPresetWidth();
}

void ScrollBarView::SetScrollLimit(int32_t limit)
{
    limit = std::max(limit, 0);
    if (limit_ == limit)
        return;
    limit_ = limit;
    value_ = std::min(value_, limit_);
}

void ScrollBarView::SetScrollValue(int32_t value, bool notify)
{
    if (value == value_)
        return;
    const int32_t previous = value_;
    value_ = std::min(std::max(value, 0), limit_);
    if (value_ == previous)
        return;
    if (notify && GetHost() != nullptr)
        GetHost()->RaiseNotification(this, L"scroll", static_cast<uintptr_t>(value_), previous, true);
}

} // namespace DIDizozodor
