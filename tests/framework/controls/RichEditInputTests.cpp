// The rich edit view under real keys and a real pointer: typing, "textchanged" and "return",
// text from code, the length limit, password fields that copy nothing, the window's system
// keys, and the pointer's capture and hover. Each test waits for the notification or state
// its input ends with.

#include "framework/controls/RichEditView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/controls/CTxtWinHost.h"
#include "framework/controls/ControlTags.h"
#include "framework/core/OwnedHandle.h"
#include "framework/views/IMessageFilterUI.h"
#include "framework/views/XMLLayoutBuilder.h"
#include "tests/framework/controls/RichEditFixture.h"

using namespace DIDizozodor;
using namespace HostTest;

namespace {

// Keeps the system commands the window is asked for, and refuses them so that the window
// stays.
class SystemCommandSpy : public IMessageFilterUI {
public:
    // Messages other than WM_SYSCOMMAND pass through with handled left as it was. The low four
    // bits of wParam are masked off because Windows uses them internally, which leaves the bare
    // SC_ command.
    LRESULT FilterMessage(UINT message, WPARAM wParam, LPARAM, bool& handled) override
    {
        if (message != WM_SYSCOMMAND)
            return 0;
        commands.push_back(static_cast<UINT>(wParam & 0xFFF0));
        // Marking the command handled is what keeps it from the window.
        handled = true;
        return 0;
    }
    // Commands are kept in the order they arrive; the test reads the first one.
    std::vector<UINT> commands;
};

} // namespace

// The five letters raise five textchanged notifications, one per letter. Return is refused under
// wantreturn false, so it raises the return notification and adds nothing to the text.
TEST_F(RichEditTest, TypingRaisesOneChangePerKeyAndAReturnWithoutChangingTheText)
{
    ASSERT_TRUE(FocusRich());
    RealKeyboard keys;
    ASSERT_TRUE(KeysThenReturn(keys.Type(L"hello")));
    EXPECT_EQ(L"hello", Text());
    EXPECT_EQ((std::vector<std::wstring>{kRichChanged, kRichChanged, kRichChanged, kRichChanged, kRichChanged,
                                         kRichReturn}),
              log.Kinds());
}

TEST_F(RichEditTest, ReturnBreaksTheLineOnlyWhereTheViewWantsIt)
{
    struct Case {
        const wchar_t* attributes;
        const wchar_t* xName;
        std::vector<WORD> keys;
        const wchar_t* text;
        int returns;
    };
    // The first two cases send a Return the view does not want, so it raises a return. In the
    // third, plain Return is wanted and splits "ab" at the caret into "a\r\nb".
    const Case kCases[] = {
        {L"wantreturn=\"false\"", L"Return", {VK_RETURN}, L"ab", 1},
        {L"wantreturn=\"true\" wantctrlreturn=\"false\"", L"ctrl+Return", {VK_CONTROL, VK_RETURN}, L"ab", 1},
        {L"wantreturn=\"true\" wantctrlreturn=\"false\"", L"Return", {VK_RETURN}, L"a\r\nb", 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.attributes);
        SCOPED_TRACE(c.xName);
        // The keys of the case before are all up.
        ASSERT_TRUE(PumpLoopUntil([] { return ::GetKeyState(VK_CONTROL) >= 0 && ::GetKeyState(VK_RETURN) >= 0; }));
        rich->ApplyAttributePairs(c.attributes);
        rich->SetViewText(L"ab");
        ASSERT_TRUE(FocusRich());
        // Putting the caret between a and b places any line break the case inserts in the middle
        // of the text.
        rich->SelectRange(1, 1);
        log.Clear();
        RealKeyboard keys;
        ASSERT_TRUE(keys.Key(c.xName, c.keys).Send());
        // A refused Return ends with a notification that can be waited on. An accepted one raises
        // no return, so the wait is on the text instead.
        if (c.returns > 0)
            ASSERT_TRUE(PumpLoopUntil([&] { return log.CountOf(kRichReturn) == c.returns; }));
        else
            ASSERT_TRUE(PumpLoopUntil([&] { return Text() == c.text; })) << testing::PrintToString(Text()) << " returns " << log.CountOf(kRichReturn);
        EXPECT_EQ(c.text, Text());
        EXPECT_EQ(c.returns, log.CountOf(kRichReturn));
    }
}

TEST_F(RichEditTest, TextFromCodeComesBackAsItWasSetAndRaisesNoChange)
{
    // The texts cover the empty string, CRLF pairs including a blank line, a tab, and characters
    // outside ASCII.
    const wchar_t* const kTexts[] = {L"", L"one line", L"a\r\nb\r\n\r\nc", L"tab\there", L"\u00e9t\u00e9 \u65e5\u672c"};
    for (const wchar_t* text : kTexts) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(text)));
        rich->SetViewText(text);
        EXPECT_EQ(text, Text());
    }
    // Pumping first gives any posted textchanged a chance to arrive before the count is checked.
    PumpMessages();
    EXPECT_EQ(0, log.CountOf(kRichChanged));
}

TEST_F(RichEditTest, TheLengthLimitHoldsForTypingAndForTextFromCode)
{
    rich->SetMaxLength(5);
    struct Case {
        const wchar_t* set;
        const wchar_t* kept;
    };
    // Text set from code is cut to the limit. A line break counts as one character, so "ab\r\ncd"
    // is a, b, the break, c and d: five characters. In "abcd\r\nx" the x is the one that is
    // dropped.
    const Case kCases[] = {{L"abcdefgh", L"abcde"}, {L"abc", L"abc"}, {L"ab\r\ncdef", L"ab\r\ncd"}, {L"abcd\r\nx", L"abcd\r\n"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.set)));
        rich->SetViewText(c.set);
        EXPECT_EQ(c.kept, Text());
        EXPECT_LE(rich->TextLength(GTL_DEFAULT), 5);
    }
    rich->SetViewText(L"abc");
    ASSERT_TRUE(FocusRich());
    rich->SelectRange(3, 3);
    RealKeyboard keys;
    // From "abc" only two of the four typed letters fit; z and w are refused.
    ASSERT_TRUE(KeysThenReturn(keys.Type(L"xyzw")));
    EXPECT_EQ(L"abcxy", Text());
    EXPECT_EQ(5, rich->TextLength(GTL_DEFAULT));
}

class RichPasswordTest : public RichEditTest {
protected:
    // The constructor runs before SetUp, so SetUp applies these attributes in place of the
    // fixture's.
    RichPasswordTest() { attributes = L"password=\"true\" wantreturn=\"false\" multiline=\"false\""; }
};

TEST_F(RichPasswordTest, APasswordShowsBulletsAndCopiesNothing)
{
    wchar_t shown = 0;
    ASSERT_EQ(S_OK, rich->TextHost()->TxGetPasswordChar(&shown));
    EXPECT_EQ(L'\u2022', shown);
    // The clipboard is filled first, so any copy or cut the password field let through would show
    // as a change.
    ASSERT_TRUE(SetClipboard(window.Handle(), L"before"));
    rich->SetViewText(L"secret");
    ASSERT_TRUE(FocusRich());
    // The whole secret is selected, so a copy or cut would have a selection to work on.
    rich->SelectRange(0, -1);
    RealKeyboard keys;
    // All four copy and cut shortcuts are sent, and the refused Return marks the end of them.
    ASSERT_TRUE(KeysThenReturn(keys.Key(L"ctrl+c", {VK_CONTROL, 'C'})
                                   .Key(L"ctrl+x", {VK_CONTROL, 'X'})
                                   .Key(L"ctrl+Insert", {VK_CONTROL, VK_INSERT})
                                   .Key(L"shift+Delete", {VK_SHIFT, VK_DELETE})));
    EXPECT_EQ(L"before", Clipboard(window.Handle()));
    EXPECT_EQ(L"secret", Text());
    LRESULT result = 0;
    // WM_COPY sent straight to the text services, and again through the view's message filter,
    // also leaves the clipboard as it was.
    EXPECT_EQ(S_OK, rich->SendToTextServices(WM_COPY, 0, 0, &result));
    bool handled = false;
    rich->FilterMessage(WM_COPY, 0, 0, handled);
    EXPECT_EQ(L"before", Clipboard(window.Handle()));
}

TEST_F(RichEditTest, SystemKeysReachTheWindowWhileTheEditorHasTheFocus)
{
    struct Case {
        const wchar_t* xName;
        std::vector<WORD> keys;
        UINT command;
    };
    // alt+F4 must reach the window as SC_CLOSE and alt+space as SC_KEYMENU.
    const Case kCases[] = {{L"alt+F4", {VK_MENU, VK_F4}, SC_CLOSE}, {L"alt+space", {VK_MENU, VK_SPACE}, SC_KEYMENU}};
    SystemCommandSpy spy;
    ASSERT_TRUE(host.AddWindowFilter(&spy));
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.xName);
        ASSERT_TRUE(FocusRich());
        spy.commands.clear();
        RealKeyboard keys;
        ASSERT_TRUE(keys.Key(c.xName, c.keys).Send());
        ASSERT_TRUE(PumpLoopUntil([&] { return !spy.commands.empty(); }));
        EXPECT_EQ(c.command, spy.commands.front());
    }
    // The spy lives on this test's stack, so it is taken out of the host before the host outlives
    // it.
    host.RemoveWindowFilter(&spy);
    // The system keys type nothing into the editor.
    EXPECT_EQ(L"", Text());
}

TEST_F(RichEditTest, ALostCaptureEndsTheDragAndMovesReachTheHostsHover)
{
    rich->SetViewText(L"some text to select");
    RealPointer pointer;
    // (30,60) lies inside the rich edit's bounds, so hovering there makes the view the host's
    // hover view.
    ASSERT_TRUE(pointer.MoveTo(Screen(30, 60)).Send());
    ASSERT_TRUE(PumpLoopUntil([&] { return host.HoverView() == rich; }));
    // Pressing the button and moving starts a selection drag, and the text host takes the capture
    // for it.
    ASSERT_TRUE(pointer.Press().MoveTo(Screen(80, 62)).Send());
    ASSERT_TRUE(PumpLoopUntil([&] { return rich->TextHost()->IsCaptured(); }));
    EXPECT_TRUE(rich->HasFocus());
    // Another window takes the capture while the button is still down.
    ViewHost otherHost;
    HostTestWindow otherWindow{otherHost};
    ASSERT_NE(nullptr, otherWindow.Create(400, 40, 50, 50));
    ::SetCapture(otherWindow.Handle());
    PumpMessages();
    EXPECT_FALSE(rich->TextHost()->IsCaptured());
    ::ReleaseCapture();
    ASSERT_TRUE(pointer.Release().Send());
    ASSERT_TRUE(pointer.MoveTo(Screen(30, 180)).Send());
    // (30,180) lies on the after probe, so hover moves there once the capture has gone.
    ASSERT_TRUE(PumpLoopUntil([&] { return host.HoverView() == after; }));
}

TEST_F(RichEditTest, ATimerTheTextServicesRestartKeepsRunning)
{
    CTxtWinHost* textHost = rich->TextHost();
    // Setting timer 7 again with a new interval succeeds, as does setting it once more after it is
    // killed.
    EXPECT_TRUE(textHost->TxSetTimer(7, 50));
    EXPECT_TRUE(textHost->TxSetTimer(7, 30));
    textHost->TxKillTimer(7);
    EXPECT_TRUE(textHost->TxSetTimer(7, 30));
    textHost->TxKillTimer(7);
}

TEST_F(RichEditTest, AHostKeptPastItsViewAnswersWithoutReachingIt)
{
    CTxtWinHost* textHost = rich->TextHost();
    textHost->AddRef();
    // With deferred deletion off, removing the view deletes it at once, and the AddRef alone keeps
    // the text host alive.
    root->SetDefersChildDeletion(false);
    ASSERT_TRUE(root->RemoveChild(rich));
    rich = nullptr;
    RECT area = {0, 0, 10, 10};
    POINT point = {5, 5};
    // Each call now either fails or does nothing, and none of them reaches the deleted view.
    EXPECT_FALSE(textHost->TxSetTimer(3, 10));
    textHost->TxKillTimer(3);
    textHost->TxInvalidateRect(&area, FALSE);
    textHost->TxViewChange(TRUE);
    EXPECT_FALSE(textHost->TxShowScrollBar(SB_BOTH, TRUE));
    EXPECT_FALSE(textHost->TxSetScrollRange(SB_VERT, 0, 500, TRUE));
    EXPECT_FALSE(textHost->TxSetScrollPos(SB_VERT, 10, TRUE));
    textHost->TxSetCapture(TRUE);
    textHost->TxSetFocus();
    EXPECT_FALSE(textHost->TxScreenToClient(&point));
    EXPECT_EQ(S_OK, textHost->TxNotify(EN_CHANGE, nullptr));
    EXPECT_FALSE(textHost->TxSetCaretPos(1, 1));
    // TxSetCapture took no capture for any window.
    EXPECT_EQ(nullptr, ::GetCapture());
    // Without its view's window there is no DC to measure with: sizes are taken at 96 dpi.
    GdiObject<HFONT> font(::CreateFontW(-16, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0,
                                        L"Tahoma"));
    textHost->ChangeFont(font.get());
    // 16 pixels at 96 dpi is 16 × 1440 / 96 = 240 twips.
    EXPECT_EQ(16 * 1440 / 96, textHost->DefaultCharFormat().yHeight);
    textHost->PlaceClientArea(RECT{0, 0, 96, 48});
    SIZEL extent = {};
    ASSERT_EQ(S_OK, textHost->TxGetExtent(&extent));
    // An area of 96 × 48 pixels at 96 dpi is 1 × 0.5 inches, which is 2540 × 1270 in the
    // hundredths of a millimetre the extent uses.
    EXPECT_EQ(2540, extent.cx);
    EXPECT_EQ(1270, extent.cy);
    // The release brings the count to 0, so the reference taken above was the last one.
    EXPECT_EQ(0u, textHost->Release());
    EXPECT_EQ(0, log.CountOf(kRichChanged));
}

TEST_F(RichEditTest, TabIsTextOnlyWhereTheViewWantsIt)
{
    struct Case {
        const wchar_t* attributes;
        const wchar_t* text;
        bool focusMoves;
    };
    // With wanttab true, Tab goes into the text at the caret. With it false, the text stays as it
    // was and the focus moves on to the next tab stop, the after probe.
    const Case kCases[] = {{L"wanttab=\"true\"", L"a\tb", false}, {L"wanttab=\"false\"", L"ab", true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.attributes);
        rich->ApplyAttributePairs(c.attributes);
        rich->SetViewText(L"ab");
        ASSERT_TRUE(FocusRich());
        rich->SelectRange(1, 1);
        RealKeyboard tab;
        ASSERT_TRUE(tab.Key(L"Tab", {VK_TAB}).Send());
        if (c.focusMoves)
            ASSERT_TRUE(PumpLoopUntil([&] { return host.FocusView() == after; }));
        else
            ASSERT_TRUE(PumpLoopUntil([&] { return Text() == c.text; })) << testing::PrintToString(Text());
        EXPECT_EQ(c.text, Text());
        // The release too, before the next case's Tab: a key pressed again while its release
        // is still on its way can be lost.
        EXPECT_TRUE(PumpLoopUntil([] { return ::GetKeyState(VK_TAB) >= 0; }));
    }
}

TEST_F(RichEditTest, TheRichEditTagComesWithTheControls)
{
    InstallControlTags();
    XMLLayoutBuilder builder;
    // The colour value has a space before it and still parses.
    std::unique_ptr<BaseView> view(builder.LoadLayout(L"<Window><RichEdit vscrollbar=\"true\" password=\"true\" align=\"right\" multiline=\"false\" "
        L"textcolor=\" #FF102030\" wanttab=\"false\" rich=\"false\" readonly=\"true\"/></Window>",
        nullptr, &host));
    ASSERT_NE(nullptr, view.get());
    auto* edit = static_cast<RichEditView*>(view->QueryViewInterface(L"RichEdit"));
    ASSERT_EQ(view.get(), static_cast<BaseView*>(edit));
    EXPECT_STREQ(L"RichEditView", edit->GetTypeName());
    // The bits are exactly these: multiline="false" leaves no multiline bit, and the vertical bar
    // brings both ES_DISABLENOSCROLL and WS_VSCROLL.
    EXPECT_EQ(static_cast<uint32_t>(ES_PASSWORD | ES_RIGHT | ES_READONLY | ES_DISABLENOSCROLL | WS_VSCROLL),
              edit->StyleBits());
    EXPECT_EQ(0xFF102030u, edit->TextColor());
    EXPECT_FALSE(edit->IsRichMode());
    // With wanttab false, the view answers no WantsTab interface.
    EXPECT_EQ(nullptr, edit->QueryViewInterface(L"WantsTab"));
    EXPECT_NE(nullptr, edit->GetVScrollBarView());
}
