#pragma once

// Views that record what reaches them, for tests and benchmarks that drive a host: the events
// they are handed (kept at the view unless told to pass them on to their class's own
// handling), how often they were placed, painted and activated, and their death. ProbeView
// is a common view; ProbeContainer is a real container whose children stay where they were
// put, so that a test decides every place itself.

#include <windows.h>

#include <cwchar>
#include <functional>
#include <memory>
#include <vector>

#include "framework/views/BaseView.h"
#include "framework/views/ViewContainer.h"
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

// The recording, on top of any view class; the callbacks are handed the probe as `Self`.
template <typename View, typename Self>
class Probe : public View {
public:
    Probe() = default;
    // Named and placed while detached, so neither counts as a layout.
    explicit Probe(const wchar_t* name, RECT bounds = {}, uint32_t viewFlags = 0) : flags(viewFlags)
    {
        View::SetViewName(name);
        View::SetBounds(bounds, false);
    }

    std::vector<LoggedEvent> events;
    // When set, every event is also appended here, so tests can see the order across views.
    std::vector<LoggedEvent>* journal = nullptr;
    std::function<void(Self&, ViewEvent&)> onEvent;
    // After logging, the event goes on to the class's own handling (for a common view: focus
    // state, "timer" and "menu" notifications, bubbling to the parent).
    bool passEventsOn = false;
    std::function<void(Self&)> onDestroy;
    int* deaths = nullptr;
    int layouts = 0;
    int paints = 0;
    int activations = 0;
    uint32_t flags = 0;
    // A label's type name makes access keys name the view beside it.
    const wchar_t* typeName = ViewTypeName::kBaseView;
    // Layers 3 and 4, which a plain view leaves empty.
    std::function<void(Self&, HDC)> onDrawStateImages;
    std::function<void(Self&, HDC)> onDrawText;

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
        return View::ActivateView();
    }
    void SetBounds(RECT bounds, bool needInvalidate) override
    {
        ++layouts;
        View::SetBounds(bounds, needInvalidate);
    }
    void HandleEvent(ViewEvent& event) override
    {
        const LoggedEvent logged = {event.Kind,    event.Target,    event.WParam, event.LParam, event.Point,
                                    event.KeyCode, event.Modifiers, event.Time,   this};
        events.push_back(logged);
        if (journal != nullptr)
            journal->push_back(logged);
        if (onEvent) {
            // A test may delete the probe in its own handler.
            const DeathWatch watch(this->DeathWatches());
            onEvent(static_cast<Self&>(*this), event);
            if (watch.ObjectDied())
                return;
        }
        if (passEventsOn)
            View::HandleEvent(event);
    }
    void PaintLayers(HDC dc, const RECT& paint, BaseView* stop) override
    {
        ++paints;
        View::PaintLayers(dc, paint, stop);
    }
    void DrawStateImages(HDC dc) override
    {
        if (onDrawStateImages)
            onDrawStateImages(static_cast<Self&>(*this), dc);
    }
    void DrawTextContent(HDC dc) override
    {
        if (onDrawText)
            onDrawText(static_cast<Self&>(*this), dc);
    }

protected:
    // Called by the probe's own destructor, while it is still whole.
    void RecordDeath()
    {
        if (onDestroy)
            onDestroy(static_cast<Self&>(*this));
        if (deaths != nullptr)
            ++*deaths;
    }
};

class ProbeView : public Probe<BaseView, ProbeView> {
public:
    using Probe<BaseView, ProbeView>::Probe;
    ~ProbeView() override { RecordDeath(); }
};

// Owns, attaches, paints (clipped to itself) and hit-tests its children as every container
// does; only its placement differs: a layout leaves each child where it is.
class ProbeContainer : public Probe<ViewContainer, ProbeContainer> {
public:
    explicit ProbeContainer(const wchar_t* name, RECT bounds = {}, uint32_t viewFlags = 0)
        : Probe<ViewContainer, ProbeContainer>(name, bounds, viewFlags)
    {
        typeName = ViewTypeName::kViewContainer;
    }
    // The children die before the container's own death is recorded, as they die before
    // their container.
    ~ProbeContainer() override
    {
        SetDefersChildDeletion(false);
        RemoveAllChildren();
        RecordDeath();
    }

    // Appends and answers the child, for building trees in one expression.
    template <typename Child>
    Child* Add(Child* child)
    {
        return AppendView(*this, std::unique_ptr<Child>(child));
    }

    void SetBounds(RECT bounds, bool needInvalidate) override
    {
        ++layouts;
        BaseView::SetBounds(bounds, needInvalidate);
        for (int32_t i = 0; i < ChildCount(); ++i) {
            BaseView* child = ChildAt(i);
            child->SetBounds(child->IsFloating() ? child->GetBoundsInParent() : child->GetBounds(), false);
        }
    }
};

} // namespace HostTest
