#pragma once

// The column header of a list: its items side by side; the layout files' tag "ListHeader".
// Window thread only.

#include "framework/views/HorizontalLayout.h"

namespace DIDizozodor {

class ListHeaderView : public HorizontalLayout {
public:
    const wchar_t* GetTypeName() const override;
    // "ListHeader", else as HorizontalLayout.
    void* QueryViewInterface(const wchar_t* name) override;
    // As wide as all items together; as high as the preset height, else the tallest item but
    // at least the default font's height plus 6.
    SIZE MeasureSize(SIZE available) override;
};

} // namespace DIDizozodor
