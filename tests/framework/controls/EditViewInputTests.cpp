// The edit field under real keys and a real pointer: Tab into it, typing, Return, Escape,
// read-only and limits, password fields that copy nothing, the keyboard's context menu, the
// I-beam and presses that place the caret, and the focus going to another window and back.
// Each test waits for the notification or state its input ends with.

#include "framework/controls/EditView.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/controls/CEditWnd.h"
#include "framework/views/IMessageFilterUI.h"
#include "tests/framework/controls/EditFieldFixture.h"

using namespace DIDizozodor;
using namespace HostTest;

namespace {

constexpr wchar_t kReturn[] = L"return";
constexpr wchar_t kChanged[] = L"textchanged";

// Keeps the keys the message loop's filters see.
class KeySpy : public IMessageFilterUI {
public:
    LRESULT FilterMessage(UINT message, WPARAM wParam, LPARAM, bool&) override
    {
        if (message == WM_KEYDOWN)
            keys.push_back(static_cast<UINT>(wParam));
        return 0;
    }
    std::vector<UINT> keys;
};

TEST_F(EditFieldTest, TabOpensTheFieldTypingReportsEachChangeAndReturnIsTheViews)
{
    host.SetFocusView(before);
    RealKeyboard tab;
    ASSERT_TRUE(tab.Key(L"Tab", {VK_TAB}).Send());
    ASSERT_TRUE(PumpLoopUntil([&] { return edit->GetNativeHandle() != nullptr && ::GetFocus() == edit->GetNativeHandle(); }));
    EXPECT_EQ(edit, host.FocusView());
    RealKeyboard typing;
    ASSERT_TRUE(typing.Type(L"hello").Key(L"Return", {VK_RETURN}).Send());
    ASSERT_TRUE(PumpLoopUntil([&] { return Heard(kReturn); }));
    EXPECT_STREQ(L"hello", edit->GetViewText().Text());
    EXPECT_EQ(L"hello", NativeText(edit->GetNativeHandle()));
    EXPECT_EQ(5, log.CountOf(kChanged));
    EXPECT_EQ((std::vector<std::wstring>{kChanged, kChanged, kChanged, kChanged, kChanged, kReturn}), log.Kinds());
    // Tab goes on from the field to the next tab stop, and the field closes.
    ASSERT_TRUE(tab.Key(L"Tab", {VK_TAB}).Send());
    ASSERT_TRUE(PumpLoopUntil([&] { return host.FocusView() == after && edit->GetNativeHandle() == nullptr; }));
    EXPECT_STREQ(L"hello", edit->GetViewText().Text());
}

TEST_F(EditFieldTest, EscapeInTheFieldReachesTheWindowsKeysAndKeepsTheText)
{
    KeySpy spy;
    ASSERT_TRUE(host.AddLoopFilter(&spy));
    edit->SetViewText(L"kept");
    ASSERT_TRUE(OpenField(edit));
    RealKeyboard escape;
    ASSERT_TRUE(escape.Key(L"Escape", {VK_ESCAPE}).Send());
    ASSERT_TRUE(PumpLoopUntil([&] { return !spy.keys.empty(); }));
    EXPECT_EQ(std::vector<UINT>{VK_ESCAPE}, spy.keys);
    EXPECT_STREQ(L"kept", edit->GetViewText().Text());
    host.RemoveLoopFilter(&spy);
}

TEST_F(EditFieldTest, ReadOnlyFieldsAndLimitsKeepWhatTheyMust)
{
    struct Case {
        const wchar_t* attributes;
        const wchar_t* typed;
        const wchar_t* text;
        int changes;
    };
    const Case kCases[] = {
        {L"readonly=\"true\"", L"abc", L"start", 0},
        {L"readonly=\"false\" maxchar=\"7\"", L"abcdef", L"startab", 2},
        {L"maxchar=\"255\" numberonly=\"true\"", L"a1b2", L"start12", 2},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.attributes);
        host.SetFocusView(nullptr);
        ASSERT_TRUE(PumpLoopUntil([&] { return edit->GetNativeHandle() == nullptr; }));
        edit->ApplyAttributePairs(c.attributes);
        edit->SetViewText(L"start");
        ASSERT_TRUE(OpenField(edit));
        log.Clear();
        RealKeyboard typing;
        ASSERT_TRUE(typing.Type(c.typed).Key(L"Return", {VK_RETURN}).Send());
        ASSERT_TRUE(PumpLoopUntil([&] { return Heard(kReturn); }));
        EXPECT_STREQ(c.text, edit->GetViewText().Text());
        EXPECT_EQ(c.changes, log.CountOf(kChanged));
    }
}

TEST_F(EditFieldTest, APasswordFieldCopiesNothing)
{
    ASSERT_TRUE(SetClipboard(window.Handle(), L"before"));
    secret->SetViewText(L"secret");
    secret->SetSelectAllOnFocus(true);
    ASSERT_TRUE(OpenField(secret));
    EXPECT_EQ((std::pair<DWORD, DWORD>{0, 6}), NativeSelection(secret->GetNativeHandle()));
    // The typed x replaces the selection: its change marks that the copy and cut before it
    // were handled.
    RealKeyboard keys;
    ASSERT_TRUE(keys.Key(L"ctrl+c", {VK_CONTROL, 'C'}).Key(L"ctrl+x", {VK_CONTROL, 'X'}).Type(L"x").Send());
    ASSERT_TRUE(PumpLoopUntil([&] { return Heard(kChanged); }));
    EXPECT_EQ(L"before", Clipboard(window.Handle()));
    EXPECT_STREQ(L"x", secret->GetViewText().Text());
}

TEST_F(EditFieldTest, TheKeyboardsContextMenuSelectsAllAndCopies)
{
    edit->SetViewText(L"hello");
    ASSERT_TRUE(OpenField(edit));
    ASSERT_EQ((std::pair<DWORD, DWORD>{5, 5}), NativeSelection(edit->GetNativeHandle()));
    // Shift+F10 and "Select all" from the menu; then the menu key and "Copy".
    RealKeyboard keys;
    ASSERT_TRUE(keys.Key(L"shift+F10", {VK_SHIFT, VK_F10}).Key(L"a", {'A'}).Send());
    ASSERT_TRUE(PumpLoopUntil([&] { return NativeSelection(edit->GetNativeHandle()) == std::pair<DWORD, DWORD>{0, 5}; }));
    ASSERT_TRUE(SetClipboard(window.Handle(), L"before"));
    ASSERT_TRUE(keys.Key(L"Menu", {VK_APPS}).Key(L"c", {'C'}).Send());
    ASSERT_TRUE(PumpLoopUntil([&] { return Clipboard(window.Handle()) == L"hello"; }));
    EXPECT_STREQ(L"hello", edit->GetViewText().Text());
}

TEST_F(EditFieldTest, TypingCanBeUndoneWhileTheFieldStaysOpen)
{
    edit->SetViewText(L"start");
    ASSERT_TRUE(OpenField(edit));
    RealKeyboard keys;
    ASSERT_TRUE(keys.Type(L"xy").Send());
    ASSERT_TRUE(PumpLoopUntil([&] { return std::wstring(edit->GetViewText().Text()) == L"startxy"; }));
    // Text set from code that is already there leaves the field, and its undo, alone.
    edit->SetViewText(L"startxy");
    ASSERT_TRUE(keys.Key(L"ctrl+z", {VK_CONTROL, 'Z'}).Send());
    ASSERT_TRUE(PumpLoopUntil([&] { return std::wstring(edit->GetViewText().Text()) == L"start"; }));
    EXPECT_EQ(L"start", NativeText(edit->GetNativeHandle()));
}

TEST_F(EditFieldTest, AResizedWindowOpensTheFieldAgainAtItsPlace)
{
    ASSERT_TRUE(OpenField(edit));
    ::SetWindowPos(window.Handle(), nullptr, 0, 0, 320, 220, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_TRUE(PumpLoopUntil([&] { return edit->GetNativeHandle() != nullptr && ::GetFocus() == edit->GetNativeHandle(); }));
    EXPECT_EQ(edit, host.FocusView());
    log.Clear();
    RealKeyboard keys;
    ASSERT_TRUE(keys.Type(L"q").Send());
    ASSERT_TRUE(PumpLoopUntil([&] { return Heard(kChanged); }));
    EXPECT_STREQ(L"q", edit->GetViewText().Text());
}

TEST_F(EditFieldTest, AFieldIsATabStopWithTheIBeamWhileEnabled)
{
    EXPECT_EQ(ViewFlagTabStop | ViewFlagSetCursor, edit->GetViewFlags());
    ASSERT_TRUE(RealPointer().MoveTo(Screen(100, 65)).Send());
    const HCURSOR beam = ::LoadCursorW(nullptr, IDC_IBEAM);
    ASSERT_TRUE(PumpLoopUntil([&] { return ::GetCursor() == beam; }));
    edit->SetEnabledState(false);
    EXPECT_EQ(0u, edit->GetViewFlags());
}

TEST_F(EditFieldTest, APressPlacesTheCaretAndLeavesNoPressWithTheHost)
{
    edit->SetViewText(L"hello world");
    // Left of the text: the field opens and the caret goes to the start.
    ASSERT_TRUE(RealPointer().MoveTo(Screen(15, 65)).Press().Release().Send());
    ASSERT_TRUE(PumpLoopUntil([&] { return edit->GetNativeHandle() != nullptr && ::GetFocus() == edit->GetNativeHandle(); }));
    ASSERT_TRUE(PumpLoopUntil([&] { return NativeSelection(edit->GetNativeHandle()).first == 0; }));
    EXPECT_EQ(nullptr, host.PressedView());
    // The host's hover follows the pointer again.
    ASSERT_TRUE(RealPointer().MoveTo(Screen(30, 110)).Send());
    ASSERT_TRUE(PumpLoopUntil([&] { return host.HoverView() == after; }));
}

TEST_F(EditFieldTest, ASecondaryPressOpensTheFieldWithoutADragSelection)
{
    edit->SetViewText(L"hello world");
    // On the view's padding, left of where the field opens, so that the release brings no
    // context menu from the field.
    ASSERT_TRUE(RealPointer().MoveTo(Screen(11, 65)).PressSecondary().ReleaseSecondary().Send());
    ASSERT_TRUE(PumpLoopUntil([&] { return edit->GetNativeHandle() != nullptr; }));
    const HWND field = edit->GetNativeHandle();
    const auto opened = NativeSelection(field);
    // Moving across the text with no button held selects nothing.
    ASSERT_TRUE(RealPointer().MoveTo(Screen(150, 65)).MoveTo(Screen(30, 110)).Send());
    ASSERT_TRUE(PumpLoopUntil([&] { return host.HoverView() == after; }));
    EXPECT_EQ(opened, NativeSelection(field));
    EXPECT_EQ(opened.first, opened.second);
    EXPECT_NE(field, ::GetCapture());
}

TEST_F(EditFieldTest, TheFieldComesBackWhenTheWindowGetsTheKeysBack)
{
    edit->SetViewText(L"ab");
    ASSERT_TRUE(OpenField(edit));
    struct Case {
        const char* name;
        std::function<void()> away;
        std::function<void()> back;
    };
    HWND other = ::CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 400, 400, 50, 50, nullptr, nullptr,
                                   nullptr, nullptr);
    ASSERT_NE(nullptr, other);
    const Case kCases[] = {
        {"minimised and restored", [&] { ::ShowWindow(window.Handle(), SW_MINIMIZE); },
         [&] {
             ::ShowWindow(window.Handle(), SW_RESTORE);
             ::SetForegroundWindow(window.Handle());
         }},
        {"another window active and back", [&] { ::SetForegroundWindow(other); ::SetFocus(other); },
         [&] { ::SetForegroundWindow(window.Handle()); }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        c.away();
        ASSERT_TRUE(PumpLoopUntil([&] { return edit->GetNativeHandle() == nullptr; }));
        EXPECT_EQ(edit, host.FocusView());
        c.back();
        ASSERT_TRUE(PumpLoopUntil([&] { return edit->GetNativeHandle() != nullptr && ::GetFocus() == edit->GetNativeHandle(); }));
    }
    log.Clear();
    RealKeyboard typing;
    ASSERT_TRUE(typing.Type(L"c").Send());
    ASSERT_TRUE(PumpLoopUntil([&] { return Heard(kChanged); }));
    EXPECT_STREQ(L"abc", edit->GetViewText().Text());
    ::DestroyWindow(other);
}

} // namespace
