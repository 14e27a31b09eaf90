#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "framework/views/IMessageFilterUI.h"
#include "framework/views/InputEnvironment.h"
#include "framework/views/ViewHost.h"
#include "support/views/ProbeView.h"
#include "tests/framework/views/HostTestWindow.h"
#include "support/views/HandOver.h"

using namespace DIDizozodor;
using HostTest::FakeInput;
using HostTest::HostTestWindow;
using HostTest::ParkRealCursor;
using HostTest::PumpMessages;
using HostTest::ProbeContainer;
using HostTest::ProbeView;

namespace {

// The key A pressed once, as the keyboard driver reports it (repeat 1, scan code 0x1E).
constexpr LPARAM kKeyA = 0x001E0001;
constexpr LPARAM kKeyTab = 0x000F0001;

// Consumes one message with a given answer and lets everything else pass.
class OneMessageFilter : public IMessageFilterUI {
public:
    OneMessageFilter(UINT taken, LRESULT answer) : taken_(taken), answer_(answer) {}
    LRESULT FilterMessage(UINT message, WPARAM, LPARAM, bool& handled) override
    {
        seen.push_back(message);
        if (onMessage)
            onMessage();
        handled = message == taken_;
        return handled ? answer_ : 0;
    }
    std::vector<UINT> seen;
    std::function<void()> onMessage;

private:
    UINT taken_;
    LRESULT answer_;
};

// Posted after the messages a test runs through the loop; the window then closes, after the
// characters their translation posted.
constexpr UINT kFinishMessage = WM_APP + 50;

// Remembers the key and character messages that reach the window procedure, and the host's
// focus view when the finishing message comes.
class KeyLoggingWindow : public HostTestWindow {
public:
    explicit KeyLoggingWindow(ViewHost& host) : HostTestWindow(host), host_(host) {}
    LRESULT HandleWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_KEYDOWN || message == WM_CHAR)
            keys.push_back(MSG{hwnd_, message, wParam, lParam, 0, {}});
        if (message == kFinishMessage) {
            focusAtFinish = host_.FocusView();
            ::PostMessageW(hwnd_, WM_CLOSE, 0, 0);
            return 0;
        }
        return HostTestWindow::HandleWindowMessage(message, wParam, lParam);
    }
    std::vector<MSG> keys;
    BaseView* focusAtFinish = nullptr;

private:
    ViewHost& host_;
};

// A host on a real, painted window with the tab stops a and b, a fake cursor and keys.
struct HostedWindow {
    HostedWindow()
    {
        ParkRealCursor();
        if (window.Create(40, 40, 300, 200) == nullptr)
            return;
        host.AttachWindow(window.Handle());
        auto* root = new ProbeContainer(L"root", RECT{0, 0, 300, 200});
        a = root->Add(new ProbeView(L"a", RECT{10, 10, 110, 90}, ViewFlagTabStop));
        b = root->Add(new ProbeView(L"b", RECT{120, 10, 220, 90}, ViewFlagTabStop));
        host.AttachRoot(Owned(root));
        // The first paint lays the tree out, so that Tab moves the focus at once.
        ::UpdateWindow(window.Handle());
        PumpMessages();
        host.SetFocusView(a);
    }

    // Runs the window's own message loop over what is posted, until the window closes.
    void RunLoopOver(const std::vector<MSG>& posted)
    {
        for (const MSG& message : posted)
            ::PostMessageW(message.hwnd, message.message, message.wParam, message.lParam);
        ::PostMessageW(window.Handle(), kFinishMessage, 0, 0);
        window.RunModal();
    }

    FakeInput input;
    InputEnvironmentScope inputScope{input};
    ViewHost host;
    KeyLoggingWindow window{host};
    ProbeView* a = nullptr;
    ProbeView* b = nullptr;
};

TEST(HostMessageFilters, ALoopFilterTakesAKeyBeforeItIsTranslated)
{
    struct Case {
        UINT taken; // the message the loop filter consumes
        bool windowSeesKey;
        bool windowSeesChar;
    };
    const Case kCases[] = {
        {WM_KEYDOWN, false, false}, // taken before translation: no character is made
        {WM_CHAR, true, false},     // the character the translation made is taken
        {WM_USER, true, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.taken);
        HostedWindow hosted;
        ASSERT_NE(nullptr, hosted.a);
        OneMessageFilter filter(c.taken, 0);
        hosted.host.AddLoopFilter(&filter);
        hosted.RunLoopOver({MSG{hosted.window.Handle(), WM_KEYDOWN, 'A', kKeyA, 0, {}}});
        EXPECT_FALSE(::IsWindow(hosted.window.Handle()));

        bool sawKey = false;
        bool sawChar = false;
        for (const MSG& key : hosted.window.keys) {
            sawKey = sawKey || (key.message == WM_KEYDOWN && key.wParam == 'A');
            sawChar = sawChar || (key.message == WM_CHAR && key.wParam == L'a');
        }
        EXPECT_EQ(c.windowSeesKey, sawKey);
        EXPECT_EQ(c.windowSeesChar, sawChar);
        EXPECT_EQ(c.windowSeesKey ? 1 : 0, hosted.a->CountOf(ViewEventKind::KeyPressed));
        EXPECT_EQ(c.windowSeesChar ? 1 : 0, hosted.a->CountOf(ViewEventKind::CharTyped));
    }
}

TEST(HostMessageFilters, AWindowFilterAnswersForTheWindow)
{
    struct Case {
        const char* name;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        UINT taken;
        LRESULT answer;
        LRESULT result;
        int presses; // of view a
    };
    const LPARAM overA = MAKELPARAM(20, 30);
    const Case kCases[] = {
        {"a message of its own", WM_USER + 7, 0, 0, WM_USER + 7, 42, 42, 0},
        {"the host's erase answer replaced", WM_ERASEBKGND, 0, 0, WM_ERASEBKGND, 0, 0, 0},
        {"the host's erase answer", WM_ERASEBKGND, 0, 0, WM_USER, 0, 1, 0},
        {"a press taken from the views", WM_LBUTTONDOWN, MK_LBUTTON, overA, WM_LBUTTONDOWN, 0, 0, 0},
        {"a press left to the views", WM_LBUTTONDOWN, MK_LBUTTON, overA, WM_USER, 0, 0, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        HostedWindow hosted;
        ASSERT_NE(nullptr, hosted.a);
        OneMessageFilter filter(c.taken, c.answer);
        OneMessageFilter after(WM_APP + 99, 0);
        hosted.host.AddWindowFilter(&filter);
        hosted.host.AddWindowFilter(&after);
        EXPECT_EQ(c.result, ::SendMessageW(hosted.window.Handle(), c.message, c.wParam, c.lParam));
        EXPECT_EQ(c.presses, hosted.a->CountOf(ViewEventKind::PrimaryPressed));
        // A filter after the one that took the message never sees it.
        const bool taken = c.taken == c.message;
        EXPECT_EQ(taken, std::find(after.seen.begin(), after.seen.end(), c.message) == after.seen.end());
        if (c.message == WM_LBUTTONDOWN) {
            // The host still knows where the mouse is.
            EXPECT_EQ(20, hosted.host.LastMousePos().x);
            EXPECT_EQ(30, hosted.host.LastMousePos().y);
        }
        hosted.host.RemoveWindowFilter(&after);
        hosted.host.RemoveWindowFilter(&filter);
        ::SendMessageW(hosted.window.Handle(), WM_LBUTTONUP, 0, overA);
    }
}

TEST(HostMessageFilters, AWindowFilterLeavingDuringAMessageLeavesTheNextOneItsTurn)
{
    HostedWindow hosted;
    ASSERT_NE(nullptr, hosted.a);
    OneMessageFilter leaving(WM_USER, 0);
    OneMessageFilter answering(WM_USER + 1, 5);
    leaving.onMessage = [&] { hosted.host.RemoveWindowFilter(&leaving); };
    hosted.host.AddWindowFilter(&leaving);
    hosted.host.AddWindowFilter(&answering);
    EXPECT_EQ(5, ::SendMessageW(hosted.window.Handle(), WM_USER + 1, 0, 0));
    EXPECT_EQ(1u, leaving.seen.size());
    hosted.host.RemoveWindowFilter(&answering);
}

// The window procedure of an edit field, replaced to log the keys the field gets.
struct EditLog {
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_KEYDOWN || message == WM_CHAR)
            keys.push_back(MSG{window, message, wParam, lParam, 0, {}});
        return ::CallWindowProcW(original, window, message, wParam, lParam);
    }
    static WNDPROC original;
    static std::vector<MSG> keys;
};
WNDPROC EditLog::original = nullptr;
std::vector<MSG> EditLog::keys;

TEST(HostMessageFilters, TabInANativeEditMovesTheViewFocusAndStillReachesTheEdit)
{
    HostedWindow hosted;
    ASSERT_NE(nullptr, hosted.a);
    HWND edit = ::CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 10, 120, 100, 20, hosted.window.Handle(),
                                  nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, edit);
    EditLog::keys.clear();
    EditLog::original = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&EditLog::Procedure)));
    ASSERT_NE(nullptr, EditLog::original);
    ::SetFocus(edit);
    ASSERT_EQ(edit, ::GetFocus());
    ASSERT_EQ(hosted.a, hosted.host.FocusView());
    OneMessageFilter filter(WM_USER, 0);
    hosted.host.AddLoopFilter(&filter);

    hosted.RunLoopOver({MSG{edit, WM_KEYDOWN, VK_TAB, kKeyTab, 0, {}}});
    EXPECT_EQ(hosted.b, hosted.window.focusAtFinish);
    // The host's loop filters saw the key on its way to the edit.
    ASSERT_FALSE(filter.seen.empty());
    EXPECT_EQ(static_cast<UINT>(WM_KEYDOWN), filter.seen.front());
    bool editSawTab = false;
    bool editSawTabChar = false;
    for (const MSG& key : EditLog::keys) {
        editSawTab = editSawTab || (key.message == WM_KEYDOWN && key.wParam == VK_TAB);
        editSawTabChar = editSawTabChar || (key.message == WM_CHAR && key.wParam == L'\t');
    }
    EXPECT_TRUE(editSawTab);
    EXPECT_TRUE(editSawTabChar);
    // Nothing of it went to the host window itself.
    EXPECT_TRUE(hosted.window.keys.empty());
}

} // namespace
