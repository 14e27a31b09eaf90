/*
 * Arranges children in a grid of equal cells. SetBounds counts the shown, non-floating children,
 * lets ArrangeTileGrid work out the columns, rows and the extent they need, places each such child
 * in its cell shifted by the scroll positions, then sizes the scroll bars from the needed extent.
 * Attributes set the cell size, the column count and the column and row gaps, and each setter asks
 * for a new layout.
 */
#include "framework/views/TileLayout.h"

#include <algorithm>
#include <cwchar>

#include "framework/render/RectConversion.h"
#include "framework/render/portable/DecimalText.h"
#include "framework/views/ViewNames.h"
#include "framework/views/portable/TileArrangement.h"

namespace DIDizozodor {

namespace {

bool IsNamed(const wchar_t* name, const wchar_t* expected)
{
    // A null name never matches.
    return name != nullptr && std::wcscmp(name, expected) == 0;
}

void ReadPair(const wchar_t* value, int32_t* pair)
{
    // Reads up to two decimal values; the callers' pair starts at zero.
    ReadDecimalIntList(value, TextEnd(value), pair, 2);
}

} // namespace

TileLayout::TileLayout() = default;

const wchar_t* TileLayout::GetTypeName() const
{
    return ViewTypeName::kTileLayout;
}

void* TileLayout::QueryViewInterface(const wchar_t* name)
{
    if (IsNamed(name, ViewInterfaceName::kTileLayout))
        return this;
    return ViewContainer::QueryViewInterface(name);
}

void TileLayout::SetBounds(RECT bounds, bool needInvalidate)
{
    // The container's own layout is replaced, not run first.
    BaseView::SetBounds(bounds, needInvalidate);
    const RECT content = ContentRect();
    const int32_t count = ChildCount();
    // With no children the scroll bars are told nothing needs scrolling.
    if (count == 0) {
        UpdateScrollBars(content, 0, 0);
        return;
    }
    const ScrollAxisState vertical = VerticalBarState();
    const ScrollAxisState horizontal = HorizontalBarState();

    TileGridRequest request;
    request.content = ToPixelRect(content);
    request.horizontalBarShown = horizontal.shown;
    request.horizontalRange = horizontal.range;
    request.itemWidth = itemSize_.cx;
    request.itemHeight = itemSize_.cy;
    request.columnCount = columnCount_;
    request.columnGap = GetChildSpacing();
    request.rowGap = rowSpacing_;
    for (int32_t i = 0; i < count; ++i) {
        BaseView* child = ChildAt(i);
        // Only shown, non-floating children take up cells.
        if (child->IsShown() && !child->IsFloating())
            ++request.placedCount;
    }
    const TileGrid grid = ArrangeTileGrid(request);
    // The grid's column and row counts are kept for later queries.
    columnsInUse_ = grid.columns;
    rowCount_ = grid.rows;

    for (int32_t i = 0; i < count; ++i) {
        BaseView* child = ChildAt(i);
        if (!child->IsShown())
            continue;
        if (child->IsFloating()) {
            PlaceFloatingChild(i);
            continue;
        }
        // The cell is found from the child's index and shifted by both scroll positions.
        const TilePoint cell = TileCellOrigin(grid, request.content, i, horizontal.position, vertical.position);
        const TileChildLimits limits = {ToPixelRect(child->GetPaddingRect()), child->GetMaximumWidth(),
                                        child->GetMaximumHeight()};
        const PixelRect place = TileChildRect(grid, cell, limits, GetChildHorzAlign(), GetChildVertAlign());
        child->SetBounds(RECT{place.left, place.top, place.right, place.bottom}, false);
    }
    // The extent the grid needs decides the scroll bars' ranges.
    UpdateScrollBars(content, grid.neededWidth, grid.neededHeight);
}

void TileLayout::ApplyAttribute(const wchar_t* name, const wchar_t* value)
{
    // Null names or values are left to the container.
    if (name == nullptr || value == nullptr) {
        ViewContainer::ApplyAttribute(name, value);
        return;
    }
    int32_t pair[2] = {};
    if (IsNamed(name, L"itemsize")) {
        ReadPair(value, pair);
        SetCellSize(SIZE{pair[0], pair[1]});
    } else if (IsNamed(name, L"columns")) {
        SetColumnCount(ReadDecimalInt(value, TextEnd(value), nullptr));
    } else if (IsNamed(name, L"childvpadding")) {
        SetRowSpacing(ReadDecimalInt(value, TextEnd(value), nullptr));
    } else if (IsNamed(name, L"itempadding")) {
        ReadPair(value, pair);
        // "itempadding" gives the column gap first, then the row gap.
        SetChildSpacing(pair[0]);
        SetRowSpacing(pair[1]);
    } else {
        ViewContainer::ApplyAttribute(name, value);
    }
}

void TileLayout::SetCellSize(SIZE size)
{
    // An unchanged size asks for no layout.
    if (size.cx == itemSize_.cx && size.cy == itemSize_.cy)
        return;
    itemSize_ = size;
    RequestLayout();
}

void TileLayout::SetColumnCount(int32_t columns)
{
    // Negative counts are ignored; 0 is passed on as it is.
    if (columns < 0)
        return;
    columnCount_ = columns;
    RequestLayout();
}

void TileLayout::SetRowSpacing(int32_t spacing)
{
    // Negative spacing becomes 0; a layout is asked for even when the value is unchanged.
    rowSpacing_ = std::max<int32_t>(0, spacing);
    RequestLayout();
}

} // namespace DIDizozodor
