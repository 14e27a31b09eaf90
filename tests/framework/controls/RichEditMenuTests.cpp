// The rich edit view's context menu from the keyboard, and the input method kept out of
// password fields.

#include "framework/controls/RichEditView.h"

#include <gtest/gtest.h>

#include <imm.h>

#include <string>

#include "tests/framework/controls/RichEditFixture.h"

using namespace DIDizozodor;
using namespace HostTest;

namespace {

std::pair<LONG, LONG> Selection(RichEditView& view)
{
    CHARRANGE range = {};
    LRESULT result = 0;
    view.SendToTextServices(EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range), &result);
    return {range.cpMin, range.cpMax};
}

bool WindowHasInputContext(HWND window)
{
    const HIMC context = ::ImmGetContext(window);
    if (context == nullptr)
        return false;
    ::ImmReleaseContext(window, context);
    return true;
}

} // namespace

TEST_F(RichEditTest, TheKeyboardsContextMenuSelectsAllAndCopies)
{
    ASSERT_TRUE(SetClipboard(window.Handle(), L"before"));
    rich->SetViewText(L"hello");
    ASSERT_TRUE(FocusRich());
    rich->SelectRange(2, 2);
    RealKeyboard selectAll;
    ASSERT_TRUE(KeysThenReturn(selectAll.Key(L"shift+F10", {VK_SHIFT, VK_F10}).Key(L"a", {'A'})));
    // All of it; the text services may count the closing paragraph mark in.
    EXPECT_EQ(0, Selection(*rich).first);
    EXPECT_LE(5, Selection(*rich).second);
    RealKeyboard copy;
    ASSERT_TRUE(KeysThenReturn(copy.Key(L"shift+F10", {VK_SHIFT, VK_F10}).Key(L"c", {'C'})));
    EXPECT_EQ(L"hello", Clipboard(window.Handle()));
    EXPECT_EQ(L"hello", Text());
    EXPECT_EQ(0, log.CountOf(kRichChanged));
}

class RichPasswordMenuTest : public RichEditTest {
protected:
    RichPasswordMenuTest() { attributes = L"password=\"true\" wantreturn=\"false\""; }
};

TEST_F(RichPasswordMenuTest, ThePasswordsMenuCopiesNothingAndTheInputMethodStaysOff)
{
    const bool hadContext = WindowHasInputContext(window.Handle());
    ASSERT_TRUE(SetClipboard(window.Handle(), L"before"));
    rich->SetViewText(L"secret");
    ASSERT_TRUE(FocusRich());
    rich->SelectRange(0, -1);
    EXPECT_FALSE(WindowHasInputContext(window.Handle()));
    RealKeyboard copy;
    // Copy is greyed out: its key leaves the menu open until Escape.
    ASSERT_TRUE(KeysThenReturn(copy.Key(L"shift+F10", {VK_SHIFT, VK_F10}).Key(L"c", {'C'}).Key(L"Escape", {VK_ESCAPE})));
    EXPECT_EQ(L"before", Clipboard(window.Handle()));
    EXPECT_EQ(L"secret", Text());
    host.SetFocusView(before);
    EXPECT_EQ(hadContext, WindowHasInputContext(window.Handle()));
}
