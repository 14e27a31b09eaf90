#pragma once

// The drop-down list's content: a vertical layout that lays out, paints and hit-tests the
// combo box's rows in the drop-down window while they stay the box's. It owns none of them,
// so it takes no view handed over; it only lists the rows it borrows. UI thread only.

#include <memory>
#include <vector>

#include "framework/views/VerticalLayout.h"

namespace DIDizozodor {

class DropDownRowsLayout : public VerticalLayout {
public:
    DropDownRowsLayout() = default;
    // Rows still listed name no parent afterwards.
    ~DropDownRowsLayout() override;

    // Lists the row here and attaches it to this layout's host with this layout as parent.
    void BorrowRow(BaseView* row);
    // Lists none of them any more; each keeps its host, and names no parent until its owner
    // attaches it again.
    void ReturnRows();

    [[nodiscard]] std::unique_ptr<BaseView> AppendChild(std::unique_ptr<BaseView> child) override;
    [[nodiscard]] std::unique_ptr<BaseView> InsertChild(std::unique_ptr<BaseView> child, int32_t index) override;
    bool MoveChildTo(BaseView* child, int32_t index) override;
    // Unlists the row; its owner keeps it.
    bool RemoveChild(BaseView* child) override;
    bool RemoveChildAt(int32_t index) override;
    void RemoveAllChildren() override;

protected:
    int32_t OwnChildCount() const override;
    BaseView* OwnChildAt(int32_t index) const override;

private:
    std::vector<BaseView*> rows_;
};

} // namespace DIDizozodor
