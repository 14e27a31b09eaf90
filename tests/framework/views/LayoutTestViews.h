#pragma once

// What the layout builder's tests hand it as the application: a callback that makes probe
// views for a few tags of its own and remembers every tag it was offered, and a view that
// records the attributes it is given and what it saw at that moment.

#include <gtest/gtest.h>

#include <cwchar>
#include <memory>
#include <string>
#include <vector>

#include "framework/views/IXMLLayoutBuilderCallback.h"
#include "framework/views/portable/LayoutNames.h"
#include "support/views/ProbeView.h"

namespace HostTest {

using namespace DIDizozodor;

struct AppliedAttribute {
    std::wstring name;
    std::wstring value;
    bool attached;
    int childCount;
};

// Records every attribute, then applies it as a plain view does.
class RecordingView : public ProbeView {
public:
    void ApplyAttribute(const wchar_t* name, const wchar_t* value) override
    {
        applied.push_back({name, value, GetHost() != nullptr, 0});
        ProbeView::ApplyAttribute(name, value);
    }
    std::vector<AppliedAttribute> applied;
};

// "tick" starts a host timer of id 7, as views that animate do once they have a host.
class TickingView : public RecordingView {
public:
    void ApplyAttribute(const wchar_t* name, const wchar_t* value) override
    {
        if (std::wcscmp(name, L"tick") == 0 && GetHost() != nullptr) {
            EXPECT_TRUE(GetHost()->StartViewTimer(this, 7, 10000));
        }
        RecordingView::ApplyAttribute(name, value);
    }
};

class RecordingContainer : public ProbeContainer {
public:
    RecordingContainer() : ProbeContainer(L"") {}
    void ApplyAttribute(const wchar_t* name, const wchar_t* value) override
    {
        applied.push_back({name, value, GetHost() != nullptr, ChildCount()});
        ProbeContainer::ApplyAttribute(name, value);
    }
    std::vector<AppliedAttribute> applied;
};

// A container that takes no child.
class RefusingContainer : public RecordingContainer {
public:
    std::unique_ptr<BaseView> AppendChild(std::unique_ptr<BaseView> child) override { return child; }
};

// "Probe": a RecordingView; "Box": a RecordingContainer; "Refuser": a RefusingContainer;
// "Ticker": a TickingView.
// Every view it makes counts its death in `deaths`.
class ProbeViewFactory : public IXMLLayoutBuilderCallback {
public:
    std::unique_ptr<BaseView> CreateCustomView(const wchar_t* tag) override
    {
        offered.push_back(tag);
        if (SameLayoutName(tag, L"Probe") || SameLayoutName(tag, L"Label"))
            return Counted(new RecordingView());
        if (SameLayoutName(tag, L"Box"))
            return Counted(new RecordingContainer());
        if (SameLayoutName(tag, L"Refuser"))
            return Counted(new RefusingContainer());
        if (SameLayoutName(tag, L"Ticker"))
            return Counted(new TickingView());
        return nullptr;
    }

    template <typename View>
    std::unique_ptr<BaseView> Counted(View* view)
    {
        view->deaths = &deaths;
        ++made;
        madeViews.push_back(view);
        return std::unique_ptr<BaseView>(view);
    }

    std::vector<std::wstring> offered;
    // Compared only: some may be gone.
    std::vector<BaseView*> madeViews;
    int made = 0;
    int deaths = 0;
};

} // namespace HostTest
