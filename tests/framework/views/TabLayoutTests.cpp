// The tab layout: one page shown, "tabselect" with the new and the previous index on a real
// host, pages inserted and removed around the current one, and the current page's place.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/views/BaseView.h"
#include "framework/views/INotifyUI.h"
#include "framework/views/Notification.h"
#include "framework/views/TabLayout.h"
#include "framework/views/ViewHost.h"
#include "framework/views/ViewNames.h"
#include "framework/views/XMLLayoutBuilder.h"
#include "tests/framework/views/HostTestWindow.h"
#include "support/views/HandOver.h"

using namespace DIDizozodor;
using HostTest::HostTestWindow;
using HostTest::HandOver;
using HostTest::HandOverAt;
using HostTest::Owned;

namespace {

// Builds a TabLayout holding `pages` Control children named page0, page1 and so on, with no host.
// The static_cast relies on the loaded root being the TabLayout element, and the caller owns the
// result. With pages = 0 the layout is empty.
std::unique_ptr<TabLayout> BuildTabs(const std::wstring& attributes, int pages)
{
    std::wstring text = L"<Window><TabLayout " + attributes + L">";
    for (int i = 0; i < pages; ++i)
        text += L"<Control name=\"page" + std::to_wstring(i) + L"\"/>";
    text += L"</TabLayout></Window>";
    XMLLayoutBuilder builder;
    return std::unique_ptr<TabLayout>(
        static_cast<TabLayout*>(builder.LoadLayout(text.c_str(), nullptr, nullptr).release()));
}

// Which pages are shown, as a text of 0 and 1.
std::string ShownPages(TabLayout& tabs)
{
    // Gives one character per child, in child order; for example "010" means only page 1 is shown.
    std::string shown;
    for (int i = 0; i < tabs.ChildCount(); ++i)
        shown += tabs.ChildAt(i)->IsShown() ? '1' : '0';
    return shown;
}

// Holds one tabselect note: the WParam is the new page and the LParam is the previous index.
struct TabSelect {
    uintptr_t page;
    intptr_t previous;
};

// Keeps only tabselect notes, so other notifications from the host do not change the log's count.
class TabSelectLog : public INotifyUI {
public:
    void OnNotification(Notification& notification) override
    {
        if (notification.Kind.SameAs(L"tabselect"))
            log.push_back({notification.WParam, notification.LParam});
    }
    std::vector<TabSelect> log;
};

} // namespace

TEST(TabLayout, TheFirstShownPageIsCurrentAndTheOthersAreHidden)
{
    const auto tabs = BuildTabs(L"", 3);
    ASSERT_NE(nullptr, tabs.get());
    // With no selectedid the first page becomes current, and the other two are hidden.
    EXPECT_EQ(0, tabs->GetCurrentIndex());
    EXPECT_EQ("100", ShownPages(*tabs));
    EXPECT_STREQ(ViewTypeName::kTabLayout, tabs->GetTypeName());
    // Asking for "TabLayout" returns the view itself, and the container interface is found as
    // well.
    EXPECT_EQ(static_cast<BaseView*>(tabs.get()), tabs->QueryViewInterface(L"TabLayout"));
    EXPECT_NE(nullptr, tabs->QueryViewInterface(L"IContainer"));

    // A hidden first page leaves the choice to the next shown one.
    TabLayout later;
    BaseView* hidden = new BaseView();
    hidden->SetShown(false);
    ASSERT_TRUE(HandOver(later, hidden));
    // A hidden first page does not become current, so the index stays -1 until a shown page
    // arrives.
    EXPECT_EQ(-1, later.GetCurrentIndex());
    ASSERT_TRUE(HandOver(later, new BaseView()));
    ASSERT_TRUE(HandOver(later, new BaseView()));
    // The first shown page, at index 1, becomes current; the third page stays hidden.
    EXPECT_EQ(1, later.GetCurrentIndex());
    EXPECT_EQ("010", ShownPages(later));
}

TEST(TabLayout, SelectingAPageOnAHostSaysTabSelectWithTheNewAndPreviousIndex)
{
    ViewHost host;
    HostTestWindow window{host};
    ASSERT_NE(nullptr, window.CreateHidden());
    host.AttachWindow(window.Handle());
    TabSelectLog notes;
    host.AddListener(&notes);
    // Ownership moves from the unique_ptr to the host through Owned.
    TabLayout* tabs = BuildTabs(L"", 3).release();
    ASSERT_TRUE(host.AttachRoot(Owned(tabs)));

    // Selecting with notification shows only page 2 and raises tabselect with page 2 and previous
    // index 0.
    EXPECT_TRUE(tabs->SelectPage(2, true));
    EXPECT_EQ("001", ShownPages(*tabs));
    ASSERT_EQ(1u, notes.log.size());
    EXPECT_EQ(2u, notes.log[0].page);
    EXPECT_EQ(0, notes.log[0].previous);

    // The same page again answers true and says nothing; pages that do not exist answer false.
    EXPECT_TRUE(tabs->SelectPage(2, true));
    // Out-of-range indices on either side answer false and leave the current page at 2.
    EXPECT_FALSE(tabs->SelectPage(3, true));
    EXPECT_FALSE(tabs->SelectPage(-1, true));
    EXPECT_EQ(1u, notes.log.size());
    EXPECT_EQ(2, tabs->GetCurrentIndex());

    // Without notification the page still changes.
    EXPECT_TRUE(tabs->SelectPage(1, false));
    EXPECT_EQ("010", ShownPages(*tabs));
    EXPECT_EQ(1u, notes.log.size());
    host.RemoveListener(&notes);
}

TEST(TabLayout, SelectedIdChoosesThePageOnceThePagesExistAndIsKept)
{
    const auto tabs = BuildTabs(L"selectedid=\"2\"", 3);
    // The selectedid is applied once all three pages exist, and its text is kept as a custom
    // attribute.
    EXPECT_EQ(2, tabs->GetCurrentIndex());
    EXPECT_EQ("001", ShownPages(*tabs));
    EXPECT_STREQ(L"2", tabs->LookupCustomAttribute(L"selectedid"));
    const auto outside = BuildTabs(L"selectedid=\"5\"", 2);
    // A selectedid of 5 with only two pages is out of range, so the first page stays current.
    EXPECT_EQ(0, outside->GetCurrentIndex());
}

TEST(TabLayout, InsertedPagesStayHiddenAndMoveTheCurrentIndexWhenBeforeIt)
{
    struct Case { int insertAt; int current; const char* shown; };
    // Three pages with page 1 current.
    const Case kCases[] = {{0, 2, "0010"}, {1, 2, "0010"}, {2, 1, "0100"}, {3, 1, "0100"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.insertAt);
        const auto tabs = BuildTabs(L"selectedid=\"1\"", 3);
        BaseView* page = new BaseView();
        ASSERT_TRUE(HandOverAt(*tabs, page, c.insertAt));
        EXPECT_EQ(c.current, tabs->GetCurrentIndex());
        EXPECT_EQ(c.shown, ShownPages(*tabs));
        EXPECT_FALSE(page->IsShown());
    }
    // Into an empty layout a shown page becomes the current one.
    const auto empty = BuildTabs(L"", 0);
    ASSERT_TRUE(HandOverAt(*empty, new BaseView(), 0));
    EXPECT_EQ(0, empty->GetCurrentIndex());
    EXPECT_EQ("1", ShownPages(*empty));
    // A page the layout cannot take stays with the caller.
    std::unique_ptr<BaseView> stray(new BaseView());
    // Index 5 is past the end of a layout with one child, so the call fails and `stray` still owns
    // the page.
    EXPECT_FALSE(HandOverAt(*empty, stray.get(), 5));
    EXPECT_EQ(0, empty->GetCurrentIndex());
}

TEST(TabLayout, RemovingPagesKeepsTheCurrentPageOrShowsTheFirst)
{
    struct Case {
        const char* what;
        bool byIndex;
        int remove;
        int current;
        const char* shown;
    };
    // Four pages with page 2 current.
    const Case kCases[] = {
        {"the current page", false, 2, 0, "100"},
        {"a page before it", false, 0, 1, "010"},
        {"a page after it", false, 3, 2, "001"},
        {"the current page by index", true, 2, 0, "100"},
        {"a page before it by index", true, 1, 1, "010"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const auto tabs = BuildTabs(L"selectedid=\"2\"", 4);
        const bool removed =
            c.byIndex ? tabs->RemoveChildAt(c.remove) : tabs->RemoveChild(tabs->ChildAt(c.remove));
        ASSERT_TRUE(removed);
        EXPECT_EQ(c.current, tabs->GetCurrentIndex());
        EXPECT_EQ(c.shown, ShownPages(*tabs));
    }
    const auto tabs = BuildTabs(L"", 2);
    // Index 2 is past the end of two pages, so nothing is removed. Removing both pages then leaves
    // no current page.
    EXPECT_FALSE(tabs->RemoveChildAt(2));
    EXPECT_TRUE(tabs->RemoveChildAt(0));
    EXPECT_TRUE(tabs->RemoveChildAt(0));
    EXPECT_EQ(-1, tabs->GetCurrentIndex());
    const auto all = BuildTabs(L"selectedid=\"1\"", 3);
    // Removing all children also resets the current index to -1.
    all->RemoveAllChildren();
    EXPECT_EQ(-1, all->GetCurrentIndex());
    EXPECT_EQ(0, all->ChildCount());
}

TEST(TabLayout, TheCurrentPageFillsTheContentLessItsPaddingWithinItsLimits)
{
    XMLLayoutBuilder builder;
    std::unique_ptr<TabLayout> tabs(static_cast<TabLayout*>(builder.LoadLayout(L"<W><TabLayout inset=\"5,6,7,8\">"
        L"<Control padding=\"1,2,3,4\"/><Control width=\"30\" maxheight=\"20\"/><Control minwidth=\"500\"/>"
        L"</TabLayout></W>",
        nullptr, nullptr).release()));
    struct Case { int page; RECT place; };
    // The bounds 100..300 by 200..400 less the inset 5,6,7,8 leave content at 105..293 by
    // 206..392. Page 0's padding 1,2,3,4 gives 106,208,290,388. Page 1 is 30 wide and capped at 20
    // high. Page 2's minwidth of 500 runs past the content, to 605.
    const Case kCases[] = {
        {0, {106, 208, 290, 388}},
        {1, {105, 206, 135, 226}},
        {2, {105, 206, 605, 392}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.page);
        ASSERT_TRUE(tabs->SelectPage(c.page, false));
        // The bounds are set after each selection, so the page that has just become current is the
        // one placed.
        tabs->SetBounds(RECT{100, 200, 300, 400}, false);
        const RECT& placed = tabs->ChildAt(c.page)->GetBounds();
        EXPECT_TRUE(::EqualRect(&c.place, &placed))
            << placed.left << "," << placed.top << "," << placed.right << "," << placed.bottom;
    }
}

TEST(TabLayout, SelectedIdOnAHostSaysTabSelectAtBuildTimeAndLeavesTheFocusAlone)
{
    ViewHost host;
    HostTestWindow window{host};
    ASSERT_NE(nullptr, window.CreateHidden());
    host.AttachWindow(window.Handle());
    TabSelectLog notes;
    host.AddListener(&notes);
    XMLLayoutBuilder builder;
    // Building with the host raises tabselect for selectedid 1 while the tree is built, with
    // previous index 0, although the tree is never attached.
    std::unique_ptr<BaseView> root(builder.LoadLayout(L"<W><VLayout><TabLayout selectedid=\"1\"><Control/><Control/></TabLayout></VLayout></W>", nullptr, &host));
    ASSERT_NE(nullptr, root.get());
    ASSERT_EQ(1u, notes.log.size());
    EXPECT_EQ(1u, notes.log[0].page);
    EXPECT_EQ(0, notes.log[0].previous);
    // The tree is not the host's yet: the host keeps none of its views as the focus, so the
    // tree may go without ever being attached.
    EXPECT_EQ(nullptr, host.FocusView());
    root.reset();
    host.RemoveListener(&notes);
}
