#include "framework/views/BaseView.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/views/Notification.h"
#include "framework/views/ViewEvent.h"
#include "framework/views/IViewContainer.h"
#include "framework/views/ViewFlags.h"
#include "framework/views/ViewNames.h"
#include "tests/framework/views/ProbeView.h"

using namespace DIDizozodor;
using ProbeViews::ProbeContainer;
using ProbeViews::ProbeView;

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

TEST(ViewInterface, TypeNamesAreTheTextsOtherClassesCompare)
{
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
    };
    for (const Case& c : kCases)
        EXPECT_STREQ(c.text, c.declared);
}

TEST(ViewInterface, InterfaceNamesAreFixed)
{
    struct Case { const wchar_t* declared; const wchar_t* text; };
    const Case kCases[] = {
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
    for (const Case& c : kCases)
        EXPECT_STREQ(c.text, c.declared);
}

TEST(ViewInterface, EventKindsAreFixedAndNineToEighteenArePointerKinds)
{
    struct Case { ViewEventKind kind; int32_t value; };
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
    EXPECT_FALSE(IsPointerEventKind(static_cast<ViewEventKind>(8)));
    EXPECT_FALSE(IsPointerEventKind(static_cast<ViewEventKind>(19)));
    EXPECT_FALSE(IsPointerEventKind(static_cast<ViewEventKind>(-1)));
}

TEST(ViewInterface, InterfaceStringsAreExactAndContainersHandOutTheirChildInterface)
{
    ProbeView view;
    BaseView& asView = view;
    EXPECT_EQ(&view, asView.QueryViewInterface(L"Control"));
    EXPECT_EQ(nullptr, asView.QueryViewInterface(L"control"));
    EXPECT_EQ(nullptr, asView.QueryViewInterface(L"Container"));

    auto* container = new ProbeContainer;
    BaseView* root = container;
    EXPECT_STREQ(L"ContainerUI", root->GetTypeName());
    EXPECT_EQ(root, root->QueryViewInterface(L"Control"));
    EXPECT_EQ(root, root->QueryViewInterface(L"Container"));
    EXPECT_EQ(nullptr, root->QueryViewInterface(L"HorizontalLayout"));
    auto* children = static_cast<IViewContainer*>(root->QueryViewInterface(L"IContainer"));
    ASSERT_NE(nullptr, children);
    EXPECT_EQ(static_cast<IViewContainer*>(container), children);

    auto* first = new ProbeView;
    auto* second = new ProbeView;
    EXPECT_TRUE(children->AppendChild(first));
    EXPECT_TRUE(children->InsertChild(second, 0));
    EXPECT_EQ(2, children->ChildCount());
    EXPECT_EQ(second, children->ChildAt(0));
    EXPECT_EQ(1, children->IndexOfChild(first));
    EXPECT_TRUE(children->MoveChildTo(first, 0));
    EXPECT_EQ(first, children->ChildAt(0));
    EXPECT_EQ(-1, children->IndexOfChild(&view));
    EXPECT_TRUE(children->RemoveChild(second));
    EXPECT_EQ(1, children->ChildCount());
    delete root; // deletes the remaining child through the virtual destructor
}

namespace {

class EventGate {
public:
    explicit EventGate(bool open) : open_(open) {}
    bool Check(void* param)
    {
        seen = static_cast<ViewEvent*>(param);
        return open_;
    }
    ViewEvent* seen = nullptr;

private:
    bool open_;
};

} // namespace

TEST(ViewInterface, EventHandlersRunBeforeHandleEventAndFalseSwallowsTheEvent)
{
    ViewEvent event;
    event.Kind = ViewEventKind::PrimaryPressed;

    ProbeView view;
    event.Target = &view;
    view.DispatchEvent(event);
    EXPECT_EQ(1, view.handledEvents);

    EventGate open(true), closed(false);
    ASSERT_TRUE(view.eventHandlers.AddDelegate(CDelegate<EventGate, EventGate>(&open, &EventGate::Check)));
    view.DispatchEvent(event);
    EXPECT_EQ(2, view.handledEvents);
    EXPECT_EQ(&event, open.seen);

    ASSERT_TRUE(view.eventHandlers.AddDelegate(CDelegate<EventGate, EventGate>(&closed, &EventGate::Check)));
    view.DispatchEvent(event);
    EXPECT_EQ(2, view.handledEvents);
    EXPECT_EQ(&event, closed.seen);
}

TEST(ViewInterface, RecordsStartEmpty)
{
    const ViewEvent event;
    EXPECT_EQ(ViewEventKind::None, event.Kind);
    EXPECT_EQ(nullptr, event.Target);
    EXPECT_EQ(0, event.Point.x);
    EXPECT_EQ(0u, event.WParam);

    const Notification notification;
    EXPECT_TRUE(notification.Kind.IsBlank());
    EXPECT_TRUE(notification.VirtualWindow.IsBlank());
    EXPECT_EQ(nullptr, notification.Source);
    EXPECT_EQ(0, notification.LParam);
}
