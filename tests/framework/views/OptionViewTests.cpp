// Options and check boxes on a real window: toggling alone, groups in which only the newly
// selected member reports, and the group table kept free of options that are gone.

#include "framework/views/CheckBoxView.h"
#include "framework/views/OptionView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/portable/PtrArray.h"
#include "tests/framework/views/ControlViewFixture.h"

using namespace DIDizozodor;
using HostTest::ControlViewTest;

namespace {

using Heard = std::vector<std::pair<std::wstring, BaseView*>>;

// Three options of group "mode" side by side, and a stand-alone one below them.
class OptionTest : public ControlViewTest {
protected:
    void SetUp() override
    {
        ControlViewTest::SetUp();
        for (int i = 0; i < 3; ++i) {
            mode[i] = Add(new OptionView, RECT{10 + 90 * i, 10, 90 + 90 * i, 60});
            mode[i]->ApplyAttribute(L"group", L"mode");
        }
        alone = Add(new CheckBoxView, RECT{10, 100, 90, 150});
        Attach();
    }

    // Clicks the view's middle with the mouse.
    void Click(BaseView* view)
    {
        const RECT& b = view->GetBounds();
        Press((b.left + b.right) / 2, (b.top + b.bottom) / 2);
        Release((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    }

    Heard HeardInOrder() const
    {
        Heard heard;
        for (const HostTest::HeardNotification& h : log.heard) {
            if (h.kind == L"click" || h.kind == L"selectchanged")
                heard.emplace_back(h.kind, h.source);
        }
        return heard;
    }

    int MembersOf(const wchar_t* group)
    {
        PtrArray* members = host.OptionGroupMembers(group);
        return members != nullptr ? members->Size() : 0;
    }

    OptionView* mode[3] = {};
    CheckBoxView* alone = nullptr;
};

TEST_F(OptionTest, InAGroupOnlyTheNewlySelectedMemberReports)
{
    ASSERT_EQ(3, MembersOf(L"mode"));
    Click(mode[0]);
    log.Clear();
    Click(mode[1]);
    EXPECT_EQ((Heard{{L"click", mode[1]}, {L"selectchanged", mode[1]}}), HeardInOrder());
    EXPECT_FALSE(mode[0]->QuerySelected());
    EXPECT_TRUE(mode[1]->QuerySelected());
    EXPECT_FALSE(mode[2]->QuerySelected());

    // Selecting the selected member again clicks and changes nothing.
    log.Clear();
    Click(mode[1]);
    EXPECT_EQ((Heard{{L"click", mode[1]}}), HeardInOrder());
    EXPECT_TRUE(mode[1]->QuerySelected());

    // Deselecting a grouped member directly reports nothing; selecting it does.
    log.Clear();
    mode[1]->SetSelected(false, true);
    mode[2]->SetSelected(true, true);
    EXPECT_EQ((Heard{{L"selectchanged", mode[2]}}), HeardInOrder());
    EXPECT_EQ(StateSelected, mode[2]->InteractionStateBits() & StateSelected);
    EXPECT_EQ(0u, mode[1]->InteractionStateBits() & StateSelected);
}

TEST_F(OptionTest, AloneItTogglesAndReportsEachChange)
{
    for (bool expected : {true, false, true}) {
        log.Clear();
        Click(alone);
        EXPECT_EQ(expected, alone->QuerySelected());
        EXPECT_EQ((Heard{{L"click", alone}, {L"selectchanged", alone}}), HeardInOrder());
    }
    // Space activates it as it does a button.
    log.Clear();
    host.SetFocusView(alone, false);
    Key(VK_SPACE);
    EXPECT_FALSE(alone->QuerySelected());
    EXPECT_EQ(1, log.CountOf(L"selectchanged"));
    // Without notify the change is silent.
    log.Clear();
    alone->SetSelected(true, false);
    EXPECT_TRUE(alone->QuerySelected());
    EXPECT_EQ(0, log.CountOf(L"selectchanged"));
}

TEST_F(OptionTest, TheSelectedAttributeReportsWhileAttached)
{
    mode[2]->ApplyAttribute(L"selected", L"true");
    EXPECT_EQ((Heard{{L"selectchanged", mode[2]}}), HeardInOrder());
    auto* detached = new OptionView;
    detached->ApplyAttribute(L"selected", L"true");
    EXPECT_TRUE(detached->QuerySelected());
    EXPECT_EQ(1, log.CountOf(L"selectchanged"));
    delete detached;
}

TEST_F(OptionTest, DisablingKeepsOnlyTheSelection)
{
    Click(mode[0]);
    Dispatch(mode[0], ViewEventKind::PointerEntered);
    mode[0]->SetEnabledState(false);
    EXPECT_EQ(StateSelected, mode[0]->InteractionStateBits());
    mode[1]->SetEnabledState(false);
    EXPECT_EQ(0u, mode[1]->InteractionStateBits());
    // A disabled option cannot be selected by the mouse.
    log.Clear();
    Click(mode[1]);
    EXPECT_FALSE(mode[1]->QuerySelected());
    EXPECT_TRUE(HeardInOrder().empty());
}

TEST_F(OptionTest, AGroupNobodyJoinedIsNoList)
{
    // Named while detached and attached without initialisation: the group has no list.
    auto* late = new OptionView;
    late->ApplyAttribute(L"group", L"late");
    late->SetBounds(RECT{200, 100, 280, 150}, false);
    late->AttachHost(&host, root, false);
    ASSERT_EQ(nullptr, host.OptionGroupMembers(L"late"));
    late->SetSelected(true, true);
    EXPECT_TRUE(late->QuerySelected());
    EXPECT_EQ((Heard{{L"selectchanged", late}}), HeardInOrder());
    delete late;
}

TEST_F(OptionTest, AnOptionLeavesItsGroupWhenItChangesGroupOrHostOrDies)
{
    mode[0]->AssignGroup(L"other");
    EXPECT_EQ(2, MembersOf(L"mode"));
    EXPECT_EQ(1, MembersOf(L"other"));
    mode[0]->AssignGroup(nullptr);
    EXPECT_EQ(0, MembersOf(L"other"));
    EXPECT_TRUE(mode[0]->GroupName().IsBlank());
    mode[0]->AssignGroup(L"mode");
    EXPECT_EQ(3, MembersOf(L"mode"));

    // Detached, then freed while detached: the group no longer lists it, so the next
    // selection in the group touches only live members.
    auto* leaving = new OptionView;
    leaving->ApplyAttribute(L"group", L"mode");
    leaving->AttachHost(&host, root, true);
    leaving->SetSelected(true, false);
    ASSERT_EQ(4, MembersOf(L"mode"));
    leaving->AttachHost(nullptr, nullptr, false);
    EXPECT_EQ(3, MembersOf(L"mode"));
    delete leaving;
    mode[1]->SetSelected(true, true);
    EXPECT_TRUE(mode[1]->QuerySelected());

    // Moved to another host: it leaves the first host's group and joins the second's.
    ViewHost other;
    auto* moving = new OptionView;
    moving->ApplyAttribute(L"group", L"mode");
    moving->AttachHost(&host, root, true);
    ASSERT_EQ(4, MembersOf(L"mode"));
    moving->AttachHost(&other, nullptr, true);
    EXPECT_EQ(3, MembersOf(L"mode"));
    PtrArray* theirs = other.OptionGroupMembers(L"mode");
    ASSERT_NE(nullptr, theirs);
    EXPECT_EQ(1, theirs->Size());
    delete moving;
    EXPECT_EQ(nullptr, other.OptionGroupMembers(L"mode"));
}

TEST_F(OptionTest, CheckBoxesAndOptionsAnswerTheirNames)
{
    EXPECT_STREQ(L"OptionView", mode[0]->GetTypeName());
    EXPECT_EQ(mode[0], mode[0]->QueryViewInterface(L"Option"));
    EXPECT_EQ(mode[0], mode[0]->QueryViewInterface(L"Button"));
    EXPECT_EQ(nullptr, mode[0]->QueryViewInterface(L"CheckBox"));
    EXPECT_STREQ(L"CheckBoxView", alone->GetTypeName());
    EXPECT_EQ(alone, alone->QueryViewInterface(L"CheckBox"));
    EXPECT_EQ(static_cast<OptionView*>(alone), alone->QueryViewInterface(L"Option"));
}

} // namespace
