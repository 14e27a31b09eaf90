#pragma once

// The framework's scroll bar as far as a container needs one: orientation and thickness,
// range and position, and the owner it scrolls. Drawing the bar and taking the mouse are not
// here yet: until they are, a container's bar keeps its range and position and takes part in
// the layout, but paints nothing and lets every event go to its owner.

#include <cstdint>

#include "framework/views/BaseView.h"

namespace DIDizozodor {

class ViewContainer;

class ScrollBarView : public BaseView {
public:
    static constexpr int32_t kDefaultThickness = 16;

    // A vertical bar kDefaultThickness wide.
    ScrollBarView();

    const wchar_t* GetTypeName() const override;
    void* QueryViewInterface(const wchar_t* name) override;
    // The bar's own flag alone, without repaint or layout request: the owning container
    // shows, hides and places its bars itself, in the middle of its own layout.
    bool IsShown() const override;
    void SetShown(bool shown) override;
    // A bar never takes the focus from the container it scrolls.
    void TakeFocus() override;
    void HandleEvent(ViewEvent& event) override;

    // The container this bar scrolls; not owned.
    void SetOwnerView(ViewContainer* owner) { owner_ = owner; }
    ViewContainer* OwnerView() const { return owner_; }
    // A horizontal bar's thickness is its preset height, a vertical bar's its preset width.
    void SetHorizontalMode(bool horizontal);
    bool IsHorizontalMode() const { return horizontal_; }
    int32_t Thickness() const;

    // The largest position, never below 0; a position above a new range comes down to it,
    // without an announcement.
    int32_t GetScrollLimit() const { return limit_; }
    void SetScrollLimit(int32_t limit);
    // Held within 0..range. With `notify` and a host, a change raises the queued "scroll"
    // notification with the new position in WParam and the previous one in LParam.
    int32_t GetScrollValue() const { return value_; }
    void SetScrollValue(int32_t value, bool notify);

private:
    ViewContainer* owner_ = nullptr;
    bool horizontal_ = false;
    bool ownShown_ = true;
    int32_t limit_ = 100;
    int32_t value_ = 0;
};

} // namespace DIDizozodor
