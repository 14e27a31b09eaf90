// The child layout: content from its own file when the tree is attached to a real host, and
// nothing from elements written inside it, from a file that is missing, or forever from a
// file that names itself.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/ModuleContext.h"
#include "framework/views/BaseView.h"
#include "framework/views/ChildLayout.h"
#include "framework/views/IViewContainer.h"
#include "framework/views/LayoutNesting.h"
#include "framework/views/ViewHost.h"
#include "framework/views/ViewNames.h"
#include "framework/views/XMLLayoutBuilder.h"
#include "tests/framework/resources/SkinSettings.h"
#include "tests/framework/views/HostTestWindow.h"
#include "support/views/HandOver.h"

using namespace DIDizozodor;
using HostTest::HostTestWindow;
using RenderTest::SkinSettingsScope;

namespace {

// Copies each char of the text into one byte, so the ASCII skin files below are written byte for
// byte.
std::vector<uint8_t> Bytes(const std::string& text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}

class ChildLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A hidden window is never painted, so no layout pass or queued focus move runs between
        // attaching and the checks. A failed create ends SetUp and with it the test.
        ASSERT_NE(nullptr, window.CreateHidden());
        host.AttachWindow(window.Handle());
        // The tests expect only the VLayout "content" from this file to become the child layout's
        // child, not the Part around it.
        skin.WriteFile(L"content.xml", Bytes("<Part><VLayout name=\"content\"><Control name=\"leaf\"/></VLayout></Part>"));
        // Set after the file is written, so xmlfile="content.xml" finds it.
        ModuleContext::SetSkinFolder(skin.TempFolder().c_str());
    }

    // Builds `text` on the host and attaches it as the root; answers the view named `name`.
    BaseView* Attach(const wchar_t* text, const wchar_t* name)
    {
        // A gtest helper that returns a value cannot use ASSERT, so these are EXPECTs. A failed
        // build reports the builder's last error, and the caller's ASSERT_NE on the answer stops
        // the test.
        XMLLayoutBuilder builder;
        std::unique_ptr<BaseView> root = builder.LoadLayout(text, nullptr, &host);
        EXPECT_NE(nullptr, root) << builder.Document().LastErrorMessage();
        EXPECT_TRUE(host.AttachRoot(std::move(root)));
        return host.FindViewByName(name);
    }

    // Members are built in order and destroyed in reverse: the window holds a reference to the
    // host declared before it and goes first, while the skin scope outlives both.
    SkinSettingsScope skin;
    ViewHost host;
    HostTestWindow window{host};
};

// The cast is unchecked: the view must be non-null and really a ChildLayout.
int ChildCountOf(BaseView* layout)
{
    return static_cast<ChildLayout*>(layout)->ChildCount();
}

} // namespace

TEST_F(ChildLayoutTest, ItsFileIsBuiltWhenTheTreeIsAttached)
{
    BaseView* child = Attach(L"<Window><VLayout><ChildLayout name=\"child\" xmlfile=\"content.xml\"/></VLayout></Window>",
                             L"child");
    ASSERT_NE(nullptr, child);
    ASSERT_EQ(1, ChildCountOf(child));
    // The content joined the host's tree with its names.
    BaseView* leaf = host.FindViewByName(L"leaf");
    ASSERT_NE(nullptr, leaf);
    // The chain is leaf, then content, then the child layout, with no wrapper in between.
    EXPECT_EQ(host.FindViewByName(L"content"), leaf->GetParentView());
    EXPECT_EQ(child, host.FindViewByName(L"content")->GetParentView());
    EXPECT_EQ(&host, leaf->GetHost());

    // Each further initialisation adds another copy.
    child->InitView();
    // A further InitView appends another build instead of replacing the first, so the count goes
    // from 1 to 2.
    EXPECT_EQ(2, ChildCountOf(child));
}

TEST_F(ChildLayoutTest, WithoutAFileOrWithAMissingOneItStaysEmpty)
{
    BaseView* none = Attach(L"<Window><VLayout><ChildLayout name=\"none\"/>"
                            L"<ChildLayout name=\"missing\" xmlfile=\"missing.xml\"/></VLayout></Window>",
                            L"none");
    ASSERT_NE(nullptr, none);
    // Neither an absent xmlfile nor a file that does not exist stops the attach; both just leave
    // the layout empty.
    EXPECT_EQ(0, ChildCountOf(none));
    EXPECT_EQ(0, ChildCountOf(host.FindViewByName(L"missing")));
    EXPECT_STREQ(ViewTypeName::kChildLayout, none->GetTypeName());
    EXPECT_EQ(none, none->QueryViewInterface(L"ChildLayout"));
    EXPECT_EQ(none, none->QueryViewInterface(L"Control"));
    // It answers to its own name and to Control, but to neither container name.
    EXPECT_EQ(nullptr, none->QueryViewInterface(L"IContainer"));
    EXPECT_EQ(nullptr, none->QueryViewInterface(L"Container"));
}

TEST_F(ChildLayoutTest, ElementsWrittenInsideItAreNotBuilt)
{
    BaseView* child = Attach(L"<Window><VLayout><ChildLayout name=\"child\"><Control name=\"inside\"/></ChildLayout>"
                             L"<Control name=\"after\"/></VLayout></Window>",
                             L"child");
    ASSERT_NE(nullptr, child);
    EXPECT_EQ(0, ChildCountOf(child));
    EXPECT_EQ(nullptr, host.FindViewByName(L"inside"));
    // The inside Control is dropped, yet the sibling after the element is still built, so the
    // builder carries on past the skipped content.
    EXPECT_NE(nullptr, host.FindViewByName(L"after"));
}

TEST_F(ChildLayoutTest, AFileThatNamesItselfStops)
{
    // self.xml loads itself once per level. twice.xml loads itself twice per level, so its tree
    // would branch at every level if nothing bounded it.
    skin.WriteFile(L"self.xml", Bytes("<Part><ChildLayout name=\"again\" xmlfile=\"self.xml\"/></Part>"));
    skin.WriteFile(L"twice.xml", Bytes("<Part><HLayout><ChildLayout xmlfile=\"twice.xml\"/>"
                                       "<ChildLayout xmlfile=\"twice.xml\"/></HLayout></Part>"));
    BaseView* top = Attach(L"<Window><VLayout><ChildLayout name=\"top\" xmlfile=\"self.xml\"/>"
                           L"<ChildLayout name=\"wide\" xmlfile=\"twice.xml\"/></VLayout></Window>",
                           L"top");
    ASSERT_NE(nullptr, top);
    int depth = 0;
    // Follows the first child down while a level has children. Each level of self.xml is a
    // ChildLayout, so the cast holds, and depth counts the levels that built content.
    for (BaseView* layout = top; layout != nullptr && ChildCountOf(layout) > 0;
         layout = static_cast<ChildLayout*>(layout)->ChildAt(0))
        ++depth;
    // More than one level shows the file did nest; no more than kMaxDepth shows the nesting was
    // cut off.
    EXPECT_GT(depth, 1);
    EXPECT_LE(depth, LayoutNestingScope::kMaxDepth);
    // The branching file also ends, and the attach completes.
    EXPECT_NE(nullptr, host.FindViewByName(L"wide"));
}
