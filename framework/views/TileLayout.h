#pragma once

// Arranges its children in a grid of equal cells, row by row in list order; the layout
// files' tag "TileLayout". The columns are fixed ("columns") or as many as fit; the gap
// between them is "childpadding" or, when that is 0, what spreads them over the width; the
// gap between rows is "childvpadding". Each child takes its cell less its padding, taken off
// twice, within its maximum size. A hidden child leaves its cell empty.

#include <windows.h>

#include <cstdint>

#include "framework/views/ViewContainer.h"

namespace DIDizozodor {

class TileLayout : public ViewContainer {
public:
    TileLayout();

    const wchar_t* GetTypeName() const override;
    // "TileLayout" answers the view.
    void* QueryViewInterface(const wchar_t* name) override;
    // The grid, then the scroll bars fitted to what it placed.
    void SetBounds(RECT bounds, bool needInvalidate) override;
    // "itemsize", "columns", "childvpadding", "itempadding" (column and row gaps).
    void ApplyAttribute(const wchar_t* name, const wchar_t* value) override;

    // Width and height of every cell.
    void SetCellSize(SIZE size);
    SIZE CellSize() const { return itemSize_; }
    // 0: as many columns as fit. Negative counts are ignored.
    void SetColumnCount(int32_t columns);
    int32_t ColumnCount() const { return columnCount_; }
    // Stored as at least 0.
    void SetRowSpacing(int32_t spacing);
    int32_t RowSpacing() const { return rowSpacing_; }
    // The columns and rows of the last layout pass.
    int32_t ColumnsInUse() const { return columnsInUse_; }
    int32_t RowCount() const { return rowCount_; }

private:
    SIZE itemSize_ = {80, 80};
    int32_t columnsInUse_ = 1;
    int32_t rowCount_ = 0;
    int32_t columnCount_ = 0;
    int32_t rowSpacing_ = 0;
};

} // namespace DIDizozodor
