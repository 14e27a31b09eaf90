/*
 * Keeps a row's owner, index, selected and hot state, and turns them into selection requests to
 * the owner, clipped repaints and state-based colours and backgrounds. Select leaves the choice to
 * the owner's SelectItem, and the row's flag is set only once the owner names this row's index.
 * The drawing and colour methods read the owner's ListInfoRecord through Info and draw nothing, or
 * return colour 0, while the row has no owner.
 */
#include "framework/controls/ListRowState.h"

#include "framework/render/Renderer.h"
#include "framework/views/BaseView.h"
#include "framework/views/ScrollBarView.h"
#include "framework/views/ViewContainer.h"
#include "framework/views/ViewHost.h"
#include "framework/views/ViewNames.h"

namespace DIDizozodor {

void ListRowState::SetOwner(BaseView* owner)
{
    // A view that does not answer the IListOwner interface counts as no owner at all, so the index
    // and selection are reset just as for a null owner.
    owner_ = owner != nullptr ? static_cast<IListOwnerUI*>(owner->QueryViewInterface(ViewInterfaceName::kIListOwner))
                              : nullptr;
    if (owner_ == nullptr) {
        index_ = -1;
        selected_ = false;
    }
}

// Returns whether the row ends up in the asked state; passOn goes to the owner's SelectItem as its
// second argument.
bool ListRowState::Select(bool select, bool passOn)
{
    if (selected_ == select)
        return true;
    // Deselecting only clears the flag and repaints, and leaves the owner's index alone, so it
    // cannot fail.
    if (!select) {
        selected_ = false;
        Invalidate();
        return true;
    }
    // A disabled row, or one with no owner or a negative index, refuses to be selected.
    if (!row_.IsEnabledState() || !IsListed())
        return false;
    // The owner calls back here while it selects this row; by then it names this index.
    if (owner_->SelectedIndex() != index_ && !owner_->SelectItem(index_, passOn, true))
        return false;
    // A listener of the owner's notification may have taken the row out meanwhile.
    if (!IsListed() || owner_->SelectedIndex() != index_)
        return false;
    selected_ = true;
    Invalidate();
    return true;
}

void ListRowState::OnHidden()
{
    if (!selected_)
        return;
    // Cleared before the owner is told, so a call back into Select(false) finds nothing left to
    // change.
    selected_ = false;
    if (owner_ != nullptr)
        (void)owner_->SelectItem(-1, false, true);
}

void ListRowState::SetHot(bool hot)
{
    if (hot_ == hot)
        return;
    hot_ = hot;
    Invalidate();
}

// Without a container parent or a host, the whole view is invalidated instead of a clipped area.
void ListRowState::Invalidate()
{
    if (!row_.IsShown())
        return;
    BaseView* parent = row_.GetParentView();
    auto* container = parent != nullptr ? static_cast<ViewContainer*>(parent->QueryViewInterface(ViewInterfaceName::kContainer))
                                        : nullptr;
    ViewHost* host = row_.GetHost();
    if (container == nullptr || host == nullptr) {
        row_.InvalidateView();
        return;
    }
    // The visible area is the container's bounds less its inset and any shown scroll bar. For
    // example, bounds {0,0,200,300}, inset 2 on each side and a 10-wide vertical bar give
    // {2,2,188,298}; a row at {0,290,200,320} then marks {2,290,188,298}.
    RECT area = container->GetBounds();
    const RECT inset = container->GetInsetRect();
    area.left += inset.left;
    area.top += inset.top;
    area.right -= inset.right;
    area.bottom -= inset.bottom;
    if (const ScrollBarView* bar = container->GetVScrollBarView(); bar != nullptr && bar->IsShown())
        area.right -= bar->GetPresetWidth();
    if (const ScrollBarView* bar = container->GetHScrollBarView(); bar != nullptr && bar->IsShown())
        area.bottom -= bar->GetPresetHeight();
    RECT dirty = {};
    if (!::IntersectRect(&dirty, &row_.GetBounds(), &area))
        return;
    // Each ancestor clips further, and an empty intersection at any level means nothing is visible
    // to repaint.
    for (BaseView* above = parent->GetParentView(); above != nullptr; above = above->GetParentView()) {
        if (!::IntersectRect(&dirty, &dirty, &above->GetBounds()))
            return;
    }
    host->MarkDirty(dirty);
}

void ListRowState::DrawBackground(HDC dc, const RECT& rect)
{
    ListInfoRecord* info = Info();
    if (info == nullptr)
        return;
    // With alternateBk set, an odd index such as 3 gets no base fill, and later no bkImage either.
    const bool odd = (index_ % 2) != 0;
    const bool plainOdd = info->alternateBk && odd;
    const bool enabled = row_.IsEnabledState();
    // Precedence runs base, then hot, then selected, then disabled; a final colour of 0 fills
    // nothing.
    uint32_t color = plainOdd ? 0 : info->bkColor;
    if (hot_)
        color = info->hotBkColor;
    if (selected_)
        color = info->selectedBkColor;
    if (!enabled)
        color = info->disabledBkColor;
    if (color != 0)
        Renderer::FillColor(dc, rect, row_.AdjustedColor(color));
    // State images use the same precedence, and the first one that draws ends the background
    // without the separator line.
    if (!enabled && row_.DrawImageDescriptor(dc, info->disabledImage))
        return;
    if (selected_ && row_.DrawImageDescriptor(dc, info->selectedImage))
        return;
    if (hot_ && row_.DrawImageDescriptor(dc, info->hotImage))
        return;
    bool ownDrawn = false;
    if (!row_.BackgroundImage().text.IsBlank()) {
        row_.DrawBackgroundImage(dc);
        ownDrawn = row_.BackgroundImage().entry != nullptr;
    }
    // A row background image that resolved to an entry replaces the owner's bkImage; the bottom
    // line is drawn only when bkImage did not draw.
    if (!ownDrawn && !plainOdd && row_.DrawImageDescriptor(dc, info->bkImage))
        return;
    if (info->lineColor != 0)
        Renderer::StrokeLine(dc, RECT{rect.left, rect.bottom - 1, rect.right, rect.bottom - 1}, 1, info->lineColor);
}

void ListRowState::DrawFocusMark(HDC dc, const RECT& rect)
{
    ViewHost* host = row_.GetHost();
    if (!selected_ || host == nullptr || host->FocusView() == nullptr)
        return;
    BaseView* body = row_.GetParentView();
    // The list is the row's grandparent (row, then body, then list), so the mark shows while
    // either the row or the list holds the focus.
    BaseView* list = body != nullptr ? body->GetParentView() : nullptr;
    BaseView* focus = host->FocusView();
    if (focus != &row_ && (list == nullptr || focus != list))
        return;
    ::DrawFocusRect(dc, &rect);
}

// Same precedence as the background colours; 0 when the row has no owner.
uint32_t ListRowState::TextColor() const
{
    const ListInfoRecord* info = Info();
    if (info == nullptr)
        return 0;
    uint32_t color = info->textColor;
    if (hot_)
        color = info->hotTextColor;
    if (selected_)
        color = info->selectedTextColor;
    if (!row_.IsEnabledState())
        color = info->disabledTextColor;
    return color;
}

} // namespace DIDizozodor
