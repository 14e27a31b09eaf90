#pragma once

// The view that owns other views: an ordered list of children (the first painted first,
// bottom-most), which it deletes, attaches to its host and lays out, paints clipped to its
// own rectangle and hit-tests into; and up to two scroll bars that scroll its content. Its
// own layout gives every child the whole content area; the layouts derive from it and
// replace that rule. Child management is also reached through IViewContainer
// (QueryViewInterface "IContainer"). Window thread only.

#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/views/BaseView.h"
#include "framework/views/IViewContainer.h"
#include "framework/views/portable/ContainerGeometry.h"
#include "framework/views/portable/ScrollBarFitting.h"

namespace DIDizozodor {

class ClipScope;
class ScrollBarView;

class ViewContainer : public BaseView, public IViewContainer {
public:
    ViewContainer();
    // Children go at once, then the bars.
    ~ViewContainer() override;

    const wchar_t* GetTypeName() const override;
    // "IContainer" answers the IViewContainer part, "Container" the view.
    void* QueryViewInterface(const wchar_t* name) override;
    // The children first, then the bars, then the container: children are initialised
    // before their container.
    void AttachHost(ViewHost* host, BaseView* parent, bool initNow) override;
    // The whole virtual content area, scrolled-out parts included.
    RECT GetContentBounds() const override;
    // Every shown child at the content's top-left, as large as the content within its limits;
    // floating children by their presets.
    void SetBounds(RECT bounds, bool needInvalidate) override;
    void MoveBy(SIZE offset, bool needInvalidate) override;
    void SetShown(bool shown) override;
    void SetShownByParent(bool shown) override;
    void SetAcceptsMouse(bool accepts) override;
    BaseView* LocateView(ViewPredicate predicate, void* data, uint32_t findFlags) override;
    // Scroll keys and the wheel while a bar is shown; pointer events go to the parent while
    // the container does not take the mouse.
    void HandleEvent(ViewEvent& event) override;
    void ApplyAttribute(const wchar_t* name, const wchar_t* value) override;
    // The own layers and the children, clipped to the bounds; non-floating children also to
    // the content rectangle. Nothing from the stop view on, wherever in the subtree it is.
    void PaintLayers(HDC dc, const RECT& paint, BaseView* stop) override;

    virtual RECT GetInsetRect() const;
    virtual void SetInsetRect(RECT inset);
    // The gap the layouts leave between neighbours; stored as at least 0.
    virtual int32_t GetChildSpacing() const;
    virtual void SetChildSpacing(int32_t spacing);
    // 0 left, 1 center, 2 right.
    virtual int32_t GetChildHorzAlign() const;
    virtual void SetChildHorzAlign(int32_t align);
    // 0 top, 4 vcenter, 8 bottom.
    virtual int32_t GetChildVertAlign() const;
    virtual void SetChildVertAlign(int32_t align);
    // Removed children are deleted by the host later rather than at once.
    virtual bool DefersChildDeletion() const;
    virtual void SetDefersChildDeletion(bool defers);
    // Whether hit tests may descend into the children.
    virtual bool RoutesMouseToChildren() const;
    virtual void SetRoutesMouseToChildren(bool routes);
    // The next shown, enabled list item from `start` (held within the children) in the
    // direction given; -1 when there is none.
    virtual int32_t NextSelectableIndex(int32_t start, bool forward);
    // The shown bars' positions (cx horizontal, cy vertical); 0 for a missing or hidden bar.
    virtual SIZE GetScrollOffset() const;
    // The shown bars' ranges.
    virtual SIZE GetScrollExtent() const;
    // Moves the shown bars to `offset` (held in their ranges) and the non-floating children
    // with them.
    virtual void SetScrollOffset(SIZE offset);
    virtual void ScrollLineUp();
    virtual void ScrollLineDown();
    virtual void ScrollPageUp();
    virtual void ScrollPageDown();
    virtual void ScrollToTop();
    virtual void ScrollToBottom();
    virtual void ScrollLineLeft();
    virtual void ScrollLineRight();
    virtual void ScrollPageLeft();
    virtual void ScrollPageRight();
    virtual void ScrollToLeftEnd();
    virtual void ScrollToRightEnd();
    // Creates or deletes each bar; a new bar starts hidden, with range 0.
    virtual void ConfigureScrollBars(bool vertical, bool horizontal);
    virtual ScrollBarView* GetVScrollBarView() const;
    virtual ScrollBarView* GetHScrollBarView() const;
    // The child at `index` by its presets, relative to the container's top-left; nothing
    // for a bad index or a child that is hidden or not floating.
    virtual void PlaceFloatingChild(int32_t index);
    // Called by layouts after placing the children in `content` (without the room of shown
    // bars) with the extent they need: shows, hides, places and sets the ranges of the bars,
    // laying the container out again when their room changed.
    virtual void UpdateScrollBars(RECT content, int32_t requiredWidth, int32_t requiredHeight);

    // IViewContainer. Bad indexes and views that cannot be taken change nothing: a view that
    // could not be handed over comes back to the caller.
    BaseView* ChildAt(int32_t index) const override;
    int32_t IndexOfChild(BaseView* child) const override;
    bool MoveChildTo(BaseView* child, int32_t index) override;
    int32_t ChildCount() const override;
    [[nodiscard]] std::unique_ptr<BaseView> AppendChild(std::unique_ptr<BaseView> child) override;
    [[nodiscard]] std::unique_ptr<BaseView> InsertChild(std::unique_ptr<BaseView> child, int32_t index) override;
    bool RemoveChild(BaseView* child) override;
    bool RemoveChildAt(int32_t index) override;
    void RemoveAllChildren() override;
    // Takes the child out of the list and gives it to the caller instead of deleting it; it
    // keeps its host but no longer names this container as its parent. None when not a child.
    [[nodiscard]] std::unique_ptr<BaseView> TakeChild(BaseView* child);

protected:
    // The container's own list, whatever a subclass routes the IViewContainer operations to
    // (a list answers its rows there): layout, painting, hit tests and scrolling walk this one.
    // A layout that only shows views owned elsewhere lists them here instead.
    virtual int32_t OwnChildCount() const;
    virtual BaseView* OwnChildAt(int32_t index) const;
    // Attaches a view just put in a list walked by the layout.
    void Adopt(BaseView* child);
    // A part the container makes for itself when it is made (a list's header and body): new
    // to any tree, it cannot be refused. Appended past the subclass's own child operations.
    template <typename View>
    View* AddOwnPart(std::unique_ptr<View> part)
    {
        View* const kept = part.get();
        return ViewContainer::InsertChild(std::move(part), OwnChildCount()) == nullptr ? kept : nullptr;
    }
    // The content rectangle: bounds less inset and the room of the shown bars.
    RECT ContentRect() const;
    // The scroll state of each bar as layouts read it.
    ScrollAxisState VerticalBarState() const;
    ScrollAxisState HorizontalBarState() const;
    // Lays the container out again in its current place.
    void RelayoutInPlace(bool needInvalidate);
    // Walks the children for painting; false when it reached the stop view. Floating
    // children are painted under the clip the inner scope saved (the bounds), the others
    // under the inner one (the content rectangle); without an inner scope, where the paint
    // rectangle misses the content, only floating children are painted.
    bool PaintChildren(HDC dc, const RECT& paint, BaseView* stop, ClipScope* inner);

private:
    class AttributeSink;
    class FittingTarget;

    // False for none, the container itself, one of its ancestors, or a view another
    // container (or this one) still lists.
    bool CanAdopt(const BaseView* view) const;
    // Deletes, now or through the host, a view just taken from the list.
    void Dispose(std::unique_ptr<BaseView> child);
    void DisposeAll();
    // Out of the list, still attached; none when not a child.
    std::unique_ptr<BaseView> TakeListedChild(BaseView* child);
    std::unique_ptr<ScrollBarView> MakeScrollBar(bool horizontal);
    void ShowChildrenByParent();
    bool IsShownBar(const ScrollBarView* bar) const;
    int32_t LineHeight() const;

    std::vector<std::unique_ptr<BaseView>> children_;
    RECT inset_ = {};
    int32_t childSpacing_ = 0;
    int32_t childHorzAlign_ = 0;
    int32_t childVertAlign_ = 0;
    bool defersChildDeletion_ = true;
    bool routesMouseToChildren_ = true;
    ScrollRelayoutState scrollRelayout_;
    std::unique_ptr<ScrollBarView> vScrollBar_;
    std::unique_ptr<ScrollBarView> hScrollBar_;
};

} // namespace DIDizozodor
