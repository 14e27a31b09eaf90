#pragma once

// A common view that records what reaches it, for tests and benchmarks that drive a host:
// the events it is handed (kept at the view unless it is told to pass them on as a plain
// view does), how often it was placed, painted and activated, and its death. ProbeContainer
// adds children the way containers hold them, until the real containers exist.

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

class ProbeView : public BaseView {
public:
    ProbeView() = default;
    // Named and placed while detached, so neither counts as a layout.
    explicit ProbeView(const wchar_t* name, RECT bounds = {}, uint32_t viewFlags = 0) : flags(viewFlags)
    {
        BaseView::SetViewName(name);
        BaseView::SetBounds(bounds, false);
    }
    ~ProbeView() override
    {
        if (onDestroy)
            onDestroy(*this);
        if (deaths != nullptr)
            ++*deaths;
    }

    std::vector<LoggedEvent> events;
    // When set, every event is also appended here, so tests can see the order across views.
    std::vector<LoggedEvent>* journal = nullptr;
    std::function<void(ProbeView&, ViewEvent&)> onEvent;
    // After logging, the event goes on to BaseView's own handling (focus state, "timer" and
    // "menu" notifications, bubbling to the parent).
    bool passEventsOn = false;
    std::function<void(ProbeView&)> onDestroy;
    int* deaths = nullptr;
    int layouts = 0;
    int paints = 0;
    int activations = 0;
    uint32_t flags = 0;
    // A label's type name makes access keys name the view beside it.
    const wchar_t* typeName = ViewTypeName::kBaseView;
    // Layers 3 and 4, which a plain view leaves empty.
    std::function<void(ProbeView&, HDC)> onDrawStateImages;
    std::function<void(ProbeView&, HDC)> onDrawText;

    // The last event of that kind, or none.
    const LoggedEvent* LastOf(ViewEventKind kind) const
    {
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

    const wchar_t* GetTypeName() const override { return typeName; }
    uint32_t GetViewFlags() const override { return flags; }
    bool ActivateView() override
    {
        ++activations;
        return BaseView::ActivateView();
    }
    void SetBounds(RECT bounds, bool needInvalidate) override
    {
        ++layouts;
        BaseView::SetBounds(bounds, needInvalidate);
    }
    void HandleEvent(ViewEvent& event) override
    {
        const LoggedEvent logged = {event.Kind,    event.Target,    event.WParam, event.LParam, event.Point,
                                    event.KeyCode, event.Modifiers, event.Time,   this};
        events.push_back(logged);
        if (journal != nullptr)
            journal->push_back(logged);
        if (onEvent)
            onEvent(*this, event);
        if (passEventsOn)
            BaseView::HandleEvent(event);
    }
    void PaintLayers(HDC dc, const RECT& paint, BaseView* stop) override
    {
        ++paints;
        BaseView::PaintLayers(dc, paint, stop);
    }
    void DrawStateImages(HDC dc) override
    {
        if (onDrawStateImages)
            onDrawStateImages(*this, dc);
    }
    void DrawTextContent(HDC dc) override
    {
        if (onDrawText)
            onDrawText(*this, dc);
    }
};

// Owns its children and deletes them before itself; places them where they are and paints
// them after its own layers.
class ProbeContainer : public ProbeView, public IViewContainer {
public:
    explicit ProbeContainer(const wchar_t* name, RECT bounds = {}, uint32_t viewFlags = 0)
        : ProbeView(name, bounds, viewFlags)
    {
        typeName = ViewTypeName::kViewContainer;
    }
    ~ProbeContainer() override { RemoveAllChildren(); }

    // Appends and answers the child, for building trees in one expression.
    template <typename View>
    View* Add(View* child)
    {
        AppendChild(child);
        return child;
    }

    void* QueryViewInterface(const wchar_t* name) override
    {
        if (std::wcscmp(name, ViewInterfaceName::kIContainer) == 0)
            return static_cast<IViewContainer*>(this);
        if (std::wcscmp(name, ViewInterfaceName::kContainer) == 0)
            return this;
        return ProbeView::QueryViewInterface(name);
    }
    // The children first, as containers do: they are initialised before their parent.
    void AttachHost(ViewHost* host, BaseView* parent, bool initNow) override
    {
        for (BaseView* child : children_)
            child->AttachHost(host, this, initNow);
        ProbeView::AttachHost(host, parent, initNow);
    }
    void SetBounds(RECT bounds, bool needInvalidate) override
    {
        ProbeView::SetBounds(bounds, needInvalidate);
        for (BaseView* child : children_)
            child->SetBounds(child->IsFloating() ? child->GetBoundsInParent() : child->GetBounds(), false);
    }
    void PaintLayers(HDC dc, const RECT& paint, BaseView* stop) override
    {
        ProbeView::PaintLayers(dc, paint, stop);
        for (BaseView* child : children_)
            child->PaintView(dc, paint, stop);
    }
    BaseView* LocateView(ViewPredicate predicate, void* data, uint32_t findFlags) override
    {
        if ((findFlags & FindVisibleOnly) != 0 && !IsShown())
            return nullptr;
        if ((findFlags & FindEnabledOnly) != 0 && !IsEnabledState())
            return nullptr;
        if ((findFlags & FindHitTest) != 0 && !::PtInRect(&GetBounds(), *static_cast<const POINT*>(data)))
            return nullptr;
        if ((findFlags & FindUpdateTest) != 0 && predicate(this, data) != nullptr)
            return nullptr;
        const bool mouse = (findFlags & FindHitTest) == 0 || AcceptsMouse();
        if ((findFlags & FindSelfFirst) != 0 && mouse) {
            if (BaseView* found = predicate(this, data))
                return found;
        }
        const int count = static_cast<int>(children_.size());
        for (int i = 0; i < count; ++i) {
            BaseView* child = children_[(findFlags & FindTopmostFirst) != 0 ? count - 1 - i : i];
            if (BaseView* found = child->LocateView(predicate, data, findFlags))
                return found;
        }
        if ((findFlags & FindSelfFirst) == 0 && mouse)
            return predicate(this, data);
        return nullptr;
    }

    BaseView* ChildAt(int32_t index) const override
    {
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
    bool MoveChildTo(BaseView*, int32_t) override { return false; }
    int32_t ChildCount() const override { return static_cast<int32_t>(children_.size()); }
    bool AppendChild(BaseView* child) override
    {
        if (child == nullptr)
            return false;
        if (GetHost() != nullptr)
            GetHost()->AdoptSubtree(child, this);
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
        children_.erase(children_.begin() + index);
        if (GetHost() != nullptr)
            GetHost()->ScheduleDelete(child);
        else
            delete child;
        return true;
    }
    void RemoveAllChildren() override
    {
        std::vector<BaseView*> children;
        children.swap(children_);
        for (BaseView* child : children)
            delete child;
    }

private:
    std::vector<BaseView*> children_;
};

} // namespace HostTest
