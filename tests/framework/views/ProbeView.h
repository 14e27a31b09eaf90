/*
 * Implements every BaseView operation over plain member storage, with no window or drawing behind
 * it, plus a container that keeps child pointers in a vector and deletes them when they are
 * removed. Events, initialisation and painting pass through the interface's delegate lists, so
 * tests can hook them: DispatchEvent asks eventHandlers first and only then counts the event in
 * handledEvents, InitView runs OnInitView before initHandlers, and PaintView asks paintHandlers
 * before painting the layers in a fixed order. InitView is triggered by attaching with initNow and
 * a non-null parent. Interface queries are answered by exact wide-string comparison with the
 * ViewInterfaceName constants.
 */
#pragma once

// The smallest complete views: every operation of the interface with plain storage, and a
// container that owns its children. They prove the interface can be implemented as declared
// and let the tests drive the parts the interface itself fixes (interface strings, the
// event delegate list).

#include <cwchar>
#include <vector>

#include "framework/views/ViewEvent.h"
#include "framework/views/BaseView.h"
#include "framework/views/IViewContainer.h"
#include "framework/views/ViewNames.h"

namespace ProbeViews {

using namespace DIDizozodor;

class ProbeView : public BaseView {
public:
    // Counts the events that reached HandleEvent, which happens only when the event delegates let
    // DispatchEvent through, so a test can tell a vetoed event from a delivered one.
    int handledEvents = 0;

    UIString GetViewName() const override { return name_; }
    void SetViewName(const wchar_t* name) override { name_ = name; }
    const wchar_t* GetTypeName() const override { return ViewTypeName::kBaseView; }
    // Answers only the control interface, returning itself; any other name, including the type
    // name, gives null.
    void* QueryViewInterface(const wchar_t* name) override
    {
        return std::wcscmp(name, ViewInterfaceName::kControl) == 0 ? this : nullptr;
    }
    uint32_t GetViewFlags() const override { return 0; }
    HWND GetNativeHandle() const override { return nullptr; }
    // Succeeds only when the view is shown, both by itself and by its parent, and enabled;
    // activation changes nothing else.
    bool ActivateView() override { return IsShown() && IsEnabledState(); }
    ViewHost* GetHost() const override { return host_; }
    // The host and parent are stored even when null. Initialisation runs only when initNow is set
    // and a parent is given, so attaching a view without a parent never calls InitView.
    void AttachHost(ViewHost* host, BaseView* parent, bool initNow) override
    {
        host_ = host;
        parent_ = parent;
        if (initNow && parent != nullptr)
            InitView();
    }
    BaseView* GetParentView() const override { return parent_; }
    UIString GetViewText() const override { return text_; }
    void SetViewText(const wchar_t* text) override { text_ = text; }
    RECT& GetBounds() override { return bounds_; }
    RECT GetBoundsInParent() const override { return bounds_; }
    RECT GetContentBounds() const override { return bounds_; }
    void SetBounds(RECT bounds, bool) override { bounds_ = bounds; }
    void MoveBy(SIZE offset, bool) override
    {
        // Shifts both corners by the same offset, so the size is kept: bounds (10,10,50,30) moved
        // by (5,-2) become (15,8,55,28). The repaint flag is ignored.
        bounds_ = RECT{bounds_.left + offset.cx, bounds_.top + offset.cy, bounds_.right + offset.cx, bounds_.bottom + offset.cy};
    }
    int32_t GetBoundsWidth() const override { return bounds_.right - bounds_.left; }
    int32_t GetBoundsHeight() const override { return bounds_.bottom - bounds_.top; }
    int32_t GetBoundsLeft() const override { return bounds_.left; }
    int32_t GetBoundsTop() const override { return bounds_.top; }
    RECT GetPaddingRect() const override { return padding_; }
    void SetPaddingRect(RECT padding) override { padding_ = padding; }
    SIZE GetPresetOrigin() const override { return origin_; }
    void SetPresetOrigin(SIZE origin) override { origin_ = origin; }
    FloatFractions GetFloatFractions() const override { return fractions_; }
    void SetFloatFractions(FloatFractions fractions) override { fractions_ = fractions; }
    int32_t GetPresetWidth() const override { return size_[0]; }
    void SetPresetWidth(int32_t width) override { size_[0] = width; }
    int32_t GetPresetHeight() const override { return size_[1]; }
    void SetPresetHeight(int32_t height) override { size_[1] = height; }
    int32_t GetMinimumWidth() const override { return size_[2]; }
    void SetMinimumWidth(int32_t width) override { size_[2] = width; }
    int32_t GetMaximumWidth() const override { return size_[3]; }
    void SetMaximumWidth(int32_t width) override { size_[3] = width; }
    int32_t GetMinimumHeight() const override { return size_[4]; }
    void SetMinimumHeight(int32_t height) override { size_[4] = height; }
    int32_t GetMaximumHeight() const override { return size_[5]; }
    void SetMaximumHeight(int32_t height) override { size_[5] = height; }
    UIString GetTooltipText() const override { return tooltip_; }
    void SetTooltipText(const wchar_t* text) override { tooltip_ = text; }
    void SetTooltipMaxWidth(int32_t width) override { tooltipWidth_ = width; }
    int32_t GetTooltipMaxWidth() const override { return tooltipWidth_; }
    uint16_t GetAccessKey() const override { return accessKey_; }
    void SetAccessKey(uint16_t key) override { accessKey_ = key; }
    bool WantsContextMenu() const override { return menu_; }
    void SetWantsContextMenu(bool wanted) override { menu_ = wanted; }
    UIString GetUserString() const override { return user_; }
    void SetUserString(const wchar_t* text) override { user_ = text; }
    int64_t GetTagValue() const override { return tag_; }
    void SetTagValue(int64_t tag) override { tag_ = tag; }
    // Visibility needs both flags, so SetShown(true) alone does not show a view that its parent
    // has hidden.
    bool IsShown() const override { return shown_ && shownByParent_; }
    void SetShown(bool shown) override { shown_ = shown; }
    void SetShownByParent(bool shown) override { shownByParent_ = shown; }
    bool IsEnabledState() const override { return enabled_; }
    void SetEnabledState(bool enabled) override { enabled_ = enabled; }
    bool AcceptsMouse() const override { return mouse_; }
    void SetAcceptsMouse(bool accepts) override { mouse_ = accepts; }
    bool AcceptsKeyboard() const override { return keyboard_; }
    void SetAcceptsKeyboard(bool accepts) override { keyboard_ = accepts; }
    // Focus is never held: HasFocus always answers false and TakeFocus does nothing.
    bool HasFocus() const override { return false; }
    void TakeFocus() override {}
    bool IsFloating() const override { return floating_; }
    void SetFloating(bool floating) override { floating_ = floating; }
    // Only this view is offered to the predicate, and its answer is returned as is; the flags are
    // ignored and no children are visited, and that holds for the container too, since it inherits
    // this.
    BaseView* LocateView(ViewPredicate predicate, void* data, uint32_t) override { return predicate(this, data); }
    void InitView() override
    {
        OnInitView();
        (void)initHandlers.InvokeAll(this);
    }
    void OnInitView() override {}
    // HandleEvent runs only when InvokeAll on the event delegates returns true.
    void DispatchEvent(ViewEvent& event) override
    {
        if (eventHandlers.InvokeAll(&event))
            HandleEvent(event);
    }
    void HandleEvent(ViewEvent&) override { ++handledEvents; }
    void ApplyAttribute(const wchar_t*, const wchar_t*) override {}
    // Returns the preset width and height whatever size is offered, so a layout asking this view
    // gets back exactly what SetPresetWidth and SetPresetHeight stored.
    SIZE MeasureSize(SIZE) override { return SIZE{size_[0], size_[1]}; }
    void PaintView(HDC dc, const RECT& paint, BaseView* stop) override
    {
        // Painting is skipped when this view is the stop view, or when InvokeAll on the paint
        // delegates returns false; otherwise the layers are painted.
        if (stop != this && paintHandlers.InvokeAll(this))
            PaintLayers(dc, paint, stop);
    }
    void PaintLayers(HDC dc, const RECT&, BaseView*) override
    {
        // The layers are painted in a fixed order, background colour, background image, state
        // images, text and border, each empty here, so a subclass overriding one sees that order.
        FillBackgroundColor(dc);
        DrawBackgroundImage(dc);
        DrawStateImages(dc);
        DrawTextContent(dc);
        DrawBorder(dc);
    }
    void FillBackgroundColor(HDC) override {}
    void DrawBackgroundImage(HDC) override {}
    void DrawStateImages(HDC) override {}
    void DrawTextContent(HDC) override {}
    void DrawBorder(HDC) override {}
    // Runs the post-paint delegates and ignores what they return.
    void AfterPaint(HDC, const RECT&) override { (void)postPaintHandlers.InvokeAll(this); }

private:
    UIString name_, text_, tooltip_, user_;
    ViewHost* host_ = nullptr;
    BaseView* parent_ = nullptr;
    RECT bounds_ = {}, padding_ = {};
    SIZE origin_ = {};
    FloatFractions fractions_;
    // Slots in order: preset width, preset height, minimum width, maximum width, minimum height,
    // maximum height.
    int32_t size_[6] = {};
    // Tooltip width starts at 300 rather than zero.
    int32_t tooltipWidth_ = 300;
    uint16_t accessKey_ = 0;
    int64_t tag_ = 0;
    bool menu_ = false, shown_ = true, shownByParent_ = true, enabled_ = true;
    bool mouse_ = true, keyboard_ = true, floating_ = false;
};

// Owns its children: removing a child deletes it, and the destructor removes them all.
class ProbeContainer : public ProbeView, public IViewContainer {
public:
    ~ProbeContainer() override { RemoveAllChildren(); }

    const wchar_t* GetTypeName() const override { return ViewTypeName::kViewContainer; }
    void* QueryViewInterface(const wchar_t* name) override
    {
        // The IViewContainer pointer is a different base subobject from this, so a caller must
        // cast the void pointer back to the type it asked for.
        if (std::wcscmp(name, ViewInterfaceName::kIContainer) == 0)
            return static_cast<IViewContainer*>(this);
        if (std::wcscmp(name, ViewInterfaceName::kContainer) == 0)
            return this;
        return ProbeView::QueryViewInterface(name);
    }

    BaseView* ChildAt(int32_t index) const override
    {
        // Out-of-range indexes, negative ones included, give null rather than failing.
        return index >= 0 && index < ChildCount() ? children_[static_cast<size_t>(index)] : nullptr;
    }
    int32_t IndexOfChild(BaseView* child) const override
    {
        for (size_t i = 0; i < children_.size(); ++i) {
            if (children_[i] == child)
                return static_cast<int32_t>(i);
        }
        return -1;
    }
    // The target index is checked against the count before the child is taken out, so it must name
    // an existing slot. With [a,b,c], moving a to 2 erases it to leave [b,c] and inserts it at 2,
    // giving [b,c,a].
    bool MoveChildTo(BaseView* child, int32_t index) override
    {
        const int32_t from = IndexOfChild(child);
        if (from < 0 || index < 0 || index >= ChildCount())
            return false;
        children_.erase(children_.begin() + from);
        children_.insert(children_.begin() + index, child);
        return true;
    }
    int32_t ChildCount() const override { return static_cast<int32_t>(children_.size()); }
    bool AppendChild(BaseView* child) override { return InsertChild(child, ChildCount()); }
    bool InsertChild(BaseView* child, int32_t index) override
    {
        // Null children and indexes past the end are refused; an index equal to the count appends.
        // The same pointer is not checked for, so it can be inserted twice.
        if (child == nullptr || index < 0 || index > ChildCount())
            return false;
        children_.insert(children_.begin() + index, child);
        return true;
    }
    // An unknown child gives index -1, which ChildAt turns into null, so the call returns false
    // and deletes nothing.
    bool RemoveChild(BaseView* child) override { return RemoveChildAt(IndexOfChild(child)); }
    bool RemoveChildAt(int32_t index) override
    {
        BaseView* child = ChildAt(index);
        if (child == nullptr)
            return false;
        children_.erase(children_.begin() + index);
        // The pointer is erased before the child is deleted, so the vector never holds a freed
        // pointer.
        delete child;
        return true;
    }
    void RemoveAllChildren() override
    {
        // Removes from the last child down until RemoveChildAt fails, which happens once the count
        // is zero and the index becomes -1.
        while (RemoveChildAt(ChildCount() - 1)) {
        }
    }

private:
    std::vector<BaseView*> children_;
};

} // namespace ProbeViews
