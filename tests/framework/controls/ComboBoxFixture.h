#pragma once

// A combo box on a host on a real window at (40,40), 300 by 240: the box at (20,20,220,44)
// with three text rows of 20 pixels, every notification logged, and keys sent through the
// real keyboard. Messages are handled as an application's loop does.

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/controls/CComboWnd.h"
#include "framework/controls/ComboBoxView.h"
#include "framework/controls/ListLabelElementView.h"
#include "framework/views/ViewHost.h"
#include "support/views/NotificationLog.h"
#include "support/views/ProbeView.h"
#include "support/views/RealKeyboard.h"
#include "tests/framework/controls/EditFieldFixture.h"
#include "tests/framework/views/HostTestWindow.h"
#include "support/views/HandOver.h"

namespace HostTest {

class ComboBoxTest : public ::testing::Test {
public:
    void SetUp() override
    {
        ParkRealCursor();
        ASSERT_NE(nullptr, window.Create(40, 40, 300, 240));
        host.AttachWindow(window.Handle());
        root = new ProbeContainer(L"root", RECT{0, 0, 300, 240});
        combo = root->Add(new DIDizozodor::ComboBoxView);
        combo->SetBounds(RECT{20, 20, 220, 44}, false);
        for (int i = 0; i < 3; ++i)
            AddRow();
        ASSERT_TRUE(host.AttachRoot(Owned(root)));
        ::SetForegroundWindow(window.Handle());
        PumpMessages();
    }
    void TearDown() override
    {
        ParkRealCursor();
        PumpMessages();
    }

    DIDizozodor::ListLabelElementView* AddRow()
    {
        auto* row = new DIDizozodor::ListLabelElementView;
        row->SetViewText((L"row " + std::to_wstring(combo->ChildCount())).c_str());
        row->SetPresetHeight(20);
        EXPECT_TRUE(HandOver(*combo, row));
        return row;
    }
    HWND ListHandle() const { return combo->ListWindow() != nullptr ? combo->ListWindow()->Handle() : nullptr; }
    bool WaitOpen()
    {
        return PumpLoopUntil([&] { return ListHandle() != nullptr && ::GetFocus() == ListHandle(); });
    }
    bool WaitClosed()
    {
        return PumpLoopUntil([&] { return !combo->IsListOpen(); });
    }
    bool RowsAreHome() const
    {
        for (int32_t i = 0; i < combo->ChildCount(); ++i) {
            if (combo->ChildAt(i)->GetHost() != &host || combo->ChildAt(i)->GetParentView() != combo)
                return false;
        }
        return true;
    }
    // Sends the keys and waits for what they cause and for their releases: each key goes
    // through its own xdotool run, and one sent while the last one's keys are still on their
    // way can overtake them or arrive with them still held (an Escape under a held Alt
    // comes as Alt+Escape).
    static bool Press(const std::wstring& name, const std::vector<WORD>& keys, const std::function<bool()>& done)
    {
        RealKeyboard keyboard;
        if (!keyboard.Key(name, keys).Send())
            return false;
        return PumpLoopUntil([&] {
            if (!done())
                return false;
            for (WORD key : keys) {
                if (::GetKeyState(key) < 0)
                    return false;
            }
            return true;
        });
    }

    DIDizozodor::ViewHost host;
    HostTestWindow window{host};
    ProbeContainer* root = nullptr;
    DIDizozodor::ComboBoxView* combo = nullptr;
    NotificationLog log{host};
};

} // namespace HostTest
