#pragma once

// A label that wraps its text by default and turns the <a> tags of its markup into links:
// the hand cursor over them, a repaint as the pointer moves from one to another (the host's
// link-hover colour follows the pointer), and the "link" notification on release with the
// link's slot index in WParam. UI thread only.

#include <windows.h>

#include <cstdint>

#include "framework/core/portable/UIString.h"
#include "framework/views/LabelView.h"

namespace DIDizozodor {

class TextView : public LabelView {
public:
    // The links of one text that get a slot; later ones are drawn but not clickable.
    static constexpr int kMaxLinks = 8;

    TextView();
    ~TextView() override;

    const wchar_t* GetTypeName() const override;
    // "Text", else as LabelView.
    void* QueryViewInterface(const wchar_t* name) override;
    // The cursor is asked for while the view is enabled and has a link.
    uint32_t GetViewFlags() const override;
    void HandleEvent(ViewEvent& event) override;
    // The text's measured size in the wider of the preset and the available width, plus the
    // text padding; a preset height stays. Without a host (or its window) to measure with,
    // the preset size.
    SIZE MeasureSize(SIZE available) override;
    void DrawTextContent(HDC dc) override;

    // The links found by the last paint.
    int LinkCount() const { return linkCount_; }
    // Empty for indexes outside 0..LinkCount()-1.
    RECT LinkRect(int index) const;
    UIString LinkTarget(int index) const;
    // The link last seen under the pointer, or -1.
    int HoveredLink() const { return hoveredLink_; }

private:
    // The first link containing the point, or -1.
    int LinkAt(POINT point) const;

    int linkCount_ = 0;
    RECT linkRects_[kMaxLinks] = {};
    UIString linkTargets_[kMaxLinks];
    int hoveredLink_ = -1;
};

} // namespace DIDizozodor
