#pragma once

// The tree the common view's tests work on: root (0,0,300,200) holding panel
// (20,20,220,180), which holds the plain view (40,40,140,100), on a host window.

#include <windows.h>

#include <gtest/gtest.h>

#include "framework/views/BaseView.h"
#include "framework/views/ViewHost.h"
#include "support/views/ProbeView.h"
#include "tests/framework/views/HostTestWindow.h"

namespace HostTest {

// A plain common view, named and placed while detached.
inline DIDizozodor::BaseView* MakeView(const wchar_t* name, RECT bounds)
{
    auto* view = new DIDizozodor::BaseView;
    view->SetViewName(name);
    view->SetBounds(bounds, false);
    return view;
}

class BaseViewTreeTest : public ::testing::Test {
protected:
    // Makes the window, shown or not, and the tree, not yet attached, so the test can add to
    // it first. Call through ASSERT_NO_FATAL_FAILURE.
    void BuildTree(bool shown)
    {
        ASSERT_NE(nullptr, shown ? window.Create(40, 40, 300, 200) : window.CreateHidden(40, 40, 300, 200));
        host.AttachWindow(window.Handle());
        root = new ProbeContainer(L"root", RECT{0, 0, 300, 200});
        panel = root->Add(new ProbeContainer(L"panel", RECT{20, 20, 220, 180}));
        view = panel->Add(MakeView(L"view", RECT{40, 40, 140, 100}));
    }

    DIDizozodor::ViewHost host;
    HostTestWindow window{host};
    ProbeContainer* root = nullptr;
    ProbeContainer* panel = nullptr;
    DIDizozodor::BaseView* view = nullptr;
};

} // namespace HostTest
