// The native edit window's life with its view: it goes with the view however the view goes
// (deleted, replaced with the whole tree, its window destroyed), survives listeners that move
// the focus, hide or delete the view from inside its own messages, stays when the focus
// comes back before its close, and reports only what the user typed.

#include "framework/controls/EditView.h"

#include <gtest/gtest.h>

#include <cwctype>
#include <functional>
#include <memory>
#include <string>

#include "framework/controls/CEditWnd.h"
#include "framework/controls/ControlTags.h"
#include "framework/views/XMLLayoutBuilder.h"
#include "tests/framework/controls/EditFieldFixture.h"
#include "support/views/HandOver.h"

using namespace DIDizozodor;
using namespace HostTest;

namespace {

constexpr wchar_t kReturn[] = L"return";
constexpr wchar_t kChanged[] = L"textchanged";

class EditLifetimeTest : public EditFieldTest {
protected:
    // Opens the field, ends the view (or its window) with `end` and waits for the field to go.
    void ExpectFieldGoesWith(const std::function<void()>& end)
    {
        edit->SetViewText(L"text");
        ASSERT_TRUE(OpenField(edit));
        const HWND field = edit->GetNativeHandle();
        end();
        ASSERT_TRUE(PumpLoopUntil([&] { return !::IsWindow(field); }));
        EXPECT_EQ(0, host.ChildWindowCount());
    }
    // Opens the field, sends the keys, and runs `act` from the listener of the first `kind`
    // notification; the field must be gone afterwards, nothing left behind.
    void ExpectListenerMay(const wchar_t* kind, RealKeyboard& keys, const std::function<void()>& act)
    {
        ASSERT_TRUE(OpenField(edit));
        const HWND field = edit->GetNativeHandle();
        bool acted = false;
        log.onHeard = [&](const HeardNotification& h) {
            if (h.kind == kind && !acted) {
                acted = true;
                act();
            }
        };
        ASSERT_TRUE(keys.Send());
        ASSERT_TRUE(PumpLoopUntil([&] { return acted && !::IsWindow(field); }));
        log.onHeard = nullptr;
        EXPECT_EQ(0, host.ChildWindowCount());
    }
    void DeleteEdit()
    {
        root->SetDefersChildDeletion(false);
        root->RemoveChild(edit);
        edit = nullptr;
    }
    static RealKeyboard ReturnKey()
    {
        RealKeyboard keys;
        keys.Key(L"Return", {VK_RETURN});
        return keys;
    }
    static RealKeyboard TypedX()
    {
        RealKeyboard keys;
        keys.Type(L"x");
        return keys;
    }
};

TEST_F(EditLifetimeTest, TheFieldGoesWhenItsViewIsDeleted)
{
    ExpectFieldGoesWith([this] { DeleteEdit(); });
}

TEST_F(EditLifetimeTest, TheFieldGoesWhenANewRootReplacesTheTree)
{
    ExpectFieldGoesWith([this] { host.AttachRoot(Owned(new ProbeContainer(L"new", RECT{0, 0, 300, 200}))); });
}

TEST_F(EditLifetimeTest, TheFieldGoesWithTheWindowAndTheViewForgetsIt)
{
    ExpectFieldGoesWith([this] { window.Destroy(); });
    EXPECT_EQ(nullptr, edit->EditWindow());
}

TEST_F(EditLifetimeTest, AReturnListenerMayMoveTheFocus)
{
    RealKeyboard keys = ReturnKey();
    ExpectListenerMay(kReturn, keys, [this] { host.SetFocusView(after); });
    EXPECT_EQ(after, host.FocusView());
}

TEST_F(EditLifetimeTest, AChangeListenerMayHideTheView)
{
    RealKeyboard keys = TypedX();
    ExpectListenerMay(kChanged, keys, [this] { edit->SetShown(false); });
}

TEST_F(EditLifetimeTest, AReturnListenerMayDeleteTheView)
{
    RealKeyboard keys = ReturnKey();
    ExpectListenerMay(kReturn, keys, [this] { DeleteEdit(); });
}

TEST_F(EditLifetimeTest, AChangeListenerMayDeleteTheView)
{
    RealKeyboard keys = TypedX();
    ExpectListenerMay(kChanged, keys, [this] { DeleteEdit(); });
}

TEST_F(EditFieldTest, TextFromCodeRaisesNothingAndANormalisingListenerDoesNotRecurse)
{
    ASSERT_TRUE(OpenField(edit));
    edit->SetViewText(L"abc");
    EXPECT_EQ(L"abc", NativeText(edit->GetNativeHandle()));
    edit->SetViewText(L"");
    PumpMessages();
    EXPECT_EQ(0, log.CountOf(kChanged));
    // Upper case as it is typed: each key one change, the caret kept at the end.
    log.onHeard = [&](const HeardNotification& h) {
        if (h.kind == kChanged) {
            std::wstring text = edit->GetViewText().Text();
            for (wchar_t& ch : text)
                ch = static_cast<wchar_t>(std::towupper(ch));
            edit->SetViewText(text.c_str());
        }
    };
    RealKeyboard typing;
    ASSERT_TRUE(typing.Type(L"abc").Send());
    ASSERT_TRUE(PumpLoopUntil([&] { return log.CountOf(kChanged) >= 3; }));
    PumpMessages();
    log.onHeard = nullptr;
    EXPECT_EQ(3, log.CountOf(kChanged));
    EXPECT_STREQ(L"ABC", edit->GetViewText().Text());
    EXPECT_EQ(L"ABC", NativeText(edit->GetNativeHandle()));
}

TEST_F(EditFieldTest, TheFocusComingBackBeforeTheCloseKeepsTheField)
{
    ASSERT_TRUE(OpenField(edit));
    const HWND field = edit->GetNativeHandle();
    host.SetFocusView(after);
    host.SetFocusView(edit);
    ASSERT_TRUE(PumpLoopUntil([&] { return ::GetFocus() == field; }));
    PumpMessages();
    EXPECT_TRUE(::IsWindow(field));
    EXPECT_EQ(field, edit->GetNativeHandle());
    EXPECT_EQ(edit, host.FocusView());
}

TEST_F(EditFieldTest, TheEditTagComesWithTheControls)
{
    InstallControlTags();
    XMLLayoutBuilder builder;
    std::unique_ptr<BaseView> view(builder.LoadLayout(L"<Window><edit password=\"true\" maxchar=\"5\" readonly=\"true\" autoselall=\"true\" "
        L"nativebkcolor=\"#80FFFFFF\" numberonly=\"true\"/></Window>",
        nullptr, &host));
    ASSERT_NE(nullptr, view.get());
    auto* field = static_cast<EditView*>(view->QueryViewInterface(L"Edit"));
    ASSERT_EQ(view.get(), field);
    EXPECT_STREQ(L"EditView", field->GetTypeName());
    EXPECT_TRUE(field->IsPassword());
    EXPECT_EQ(5u, field->GetMaxChars());
    EXPECT_TRUE(field->IsReadOnly());
    EXPECT_TRUE(field->SelectsAllOnFocus());
    EXPECT_TRUE(field->IsNumberOnly());
    EXPECT_EQ(0x80FFFFFFu, field->GetNativeBkColor());
}

} // namespace
