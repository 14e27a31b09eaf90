// Once the framework is started, a window's layout builds every tag of the builder's table:
// the common views and the extended controls, from one layout on a real window made as an
// application makes its own.

#include "framework/controls/FrameworkStart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/views/BaseView.h"
#include "framework/views/WindowBase.h"
#include "tests/framework/views/HostTestWindow.h"

using namespace DIDizozodor;

namespace {

// One element of each tag, each with its own name so the test can look it up; the list rows and
// header item sit inside their List and the tree nodes inside their TreeView, so those tags are
// built only under their owners.
constexpr wchar_t kEveryTag[] =
    L"<Window size=\"640,480\"><VerticalLayout name=\"root\">"
    L"<Control name=\"control\"/><Container name=\"container\"/>"
    L"<VerticalLayout name=\"vertical\"/><VLayout name=\"vlayout\"/>"
    L"<HorizontalLayout name=\"horizontal\"/><HLayout name=\"hlayout\"/>"
    L"<TileLayout name=\"tile\"/><TabLayout name=\"tab\"/><ChildLayout name=\"child\"/>"
    L"<Label name=\"label\"/><Text name=\"text\"/><Button name=\"button\"/><Option name=\"option\"/>"
    L"<CheckBox name=\"checkbox\"/><Progress name=\"progress\"/><Slider name=\"slider\"/>"
    L"<ScrollBar name=\"scrollbar\"/><Edit name=\"edit\"/><RichEdit name=\"richedit\"/><Combo name=\"combo\"/>"
    L"<List name=\"list\"><ListHeader name=\"header\"><ListHeaderItem name=\"headeritem\"/></ListHeader>"
    L"<ListTextElement name=\"textrow\"/><ListLabelElement name=\"labelrow\"/>"
    L"<ListContainerElement name=\"containerrow\"/></List>"
    L"<TreeView name=\"tree\"><TreeNode name=\"node\"><TreeNode name=\"childnode\"/></TreeNode></TreeView>"
    L"<GifAnim name=\"gif\"/>"
    // The one tag a layout must spell exactly: written otherwise it is the application's.
    L"<gifanim name=\"lowergif\"/>"
    L"</VerticalLayout></Window>";

// A real window set up the way an application's is, whose skin file name is the layout markup
// itself with an empty folder name; it records every tag the builder hands to CreateCustomView and
// builds nothing for it.
class EveryTagWindow : public WindowBase {
public:
    // Tags offered to the application, in the order they were asked for; the test expects
    // "gifanim" alone.
    std::vector<std::wstring> offered;

    const wchar_t* ClassName() const override { return L"KorvelEveryTagWindow"; }
    UIString SkinFolderName() const override { return UIString(); }
    UIString SkinFileName() const override { return UIString(kEveryTag); }
    // Returning null is what the test expects to leave no view named lowergif.
    std::unique_ptr<BaseView> CreateCustomView(const wchar_t* tag) override
    {
        offered.emplace_back(tag);
        return nullptr;
    }
    // Looks the view up by its name attribute in the WindowBase's own host.
    BaseView* View(const wchar_t* name) { return host_.FindViewByName(name); }
};

TEST(FrameworkTags, AStartedFrameworkBuildsEveryTagOfTheTableInAWindowsLayout)
{
    // Started before the window exists, so the layout built during window creation has the
    // framework's tags.
    StartFramework(::GetModuleHandleW(nullptr));
    EveryTagWindow window;
    ASSERT_NE(nullptr, window.CreateNative(nullptr, L"", WS_POPUP, 0, 10, 10, 640, 480));
    // Lets the messages queued by creation run before the tree is inspected.
    HostTest::PumpMessages();

    struct Case { const wchar_t* name; const wchar_t* typeName; };
    // Aliases such as VLayout and VerticalLayout, or the nested childnode and node, must give the
    // same type name.
    const Case kCases[] = {
        {L"control", L"ControlUI"}, {L"container", L"ContainerUI"},
        {L"vertical", L"VerticalLayout"}, {L"vlayout", L"VerticalLayout"},
        {L"horizontal", L"HorizontalLayout"}, {L"hlayout", L"HorizontalLayout"},
        {L"tile", L"TileLayout"}, {L"tab", L"TabLayout"}, {L"child", L"ChildLayout"},
        {L"label", L"LabelView"}, {L"text", L"TextView"}, {L"button", L"ButtonView"}, {L"option", L"OptionView"},
        {L"checkbox", L"CheckBoxView"}, {L"progress", L"ProgressBarView"}, {L"slider", L"SliderView"},
        {L"scrollbar", L"ScrollBarView"}, {L"edit", L"EditView"}, {L"richedit", L"RichEditView"},
        {L"combo", L"ComboBoxView"}, {L"list", L"ListView"}, {L"header", L"ListHeaderView"},
        {L"headeritem", L"ListHeaderItemView"}, {L"textrow", L"ListTextElementView"},
        {L"labelrow", L"ListLabelElementView"}, {L"containerrow", L"ListContainerElementView"},
        {L"tree", L"TreeView"}, {L"node", L"TreeNodeView"}, {L"childnode", L"TreeNodeView"},
        {L"gif", L"GifAnimationView"},
    };
    for (const Case& c : kCases) {
        // Names the failing case in the output, since every case runs through the same assertions.
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.name)));
        BaseView* view = window.View(c.name);
        ASSERT_NE(nullptr, view);
        EXPECT_STREQ(c.typeName, view->GetTypeName());
    }
    // The lowercase spelling builds nothing from the table, and it is the only tag the application
    // is asked for: every other one, GifAnim included, was built by the framework.
    EXPECT_EQ(nullptr, window.View(L"lowergif"));
    EXPECT_EQ(std::vector<std::wstring>{L"gifanim"}, window.offered);
}

} // namespace
