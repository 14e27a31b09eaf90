#pragma once

// The scrolled row area of a list: rows stacked from the top, each at least as wide as the
// header's columns, and header captions that follow the rows sideways. Answers as the
// VerticalLayout it is. Window thread only.

#include <windows.h>

#include <vector>

#include "framework/views/VerticalLayout.h"

namespace DIDizozodor {

class ListView;

class ListBodyView : public VerticalLayout {
public:
    explicit ListBodyView(ListView* owner) : ownerList_(owner) {}

    // Each row is measured once per layout.
    void SetBounds(RECT bounds, bool needInvalidate) override;
    // Everything but the wheel over the horizontal bar is the list's.
    void HandleEvent(ViewEvent& event) override;
    // Rows move both ways; header captions only sideways.
    void SetScrollOffset(SIZE offset) override;

    ListView* OwnerList() const { return ownerList_; }
    // The visible band of rows, in window coordinates.
    RECT VisibleBand();

private:
    ListView* const ownerList_;
    // Kept between layouts so that a large list does not allocate each time.
    std::vector<SIZE> measured_;
};

} // namespace DIDizozodor
