#pragma once

// A page switcher: of its children exactly one, the current page, is shown and placed in the
// content area; the layout files' tag "TabLayout". Selecting another page raises
// "tabselect" with the new index in WParam and the previous one in LParam.

#include <windows.h>

#include <cstdint>

#include "framework/views/ViewContainer.h"

namespace DIDizozodor {

class TabLayout : public ViewContainer {
public:
    TabLayout();

    const wchar_t* GetTypeName() const override;
    // "TabLayout" answers the view.
    void* QueryViewInterface(const wchar_t* name) override;
    // The current page in the content area less its padding, at its measured size within its
    // limits (0 takes the whole); floating children by their presets.
    void SetBounds(RECT bounds, bool needInvalidate) override;
    // "selectedid" selects that page with notification; the pair is also kept as a custom
    // attribute.
    void ApplyAttribute(const wchar_t* name, const wchar_t* value) override;

    // The first shown child becomes the current page; every other child is hidden.
    [[nodiscard]] std::unique_ptr<BaseView> AppendChild(std::unique_ptr<BaseView> child) override;
    // As AppendChild; a page inserted at or before the current one moves the current index on
    // and stays hidden.
    [[nodiscard]] std::unique_ptr<BaseView> InsertChild(std::unique_ptr<BaseView> child, int32_t index) override;
    // Removing the current page shows the first remaining one.
    bool RemoveChild(BaseView* child) override;
    bool RemoveChildAt(int32_t index) override;
    void RemoveAllChildren() override;

    // Shows page `index` and hides the others; false for an index outside the pages. With
    // `notify`, an attached layout raises "tabselect" when the page changed.
    bool SelectPage(int32_t index, bool notify);
    // -1 while no page is selected.
    int32_t GetCurrentIndex() const { return currentIndex_; }

private:
    int32_t currentIndex_ = -1;
};

} // namespace DIDizozodor
