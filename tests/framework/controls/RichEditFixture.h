#pragma once

// A host on a real window for the rich edit view's tests: a tab stop (10,10,60,30), the rich
// edit view (10,40,250,160) with a vertical bar, and a probe (10,170,60,190), on a window at
// (40,40) in front; every notification is logged. Return is refused by default, so that the
// "return" it raises marks the end of a test's keys.

#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "framework/controls/CTxtWinHost.h"
#include "framework/controls/RichEditView.h"
#include "framework/views/ViewFlags.h"
#include "framework/views/ViewHost.h"
#include "support/views/NotificationLog.h"
#include "support/views/ProbeView.h"
#include "support/views/RealKeyboard.h"
#include "support/views/RealPointer.h"
#include "tests/framework/controls/EditFieldFixture.h"
#include "tests/framework/views/HostTestWindow.h"
#include "support/views/HandOver.h"

namespace HostTest {

inline constexpr wchar_t kRichReturn[] = L"return";
inline constexpr wchar_t kRichChanged[] = L"textchanged";

class RichEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ParkRealCursor();
        ASSERT_NE(nullptr, window.Create(40, 40, 300, 200));
        host.AttachWindow(window.Handle());
        root = new ProbeContainer(L"root", RECT{0, 0, 300, 200});
        before = root->Add(new ProbeView(L"before", RECT{10, 10, 60, 30}, DIDizozodor::ViewFlagTabStop));
        rich = root->Add(new DIDizozodor::RichEditView);
        rich->ApplyAttributePairs(attributes);
        rich->SetBounds(kRichBounds, false);
        after = root->Add(new ProbeView(L"after", RECT{10, 170, 60, 190}, DIDizozodor::ViewFlagTabStop));
        ASSERT_TRUE(host.AttachRoot(Owned(root)));
        ASSERT_NE(nullptr, rich->TextHost()) << "the text services are missing";
        rich->SetBounds(kRichBounds, false);
        ::SetForegroundWindow(window.Handle());
        PumpMessages();
        log.Clear();
    }
    void TearDown() override
    {
        ParkRealCursor();
        PumpMessages();
    }

    POINT Screen(int x, int y) const
    {
        POINT point = {x, y};
        ::ClientToScreen(window.Handle(), &point);
        return point;
    }
    // The view and the window take the keys.
    bool FocusRich()
    {
        ::SetForegroundWindow(window.Handle());
        ::SetFocus(window.Handle());
        host.SetFocusView(rich);
        return PumpLoopUntil([&] { return rich->HasFocus() && ::GetFocus() == window.Handle(); });
    }
    // Sends the keys, then a Return, and waits for the "return" that Return raises.
    bool KeysThenReturn(RealKeyboard& keys)
    {
        const int returns = log.CountOf(kRichReturn);
        return keys.Key(L"Return", {VK_RETURN}).Send()
               && PumpLoopUntil([&] { return log.CountOf(kRichReturn) > returns; });
    }
    std::wstring Text() const { return rich->GetViewText().Text(); }

    static constexpr RECT kRichBounds = {10, 40, 250, 160};
    const wchar_t* attributes = L"vscrollbar=\"true\" autovscroll=\"true\" wantreturn=\"false\" rich=\"false\"";
    DIDizozodor::ViewHost host;
    HostTestWindow window{host};
    NotificationLog log{host};
    ProbeContainer* root = nullptr;
    ProbeView* before = nullptr;
    DIDizozodor::RichEditView* rich = nullptr;
    ProbeView* after = nullptr;
};

} // namespace HostTest
