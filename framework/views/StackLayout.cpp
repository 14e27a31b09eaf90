// The stacking layout of the vertical and horizontal layouts, their attributes and
// lifecycle. The separator drag is in StackLayoutSeparator.cpp.

#include "framework/views/StackLayout.h"

#include <cwchar>

#include "framework/render/portable/DecimalText.h"
#include "framework/views/portable/ViewAttributeTable.h"

namespace DIDizozodor {

// The layout's children as the stacking arithmetic reads them. A child that went while the
// others were placed reads as hidden.
class StackLayout::StackedChildren : public StackChildren {
public:
    // Adapts the layout's own children to the interface ArrangeStack reads and writes, taking each
    // child by index.
    explicit StackedChildren(StackLayout& layout) : layout_(layout) {}

    int32_t Count() const override { return layout_.OwnChildCount(); }
    StackChildRequest Request(int32_t index) const override
    {
        StackChildRequest request;
        BaseView* child = layout_.OwnChildAt(index);
        if (child == nullptr) {
            request.shown = false;
            return request;
        }
        const RECT padding = child->GetPaddingRect();
        request.shown = child->IsShown();
        request.floating = child->IsFloating();
        request.padding = PixelRect{padding.left, padding.top, padding.right, padding.bottom};
        request.presetWidth = child->GetPresetWidth();
        request.presetHeight = child->GetPresetHeight();
        request.minWidth = child->GetMinimumWidth();
        request.maxWidth = child->GetMaximumWidth();
        request.minHeight = child->GetMinimumHeight();
        request.maxHeight = child->GetMaximumHeight();
        return request;
    }
    PixelExtent Measure(int32_t index, PixelExtent offer) override
    {
        BaseView* child = layout_.OwnChildAt(index);
        // A missing child measures as an empty extent.
        if (child == nullptr)
            return PixelExtent{};
        const SIZE size = child->MeasureSize(SIZE{offer.cx, offer.cy});
        return PixelExtent{size.cx, size.cy};
    }
    void Place(int32_t index, const PixelRect& rect) override
    {
        if (BaseView* child = layout_.OwnChildAt(index))
            child->SetBounds(RECT{rect.left, rect.top, rect.right, rect.bottom}, false);
    }
    // Floating children are positioned by the layout's own PlaceFloatingChild instead of the
    // stacking arithmetic.
    void PlaceFloating(int32_t index) override { layout_.PlaceFloatingChild(index); }

private:
    StackLayout& layout_;
};

StackLayout::StackLayout(StackAxis axis, const wchar_t* separatorAttribute)
    : axis_(axis), separatorAttribute_(separatorAttribute)
{
}

StackLayout::~StackLayout()
{
    // A separator drag still running when the layout is destroyed is ended first.
    EndDrag(false);
}

uint32_t StackLayout::GetViewFlags() const
{
    // The cursor flag is set only when a separator exists to drag and the layout is enabled.
    return IsEnabledState() && separatorSize_ != 0 ? ViewFlagSetCursor : 0;
}

void StackLayout::AttachHost(ViewHost* host, BaseView* parent, bool initNow)
{
    // A drag survives reattachment to the same host and parent, and ends on any move to another
    // one.
    if (IsDraggingSeparator() && (host != GetHost() || parent != GetParentView()))
        EndDrag(false);
    ViewContainer::AttachHost(host, parent, initNow);
}

void StackLayout::SetBounds(RECT bounds, bool needInvalidate)
{
    // The container's own layout is replaced, not run first.
    BaseView::SetBounds(bounds, needInvalidate);
    const RECT content = ContentRect();
    // With no children no arrangement runs, and the scroll bars see a zero content extent.
    if (OwnChildCount() == 0) {
        UpdateScrollBars(content, 0, 0);
        return;
    }
    StackFrame frame;
    frame.content = PixelRect{content.left, content.top, content.right, content.bottom};
    frame.vertical = VerticalBarState();
    frame.horizontal = HorizontalBarState();
    frame.spacing = GetChildSpacing();
    // The cross axis takes its alignment from the other direction: a vertical stack aligns its
    // children horizontally, and a horizontal stack vertically.
    frame.crossAlign = axis_ == StackAxis::Vertical ? GetChildHorzAlign() : GetChildVertAlign();
    StackedChildren children(*this);
    const StackExtent extent = ArrangeStack(axis_, frame, children);
    // The stacked extent is clamped to the view coordinate range before the scroll bars size
    // themselves from it.
    UpdateScrollBars(content, ClampViewCoordinate(extent.width), ClampViewCoordinate(extent.height));
}

void StackLayout::ApplyAttribute(const wchar_t* name, const wchar_t* value)
{
    // The separator attribute's name comes from the constructor, so each axis can use its own; a
    // null name or value goes straight to the container.
    if (name != nullptr && value != nullptr && std::wcscmp(name, separatorAttribute_) == 0)
        SetSeparatorSize(ReadDecimalInt(value, TextEnd(value), nullptr));
    else if (name != nullptr && value != nullptr && std::wcscmp(name, L"sepimm") == 0)
        SetImmediateResize(ReadAttributeBool(value));
    else
        ViewContainer::ApplyAttribute(name, value);
}

} // namespace DIDizozodor
