/*
 * Lays out a list's rows top to bottom inside a scrolled area and routes the area's input to the
 * owning list. SetBounds measures each shown, non-floating row once into measured_. Fixed-height
 * rows get their measured height, and the height left over is split among rows that measured 0
 * tall. Rows are then placed, offset by the scroll position, and are at least as wide as the
 * header's columns when the header has any. After placing, the scroll bars are updated and the
 * list is told. A sideways scroll also makes the list update its columns.
 */
#include "framework/controls/ListBodyView.h"

#include <algorithm>

#include "framework/controls/ListHeaderView.h"
#include "framework/controls/ListView.h"
#include "framework/views/ScrollBarView.h"
#include "framework/views/ViewEvent.h"

namespace DIDizozodor {

namespace {

// Clamps value into [low, high], where a high below low counts as low: Held(5, 10, 3) is 10 and
// Held(50, 10, 30) is 30.
int32_t Held(int32_t value, int32_t low, int32_t high)
{
    return std::max(low, std::min(value, std::max(low, high)));
}

} // namespace

RECT ListBodyView::VisibleBand()
{
    RECT band = GetBounds();
    const RECT inset = GetInsetRect();
    band.top += inset.top;
    band.bottom -= inset.bottom;
    band.left += inset.left;
    band.right -= inset.right;
    // A shown scroll bar takes its preset size out of the band: the horizontal bar from the
    // bottom, the vertical bar from the right.
    if (const ScrollBarView* bar = GetHScrollBarView(); bar != nullptr && bar->IsShown())
        band.bottom -= bar->GetPresetHeight();
    if (const ScrollBarView* bar = GetVScrollBarView(); bar != nullptr && bar->IsShown())
        band.right -= bar->GetPresetWidth();
    return band;
}

void ListBodyView::SetBounds(RECT bounds, bool needInvalidate)
{
    BaseView::SetBounds(bounds, needInvalidate);
    const RECT rc = ContentRect();
    const ScrollAxisState vertical = VerticalBarState();
    const ScrollAxisState horizontal = HorizontalBarState();
    const int32_t rcWidth = rc.right - rc.left;
    const int32_t rcHeight = rc.bottom - rc.top;
    // While a horizontal bar is shown, rows are measured against the content width plus the bar's
    // range.
    const SIZE avail = {rcWidth + (horizontal.shown ? horizontal.range : 0), rcHeight};
    const int32_t spacing = GetChildSpacing();
    const int32_t count = OwnChildCount();

    // One measuring pass; the placing pass reuses its answers.
    measured_.assign(static_cast<size_t>(count), SIZE{});
    int64_t fixedTotal = 0;
    int32_t neededWidth = 0;
    int32_t counted = 0;
    int32_t stretchCount = 0;
    // Entries are indexed by child position. Hidden and floating rows keep a zero size and are
    // skipped again when placing.
    for (int32_t i = 0; i < count; ++i) {
        BaseView* row = OwnChildAt(i);
        if (!row->IsShown() || row->IsFloating())
            continue;
        SIZE size = row->MeasureSize(avail);
        // A measured height of 0 marks a stretch row, which later gets a share of the leftover
        // height instead of being clamped here.
        if (size.cy == 0)
            ++stretchCount;
        else
            size.cy = Held(size.cy, row->GetMinimumHeight(), row->GetMaximumHeight());
        // A stretch row's padding is space the share must leave, as in the stacking layouts.
        const RECT pad = row->GetPaddingRect();
        // Sums in 64 bits, so many tall rows cannot overflow the total.
        fixedTotal += int64_t{pad.top} + pad.bottom + size.cy;
        size.cx = Held(std::max<int32_t>(size.cx, 0), row->GetMinimumWidth(), row->GetMaximumWidth());
        neededWidth = std::max<int32_t>(neededWidth, size.cx);
        measured_[static_cast<size_t>(i)] = size;
        ++counted;
    }
    // Spacing lies only between counted rows, so 3 rows with spacing 4 add 8.
    if (counted > 1)
        fixedTotal += int64_t{counted - 1} * spacing;

    int32_t rowWidth = neededWidth;
    ListHeaderView* header = ownerList_ != nullptr ? ownerList_->HeaderView() : nullptr;
    // When the header has columns, its measured width replaces the widest row as the row width.
    if (header != nullptr && header->ChildCount() > 0)
        rowWidth = std::max<int32_t>(0, header->MeasureSize(SIZE{rcWidth, rcHeight}).cx);
    int32_t stretchShare = 0;
    // Gives an even share of the height the fixed parts leave, never negative: 300 tall with 120
    // fixed and 2 stretch rows gives 90 each.
    if (stretchCount > 0)
        stretchShare = static_cast<int32_t>(std::max<int64_t>(0, (rcHeight - fixedTotal) / stretchCount));

    // Rows start above the content top by the vertical scroll position and to the left of it by
    // the horizontal one.
    int64_t y = rc.top - (vertical.shown ? vertical.position : 0);
    const int32_t x = rc.left - (horizontal.shown ? horizontal.position : 0);
    int64_t remaining = rcHeight;
    int64_t fixedLeft = fixedTotal;
    int64_t neededHeight = 0;
    int32_t stretchSeen = 0;
    for (int32_t i = 0; i < count; ++i) {
        BaseView* row = OwnChildAt(i);
        if (!row->IsShown())
            continue;
        if (row->IsFloating()) {
            PlaceFloatingChild(i);
            continue;
        }
        const RECT pad = row->GetPaddingRect();
        const SIZE size = measured_[static_cast<size_t>(i)];
        remaining -= pad.top;
        int32_t height = 0;
        if (size.cy == 0) {
            ++stretchSeen;
            // The last stretch row takes what is left instead of the even share, so the remainder
            // of the division is not lost. For example, 181 tall with two stretch rows and no
            // padding, spacing or fixed rows gives 90, then 91.
            const int64_t share = stretchSeen == stretchCount ? std::max<int64_t>(0, remaining - pad.bottom - fixedLeft)
                                                              : stretchShare;
            height = Held(static_cast<int32_t>(std::min<int64_t>(share, INT32_MAX)), row->GetMinimumHeight(),
                          row->GetMaximumHeight());
        } else {
            height = size.cy;
            fixedLeft -= height;
        }
        // A row fills the available width less its padding, or the row width if that is larger,
        // within the row's own limits.
        const int32_t width = Held(std::max<int32_t>(avail.cx - pad.left - pad.right, rowWidth),
                                   row->GetMinimumWidth(), row->GetMaximumWidth());
        const int32_t top = static_cast<int32_t>(y) + pad.top;
        row->SetBounds(RECT{x + pad.left, top, x + pad.left + width, top + height + pad.bottom}, false);
        y += int64_t{pad.top} + height + pad.bottom + spacing;
        neededHeight += int64_t{pad.top} + height + pad.bottom;
        remaining -= int64_t{height} + pad.bottom + spacing;
    }
    if (counted > 1)
        neededHeight += int64_t{counted - 1} * spacing;
    // The content height is capped at INT32_MAX for the scroll bars.
    UpdateScrollBars(rc, rowWidth, static_cast<int32_t>(std::min<int64_t>(neededHeight, INT32_MAX)));
    // The list is told only after the scroll bars reflect the new layout.
    if (ownerList_ != nullptr)
        ownerList_->OnBodyLaidOut();
}

void ListBodyView::HandleEvent(ViewEvent& event)
{
    // A body without a list handles events as a plain view.
    if (ownerList_ == nullptr) {
        BaseView::HandleEvent(event);
        return;
    }
    // A wheel turn over a shown, enabled horizontal bar scrolls one line sideways: left for WParam
    // 0, right otherwise. Every other event, including a wheel turn elsewhere, goes to the list.
    if (event.Kind == ViewEventKind::WheelRotated) {
        ScrollBarView* bar = GetHScrollBarView();
        if (bar != nullptr && bar->IsShown() && bar->IsEnabledState() && ::PtInRect(&bar->GetBounds(), event.Point)) {
            event.WParam == 0 ? ownerList_->ScrollLineLeft() : ownerList_->ScrollLineRight();
            return;
        }
    }
    ownerList_->HandleEvent(event);
}

void ListBodyView::SetScrollOffset(SIZE offset)
{
    // The offsets are compared after the base has applied the new one, so only an actual sideways
    // move updates the columns.
    const SIZE before = GetScrollOffset();
    VerticalLayout::SetScrollOffset(offset);
    const SIZE after = GetScrollOffset();
    // Captions follow the rows sideways only; moving them up and down with the rows took
    // them out of the header.
    if (after.cx != before.cx && ownerList_ != nullptr)
        ownerList_->UpdateColumns();
}

} // namespace DIDizozodor
