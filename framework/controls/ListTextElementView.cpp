/*
 * Draws a row as one text per header column and turns the links found in markup cells into click
 * targets. DrawItemText walks the owner's column rectangles, takes each cell's text from
 * DrawnCellText, and records link rectangles and targets in fixed arrays of kMaxLinks entries.
 * LinkAt, and through it HandleEvent, hit-tests against what the last paint recorded, so a link
 * becomes clickable only after the row has been painted. Cells are stored per column by
 * SetCellText and SetCellMarkup, and SetItemOwner captures the list interface that the text
 * provider and the event forwarding need.
 */
#include "framework/controls/ListTextElementView.h"

#include "framework/controls/ListView.h"
#include "framework/render/portable/MarkupEscape.h"
#include "framework/views/HostRenderer.h"
#include "framework/views/HostText.h"
#include "framework/views/ViewEvent.h"
#include "framework/views/ViewFlags.h"
#include "framework/views/ViewHost.h"
#include "framework/views/ViewNames.h"

namespace DIDizozodor {

ListTextElementView::~ListTextElementView() = default;

const wchar_t* ListTextElementView::GetTypeName() const
{
    return ViewTypeName::kListTextElementView;
}

void* ListTextElementView::QueryViewInterface(const wchar_t* name)
{
    if (IsViewInterfaceName(name, ViewInterfaceName::kListTextElement))
        return this;
    return ListLabelElementView::QueryViewInterface(name);
}

uint32_t ListTextElementView::GetViewFlags() const
{
    // The set-cursor flag is raised only while the row is enabled and has recorded links; Return
    // is accepted in every case.
    if (IsEnabledState() && linkCount_ > 0)
        return ViewFlagSetCursor | ViewFlagAcceptsReturn;
    return ViewFlagAcceptsReturn;
}

// Returns the first recorded link rectangle that contains the point, or -1 when none does.
int32_t ListTextElementView::LinkAt(POINT point) const
{
    for (int32_t i = 0; i < linkCount_; ++i) {
        if (::PtInRect(&linkRects_[i], point))
            return i;
    }
    return -1;
}

void ListTextElementView::HandleEvent(ViewEvent& event)
{
    // While the row takes no mouse input, pointer events go to the list owner when there is one,
    // else to the base view.
    if (IsPointerEventKind(event.Kind) && !AcceptsMouse()) {
        if (listOwner_ != nullptr)
            listOwner_->ForwardItemEvent(event);
        else
            BaseView::HandleEvent(event);
        return;
    }
    switch (event.Kind) {
    case ViewEventKind::CursorQuery:
        if (LinkAt(event.Point) >= 0) {
            ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
            return;
        }
        break;
    // A release over a link raises the link notification with its index and stops there, so label
    // handling never sees that release.
    case ViewEventKind::PrimaryReleased:
        if (IsEnabledState()) {
            const int32_t link = LinkAt(event.Point);
            if (link >= 0) {
                if (ViewHost* host = GetHost())
                    host->RaiseNotification(this, NotificationKind::kLink, static_cast<uintptr_t>(link), 0);
                return;
            }
        }
        break;
    case ViewEventKind::PointerMoved:
        // Repaints only when the hovered link changes, including a move from a link to no link
        // (-1).
        if (linkCount_ > 0) {
            const int32_t hot = LinkAt(event.Point);
            if (hot != hotLink_) {
                InvalidateItem();
                hotLink_ = hot;
            }
        }
        break;
    case ViewEventKind::PointerLeft:
        if (linkCount_ > 0 && hotLink_ != -1) {
            InvalidateItem();
            hotLink_ = -1;
        }
        break;
    default:
        break;
    }
    ListLabelElementView::HandleEvent(event);
}

SIZE ListTextElementView::MeasureSize(SIZE available)
{
    SIZE size = BaseView::MeasureSize(available);
    // The natural height is used only when no height is preset and both owner info and host exist,
    // since it rests on the owner's item font.
    if (size.cy == 0 && RowState().Info() != nullptr && GetHost() != nullptr)
        size.cy = NaturalHeight();
    return size;
}

void ListTextElementView::SetItemOwner(BaseView* owner)
{
    ListLabelElementView::SetItemOwner(owner);
    // Null when the owner does not answer the list interface; DrawItemText then draws nothing.
    listOwner_ = owner != nullptr ? static_cast<IListView*>(owner->QueryViewInterface(ViewInterfaceName::kIList))
                                  : nullptr;
}

void ListTextElementView::StoreCell(int32_t column, const wchar_t* text, bool markup)
{
    // Columns outside 0 to kMaxListColumns are ignored. The vector grows to column + 1, so storing
    // column 3 into an empty row makes 4 cells, with cells 0 to 2 left empty and not markup. A
    // null text is stored as an empty string.
    if (column < 0 || column >= kMaxListColumns)
        return;
    if (static_cast<size_t>(column) >= cells_.size())
        cells_.resize(static_cast<size_t>(column) + 1);
    Cell& cell = cells_[static_cast<size_t>(column)];
    cell.text = text != nullptr ? text : L"";
    cell.markup = markup;
    InvalidateItem();
}

void ListTextElementView::SetCellText(int32_t column, const wchar_t* text)
{
    StoreCell(column, text, false);
}

void ListTextElementView::SetCellMarkup(int32_t column, const wchar_t* markup)
{
    StoreCell(column, markup, true);
}

// Returns a copy of the stored text whether it is markup or not; provider texts are not consulted
// here.
UIString ListTextElementView::CellText(int32_t column) const
{
    if (column < 0 || static_cast<size_t>(column) >= cells_.size())
        return UIString();
    return cells_[static_cast<size_t>(column)].text;
}

RECT ListTextElementView::LinkRect(int32_t index) const
{
    return index >= 0 && index < linkCount_ ? linkRects_[index] : RECT{};
}

UIString ListTextElementView::LinkTarget(int32_t index) const
{
    return index >= 0 && index < linkCount_ ? linkTargets_[index] : UIString();
}

// A text provider on the list overrides every stored cell. Stored data is escaped only when the
// list reads markup and the cell was not set as markup.
UIString ListTextElementView::DrawnCellText(int32_t column, bool html)
{
    if (ItemTextProvider* provider = listOwner_->TextProvider())
        return provider->ItemText(this, ItemIndex(), column);
    if (column < 0 || static_cast<size_t>(column) >= cells_.size())
        return UIString();
    const Cell& cell = cells_[static_cast<size_t>(column)];
    if (html && !cell.markup)
        return EscapeMarkupText(cell.text.Text());
    return cell.text;
}

void ListTextElementView::DrawItemText(HDC dc, const RECT& rect)
{
    const ListInfoRecord* info = RowState().Info();
    ViewHost* host = GetHost();
    if (listOwner_ == nullptr || info == nullptr || host == nullptr)
        return;
    // The link count restarts at every paint, so the links always describe the last drawn text.
    linkCount_ = 0;
    const uint32_t color = RowTextColor();
    // A column beyond kMaxListColumns is not drawn. Each cell spans its header column horizontally
    // and the row vertically, both shrunk by the text padding.
    const UINT style = info->textStyle | DT_SINGLELINE;
    const int32_t columns = info->columnCount < kMaxListColumns ? info->columnCount : kMaxListColumns;
    for (int32_t i = 0; i < columns; ++i) {
        const RECT& column = info->columnRects[i];
        RECT cell = {column.left + info->textPadding.left, rect.top + info->textPadding.top,
                     column.right - info->textPadding.right, rect.bottom - info->textPadding.bottom};
        const UIString text = DrawnCellText(i, info->showHtml);
        // A provider may have taken the row out of its list.
        if (listOwner_ == nullptr)
            break;
        if (text.IsBlank())
            continue;
        if (info->showHtml) {
            // drawn goes in as the remaining capacity and comes back as the number of links
            // recorded; if the first cell records 3 links, the second cell gets room for 5.
            int drawn = kMaxLinks - linkCount_;
            HostText::PaintMarkupText(dc, host, cell, text.Text(), color, linkRects_ + linkCount_,
                                      linkTargets_ + linkCount_, drawn, style);
            linkCount_ += drawn;
        } else {
            HostRenderer::PaintPlainText(dc, host, cell, text.Text(), color, info->fontId, style);
        }
    }
    // Slots past the count are emptied so that no rectangle or target from an earlier paint stays
    // held.
    for (int32_t i = linkCount_; i < kMaxLinks; ++i) {
        linkRects_[i] = RECT{};
        linkTargets_[i].MakeEmpty();
    }
}

} // namespace DIDizozodor
