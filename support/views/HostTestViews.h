/*
 * Gives a ViewHost real views to drive in tests. TestView keeps or drops what each setter is
 * given, logs every handled event with its receiver, and on destruction runs a callback, bumps a
 * counter and tells its host to forget it. TestContainer holds its children as raw pointers,
 * passes host attachment down, and searches its subtree in the order the find flags ask. Removing
 * a child goes through the host when attached, so the deletion can be deferred, and deletes it
 * directly otherwise.
 */
#pragma once

// Views written on the view interface for driving a ViewHost: plain storage for every
// operation, the search rules of plain views and containers, an event log, and a death that
// tells the host (as every view does). Shared by the host tests and the lookup benchmark.

#include <windows.h>

#include <cwchar>
#include <functional>
#include <vector>

#include "framework/views/BaseView.h"
#include "framework/views/IViewContainer.h"
#include "framework/views/ViewEvent.h"
#include "framework/views/ViewHost.h"
#include "framework/views/ViewNames.h"

namespace HostTest {

using namespace DIDizozodor;

// A copy of the event's fields, kept after dispatch returns so tests can inspect it.
struct LoggedEvent {
    ViewEventKind kind;
    BaseView* target;
    uintptr_t wParam;
    intptr_t lParam;
    POINT point;
    uint16_t keyCode;
    uint16_t modifiers;
    uint32_t time;
    // The view that handled the event, for logs several views share.
    BaseView* receiver;
};

class TestView : public BaseView {
public:
    TestView() = default;
    explicit TestView(const wchar_t* name, RECT bounds = {}, uint32_t flags = 0)
        : name_(name), bounds_(bounds), flags_(flags)
    {
    }
    // The callback runs while the host still knows the view, the death is counted next, and only
    // then does the host drop its pointers.
    ~TestView() override
    {
        if (onDestroy)
            onDestroy(*this);
        if (deaths != nullptr)
            ++*deaths;
        if (host_ != nullptr)
            host_->ForgetView(this);
    }

    // Every event this view handled, oldest first.
    std::vector<LoggedEvent> events;
    // When set, every event is also appended here, so tests can see the order across views.
    std::vector<LoggedEvent>* journal = nullptr;
    std::function<void(TestView&, ViewEvent&)> onEvent;
    std::function<void(TestView&)> onDestroy;
    // A counter the test owns, raised once when this view dies; several views may share one.
    int* deaths = nullptr;
    // How often the view was placed.
    int layouts = 0;
    int activations = 0;

    // The last event of that kind, or none.
    const LoggedEvent* LastOf(ViewEventKind kind) const
    {
        // Scans from the newest event back, so the latest of that kind wins.
        for (auto it = events.rbegin(); it != events.rend(); ++it) {
            if (it->kind == kind)
                return &*it;
        }
        return nullptr;
    }

    int CountOf(ViewEventKind kind) const
    {
        int count = 0;
        for (const LoggedEvent& event : events)
            count += event.kind == kind ? 1 : 0;
        return count;
    }

    UIString GetViewName() const override { return name_; }
    void SetViewName(const wchar_t* name) override { name_ = name; }
    const wchar_t* GetTypeName() const override { return ViewTypeName::kBaseView; }
    void* QueryViewInterface(const wchar_t* name) override
    {
        // Only the control interface is answered here; TestContainer adds its own names.
        return std::wcscmp(name, ViewInterfaceName::kControl) == 0 ? this : nullptr;
    }
    uint32_t GetViewFlags() const override { return flags_; }
    HWND GetNativeHandle() const override { return nullptr; }
    bool ActivateView() override
    {
        // Every attempt is counted, including ones that fail because the view is hidden or
        // disabled.
        ++activations;
        return shown_ && enabled_;
    }
    ViewHost* GetHost() const override { return host_; }
    void AttachHost(ViewHost* host, BaseView* parent, bool initNow) override
    {
        // initNow is not used; attaching only records the host and parent.
        host_ = host;
        parent_ = parent;
    }
    BaseView* GetParentView() const override { return parent_; }
    UIString GetViewText() const override { return text_; }
    void SetViewText(const wchar_t* text) override { text_ = text; }
    RECT& GetBounds() override { return bounds_; }
    RECT GetBoundsInParent() const override { return bounds_; }
    RECT GetContentBounds() const override { return bounds_; }
    void SetBounds(RECT bounds, bool) override
    {
        bounds_ = bounds;
        // Only SetBounds counts as a layout; MoveBy shifts the bounds without raising the count.
        ++layouts;
        FinishLayout();
    }
    void MoveBy(SIZE offset, bool) override { ::OffsetRect(&bounds_, offset.cx, offset.cy); }
    int32_t GetBoundsWidth() const override { return bounds_.right - bounds_.left; }
    int32_t GetBoundsHeight() const override { return bounds_.bottom - bounds_.top; }
    int32_t GetBoundsLeft() const override { return bounds_.left; }
    int32_t GetBoundsTop() const override { return bounds_.top; }
    RECT GetPaddingRect() const override { return RECT{}; }
    // These sizing and placement setters keep nothing and their getters answer zero, so layout
    // code sees a view with no presets or limits.
    void SetPaddingRect(RECT) override {}
    SIZE GetPresetOrigin() const override { return SIZE{}; }
    void SetPresetOrigin(SIZE) override {}
    FloatFractions GetFloatFractions() const override { return FloatFractions{}; }
    void SetFloatFractions(FloatFractions) override {}
    int32_t GetPresetWidth() const override { return 0; }
    void SetPresetWidth(int32_t) override {}
    int32_t GetPresetHeight() const override { return 0; }
    void SetPresetHeight(int32_t) override {}
    int32_t GetMinimumWidth() const override { return 0; }
    void SetMinimumWidth(int32_t) override {}
    int32_t GetMaximumWidth() const override { return 0; }
    void SetMaximumWidth(int32_t) override {}
    int32_t GetMinimumHeight() const override { return 0; }
    void SetMinimumHeight(int32_t) override {}
    int32_t GetMaximumHeight() const override { return 0; }
    void SetMaximumHeight(int32_t) override {}
    UIString GetTooltipText() const override { return tooltip_; }
    void SetTooltipText(const wchar_t* text) override { tooltip_ = text; }
    void SetTooltipMaxWidth(int32_t width) override { tooltipWidth_ = width; }
    int32_t GetTooltipMaxWidth() const override { return tooltipWidth_; }
    uint16_t GetAccessKey() const override { return accessKey_; }
    void SetAccessKey(uint16_t key) override { accessKey_ = key; }
    bool WantsContextMenu() const override { return false; }
    void SetWantsContextMenu(bool) override {}
    UIString GetUserString() const override { return UIString(); }
    void SetUserString(const wchar_t*) override {}
    int64_t GetTagValue() const override { return 0; }
    void SetTagValue(int64_t) override {}
    bool IsShown() const override { return shown_; }
    void SetShown(bool shown) override { shown_ = shown; }
    void SetShownByParent(bool) override {}
    bool IsEnabledState() const override { return enabled_; }
    void SetEnabledState(bool enabled) override { enabled_ = enabled; }
    bool AcceptsMouse() const override { return acceptsMouse_; }
    void SetAcceptsMouse(bool accepts) override { acceptsMouse_ = accepts; }
    bool AcceptsKeyboard() const override { return true; }
    void SetAcceptsKeyboard(bool) override {}
    // Focus is whatever the host reports; a view without a host never has it.
    bool HasFocus() const override { return host_ != nullptr && host_->FocusView() == this; }
    void TakeFocus() override
    {
        if (host_ != nullptr)
            host_->SetFocusView(this, true);
    }
    bool IsFloating() const override { return false; }
    void SetFloating(bool) override {}

    BaseView* LocateView(ViewPredicate predicate, void* data, uint32_t flags) override
    {
        // A hit test also passes over a view that refuses the mouse; otherwise the predicate
        // decides and its answer is returned as the find.
        if (!Qualifies(predicate, data, flags) || ((flags & FindHitTest) != 0 && !acceptsMouse_))
            return nullptr;
        return predicate(this, data);
    }
    void InitView() override {}
    void OnInitView() override {}
    void DispatchEvent(ViewEvent& event) override
    {
        // The handlers registered on the view run first; only when InvokeAll answers true is the
        // event logged and onEvent called.
        if (eventHandlers.InvokeAll(&event))
            HandleEvent(event);
    }
    void HandleEvent(ViewEvent& event) override
    {
        // receiver is always this view, while target is whatever view the event itself names.
        const LoggedEvent logged = {event.Kind,    event.Target,    event.WParam, event.LParam, event.Point,
                                    event.KeyCode, event.Modifiers, event.Time,   this};
        events.push_back(logged);
        if (journal != nullptr)
            journal->push_back(logged);
        if (onEvent)
            onEvent(*this, event);
    }
    void ApplyAttribute(const wchar_t*, const wchar_t*) override {}
    SIZE MeasureSize(SIZE) override { return SIZE{}; }
    void PaintView(HDC, const RECT&, BaseView*) override {}
    void PaintLayers(HDC, const RECT&, BaseView*) override {}
    void FillBackgroundColor(HDC) override {}
    void DrawBackgroundImage(HDC) override {}
    void DrawStateImages(HDC) override {}
    void DrawTextContent(HDC) override {}
    void DrawBorder(HDC) override {}
    void AfterPaint(HDC, const RECT&) override {}

protected:
    // The checks every search makes before the predicate sees the view.
    bool Qualifies(ViewPredicate predicate, void* data, uint32_t flags)
    {
        if ((flags & FindVisibleOnly) != 0 && !shown_)
            return false;
        if ((flags & FindEnabledOnly) != 0 && !enabled_)
            return false;
        // Hit tests read `data` as a POINT in the same coordinates as the bounds.
        if ((flags & FindHitTest) != 0 && !::PtInRect(&bounds_, *static_cast<const POINT*>(data)))
            return false;
        // Update tests skip any view the predicate already answers for.
        if ((flags & FindUpdateTest) != 0 && predicate(this, data) != nullptr)
            return false;
        return true;
    }

    ViewHost* host_ = nullptr;
    BaseView* parent_ = nullptr;
    UIString name_;
    UIString text_;
    UIString tooltip_;
    RECT bounds_ = {};
    uint32_t flags_ = 0;
    // A new view allows tooltips 300 wide until told otherwise.
    int32_t tooltipWidth_ = 300;
    uint16_t accessKey_ = 0;
    bool shown_ = true;
    bool enabled_ = true;
    bool acceptsMouse_ = true;
};

// Answers the label type name, which access keys treat as naming the view beside it.
class TestLabel : public TestView {
public:
    using TestView::TestView;
    const wchar_t* GetTypeName() const override { return ViewTypeName::kLabelView; }
};

// Owns its children and deletes them before itself, as containers do.
class TestContainer : public TestView, public IViewContainer {
public:
    using TestView::TestView;
    // RemoveAllChildren deletes at once, so every child's destructor, with its ForgetView call,
    // has run before this container's own TestView part tells the host to forget it.
    ~TestContainer() override { RemoveAllChildren(); }

    // Appends and answers the child, for building trees in one expression.
    template <typename View>
    View* Add(View* child)
    {
        // AppendChild's answer is not passed on; the pointer given is answered as is.
        AppendChild(child);
        return child;
    }

    const wchar_t* GetTypeName() const override { return ViewTypeName::kViewContainer; }
    void* QueryViewInterface(const wchar_t* name) override
    {
        // The IViewContainer base has its own address under multiple inheritance, so this pointer
        // must be used only as an IViewContainer.
        if (std::wcscmp(name, ViewInterfaceName::kIContainer) == 0)
            return static_cast<IViewContainer*>(this);
        if (std::wcscmp(name, ViewInterfaceName::kContainer) == 0)
            return this;
        return TestView::QueryViewInterface(name);
    }
    void AttachHost(ViewHost* host, BaseView* parent, bool initNow) override
    {
        TestView::AttachHost(host, parent, initNow);
        for (BaseView* child : children_)
            child->AttachHost(host, this, initNow);
    }
    BaseView* LocateView(ViewPredicate predicate, void* data, uint32_t flags) override
    {
        if (!Qualifies(predicate, data, flags))
            return nullptr;
        // A container that refuses the mouse is not itself a hit, but unlike a plain view its
        // children are still searched.
        const bool mouse = (flags & FindHitTest) == 0 || acceptsMouse_;
        if ((flags & FindSelfFirst) != 0 && mouse) {
            if (BaseView* found = predicate(this, data))
                return found;
        }
        const int count = static_cast<int>(children_.size());
        for (int i = 0; i < count; ++i) {
            // FindTopmostFirst walks from the last child appended back to the first: with three
            // children it tries indexes 2, 1, 0.
            BaseView* child = children_[(flags & FindTopmostFirst) != 0 ? count - 1 - i : i];
            if (BaseView* found = child->LocateView(predicate, data, flags))
                return found;
        }
        // Without FindSelfFirst the container is tried only after every child has failed.
        if ((flags & FindSelfFirst) == 0 && mouse)
            return predicate(this, data);
        return nullptr;
    }

    BaseView* ChildAt(int32_t index) const override
    {
        // Indexes out of range, negative ones included, answer null.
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
    // Moving and inserting are refused, so child order comes from AppendChild alone.
    bool MoveChildTo(BaseView*, int32_t) override { return false; }
    int32_t ChildCount() const override { return static_cast<int32_t>(children_.size()); }
    bool AppendChild(BaseView* child) override
    {
        if (child == nullptr)
            return false;
        // An attached container lets the host adopt the new subtree; a detached one only tells the
        // child its parent.
        if (host_ != nullptr)
            host_->AdoptSubtree(child, this);
        else
            child->AttachHost(nullptr, this, false);
        children_.push_back(child);
        return true;
    }
    bool InsertChild(BaseView*, int32_t) override { return false; }
    // Hands the child to the host for later deletion when attached, as containers do.
    bool RemoveChild(BaseView* child) override
    {
        const int32_t index = IndexOfChild(child);
        return index >= 0 && RemoveChildAt(index);
    }
    bool RemoveChildAt(int32_t index) override
    {
        if (index < 0 || index >= ChildCount())
            return false;
        BaseView* child = children_[static_cast<size_t>(index)];
        // The child leaves the list before it is deleted or scheduled, so nothing reached during
        // its deletion finds it still listed.
        children_.erase(children_.begin() + index);
        if (host_ != nullptr)
            host_->ScheduleDelete(child);
        else
            delete child;
        return true;
    }
    void RemoveAllChildren() override
    {
        std::vector<BaseView*> children;
        // Swapping empties the list before any child dies, so a child's destructor that reaches
        // back into the container finds no children; each is deleted at once even when a host is
        // attached.
        children.swap(children_);
        for (BaseView* child : children)
            delete child;
    }

private:
    std::vector<BaseView*> children_;
};

} // namespace HostTest
