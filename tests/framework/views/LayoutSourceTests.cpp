// Where layouts come from: skin files from a folder, an archive on disk or an archive in
// memory, executable resources, and layouts pulled in by "Include", including the ones that
// include themselves.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/ModuleContext.h"
#include "framework/views/BaseView.h"
#include "framework/views/LayoutNesting.h"
#include "framework/views/ViewHost.h"
#include "framework/views/ViewNames.h"
#include "framework/views/XMLLayoutBuilder.h"
#include "tests/framework/resources/SkinSettings.h"
#include "tests/framework/views/HostTestWindow.h"
#include "tests/framework/views/LayoutTestViews.h"

using namespace DIDizozodor;
using HostTest::HostTestWindow;
using HostTest::ProbeViewFactory;
using RenderTest::SkinSettingsScope;

namespace {

// Asks the view for its container interface by name. A null view, or a view that is no container,
// gives null, which is how the two walkers below find their ends.
IViewContainer* ContainerOf(BaseView* view)
{
    return view != nullptr ? static_cast<IViewContainer*>(view->QueryViewInterface(ViewInterfaceName::kIContainer))
                           : nullptr;
}

// Copies the narrow text byte for byte into the form WriteFile takes, with no terminator added.
std::vector<uint8_t> Bytes(const std::string& text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}

// Boxes inside boxes from `view` down, following each box's first child.
int NestedBoxes(BaseView* view)
{
    // The view itself counts when it is a container. The loop stops at the first child down the
    // chain that is not one.
    int depth = 0;
    for (IViewContainer* box = ContainerOf(view); box != nullptr; box = ContainerOf(box->ChildAt(0)))
        ++depth;
    return depth;
}

int CountViews(BaseView* view)
{
    // The view counts itself and then each child's whole subtree, so the result is the size of the
    // tree; a null view counts 0.
    int count = view != nullptr ? 1 : 0;
    if (IViewContainer* box = ContainerOf(view)) {
        for (int i = 0; i < box->ChildCount(); ++i)
            count += CountViews(box->ChildAt(i));
    }
    return count;
}

// Each test gets its own host attached to a hidden window and a fresh factory, so factory.made and
// factory.deaths start at zero in every test.
class LayoutSourceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallImageDecoder();
        ASSERT_NE(nullptr, window.CreateHidden());
        host.AttachWindow(window.Handle());
    }

    // Every call uses a new builder and copies its last error message before the builder goes
    // away, so a test can read why a load returned null.
    std::unique_ptr<BaseView> Load(const wchar_t* source)
    {
        XMLLayoutBuilder builder;
        // The caller owns the returned root; a failed load leaves the pointer null.
        std::unique_ptr<BaseView> view(builder.LoadLayout(source, &factory, &host));
        lastError = builder.Document().LastErrorMessage();
        return view;
    }

    ViewHost host;
    // Members are initialised in declaration order, so host already exists when the window is
    // given it.
    HostTestWindow window{host};
    ProbeViewFactory factory;
    std::wstring lastError;
};

} // namespace

TEST_F(LayoutSourceTest, ASkinFileLoadsFromEveryPlaceASkinCanBe)
{
    // The skin scope is made inside the loop, so each place is set up and checked on its own.
    for (const RenderTest::SkinPlace& place : RenderTest::LayoutPlaces(false)) {
        SCOPED_TRACE(place.what);
        SkinSettingsScope skin;
        place.use(skin);
        host.AttachWindow(window.Handle());
        const std::unique_ptr<BaseView> root = Load(L"panel.xml");
        ASSERT_NE(nullptr, root.get()) << lastError;
        EXPECT_EQ(240, host.StartSize().cx);
        EXPECT_NE(nullptr, host.ImageByName(L"images/orange.png"));
        EXPECT_STREQ(L"Tahoma", host.FontEntryById(1)->faceName.Text());

        // Included files come from the same place, each copy joining the parent in turn.
        const std::unique_ptr<BaseView> box =
            Load(L"<Window><Box><Probe name=\"before\"/><Include source=\"part.xml\" count=\"3\"/>"
                 L"<Probe name=\"after\"/></Box></Window>");
        ASSERT_NE(nullptr, box.get()) << lastError;
        IViewContainer* children = ContainerOf(box.get());
        // One probe before, three copies of part.xml, one probe after: the copies take their
        // places between the probes in order.
        ASSERT_EQ(5, children->ChildCount());
        EXPECT_STREQ(L"before", children->ChildAt(0)->GetViewName().Text());
        for (int i = 1; i <= 3; ++i)
            EXPECT_STREQ(L"part", children->ChildAt(i)->GetViewName().Text());
        EXPECT_STREQ(L"after", children->ChildAt(4)->GetViewName().Text());
        // The middle copy also carries the height that part.xml gives it.
        EXPECT_EQ(20, children->ChildAt(2)->GetPresetHeight());
    }
}

TEST_F(LayoutSourceTest, AMissingSkinFileAnswersNoneWithTheReason)
{
    SkinSettingsScope skin;
    // The fixture folder has no missing.xml, so the load fails when the file is opened, and that
    // exact reason is reported.
    ModuleContext::SetSkinFolder(RenderTest::WinePath(RenderTest::FixturePath("layouts")).c_str());
    EXPECT_EQ(nullptr, Load(L"missing.xml").get());
    EXPECT_EQ(L"Error opening file", lastError);

    // A skin file of a byte-order mark alone is no layout either.
    skin.WriteFile(L"bom.xml", {0xEF, 0xBB, 0xBF});
    ModuleContext::SetSkinFolder(skin.TempFolder().c_str());
    // Three bytes of byte-order mark leave no element, so the load fails; only the presence of a
    // message is checked, not its text.
    EXPECT_EQ(nullptr, Load(L"bom.xml").get());
    EXPECT_FALSE(lastError.empty());
}

TEST_F(LayoutSourceTest, AResourceLayoutIncludesFurtherResourcesByTheirIds)
{
    XMLLayoutBuilder builder;
    // Resource 150 of type "xml" is the layout. Its second child's name comes from a further
    // resource it includes by id.
    std::unique_ptr<BaseView> root(builder.LoadLayout(150, L"xml", &factory, &host));
    ASSERT_NE(nullptr, root.get()) << builder.Document().LastErrorMessage();
    EXPECT_STREQ(L"box", root->GetViewName().Text());
    EXPECT_EQ(100, host.StartSize().cx);
    IViewContainer* box = ContainerOf(root.get());
    ASSERT_EQ(2, box->ChildCount());
    EXPECT_STREQ(L"from_resource", box->ChildAt(1)->GetViewName().Text());

    XMLLayoutBuilder missing;
    EXPECT_EQ(nullptr, missing.LoadLayout(999, L"xml", &factory, &host));
    EXPECT_STREQ(L"Could not find resource", missing.Document().LastErrorMessage());
    XMLLayoutBuilder untyped;
    // A null resource type also loads nothing, even for an id that loads with "xml".
    EXPECT_EQ(nullptr, untyped.LoadLayout(150, nullptr, &factory, &host));
}

TEST_F(LayoutSourceTest, AnIncludeNeedsASourceAndAPositiveCount)
{
    SkinSettingsScope skin;
    skin.WriteFile(L"part.xml", Bytes("<Part><Probe name=\"part\"/></Part>"));
    ModuleContext::SetSkinFolder(skin.TempFolder().c_str());
    struct Case { const wchar_t* include; int children; };
    // Tag and attribute names match in any case. A missing count means one copy. A count of zero
    // or below, a missing source or a missing file adds nothing, yet the Box still loads. A huge
    // count stops at kMaxIncludeCount.
    const Case kCases[] = {
        {L"<Include source=\"part.xml\"/>", 1},
        {L"<INCLUDE SOURCE=\"part.xml\" COUNT=\"2\"/>", 2},
        {L"<Include source=\"part.xml\" count=\"0\"/>", 0},
        {L"<Include source=\"part.xml\" count=\"-3\"/>", 0},
        {L"<Include count=\"2\"/>", 0},
        {L"<Include/>", 0},
        {L"<Include source=\"missing.xml\" count=\"2\"/>", 0},
        // Repeats are capped.
        {L"<Include source=\"part.xml\" count=\"2147483647\"/>", LayoutNestingScope::kMaxIncludeCount},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.children);
        // Each case's include sits alone in a Box, and that Box is the returned root whose
        // children are counted.
        const std::unique_ptr<BaseView> root = Load((std::wstring(L"<Window><Box>") + c.include + L"</Box></Window>").c_str());
        ASSERT_NE(nullptr, root.get());
        EXPECT_EQ(c.children, ContainerOf(root.get())->ChildCount());
    }
}

TEST_F(LayoutSourceTest, AnIncludeAtTheTopIsTheLayoutsViewWhenItComesFirst)
{
    SkinSettingsScope skin;
    skin.WriteFile(L"part.xml", Bytes("<Part><Probe name=\"part\"/></Part>"));
    ModuleContext::SetSkinFolder(skin.TempFolder().c_str());
    // An include that comes first under Window gives the included part's view as the root, though
    // count asks for 3.
    const std::unique_ptr<BaseView> included = Load(L"<Window><Include source=\"part.xml\" count=\"3\"/></Window>");
    ASSERT_NE(nullptr, included.get());
    EXPECT_STREQ(L"part", included->GetViewName().Text());
    // Nothing would hold further copies, so they are not built.
    EXPECT_EQ(1, factory.made);
    // No death means no copy was built and then thrown away.
    EXPECT_EQ(0, factory.deaths);
}

TEST_F(LayoutSourceTest, LayoutsThatIncludeThemselvesStop)
{
    SkinSettingsScope skin;
    // self.xml includes itself; a.xml and b.xml include each other, b twice at each level;
    // wide.xml includes itself a million times at each level.
    skin.WriteFile(L"self.xml", Bytes("<Window><Box><Include source=\"self.xml\"/></Box></Window>"));
    skin.WriteFile(L"a.xml", Bytes("<Window><Box><Include source=\"b.xml\"/></Box></Window>"));
    skin.WriteFile(L"b.xml", Bytes("<Part><Box><Include source=\"a.xml\" count=\"2\"/></Box></Part>"));
    skin.WriteFile(L"wide.xml", Bytes("<Window><Box><Include source=\"wide.xml\" count=\"1000000\"/></Box></Window>"));
    ModuleContext::SetSkinFolder(skin.TempFolder().c_str());

    const std::unique_ptr<BaseView> self = Load(L"self.xml");
    ASSERT_NE(nullptr, self.get());
    // Each level adds one Box to the first-child chain, so the chain stops exactly at the depth
    // limit.
    EXPECT_EQ(LayoutNestingScope::kMaxDepth, NestedBoxes(self.get()));

    const std::unique_ptr<BaseView> mutual = Load(L"a.xml");
    ASSERT_NE(nullptr, mutual.get());
    EXPECT_EQ(LayoutNestingScope::kMaxDepth, NestedBoxes(mutual.get()));

    // Every level repeating itself many times ends when the loads' budget is spent.
    const std::unique_ptr<BaseView> wide = Load(L"wide.xml");
    ASSERT_NE(nullptr, wide.get());
    // The total number of views is bounded by the loads' budget, and more than half of the budget
    // is used.
    EXPECT_LE(CountViews(wide.get()), LayoutNestingScope::kMaxLoads);
    EXPECT_GT(CountViews(wide.get()), LayoutNestingScope::kMaxLoads / 2);

    // The budget belongs to one outermost load: the next one starts afresh.
    EXPECT_EQ(LayoutNestingScope::kMaxDepth, NestedBoxes(Load(L"self.xml").get()));
}
