/*
 * Drives ViewHost's keyboard routing, native focus tracking, control message reflection, close
 * handling and the static loop message hook on real windows. HostKeyTest installs a FakeInput for
 * held keys and builds four views whose tab stops and access keys set up the cases; its first
 * paint leaves first focused. Keys arrive two ways: Send calls the window procedure directly,
 * while PreTranslate calls FilterLoopMessage as the message loop would before translating, which
 * is where Tab and access keys are taken. The last tests build their own hosts to check closing an
 * owned window and loop filters shared by nested hosts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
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
using HostTest::PumpUntil;
using HostTest::ProbeContainer;
using HostTest::ProbeView;

namespace {

// A host on a real window with the tree
//   root (0,0,400,100)
//     first  (0,0,50,50)    tab stop, access key S
//     volume (50,0,100,50)  tab stop, named by the label after it
//     label  (100,0,150,50) label, access key N
//     last   (150,0,200,50) tab stop
// The access-key search runs from the topmost (last) child down, so the view a label names
// is the one before it. The host reads a fake cursor, keys and clock.
class HostKeyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ParkRealCursor();
        ASSERT_NE(nullptr, window.Create());
        host.AttachWindow(window.Handle());
        root = new ProbeContainer(L"root", RECT{0, 0, 400, 100});
        first = root->Add(new ProbeView(L"first", RECT{0, 0, 50, 50}, ViewFlagTabStop));
        volume = root->Add(new ProbeView(L"volume", RECT{50, 0, 100, 50}, ViewFlagTabStop));
        label = root->Add(new ProbeView(L"label", RECT{100, 0, 150, 50}));
        // Makes label a label view, so its access key focuses the view before it instead of label
        // itself.
        label->typeName = ViewTypeName::kLabelView;
        last = root->Add(new ProbeView(L"last", RECT{150, 0, 200, 50}, ViewFlagTabStop));
        first->SetAccessKey(L'S');
        label->SetAccessKey(L'N');
        ASSERT_TRUE(host.AttachRoot(Owned(root)));
        // The first paint lays the tree out and focuses the first tab stop.
        ASSERT_TRUE(PumpUntil([this] { return !host.IsLayoutPending() && !host.IsFocusPending(); }));
    }

    LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam)
    {
        return ::SendMessageW(window.Handle(), message, wParam, lParam);
    }

    // What the message loop does with a key before translating it.
    bool PreTranslate(UINT message, WPARAM wParam)
    {
        // Builds the MSG as the loop would hold it, addressed to the fixture's window.
        MSG key = {window.Handle(), message, wParam, 0, 0, {}};
        return ViewHost::FilterLoopMessage(&key);
    }

    // Declared before the scope and the host, so the fake is built first and destroyed last, and
    // the scope covers the host's whole life.
    FakeInput input;
    InputEnvironmentScope inputScope{input};
    ViewHost host;
    HostTestWindow window{host};
    ProbeContainer* root = nullptr;
    ProbeView* first = nullptr;
    ProbeView* volume = nullptr;
    ProbeView* label = nullptr;
    ProbeView* last = nullptr;
};

TEST_F(HostKeyTest, KeysGoToTheFocusViewAndTheirReleaseToTheViewThatGotThePress)
{
    host.SetFocusView(first);
    // Passed through unchanged; the pressed event must carry this exact lParam.
    const LPARAM repeatAndScan = 0x001E0001;
    Send(WM_KEYDOWN, 'A', repeatAndScan);
    const HostTest::LoggedEvent* pressed = first->LastOf(ViewEventKind::KeyPressed);
    ASSERT_NE(nullptr, pressed);
    EXPECT_EQ('A', pressed->keyCode);
    EXPECT_EQ(static_cast<uintptr_t>('A'), pressed->wParam);
    EXPECT_EQ(repeatAndScan, pressed->lParam);
    // The view that got the press is kept as the key view until the release.
    EXPECT_EQ(first, host.KeyView());

    Send(WM_CHAR, L'a', repeatAndScan);
    ASSERT_NE(nullptr, first->LastOf(ViewEventKind::CharTyped));
    EXPECT_EQ(L'a', first->LastOf(ViewEventKind::CharTyped)->keyCode);

    // The focus moves while the key is down: the release still goes where the press went.
    host.SetFocusView(last);
    // Goes to first, the key view, although last now has the focus; the release then clears the
    // key view.
    Send(WM_KEYUP, 'A', repeatAndScan);
    EXPECT_EQ(1, first->CountOf(ViewEventKind::KeyReleased));
    EXPECT_EQ(0, last->CountOf(ViewEventKind::KeyReleased));
    EXPECT_EQ(nullptr, host.KeyView());
}

TEST_F(HostKeyTest, KeysWithoutAViewToTakeThemDeliverNothing)
{
    struct Case {
        const char* name;
        ProbeView* focus;
        UINT message;
    };
    // Each case must leave every view without events and no key view: a release with nothing
    // pressed, or a press or character with no focus view.
    const Case kCases[] = {
        {"a release without a press", first, WM_KEYUP},
        {"a press without a focus view", nullptr, WM_KEYDOWN},
        {"a character without a focus view", nullptr, WM_CHAR},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        host.SetFocusView(c.focus);
        for (ProbeView* view : {first, volume, label, last})
            view->events.clear();
        Send(c.message, 'A', 0);
        for (ProbeView* view : {first, volume, label, last})
            EXPECT_TRUE(view->events.empty()) << view->GetViewName().Text();
        EXPECT_EQ(nullptr, host.KeyView());
    }
}

TEST_F(HostKeyTest, TabMovesTheFocusBothWaysAndWraps)
{
    struct Case {
        ProbeView* focus;
        bool shift;
        ProbeView* expected;
    };
    // The label sits between volume and last but is no tab stop, so Tab from volume goes to last;
    // from no focus, Tab goes to first.
    const Case kCases[] = {
        {nullptr, false, first}, // no focus view: the first tab stop
        {first, false, volume},  // the label is no tab stop
        {volume, false, last},
        {last, false, first},
        {first, true, last},
        {last, true, volume},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << (c.focus != nullptr ? c.focus->GetViewName().Text() : L"none")
                                        << (c.shift ? L" shift" : L""));
        host.SetFocusView(c.focus);
        // Shift is read from the fake input, not from the message, so holding it here turns Tab
        // backward.
        input.held[VK_SHIFT] = c.shift;
        EXPECT_TRUE(PreTranslate(WM_KEYDOWN, VK_TAB));
        EXPECT_EQ(c.expected, host.FocusView());
    }
    // Other keys and Tab's release are left for the window.
    EXPECT_FALSE(PreTranslate(WM_KEYDOWN, 'A'));
    EXPECT_FALSE(PreTranslate(WM_KEYUP, VK_TAB));
}

TEST_F(HostKeyTest, SystemKeysReachTheFocusViewAndGoOnToTheWindow)
{
    host.SetFocusView(volume);
    // F10 reaches the focus view as SysKeyPressed, and the hook returns false so the window's own
    // handling still runs.
    EXPECT_FALSE(PreTranslate(WM_SYSKEYDOWN, VK_F10));
    const HostTest::LoggedEvent* key = volume->LastOf(ViewEventKind::SysKeyPressed);
    ASSERT_NE(nullptr, key);
    EXPECT_EQ(VK_F10, key->keyCode);
}

TEST_F(HostKeyTest, AccessKeysFocusAndActivateTheirView)
{
    // hidden and disabled have access keys of their own but are never chosen: a view not shown or
    // not enabled is skipped.
    ProbeView* hidden = root->Add(new ProbeView(L"hidden", RECT{200, 0, 250, 50}, ViewFlagTabStop));
    hidden->SetAccessKey(L'H');
    hidden->SetShown(false);
    ProbeView* disabled = root->Add(new ProbeView(L"disabled", RECT{250, 0, 300, 50}, ViewFlagTabStop));
    disabled->SetAccessKey(L'D');
    disabled->SetEnabledState(false);
    struct Case {
        wchar_t key;
        ProbeView* expected;
    };
    // Both 'n' and 'N' pick volume, since keys fold to upper case and the label names the view
    // before it; 'q' matches no view.
    const Case kCases[] = {
        {L'n', volume}, // a label's key: the view it names, folded from lower case
        {L'N', volume},
        {L's', first}, // a view's own key: the view itself
        {L'q', nullptr},
        {L'h', nullptr},
        {L'd', nullptr},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(static_cast<char>(c.key));
        host.SetFocusView(nullptr);
        for (ProbeView* view : {first, volume, label, last, hidden, disabled})
            view->activations = 0;
        // The hook reports the key consumed only when a view was found, and that view must get the
        // focus and exactly one activation.
        EXPECT_EQ(c.expected != nullptr, PreTranslate(WM_SYSCHAR, c.key));
        EXPECT_EQ(c.expected, host.FocusView());
        for (ProbeView* view : {first, volume, label, last, hidden, disabled})
            EXPECT_EQ(view == c.expected ? 1 : 0, view->activations) << view->GetViewName().Text();
    }
}

TEST_F(HostKeyTest, AViewDeletedAsItsAccessKeyFocusesItIsNotActivated)
{
    host.SetFocusView(nullptr);
    // Deletion happens at once, not on a later message, so the view dies inside its own
    // FocusGained while the host still handles the access key.
    root->SetDefersChildDeletion(false);
    int deaths = 0;
    first->deaths = &deaths;
    first->onEvent = [this](ProbeView& self, ViewEvent& event) {
        if (event.Kind == ViewEventKind::FocusGained) {
            EXPECT_TRUE(root->RemoveChild(&self));
        }
    };
    EXPECT_TRUE(PreTranslate(WM_SYSCHAR, L's'));
    // The view died once, and the host left no focus view instead of activating the dead one.
    EXPECT_EQ(1, deaths);
    EXPECT_EQ(nullptr, host.FocusView());
    // first is gone; nulling it keeps the fixture from pointing at a freed view.
    first = nullptr;
}

TEST_F(HostKeyTest, ANativeChildTakingTheFocusTakesItsViewAlong)
{
    // edit (registered for `last`) and a panel (registered for `volume`) holding an edit.
    HWND edit = ::CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 150, 0, 50, 20, window.Handle(), nullptr,
                                  nullptr, nullptr);
    HWND panel = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 50, 0, 50, 50, window.Handle(), nullptr,
                                   nullptr, nullptr);
    HWND nested = ::CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, panel, nullptr, nullptr,
                                    nullptr);
    HWND stray = ::CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 0, 60, 50, 20, window.Handle(), nullptr,
                                   nullptr, nullptr);
    // edit overlaps last and panel overlaps volume; stray belongs to no view.
    ASSERT_TRUE(edit != nullptr && panel != nullptr && nested != nullptr && stray != nullptr);
    // Registering links a native child to a view, so the native focus on the child or any window
    // inside it maps back to that view.
    ASSERT_TRUE(host.RegisterChildWindow(last, edit));
    ASSERT_TRUE(host.RegisterChildWindow(volume, panel));
    struct Case {
        const char* name;
        HWND focus;
        ProbeView* expected;
    };
    const Case kCases[] = {
        {"a registered child", edit, last},
        {"a window inside a registered child", nested, volume},
        {"a child nobody registered", stray, first},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        ::SetFocus(window.Handle());
        // Every case starts with first focused, so the unregistered child leaves the view focus on
        // first.
        host.SetFocusView(first);
        ::SetFocus(c.focus);
        ASSERT_EQ(c.focus, ::GetFocus());
        // Nothing is pumped between SetFocus and this check, so the host follows the change while
        // SetFocus runs.
        EXPECT_EQ(c.expected, host.FocusView());
    }
    // The view focus follows without taking the native focus back from the child.
    EXPECT_EQ(stray, ::GetFocus());
    ::DestroyWindow(stray);
    ::DestroyWindow(panel);
    ::DestroyWindow(edit);
}

// Answers every message reflected to it with the message plus 1 and remembers what came.
class ReflectionTarget : public CWindowWnd {
public:
    const wchar_t* ClassName() const override { return L"KorvelReflectionTarget"; }
    LRESULT HandleWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Only messages from 0x2000 up to 0x2FFF count as reflected; anything else gets the
        // default handling.
        if (message >= 0x2000 && message < 0x3000) {
            seen.push_back(MSG{hwnd_, message, wParam, lParam, 0, {}});
            // Answering the message plus 1 lets the case check that the control's answer comes
            // back as the host's result.
            return message + 1;
        }
        return CWindowWnd::HandleWindowMessage(message, wParam, lParam);
    }
    std::vector<MSG> seen;
};

TEST_F(HostKeyTest, ControlMessagesAreReflectedToTheControlThatSentThem)
{
    ReflectionTarget control;
    ASSERT_NE(nullptr, control.CreateNative(window.Handle(), L"", WS_CHILD, 0, 0, 0, 10, 10));
    // A WM_NOTIFY header naming the control as sender, with control id 7 and code 42.
    NMHDR header = {control.Handle(), 7, 42};
    const LPARAM fromControl = reinterpret_cast<LPARAM>(control.Handle());
    struct Case {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        bool handled;
        UINT reflected;
    };
    // Reflection adds 0x2000 to the message, so WM_COMMAND 0x0111 becomes 0x2111 and WM_NOTIFY
    // 0x004E becomes 0x204E; the sender comes from lParam for WM_COMMAND and the color messages,
    // and from the NMHDR for WM_NOTIFY. Without a sender, WM_COMMAND and the color message stay
    // unhandled, while WM_NOTIFY is handled but reflects nothing.
    const Case kCases[] = {
        {WM_COMMAND, MAKEWPARAM(7, BN_CLICKED), fromControl, true, 0x2111},
        {WM_COMMAND, 7, 0, false, 0}, // a menu or accelerator: no control
        {WM_NOTIFY, 7, reinterpret_cast<LPARAM>(&header), true, 0x204E},
        {WM_NOTIFY, 7, 0, true, 0},
        {WM_CTLCOLOREDIT, 0x1234, fromControl, true, 0x2133},
        {WM_CTLCOLORSTATIC, 0x1234, fromControl, true, 0x2138},
        {WM_CTLCOLORSTATIC, 0x1234, 0, false, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.message << " " << c.lParam);
        control.seen.clear();
        LRESULT result = 0;
        EXPECT_EQ(c.handled, host.RouteWindowMessage(c.message, c.wParam, c.lParam, result));
        if (c.reflected == 0) {
            EXPECT_TRUE(control.seen.empty());
            continue;
        }
        ASSERT_EQ(1u, control.seen.size());
        EXPECT_EQ(c.reflected, control.seen[0].message);
        EXPECT_EQ(c.wParam, control.seen[0].wParam);
        EXPECT_EQ(c.lParam, control.seen[0].lParam);
        // The control's answer, the reflected message plus 1, becomes the routed result.
        EXPECT_EQ(static_cast<LRESULT>(c.reflected + 1), result);
    }
    ::DestroyWindow(control.Handle());
}

// Closing a popup owned by another window must end the hover, the press, the focus and the tooltip
// as the window goes, and leave the keyboard focus with the owner.
TEST(HostCloseTest, ClosingLetsGoOfHoverPressFocusAndTooltipAndGivesTheOwnerTheFocus)
{
    FakeInput input;
    InputEnvironmentScope inputScope{input};
    ViewHost ownerHost; // never attached: the owner is a plain window
    HostTestWindow owner{ownerHost};
    ASSERT_NE(nullptr, owner.Create(400, 40, 100, 100));
    ViewHost host;
    HostTestWindow window{host};
    // The popup is owned by owner's window, which is where the keyboard focus must go when it
    // closes.
    const HWND hwnd = window.Create(40, 40, 320, 240, owner.Handle());
    ASSERT_NE(nullptr, hwnd);
    host.AttachWindow(hwnd);
    auto* root = new ProbeContainer(L"root", RECT{0, 0, 300, 200});
    ProbeView* hovered = root->Add(new ProbeView(L"hovered", RECT{10, 10, 110, 90}));
    ProbeView* pressed = root->Add(new ProbeView(L"pressed", RECT{120, 10, 220, 90}, ViewFlagTabStop));
    hovered->SetTooltipText(L"gain");
    ASSERT_TRUE(host.AttachRoot(Owned(root)));
    ::SetForegroundWindow(hwnd);
    ::SendMessageW(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(50, 50));
    ::SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(150, 50));
    // By now hovered is the hover view, and pressed holds the press and the focus.
    ASSERT_TRUE(host.ShowTooltipFor(hovered));
    const HWND tooltip = host.TooltipWindow();
    ASSERT_EQ(hwnd, ::GetActiveWindow());
    ASSERT_EQ(pressed, host.FocusView());

    // Not handled: the default processing destroys the window.
    ::SendMessageW(hwnd, WM_CLOSE, 0, 0);
    EXPECT_FALSE(::IsWindow(hwnd));
    // hovered was left and pressed released exactly once while the window went.
    EXPECT_EQ(1, hovered->CountOf(ViewEventKind::PointerLeft));
    EXPECT_EQ(1, pressed->CountOf(ViewEventKind::PrimaryReleased));
    // The button never went up: the press is reported lost, so nothing acts on it.
    ASSERT_NE(nullptr, pressed->LastOf(ViewEventKind::PrimaryReleased));
    // kPressLostWParam marks a release the button never made.
    EXPECT_EQ(kPressLostWParam, pressed->LastOf(ViewEventKind::PrimaryReleased)->wParam);
    EXPECT_EQ(1, pressed->CountOf(ViewEventKind::FocusLost));
    EXPECT_EQ(nullptr, host.FocusView());
    // The owner gets the keyboard focus back.
    EXPECT_EQ(owner.Handle(), ::GetFocus());
    EXPECT_FALSE(::IsWindow(tooltip));
    EXPECT_EQ(nullptr, host.TooltipWindow());
}

// Takes every message it sees and, the first time, runs `onFirst`.
class CountingFilter : public IMessageFilterUI {
public:
    LRESULT FilterMessage(UINT, WPARAM, LPARAM, bool& handled) override
    {
        handled = false;
        // onFirst runs only on the first call, so a host can be destroyed in the middle of one
        // FilterLoopMessage pass.
        if (++seen == 1 && onFirst)
            onFirst();
        return 0;
    }
    int seen = 0;
    std::function<void()> onFirst;
};

// A host and its window together, so one reset destroys both.
struct HostOnWindow {
    ViewHost host;
    HostTestWindow window{host};
};

// The outer host is on a popup, the inner host on a child of it, and the edit is a child of the
// inner window, so both hosts contain it. The bystander host, created between them, is destroyed
// by the inner filter while FilterLoopMessage is going through the hosts.
TEST(HostLoopFilterTest, EachHostSeesAChildsKeyOnceEvenWhenAFilterDestroysHosts)
{
    // The outer host on a popup and the inner one on a child window of it both contain the
    // edit; a third host on a window of its own is made between them.
    ViewHost outerHost;
    HostTestWindow outerWindow{outerHost};
    ASSERT_NE(nullptr, outerWindow.Create());
    outerHost.AttachWindow(outerWindow.Handle());
    auto bystander = std::make_unique<HostOnWindow>();
    ASSERT_NE(nullptr, bystander->window.Create(400, 40, 50, 50));
    bystander->host.AttachWindow(bystander->window.Handle());
    ViewHost innerHost;
    HostTestWindow innerWindow{innerHost};
    ASSERT_NE(nullptr, innerWindow.CreateChild(outerWindow.Handle(), 0, 0, 200, 100));
    innerHost.AttachWindow(innerWindow.Handle());
    HWND edit = ::CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, innerWindow.Handle(), nullptr,
                                  nullptr, nullptr);
    ASSERT_NE(nullptr, edit);

    CountingFilter outerFilter;
    CountingFilter innerFilter;
    outerHost.AddLoopFilter(&outerFilter);
    innerHost.AddLoopFilter(&innerFilter);
    // The inner host, made last, is asked first; its filter destroys the host made before it.
    innerFilter.onFirst = [&] { bystander.reset(); };
    MSG key = {edit, WM_KEYDOWN, 'A', 0, 0, {}};
    // Neither filter took the key, so the hook returns false, and each host's filter still ran
    // exactly once although the set of hosts changed mid-pass.
    EXPECT_FALSE(ViewHost::FilterLoopMessage(&key));
    EXPECT_EQ(1, innerFilter.seen);
    EXPECT_EQ(1, outerFilter.seen);

    // A second key after the bystander is gone checks that each remaining host is still asked just
    // once.
    MSG again = {edit, WM_KEYDOWN, 'B', 0, 0, {}};
    EXPECT_FALSE(ViewHost::FilterLoopMessage(&again));
    EXPECT_EQ(2, innerFilter.seen);
    EXPECT_EQ(2, outerFilter.seen);
    innerHost.RemoveLoopFilter(&innerFilter);
    outerHost.RemoveLoopFilter(&outerFilter);
    ::DestroyWindow(edit);
}

} // namespace
