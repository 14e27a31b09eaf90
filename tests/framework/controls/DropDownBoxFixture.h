#pragma once

// A box that opens its rows in a CComboWnd, written as a combo box uses the list window
// (the selection moves with the keys the list passes on, Escape restores the one it opened
// with, the box takes the focus when the list closes), on a host on a real window at
// (40,40): the box at (20,20,220,44), three rows of 20 pixels, and a probe view under where
// the list opens. Messages are handled as an application's loop does.

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/controls/CComboWnd.h"
#include "framework/controls/IDropDownOwner.h"
#include "framework/views/ViewContainer.h"
#include "framework/views/ViewEvent.h"
#include "framework/views/ViewHost.h"
#include "support/views/ProbeView.h"
#include "support/views/RealKeyboard.h"
#include "support/views/RealPointer.h"
#include "tests/framework/controls/EditFieldFixture.h"
#include "tests/framework/views/HostTestWindow.h"
#include "support/views/HandOver.h"

namespace HostTest {

class TestDropDownBox : public DIDizozodor::ViewContainer, public DIDizozodor::IDropDownOwner {
public:
    ~TestDropDownBox() override
    {
        if (DIDizozodor::CComboWnd* window = list) {
            list = nullptr;
            window->Detach();
        }
    }

    bool Open()
    {
        selectedAtOpen = selected;
        list = DIDizozodor::CComboWnd::Open(*this);
        return list != nullptr;
    }
    HWND ListWindow() const { return list != nullptr ? list->Handle() : nullptr; }

    // The rows are laid out only by the list, and not painted in the closed box.
    void SetBounds(RECT bounds, bool needInvalidate) override { BaseView::SetBounds(bounds, needInvalidate); }
    void PaintLayers(HDC dc, const RECT& paint, DIDizozodor::BaseView* stop) override
    {
        BaseView::PaintLayers(dc, paint, stop);
    }
    DIDizozodor::BaseView* LocateView(DIDizozodor::ViewPredicate predicate, void* data, uint32_t findFlags) override
    {
        return BaseView::LocateView(predicate, data, findFlags);
    }

    DIDizozodor::BaseView& DropDownBox() override { return *this; }
    const wchar_t* DropDownAttributes() const override { return attributes.c_str(); }
    SIZE DropDownSize() const override { return size; }
    DIDizozodor::BaseView* DropDownSelection() override { return selected >= 0 ? ChildAt(selected) : nullptr; }
    void DropDownInput(DIDizozodor::ViewEvent& event) override
    {
        inputs.push_back(event);
        if (onInput != nullptr) {
            // It may delete the box: nothing of it is touched after.
            (*onInput)();
            return;
        }
        const bool down = (event.Kind == DIDizozodor::ViewEventKind::KeyPressed && event.KeyCode == VK_DOWN)
                          || (event.Kind == DIDizozodor::ViewEventKind::WheelRotated && event.WParam == 1);
        const bool up = (event.Kind == DIDizozodor::ViewEventKind::KeyPressed && event.KeyCode == VK_UP)
                        || (event.Kind == DIDizozodor::ViewEventKind::WheelRotated && event.WParam == 0);
        if (down && selected + 1 < ChildCount())
            ++selected;
        if (up && selected > 0)
            --selected;
    }
    void DropDownCancelled() override
    {
        ++cancels;
        selected = selectedAtOpen;
    }
    void DropDownClosed(bool byUser) override
    {
        list = nullptr;
        closes.push_back(byUser);
        for (int32_t i = 0; i < ChildCount(); ++i)
            ChildAt(i)->SetBounds(RECT{}, false);
        if (byUser)
            TakeFocus();
    }

    DIDizozodor::CComboWnd* list = nullptr;
    std::wstring attributes;
    SIZE size = {0, 150};
    int32_t selected = -1;
    int32_t selectedAtOpen = -1;
    int cancels = 0;
    std::vector<DIDizozodor::ViewEvent> inputs;
    // Held by the test, so it outlives a box it deletes.
    std::function<void()>* onInput = nullptr;
    std::vector<bool> closes;
};

class DropDownTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ParkRealCursor();
        ASSERT_NE(nullptr, window.Create(40, 40, 300, 240));
        host.AttachWindow(window.Handle());
        root = new ProbeContainer(L"root", RECT{0, 0, 300, 240});
        box = root->Add(new TestDropDownBox);
        box->SetBounds(RECT{20, 20, 220, 44}, false);
        AddRows(3);
        under = root->Add(new ProbeView(L"under", RECT{20, 150, 220, 200}));
        ASSERT_TRUE(host.AttachRoot(Owned(root)));
        ::SetForegroundWindow(window.Handle());
        PumpMessages();
    }
    void TearDown() override
    {
        ParkRealCursor();
        PumpMessages();
    }

    void AddRows(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto* row = new ProbeView((L"row" + std::to_wstring(rows.size())).c_str());
            row->SetPresetHeight(20);
            row->deaths = &rowDeaths;
            rows.push_back(row);
            HandOver(*box, row);
        }
    }

    // Opens the list and waits until it has the keys.
    bool OpenList()
    {
        if (!box->Open())
            return false;
        const HWND list = box->ListWindow();
        return PumpLoopUntil([&] { return ::GetFocus() == list; });
    }
    bool WaitClosed()
    {
        return PumpLoopUntil([&] { return box->list == nullptr; });
    }
    bool RowsAreHome() const
    {
        for (ProbeView* row : rows) {
            if (row->GetHost() != &host || row->GetParentView() != box)
                return false;
        }
        return true;
    }
    POINT Screen(int x, int y) const
    {
        POINT point = {x, y};
        ::ClientToScreen(window.Handle(), &point);
        return point;
    }

    DIDizozodor::ViewHost host;
    HostTestWindow window{host};
    ProbeContainer* root = nullptr;
    TestDropDownBox* box = nullptr;
    ProbeView* under = nullptr;
    std::vector<ProbeView*> rows;
    int rowDeaths = 0;
};

} // namespace HostTest
