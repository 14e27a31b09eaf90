/*
 * Pins the numeric values of the view flags and find flags, the texts of the view type names and
 * interface names, and the values of the view event kinds, so that changing any of them makes a
 * test fail. Each test walks a table of pairs and compares a declared constant with a literal. The
 * event test also checks that IsPointerEventKind holds exactly for the values 9 to 18.
 */
#include "framework/views/BaseView.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/views/ViewEvent.h"
#include "framework/views/ViewFlags.h"
#include "framework/views/ViewNames.h"

using namespace DIDizozodor;

// View flags and find flags are separate sets, so ViewFlagTabStop and FindVisibleOnly are both
// 0x1. FindSelfFirst is the top bit of a 32-bit value.
TEST(ViewInterface, FlagValuesAreFixed)
{
    struct Case { uint32_t flag; uint32_t value; };
    const Case kCases[] = {
        {ViewFlagTabStop, 0x1}, {ViewFlagSetCursor, 0x2}, {ViewFlagAcceptsReturn, 0x4},
        {FindVisibleOnly, 0x1}, {FindEnabledOnly, 0x2}, {FindHitTest, 0x4}, {FindUpdateTest, 0x8},
        {FindTopmostFirst, 0x10}, {FindSelfFirst, 0x80000000u},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(c.value, c.flag);
}

// Layout files, skins and other classes compare these texts, so they are part of the contract.
TEST(ViewInterface, TypeAndInterfaceNamesAreFixedTexts)
{
    // The declared texts need not match the constant names: kBaseView is "ControlUI", and
    // kListBodyView shares the text "VerticalLayout" with the vertical layout.
    struct Case { const wchar_t* declared; const wchar_t* text; };
    const Case kCases[] = {
        {ViewTypeName::kBaseView, L"ControlUI"}, {ViewTypeName::kViewContainer, L"ContainerUI"},
        {ViewTypeName::kLabelView, L"LabelView"}, {ViewTypeName::kTextView, L"TextView"},
        {ViewTypeName::kButtonView, L"ButtonView"}, {ViewTypeName::kOptionView, L"OptionView"},
        {ViewTypeName::kCheckBoxView, L"CheckBoxView"}, {ViewTypeName::kProgressBarView, L"ProgressBarView"},
        {ViewTypeName::kSliderView, L"SliderView"}, {ViewTypeName::kScrollBarView, L"ScrollBarView"},
        {ViewTypeName::kEditView, L"EditView"}, {ViewTypeName::kRichEditView, L"RichEditView"},
        {ViewTypeName::kComboBoxView, L"ComboBoxView"}, {ViewTypeName::kGifAnimationView, L"GifAnimationView"},
        {ViewTypeName::kVerticalLayout, L"VerticalLayout"}, {ViewTypeName::kHorizontalLayout, L"HorizontalLayout"},
        {ViewTypeName::kTileLayout, L"TileLayout"}, {ViewTypeName::kTabLayout, L"TabLayout"},
        {ViewTypeName::kChildLayout, L"ChildLayout"}, {ViewTypeName::kListView, L"ListView"},
        {ViewTypeName::kListHeaderView, L"ListHeaderView"}, {ViewTypeName::kListHeaderItemView, L"ListHeaderItemView"},
        {ViewTypeName::kListElementView, L"ListElementView"},
        {ViewTypeName::kListLabelElementView, L"ListLabelElementView"},
        {ViewTypeName::kListTextElementView, L"ListTextElementView"},
        {ViewTypeName::kListContainerElementView, L"ListContainerElementView"},
        {ViewTypeName::kTreeView, L"TreeView"}, {ViewTypeName::kTreeNodeView, L"TreeNodeView"},
        {ViewTypeName::kListBodyView, L"VerticalLayout"},
        {ViewInterfaceName::kControl, L"Control"}, {ViewInterfaceName::kContainer, L"Container"},
        {ViewInterfaceName::kIContainer, L"IContainer"}, {ViewInterfaceName::kVerticalLayout, L"VerticalLayout"},
        {ViewInterfaceName::kHorizontalLayout, L"HorizontalLayout"}, {ViewInterfaceName::kTileLayout, L"TileLayout"},
        {ViewInterfaceName::kTabLayout, L"TabLayout"}, {ViewInterfaceName::kChildLayout, L"ChildLayout"},
        {ViewInterfaceName::kLabel, L"Label"}, {ViewInterfaceName::kText, L"Text"},
        {ViewInterfaceName::kButton, L"Button"}, {ViewInterfaceName::kOption, L"Option"},
        {ViewInterfaceName::kCheckBox, L"CheckBox"}, {ViewInterfaceName::kProgress, L"Progress"},
        {ViewInterfaceName::kSlider, L"Slider"}, {ViewInterfaceName::kScrollBar, L"ScrollBar"},
        {ViewInterfaceName::kEdit, L"Edit"}, {ViewInterfaceName::kRichEdit, L"RichEdit"},
        {ViewInterfaceName::kCombo, L"Combo"}, {ViewInterfaceName::kGifAnim, L"GifAnim"},
        {ViewInterfaceName::kList, L"List"}, {ViewInterfaceName::kIList, L"IList"},
        {ViewInterfaceName::kIListOwner, L"IListOwner"}, {ViewInterfaceName::kListHeader, L"ListHeader"},
        {ViewInterfaceName::kListHeaderItem, L"ListHeaderItem"}, {ViewInterfaceName::kListItem, L"ListItem"},
        {ViewInterfaceName::kListElement, L"ListElement"}, {ViewInterfaceName::kListLabelElement, L"ListLabelElement"},
        {ViewInterfaceName::kListTextElement, L"ListTextElement"},
        {ViewInterfaceName::kListContainerElement, L"ListContainerElement"},
        {ViewInterfaceName::kTreeView, L"TreeView"}, {ViewInterfaceName::kTreeNode, L"TreeNode"},
    };
    // EXPECT_STREQ compares the wide texts and not the pointers, so two constants that share one
    // text both pass.
    for (const Case& c : kCases)
        EXPECT_STREQ(c.text, c.declared);
}

TEST(ViewInterface, EventKindsAreFixedAndNineToEighteenArePointerKinds)
{
    struct Case { ViewEventKind kind; int32_t value; };
    // The values skip 7, 8 and 19, so both ends of the pointer range 9..18 are checked by the
    // casts below.
    const Case kCases[] = {
        {ViewEventKind::KeyPressed, 3}, {ViewEventKind::KeyReleased, 4}, {ViewEventKind::CharTyped, 5},
        {ViewEventKind::SysKeyPressed, 6}, {ViewEventKind::PointerMoved, 9}, {ViewEventKind::PointerLeft, 10},
        {ViewEventKind::PointerEntered, 11}, {ViewEventKind::PointerHovered, 12},
        {ViewEventKind::PrimaryPressed, 13}, {ViewEventKind::PrimaryReleased, 14},
        {ViewEventKind::SecondaryPressed, 15}, {ViewEventKind::PrimaryDoubleClicked, 16},
        {ViewEventKind::MenuRequested, 17}, {ViewEventKind::WheelRotated, 18}, {ViewEventKind::FocusLost, 20},
        {ViewEventKind::FocusGained, 21}, {ViewEventKind::HostResized, 22}, {ViewEventKind::CursorQuery, 23},
        {ViewEventKind::TimerTick, 24},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(c.value, static_cast<int32_t>(c.kind));
        EXPECT_EQ(c.value >= 9 && c.value <= 18, IsPointerEventKind(c.kind));
    }
    // 8 and 19 lie just outside the pointer range and -1 lies below every kind. Casting them to
    // the enum tests the range check itself, not only the listed kinds.
    EXPECT_FALSE(IsPointerEventKind(static_cast<ViewEventKind>(8)));
    EXPECT_FALSE(IsPointerEventKind(static_cast<ViewEventKind>(19)));
    EXPECT_FALSE(IsPointerEventKind(static_cast<ViewEventKind>(-1)));
}
